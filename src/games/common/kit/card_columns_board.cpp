/*
 * Draws patience card columns and turns mouse input into scrolling and card taps.
 * PatienceCardCache paints card backs and empty-pile slots once into pixmaps keyed by colour or
 * text and size, discards them all when the pixel ratio changes, and leaves faces to its face
 * cache. CardColumnsBoard divides its width into equal column slots, each as tall as its card
 * count asks, capped by the widget. It keeps a scroll offset per column, which setColumns,
 * resizeEvent and scrollColumn keep between 0 and maxScroll. A press starts tracking, vertical
 * movement past the slop scrolls the pressed column, and a release near the press emits cardTapped
 * for the card under the press point.
 */
#include "games/common/kit/card_columns_board.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// The block depth passed to the back's tile look, taken off the height of the back's face.
constexpr double kBackDepth = 3;
constexpr double kRoom = 6;  // around a cached back or slot, for the shadow and outline
constexpr quint32 kPaleYellow = 0xFFFEF08A;

// The corner radius is 16% of the shorter side, kept between 4 and 10: a 50 × 70 card gets 8, and
// a 20 × 30 card gets 4.
double cardRadius(const QRectF& rect) {
    return std::clamp(std::min(rect.width(), rect.height()) * 0.16, 4.0, 10.0);
}

}  // namespace

// Reduces a game card to the cache's drawing data: rank label, suit symbol, colour and face-up
// flag.
PatienceCardCache::Card patienceCard(const PlayingCard& card) {
    return PatienceCardCache::Card{card.rankLabel(), cardSuitSymbol(card.suit()), card.isRed(), card.faceUp};
}

// ---- PatienceCardCache --------------------------------------------------------

void PatienceCardCache::paintBackDirect(QPainter& painter, const QRectF& rect, const QColor& color) {
    // Saved and restored, so the hints, pen and brush set here do not leak into the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double radius = cardRadius(rect);
    // Shorter than rect by kBackDepth, the depth given to the tile look, and never negative.
    const QRectF block(rect.left(), rect.top(), rect.width(), std::max(0.0, rect.height() - kBackDepth));
    CartoonBlock3D::paintTile(painter, block, CartoonBlock3D::Look{color, radius, kBackDepth, 1.5});
    const QRectF inner = block.adjusted(4, 4, -4, -4);
    // The inner outline is drawn only when more than 2 pixels remain each way after the 4-pixel
    // inset; its radius never drops below 1.
    if (inner.width() > 2 && inner.height() > 2) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ColorShading::withAlpha(Qt::white, 0.45), 1.2));
        painter.drawPath(CartoonBox::roundedRect(inner, std::max(1.0, radius - 3)));
    }
    painter.restore();
}

void PatienceCardCache::paintSlotDirect(QPainter& painter, const QRectF& rect, const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor pale = ColorShading::argb(kPaleYellow);
    // Inset by a pixel, so the 1.6-wide outline stays inside rect.
    const QRectF box = rect.adjusted(1, 1, -1, -1);
    painter.setBrush(ColorShading::withAlpha(ColorShading::argb(0xFF0F172A), 0.28));
    painter.setPen(QPen(ColorShading::withAlpha(pale, 0.7), 1.6));
    painter.drawPath(CartoonBox::roundedRect(box, cardRadius(rect)));
    if (!text.isEmpty()) {
        painter.setPen(pale);
        // The label is 40% of the shorter side, kept between 9 and 22.
        painter.setFont(AppFonts::font(std::clamp(std::min(rect.width(), rect.height()) * 0.4, 9.0, 22.0), 900));
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
}

const QPixmap& PatienceCardCache::cached(const QString& key, QSizeF size, qreal ratio, double room,
                                         const std::function<void(QPainter&, const QRectF&)>& paint) {
    // Pixmaps hold one pixel ratio, so a new ratio drops them all before the lookup.
    if (ratio != ratio_) {
        others_.clear();
        ratio_ = ratio;
    }
    auto it = others_.find(key);
    if (it == others_.end()) {
        // The pixmap covers the size plus room on every side, in device pixels rounded up. paint
        // gets the card rect offset by room, so shadows and outlines fit inside.
        QPixmap pixmap(QSize(static_cast<int>(std::ceil((size.width() + 2 * room) * ratio)),
                             static_cast<int>(std::ceil((size.height() + 2 * room) * ratio))));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter target(&pixmap);
        paint(target, QRectF(QPointF(room, room), size));
        // Painting is ended before the pixmap is inserted into the map.
        target.end();
        it = others_.insert(key, pixmap);
    }
    return *it;
}

void PatienceCardCache::paintFace(QPainter& painter, const QRectF& rect, const Card& card, bool centreSign) {
    CartoonPlayingCard3D::Face face;
    face.rankLabel = card.rankLabel;
    face.suitSymbol = card.suitSymbol;
    face.isRed = card.isRed;
    face.width = rect.width();
    face.height = rect.height();
    // A compact face below 60 pixels in either direction.
    face.compact = rect.width() < 60 || rect.height() < 60;
    face.suitBesideRank = true;
    face.centreSign = centreSign;
    faces_.paint(painter, rect.topLeft(), face);
}

void PatienceCardCache::paintBack(QPainter& painter, const QRectF& rect, const QColor& color) {
    // Without a paint device, a ratio of 1 is used.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The key holds the colour and the exact size, so each distinct back gets its own pixmap.
    const QString key = QStringLiteral("back|%1|%2x%3").arg(color.rgba()).arg(rect.width()).arg(rect.height());
    const QPixmap& pixmap = cached(key, rect.size(), ratio, kRoom, [&color](QPainter& p, const QRectF& r) {
        paintBackDirect(p, r, color);
    });
    // Drawn room pixels up and to the left, so the card rect inside the pixmap lands on rect.
    painter.drawPixmap(rect.topLeft() - QPointF(kRoom, kRoom), pixmap);
}

void PatienceCardCache::paintSlot(QPainter& painter, const QRectF& rect, const QString& text) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("slot|%1|%2x%3").arg(text).arg(rect.width()).arg(rect.height());
    const QPixmap& pixmap = cached(key, rect.size(), ratio, kRoom, [&text](QPainter& p, const QRectF& r) {
        paintSlotDirect(p, r, text);
    });
    painter.drawPixmap(rect.topLeft() - QPointF(kRoom, kRoom), pixmap);
}

// Drops face pixmaps as well as backs and slots; ratio_ is kept and compared on the next lookup.
void PatienceCardCache::clear() {
    faces_.clear();
    others_.clear();
}

// ---- CardColumnsBoard -----------------------------------------------------------

CardColumnsBoard::CardColumnsBoard(const Style& style, QWidget* parent)
    : QWidget(parent), style_(style), columns_(static_cast<std::size_t>(style.columns)),
      scroll_(static_cast<std::size_t>(style.columns), 0.0) {}

// Converts each pile to drawing data; setColumns then pads or trims the list to the style's column
// count.
void CardColumnsBoard::showPiles(std::span<const std::vector<PlayingCard>> piles) {
    std::vector<std::vector<Card>> shown;
    for (const std::vector<PlayingCard>& pile : piles) {
        std::vector<Card> cards;
        cards.reserve(pile.size());
        for (const PlayingCard& card : pile) {
            cards.push_back(patienceCard(card));
        }
        shown.push_back(std::move(cards));
    }
    setColumns(std::move(shown));
}

// Halfway down the visible part of a card. For a covered card only a step-high strip shows, so
// step 20 gives 10 below its top; an uncovered card gives the middle of its full height.
QPointF CardColumnsBoard::visiblePoint(int column, int index, bool covered) const {
    const QRectF rect = cardRect(column, index);
    const double strip = covered ? style_.step : rect.height();
    return QPointF(rect.center().x(), rect.top() + std::min(strip, rect.height()) / 2);
}

void CardColumnsBoard::setColumns(std::vector<std::vector<Card>> columns) {
    // Extra piles are dropped and missing ones become empty columns, so the list matches the
    // length of columns_ and scroll_.
    columns.resize(static_cast<std::size_t>(style_.columns));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const bool changed = columns[c].size() != columns_[c].size();
        columns_[c] = std::move(columns[c]);
        const double most = maxScroll(static_cast<int>(c));
        // A column whose card count changed jumps to its bottom, so its last card shows; the
        // others keep their offset, clamped to the new maximum.
        scroll_[c] = changed ? most : std::clamp(scroll_[c], 0.0, most);
    }
    update();
}

double CardColumnsBoard::areaHeight(const Style& style, int cards) {
    // Example: heightPerCard 20 and heightBase 100 with 5 cards give 200, which is then clamped to
    // the style's minimum and maximum.
    return std::clamp(cards * style.heightPerCard + style.heightBase, style.minHeight, style.maxHeight);
}

// The tallest area any column asks for; columnRect may still cut a column down to the widget
// height.
double CardColumnsBoard::neededHeight() const {
    double most = 0;
    for (const auto& column : columns_) {
        most = std::max(most, areaHeight(style_, static_cast<int>(column.size())));
    }
    return most;
}

QRectF CardColumnsBoard::columnRect(int column) const {
    if (column < 0 || column >= style_.columns) {
        return {};
    }
    // Equal slots across the width, padded on both sides; the area's height is the column's own
    // height, capped by the widget's height.
    const double slot = static_cast<double>(width()) / style_.columns;
    const double area = std::min(areaHeight(style_, static_cast<int>(columns_[static_cast<std::size_t>(column)].size())),
                                 static_cast<double>(height()));
    return QRectF(column * slot + style_.columnPadding, 0, std::max(0.0, slot - 2 * style_.columnPadding), area);
}

double CardColumnsBoard::contentHeight(int column) const {
    const auto& cards = columns_[static_cast<std::size_t>(column)];
    if (cards.empty()) {
        // An empty column takes emptyHeight only when it shows a slot label.
        return style_.emptyText.isEmpty() ? 0 : style_.emptyHeight;
    }
    // Every card but the last shows one step, and the last adds its full face-up or face-down
    // height. Example: step 20, 4 cards and a face-up last card of 90 give 60 + 90 = 150.
    return style_.step * static_cast<double>(cards.size() - 1) +
           (cards.back().faceUp ? style_.faceUpHeight : style_.faceDownHeight);
}

double CardColumnsBoard::maxScroll(int column) const {
    if (column < 0 || column >= style_.columns) {
        return 0;
    }
    // How far content taller than the area can scroll; 0 when the content fits.
    return std::max(0.0, contentHeight(column) - columnRect(column).height());
}

double CardColumnsBoard::scrollOffset(int column) const {
    return column >= 0 && column < style_.columns ? scroll_[static_cast<std::size_t>(column)] : 0;
}

void CardColumnsBoard::scrollColumn(int column, double by) {
    if (column < 0 || column >= style_.columns) {
        return;
    }
    double& offset = scroll_[static_cast<std::size_t>(column)];
    // Kept within the range, and a repaint is requested only when the offset actually moves.
    const double next = std::clamp(offset + by, 0.0, maxScroll(column));
    if (next != offset) {
        offset = next;
        update();
    }
}

QRectF CardColumnsBoard::cardRect(int column, int index) const {
    const QRectF area = columnRect(column);
    const auto& cards = columns_[static_cast<std::size_t>(std::max(0, column))];
    // An index outside the column gives an empty rect.
    if (area.isNull() || index < 0 || static_cast<std::size_t>(index) >= cards.size()) {
        return {};
    }
    const double h = cards[static_cast<std::size_t>(index)].faceUp ? style_.faceUpHeight : style_.faceDownHeight;
    // Cards stack step apart from the top of the area, shifted up by the column's scroll offset.
    return QRectF(area.left(), area.top() + style_.step * index - scrollOffset(column), area.width(), h);
}

int CardColumnsBoard::columnAtX(double x) const {
    if (width() <= 0 || x < 0 || x >= width()) {
        return -1;
    }
    // Clamped, so rounding near the right edge cannot give a column past the last one.
    return std::clamp(static_cast<int>(x * style_.columns / width()), 0, style_.columns - 1);
}

std::optional<std::pair<int, int>> CardColumnsBoard::cardAt(QPointF point) const {
    const int column = columnAtX(point.x());
    if (column < 0 || !columnRect(column).contains(point)) {
        return std::nullopt;
    }
    const auto& cards = columns_[static_cast<std::size_t>(column)];
    // Searched from the top card down, since later cards are drawn over earlier ones and the
    // uppermost hit wins.
    for (int k = static_cast<int>(cards.size()) - 1; k >= 0; --k) {
        if (cardRect(column, k).contains(point)) {
            return std::make_pair(column, k);
        }
    }
    return std::nullopt;
}

void CardColumnsBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int column = 0; column < style_.columns; ++column) {
        const QRectF area = columnRect(column);
        if (area.width() <= 0 || area.height() <= 0) {
            continue;
        }
        painter.save();
        // Room for the cards' shadows beside the area, none below it.
        painter.setClipRect(area.adjusted(-style_.columnPadding, -2, style_.columnPadding, 0));
        const auto& cards = columns_[static_cast<std::size_t>(column)];
        if (cards.empty() && !style_.emptyText.isEmpty()) {
            cache_.paintSlot(painter, QRectF(area.topLeft(), QSizeF(area.width(), style_.emptyHeight)),
                             style_.emptyText);
        }
        for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
            const QRectF rect = cardRect(column, k);
            // Cards wholly above the area (allowing one face-up height) or below it are skipped.
            if (rect.bottom() < area.top() - style_.faceUpHeight || rect.top() > area.bottom()) {
                continue;
            }
            const Card& card = cards[static_cast<std::size_t>(k)];
            if (card.faceUp) {
                cache_.paintFace(painter, rect, card, style_.centreSign);
            } else {
                cache_.paintBack(painter, rect, style_.backColor);
            }
        }
        painter.restore();
    }
}

void CardColumnsBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Cached pixmaps are keyed by card size, which follows the widget's width and height.
    cache_.clear();
    // A column that showed its top card keeps showing it; the others stay
    // where they were as far as the new height allows.
    const double oldHeight = std::max(0, event->oldSize().height());
    for (int column = 0; column < style_.columns; ++column) {
        const double oldArea =
            std::min(areaHeight(style_, static_cast<int>(columns_[static_cast<std::size_t>(column)].size())), oldHeight);
        const double oldMax = std::max(0.0, contentHeight(column) - oldArea);
        double& offset = scroll_[static_cast<std::size_t>(column)];
        // The old maximum is rebuilt from the old height; an offset within half a pixel of it
        // counts as being at the bottom. Example: with an old maximum of 120, offset 119.6 moves
        // to the new maximum, while offset 50 is only clamped.
        offset = offset >= oldMax - 0.5 ? maxScroll(column) : std::clamp(offset, 0.0, maxScroll(column));
    }
}

void CardColumnsBoard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        cache_.clear();
        update();
    }
    QWidget::changeEvent(event);
}

void CardColumnsBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The press point, column and last y are recorded; a drag starts only once movement passes
    // kDragSlop.
    pressAt_ = event->position();
    pressColumn_ = columnAtX(event->position().x());
    lastDragY_ = event->position().y();
    dragging_ = false;
}

void CardColumnsBoard::mouseMoveEvent(QMouseEvent* event) {
    if (!pressAt_) {
        return;
    }
    const QPointF at = event->position();
    // Only vertical movement counts toward starting a drag.
    if (!dragging_ && std::abs(at.y() - pressAt_->y()) > kDragSlop) {
        dragging_ = true;
    }
    if (dragging_) {
        // Scrolls by the movement since the last event, so dragging up moves the content up. A
        // press outside every column has column −1, which scrollColumn ignores.
        scrollColumn(pressColumn_, lastDragY_ - at.y());
        lastDragY_ = at.y();
    }
}

void CardColumnsBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressAt_) {
        return;
    }
    const QPointF at = *pressAt_;
    // A tap needs no drag, with the release within kDragSlop of the press in any direction.
    const bool tap = !dragging_ && QLineF(at, event->position()).length() <= kDragSlop;
    pressAt_.reset();
    dragging_ = false;
    if (!tap) {
        return;
    }
    // The card is looked up at the press point, not at the release point.
    if (const auto hit = cardAt(at)) {
        emit cardTapped(hit->first, hit->second);
    }
}

void CardColumnsBoard::wheelEvent(QWheelEvent* event) {
    const int column = columnAtX(event->position().x());
    // Pixel deltas are used as they are; otherwise the angle delta is divided by 3, so one
    // 120-unit notch scrolls 40 pixels. The sign is flipped so that rolling down moves further
    // down the column.
    const double by = !event->pixelDelta().isNull() ? -event->pixelDelta().y() : -event->angleDelta().y() / 3.0;
    // Left unaccepted when the column under the pointer cannot scroll, so that a parent widget can
    // take the event.
    if (column >= 0 && maxScroll(column) > 0) {
        scrollColumn(column, by);
        event->accept();
        return;
    }
    event->ignore();
}

}  // namespace tolvaren
