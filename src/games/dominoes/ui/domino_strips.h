#pragma once

#include "games/dominoes/logic/dominoes_engine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

namespace tolvaren {

// The faces of domino tiles ("left | right" on a raised cartoon tile), each
// painted once per look, size and pixel ratio and then blitted.
class DominoFaces {
public:
    enum class Kind { chain, playable, idle };

    static constexpr double kRadius = 10;
    static constexpr double kBorder = 2;
    static constexpr double kTextSize = 16;

    // The tile with its shadow strip.
    QSizeF tileSize() const;
    const QPixmap& face(const DominoTile& tile, Kind kind, qreal pixelRatio);
    void clear() { faces_.clear(); }

    static double depth(Kind kind) { return kind == Kind::idle ? 1.5 : 3.5; }

private:
    QHash<int, QPixmap> faces_;
    qreal ratio_ = 0;
};

// The chain on the table: its tiles in one row, 3 px apart, as wide as
// they need (the table scrolls it). Placed tiles never change, so each
// repaint blits cached faces.
class DominoChainStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr double kGap = 3;

    explicit DominoChainStrip(QWidget* parent = nullptr);
    void setTiles(const DominoesEngine::Tiles& tiles);
    const DominoesEngine::Tiles& tiles() const { return tiles_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    DominoesEngine::Tiles tiles_;
    DominoFaces faces_;
};

// The player's hand: tiles in centred rows 8 px apart, wrapping at the
// widget's width. Playable tiles are yellow and report a tap; the others
// are grey, faded and inert.
class DominoHandStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;

    explicit DominoHandStrip(QWidget* parent = nullptr);
    void setHand(const DominoesEngine::Tiles& tiles, std::vector<bool> playable);
    void setOnTap(std::function<void(int)> onTap) { onTap_ = std::move(onTap); }

    // Where the tile at `index` is drawn (its face without the shadow strip).
    QRectF tileRect(int index) const;
    bool isPlayable(int index) const;
    int count() const { return static_cast<int>(tiles_.size()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::vector<QRectF> layoutAt(int width) const;
    int indexAt(QPointF point) const;

    DominoesEngine::Tiles tiles_;
    std::vector<bool> playable_;
    DominoFaces faces_;
    std::function<void(int)> onTap_;
    int pressed_ = -1;
};

}  // namespace tolvaren
