#pragma once

#include "games/common/kit/cached_board.h"
#include "games/go_baduk/logic/go_baduk_engine.h"

#include <QPixmap>

#include <optional>

namespace tolvaren {

// Draws go stones: a glossy sphere 0.42 of the cell's side in radius, dark
// for black and near-white for white. Each face is painted once into a
// pixmap for the cell size and pixel ratio and blitted afterwards.
class GoStonePainter {
public:
    static constexpr double kRadiusShare = 0.42;
    static constexpr quint32 kBlackStone = 0xFF1E293B;
    static constexpr quint32 kWhiteStone = 0xFFF8FAFC;

    // The face of `color` (black or white) for a cell of `cell` px.
    const QPixmap& face(int color, int cell, qreal pixelRatio);
    void drop();

private:
    QPixmap black_;
    QPixmap white_;
    int cell_ = 0;
    qreal ratio_ = 0;
};

// The 9 × 9 go board: a wooden cartoon frame around equal square cells with
// thin brown borders; a stone stands in its cell. Draws only; presses pass
// through to the view.
class GoBadukBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kInnerInset = 8;
    static constexpr double kRadius = 20;
    static constexpr quint32 kFrame = 0xFFB45309;
    static constexpr quint32 kSurface = 0xFFF3D299;
    static constexpr quint32 kCellLine = 0xFF78350F;

    explicit GoBadukBoard(const GoBadukEngine* engine, QWidget* parent = nullptr);

    // The cell (row, column) in widget coordinates.
    QRect cellRect(int row, int col) const;
    // The cell under a widget point, if any.
    std::optional<GoBadukEngine::Point> cellAt(QPointF at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override { stones_.drop(); }

private:
    int cell() const;
    QPoint origin() const;

    const GoBadukEngine* engine_;
    GoStonePainter stones_;
};

}  // namespace tolvaren
