/*
 * Paints a row of card places in one widget: a place holding a card is drawn as a face through the
 * face cache, and an empty place is drawn as a card back. setCards replaces the places but
 * relayouts only when their number changes, because sizeHint depends only on that number and the
 * Look. The back is rendered once into a pixmap the size of a card plus its shadow room at the
 * current device pixel ratio. That pixmap is reused for every face-down place until the ratio
 * changes. faceOf and paintBack are static and take every size as an argument.
 */
#include "games/common/kit/poker_card_row.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// The depth of the raised block that paintBack draws as the back.
constexpr double kBackDepth = 3.5;

}  // namespace

PokerCardRow::PokerCardRow(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PokerCardRow::setCards(std::vector<std::optional<PokerCard>> places) {
    // The sizes are compared before the move, which leaves `places` in an unspecified state.
    const bool resized = places.size() != places_.size();
    places_ = std::move(places);
    if (resized) {
        // Only a change in count alters sizeHint; a card being revealed or hidden needs just a
        // repaint.
        updateGeometry();
    }
    update();
}

// Copies the card's rank label, suit symbol and red flag into a face of the given size and
// compactness.
CartoonPlayingCard3D::Face PokerCardRow::faceOf(const PokerCard& card, double width, double height, bool compact) {
    CartoonPlayingCard3D::Face face;
    face.rankLabel = card.rankLabel();
    face.suitSymbol = card.suitSymbol();
    face.isRed = card.isRed();
    face.width = width;
    face.height = height;
    face.compact = compact;
    return face;
}

void PokerCardRow::paintBack(QPainter& painter, const QRectF& rect, const QString& icon) {
    // save and restore keep the antialias hint from leaking into the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    CartoonBlock3D::Look look;
    look.color = ColorShading::argb(0xFF2563EB);
    // Backs narrower than 60 px get the smaller radius; the default 50 px card gets 8.
    look.radius = rect.width() < 60 ? 8 : 11;
    look.depth = kBackDepth;
    look.borderWidth = 2;
    CartoonBlock3D::paintTile(painter, rect, look);
    // The icon square is 40% of the shorter side, rounded to whole pixels; a 50 × 72 card gives 20
    // px, centred on the back.
    const double glyph = std::round(std::min(rect.width(), rect.height()) * 0.4);
    const QRectF glyphRect(rect.center().x() - glyph / 2, rect.center().y() - glyph / 2, glyph, glyph);
    IconFont::paint(painter, glyphRect, icon, Qt::white);
    painter.restore();
}

QSize PokerCardRow::sizeHint() const {
    // An empty row still reserves the width of one card.
    const int n = std::max<int>(1, static_cast<int>(places_.size()));
    // The default Look with three places gives 3·50 + 2·8 = 166 plus kShadowRoom on each side.
    const double width = n * look_.cardWidth + (n - 1) * look_.gap + 2 * CartoonPlayingCard3D::kShadowRoom;
    const double height = look_.cardHeight + 2 * CartoonPlayingCard3D::kShadowRoom;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void PokerCardRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QSizeF backSize(look_.cardWidth + 2 * CartoonPlayingCard3D::kShadowRoom,
                          look_.cardHeight + 2 * CartoonPlayingCard3D::kShadowRoom);
    // The pixmap is rebuilt on the first paint, and again whenever the widget's pixel ratio
    // differs from the ratio it was drawn at.
    if (back_.isNull() || back_.devicePixelRatio() != ratio) {
        // The physical size is the logical size times the ratio, rounded up; setDevicePixelRatio
        // then makes it draw at the logical size.
        back_ = QPixmap(QSize(static_cast<int>(std::ceil(backSize.width() * ratio)),
                              static_cast<int>(std::ceil(backSize.height() * ratio))));
        back_.setDevicePixelRatio(ratio);
        // Transparent so that the shadow room around the back shows whatever is beneath it.
        back_.fill(Qt::transparent);
        QPainter backPainter(&back_);
        // The card is inset by kShadowRoom inside the pixmap, leaving room for its shadow.
        paintBack(backPainter,
                  QRectF(CartoonPlayingCard3D::kShadowRoom, CartoonPlayingCard3D::kShadowRoom, look_.cardWidth,
                         look_.cardHeight),
                  look_.backIcon);
    }
    // Only the cards and gaps, without shadow room, are used to centre the row. With no places the
    // max keeps 0 − 1 from wrapping around in size_t.
    const double total = static_cast<double>(places_.size()) * look_.cardWidth +
                         static_cast<double>(std::max<std::size_t>(1, places_.size()) - 1) * look_.gap;
    double left = (width() - total) / 2;
    const double top = CartoonPlayingCard3D::kShadowRoom;
    for (const auto& place : places_) {
        if (place) {
            faces_.paint(painter, QPointF(left, top),
                         faceOf(*place, look_.cardWidth, look_.cardHeight, look_.compact));
        } else {
            // The pixmap includes the shadow room, so it is drawn kShadowRoom to the left and at y
            // 0 to put the card itself at (left, top).
            painter.drawPixmap(QPointF(left - CartoonPlayingCard3D::kShadowRoom, 0), back_);
        }
        left += look_.cardWidth + look_.gap;
    }
}

}  // namespace tolvaren
