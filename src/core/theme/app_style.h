#pragma once

#include <QProxyStyle>

namespace tolvaren {

// What the application style sheet cannot say: pop-up menus and tooltips get a
// translucent window so that their rounded and pill shapes show no square
// corners, and no dotted focus rectangles are drawn (focus shows as the
// outline colour of the focused field instead). A widget with the
// dynamic property tvToolTipDelayMs shows its tooltip after that many
// milliseconds of hovering instead of the platform's delay.
class AppStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr const char* kToolTipDelayProperty = "tvToolTipDelayMs";

    AppStyle();

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace tolvaren
