#pragma once

#include <QWidget>

class QLabel;

namespace tolvaren {

// A one- or two-line rule hint under the play: a rounded box with a hard
// navy shadow, in the error look (red on pale red) or the hint look (dark
// on pale yellow).
class CardRuleHintBanner : public QWidget {
    Q_OBJECT

public:
    static constexpr double kRadius = 14;
    static constexpr double kBorder = 2;
    static constexpr double kShadow = 3;

    explicit CardRuleHintBanner(QWidget* parent = nullptr);

    void setMessage(const QString& message, bool isError);
    QString message() const;
    bool isError() const { return isError_; }
    QColor borderColor() const;
    QColor fillColor() const;
    QColor textColor() const;

    // The longest line's width (at most the maximum width) and the wrapped height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_;
    bool isError_ = true;
};

}  // namespace tolvaren
