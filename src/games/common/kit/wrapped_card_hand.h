#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace tolvaren {

// A hand of equal cards in rows that wrap to the widget's width, each row
// centred (in reading order, so from the right in a right-to-left widget),
// painted in one widget. Every card is enabled or not: disabled
// cards are drawn at 45 % opacity and ignore taps; a tap on an enabled card
// reports its index. The game paints each card through its painter
// callback (usually from a face cache), so the widget holds no rules.
class WrappedCardHand : public QWidget {
    Q_OBJECT

public:
    struct Look {
        double cardWidth = 56;
        double cardHeight = 82;
        double gap = 8;
        double runGap = 10;
        // Room around each card (its shadow); part of the card's cell.
        double margin = 4;
    };
    static constexpr double kDisabledOpacity = 0.45;

    // Paints card `index` with its top-left corner at `topLeft`.
    using CardPainter = std::function<void(QPainter& painter, QPointF topLeft, int index, bool enabled)>;

    WrappedCardHand(const Look& look, CardPainter painter, std::function<void(int index)> onTap,
                    QWidget* parent = nullptr);

    // One entry per card, in hand order.
    void setEnabledCards(std::vector<bool> enabled);
    const std::vector<bool>& enabledCards() const { return enabled_; }
    int count() const { return static_cast<int>(enabled_.size()); }
    const Look& look() const { return look_; }

    // The card's face rectangle at the current width.
    QRectF cardRect(int index) const;
    int cardAt(QPointF point) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int perRow(double width) const;

    Look look_;
    CardPainter painter_;
    std::function<void(int)> onTap_;
    std::vector<bool> enabled_;
    int pressed_ = -1;
};

}  // namespace tolvaren
