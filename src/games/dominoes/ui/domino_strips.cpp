/*
 * Paints domino tiles for two widgets that share one pixmap-caching helper. DominoFaces renders
 * each face once per tile, kind and device pixel ratio. The chain strip and the hand strip each
 * own one instance, blit from it in paintEvent and clear it on font or palette changes. The chain
 * strip sizes itself to its tiles and ignores the mouse. The hand strip wraps its tiles into
 * centred rows through layoutAt, which its size hints, hit tests, tileRect and painting all
 * recompute from the current width.
 */
#include "games/dominoes/ui/domino_strips.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kFaceHeight = 38;
constexpr double kTextInset = 12;
constexpr double kMaxDepth = 3.5;

QFont faceFont() {
    return AppFonts::font(DominoFaces::kTextSize, 900);
}

QString faceText(const DominoTile& tile) {
    return QStringLiteral("%1 | %2").arg(tile.left).arg(tile.right);
}

}  // namespace

QSizeF DominoFaces::tileSize() const {
    // Computed once per process from the widest face text plus an inset on each side, and shared
    // by every DominoFaces. The height adds the deepest shadow and 1 px: 38 + 3.5 + 1 = 42.5.
    static const double width = std::ceil(QFontMetricsF(faceFont()).horizontalAdvance(QStringLiteral("6 | 6")) +
                                          2 * kTextInset);
    return QSizeF(width, kFaceHeight + kMaxDepth + 1);
}

const QPixmap& DominoFaces::face(const DominoTile& tile, Kind kind, qreal pixelRatio) {
    // Pixmaps are baked at one ratio, so a different ratio, for example on another screen, drops
    // the whole cache.
    if (pixelRatio != ratio_) {
        faces_.clear();
        ratio_ = pixelRatio;
    }
    // Pip counts run 0 to 6, so left*7+right is unique for each tile, and times three kinds plus
    // the kind keeps the keys apart; e.g. a playable {6,3} gives 45 × 3 + 1 = 136.
    const int key = (tile.left * 7 + tile.right) * 3 + static_cast<int>(kind);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    const QSizeF size = tileSize();
    // The pixmap holds size × ratio device pixels and is tagged with the ratio so painters measure
    // it in logical units.
    QPixmap pixmap((size * pixelRatio).toSize());
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (kind == Kind::idle) {
        painter.setOpacity(0.5);
    }
    // With kMaxDepth 3.5, a chain or playable face (depth 3.5) starts at y 0 and an idle one
    // (depth 1.5) at y 2; both shadows end at 41.5.
    const double drop = depth(kind);
    // A lower tile sits lower, so that every tile's shadow ends on one line.
    const QRectF rect(0, kMaxDepth - drop, size.width(), kFaceHeight);
    // White is used for chain tiles, yellow for playable ones and grey for idle ones, which are
    // also drawn at half opacity above.
    const quint32 colour = kind == Kind::chain ? 0xFFFFFFFF : kind == Kind::playable ? 0xFFFEF08A : 0xFFE2E8F0;
    CartoonBlock3D::paintTile(painter, rect, {ColorShading::argb(colour), kRadius, drop, kBorder});
    painter.setPen(ColorShading::argb(0xFF0F172A));
    painter.setFont(faceFont());
    // "6 | 3": the left half's number stays at the left in every language.
    BidiText::drawLeftToRight(painter, rect, Qt::AlignCenter, faceText(tile));
    painter.end();
    return *faces_.insert(key, pixmap);
}

// ---- chain ------------------------------------------------------------------

DominoChainStrip::DominoChainStrip(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the widgets underneath, so the strip never takes clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setTiles({});
}

void DominoChainStrip::setTiles(const DominoesEngine::Tiles& tiles) {
    tiles_ = tiles;
    const QSizeF tile = faces_.tileSize();
    const int count = static_cast<int>(tiles_.size());
    // E.g. three tiles of width w take 3w + 2 × 3 px of gap; an empty chain is 0 wide rather than
    // −3.
    const double width = count == 0 ? 0 : count * tile.width() + (count - 1) * kGap;
    // A fixed size lets the non-resizing scroll area show a horizontal bar once the chain is wider
    // than the table.
    setFixedSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(tile.height())));
    update();
}

void DominoChainStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const double step = faces_.tileSize().width() + kGap;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        painter.drawPixmap(QPointF(static_cast<double>(i) * step, 0),
                           faces_.face(tiles_[i], DominoFaces::Kind::chain, ratio));
    }
}

void DominoChainStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        faces_.clear();
    }
    QWidget::changeEvent(event);
}

// ---- hand -------------------------------------------------------------------

DominoHandStrip::DominoHandStrip(QWidget* parent) : QWidget(parent) {
    // Height-for-width lets the layout give the strip as many rows as its width needs.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Tracking delivers moves without a pressed button, which mouseMoveEvent needs in order to
    // switch the cursor over playable tiles.
    setMouseTracking(true);
}

void DominoHandStrip::setHand(const DominoesEngine::Tiles& tiles, std::vector<bool> playable) {
    // Geometry is re-queried only when the tile count changes; a change in playability only needs
    // a repaint.
    const bool resized = tiles.size() != tiles_.size();
    tiles_ = tiles;
    playable_ = std::move(playable);
    // Missing flags are padded with false so paintEvent can index playable_ for every tile.
    playable_.resize(tiles_.size(), false);
    // A press on the old hand must not complete as a tap on the new one.
    pressed_ = -1;
    if (resized) {
        updateGeometry();
    }
    update();
}

std::vector<QRectF> DominoHandStrip::layoutAt(int width) const {
    const QSizeF tile = faces_.tileSize();
    // E.g. width 400 with a 70 px tile gives (400 + 8) / 78 = 5 tiles per row; a width narrower
    // than one tile still gets 1.
    const int perRow = std::max(1, static_cast<int>((width + kSpacing) / (tile.width() + kSpacing)));
    std::vector<QRectF> rects;
    rects.reserve(tiles_.size());
    const int count = static_cast<int>(tiles_.size());
    for (int first = 0; first < count; first += perRow) {
        const int inRow = std::min(perRow, count - first);
        const double rowWidth = inRow * tile.width() + (inRow - 1) * kSpacing;
        // Each row is centred on its own; e.g. a last row of two 70 px tiles is 148 wide and
        // starts at round(252 / 2) = 126.
        const double left = std::round((width - rowWidth) / 2);
        // Rows step by the full tile height, shadow included, plus the spacing.
        const double top = (first / perRow) * (tile.height() + kSpacing);
        for (int i = 0; i < inRow; ++i) {
            rects.emplace_back(QPointF(left + i * (tile.width() + kSpacing), top), tile);
        }
    }
    return rects;
}

int DominoHandStrip::heightForWidth(int width) const {
    const auto rects = layoutAt(width);
    // An empty hand still reserves one tile's height.
    return rects.empty() ? static_cast<int>(std::ceil(faces_.tileSize().height()))
                         : static_cast<int>(std::ceil(rects.back().bottom()));
}

QSize DominoHandStrip::sizeHint() const {
    const QSizeF tile = faces_.tileSize();
    const int count = std::max<int>(1, static_cast<int>(tiles_.size()));
    // The preferred size fits all tiles in one row, with room for at least one.
    return QSize(static_cast<int>(count * (tile.width() + kSpacing)), static_cast<int>(std::ceil(tile.height())));
}

QSize DominoHandStrip::minimumSizeHint() const {
    // Before the widget has a width, the height is estimated for 400 px.
    return QSize(static_cast<int>(faces_.tileSize().width()), heightForWidth(width() > 0 ? width() : 400));
}

QRectF DominoHandStrip::tileRect(int index) const {
    const auto rects = layoutAt(width());
    if (index < 0 || index >= static_cast<int>(rects.size())) {
        return QRectF();
    }
    const QRectF r = rects[static_cast<std::size_t>(index)];
    // The shadow strip is trimmed from the bottom of the layout cell.
    return QRectF(r.topLeft(), QSizeF(r.width(), r.height() - kMaxDepth - 1));
}

bool DominoHandStrip::isPlayable(int index) const {
    return index >= 0 && index < static_cast<int>(playable_.size()) && playable_[static_cast<std::size_t>(index)];
}

int DominoHandStrip::indexAt(QPointF point) const {
    const auto rects = layoutAt(width());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DominoHandStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const auto rects = layoutAt(width());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const auto kind = playable_[i] ? DominoFaces::Kind::playable : DominoFaces::Kind::idle;
        painter.drawPixmap(rects[i].topLeft(), faces_.face(tiles_[i], kind, ratio));
    }
}

void DominoHandStrip::mousePressEvent(QMouseEvent* event) {
    const int index = indexAt(event->position());
    // Only a left press on a playable tile arms a tap; any other press clears it.
    pressed_ = event->button() == Qt::LeftButton && isPlayable(index) ? index : -1;
    event->accept();
}

void DominoHandStrip::mouseReleaseEvent(QMouseEvent* event) {
    const int index = indexAt(event->position());
    // Releasing over another tile, or off every tile, cancels the tap.
    const bool tapped = pressed_ >= 0 && index == pressed_;
    pressed_ = -1;
    event->accept();
    if (tapped && onTap_) {
        const auto onTap = onTap_;  // the handler refreshes this hand
        onTap(index);
    }
}

void DominoHandStrip::mouseMoveEvent(QMouseEvent* event) {
    setCursor(isPlayable(indexAt(event->position())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void DominoHandStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        faces_.clear();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
