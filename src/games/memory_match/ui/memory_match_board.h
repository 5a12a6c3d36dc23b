#pragma once

#include "games/common/kit/cached_board.h"

#include "games/memory_match/logic/memory_match_engine.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {

class CartoonBoard3D;

// A memory board: the cartoon kit's framed board around the deck's grid of
// square cards 8 px apart. A face-down card is an indigo block with a white
// question mark; a face-up card a white block with its face's glyph in its
// colour; a matched card a block of the face colour blended 72 % towards
// white, lower and with a wider border. The widget is the board plus the
// frame's shadow strip below it; preferredSize() fits it to a space.
//
// The frame and every card look are painted once into pixmaps and reused
// until the size, the palette or the pixel ratio change. Draws only; presses
// pass through to the view below.
class MemoryMatchBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kPadding = 10.0;
    static constexpr int kCardGap = 8;
    static constexpr double kCardRadius = 12.0;
    static constexpr double kHiddenGlyphSize = 24.0;
    static constexpr double kFaceGlyphSize = 28.0;
    static constexpr int kFaceCount = 18;

    struct Face {
        const char* glyph;  // Material icon name, rounded style
        quint32 argb;
    };
    // The face of a pair value (values wrap around after 17).
    static Face face(int pairValue);

    explicit MemoryMatchBoard(QWidget* parent = nullptr);

    void setCards(const MemoryMatchGrid& grid, const std::vector<MemoryCardItem>& cards);

    const MemoryMatchGrid& grid() const { return grid_; }
    // The largest board (with its shadow strip) of square cards within `space`.
    QSize preferredSize(const QSize& space) const;
    // Card i's cell in widget coordinates (the block with its shadow).
    QRect cardRect(int index) const;
    std::optional<int> cardAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Look { hidden, shown, matched };

    int cellSide() const;
    QPoint gridOrigin() const;
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    const QPixmap& card(Look look, int pairValue, int cell, qreal pixelRatio);

    MemoryMatchGrid grid_;
    std::vector<MemoryCardItem> cards_;
    QHash<int, QPixmap> faces_;
    int faceCell_ = 0;
    qreal facePixelRatio_ = 0;
};

}  // namespace tolvaren
