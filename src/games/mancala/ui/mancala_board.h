#pragma once

#include "games/common/kit/cached_board.h"
#include "games/mancala/logic/mancala_engine.h"

#include <QHash>
#include <QPixmap>

#include <optional>

namespace tolvaren {

// The Kalah board: an amber cartoon frame around two rows of six pits, the
// computer's pits 12..7 on top (12 at the left) and the player's pits 0..5
// below, 10 px apart. A pit is a raised cartoon block with its seed count;
// the player's pits that can be played are pale yellow and stand higher.
// The stores are not drawn (the view's chips show them). Each pit face is
// painted once per count, look, size and pixel ratio. Draws only; presses
// pass through to the view.
class MancalaBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kPadding = 12;
    static constexpr double kRadius = 26;
    static constexpr int kPitHeight = 58;
    static constexpr int kPitMargin = 4;
    static constexpr int kRowGap = 10;
    static constexpr quint32 kFrame = 0xFF92400E;
    static constexpr quint32 kSurface = 0xFFD97706;
    static constexpr quint32 kClickable = 0xFFFEF9C3;
    static constexpr quint32 kIdle = 0xFFFDE68A;

    explicit MancalaBoard(const MancalaEngine* engine, QWidget* parent = nullptr);

    // The height the board takes, its frame's shadow included.
    static int boardHeight();
    // The face of pit `index` (0..5 or 7..12) in widget coordinates.
    QRect pitRect(int index) const;
    // The pit under a widget point, if any.
    std::optional<int> pitAt(QPointF at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override { faces_.clear(); }

private:
    const QPixmap& face(int count, bool clickable, QSize size, qreal pixelRatio);

    const MancalaEngine* engine_;
    QHash<int, QPixmap> faces_;
    QSize faceSize_;
    qreal faceRatio_ = 0;
};

}  // namespace tolvaren
