#pragma once

#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/rules/poker_card.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {

// A row of card places of the poker-deck games, painted in one widget: a
// dealt card shows its face (rank label, suit symbol, red for hearts and
// diamonds), a place without one shows the back, a raised blue block with a
// small white icon. Faces and the back are painted once per size and ratio.
class PokerCardRow : public QWidget {
    Q_OBJECT

public:
    struct Look {
        double cardWidth = 50;
        double cardHeight = 72;
        double gap = 8;
        bool compact = true;
        // The icon on the back (an icon font name).
        QString backIcon = QStringLiteral("diamond_rounded");
    };

    explicit PokerCardRow(const Look& look, QWidget* parent = nullptr);

    // One entry per place: a face, or none for a face-down card.
    void setCards(std::vector<std::optional<PokerCard>> places);
    const std::vector<std::optional<PokerCard>>& places() const { return places_; }
    const Look& look() const { return look_; }

    // The face a dealt card is drawn with.
    static CartoonPlayingCard3D::Face faceOf(const PokerCard& card, double width, double height, bool compact);
    // The back of a card in `rect` (its shadow below and to the left).
    static void paintBack(QPainter& painter, const QRectF& rect, const QString& icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    std::vector<std::optional<PokerCard>> places_;
    CartoonPlayingCard3D::FaceCache faces_;
    QPixmap back_;
};

}  // namespace tolvaren
