#pragma once

#include "shared/rendering/paint_cache.h"

#include <QWidget>

namespace tolvaren {

// A one- or two-line rule hint under the play: a rounded box with a hard
// navy shadow, in the error look (red on pale red) or the hint look (dark
// on pale yellow), the message centred. It only draws; the drawing is kept
// until the message, look or size changes.
class CardRuleHintBanner : public QWidget {
    Q_OBJECT

public:
    static constexpr double kRadius = 14;
    static constexpr double kBorder = 2;
    static constexpr double kShadow = 3;
    static constexpr int kPadX = 14;
    static constexpr int kPadY = 8;

    explicit CardRuleHintBanner(QWidget* parent = nullptr);

    void setMessage(const QString& message, bool isError);
    const QString& message() const { return message_; }
    bool isError() const { return isError_; }
    QColor borderColor() const;
    QColor fillColor() const;
    QColor textColor() const;
    QFont textFont() const;

    // The longest line's width (at most the maximum width) and the wrapped height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBanner(QPainter& painter) const;

    QString message_;
    bool isError_ = true;
    PaintCache cache_;
};

}  // namespace tolvaren
