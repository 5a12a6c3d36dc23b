#pragma once

#include "shared/rendering/paint_cache.h"

#include <QWidget>

class QPainter;

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// A seat at the card table: a round face (gold for the landlord, sky blue
// otherwise, a yellow glowing ring while the seat is to play) with a crown
// or wheat badge, then a name plate (name · role) and a chip with the cards
// left, red with a warning sign at one or two cards. It only draws.
class CartoonPlayerAvatar : public QWidget {
    Q_OBJECT

public:
    struct Seat {
        QString name;
        QString roleLabel;
        int cardCount = 0;
        bool isLandlord = false;
        bool isActive = false;
        int faceSeed = 0;
        bool isHuman = false;
    };

    static constexpr double kFace = 46;
    static constexpr int kLookMs = 180;

    explicit CartoonPlayerAvatar(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    void setSeat(const Seat& seat);
    const Seat& seat() const { return seat_; }

    // The face emoji: by |faceSeed| among the landlord's four or the others' six.
    static QString faceEmoji(int faceSeed, bool isLandlord);
    QString plateText() const;
    QString chipText() const;
    bool chipWarns() const { return seat_.cardCount == 1 || seat_.cardCount == 2; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintSeat(QPainter& painter) const;

    Seat seat_;
    PaintCache cache_;  // the drawing is redone only when the seat or its look changes
    AnimatedValue* active_;
    AnimatedValue* landlord_;
};

}  // namespace tolvaren
