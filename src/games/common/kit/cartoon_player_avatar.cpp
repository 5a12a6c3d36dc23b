/*
 * Draws a player's seat: a round emoji face with a small badge on its corner, and beside it a name
 * plate above a card-count chip. Two `AnimatedValue`s, active and landlord, ease between 0 and 1,
 * and every change schedules a repaint. `paintSeat` blends the shadow, glow, border and face
 * gradient by those two values. `setSeat` jumps straight to the values for the first seat it
 * receives and animates them afterwards. `sizeHint` and `paintSeat` both measure the pills with
 * `pillSize`, so the requested size fits what is drawn. The finished drawing is cached under a key
 * made from every text, flag and animated value.
 */
#include "games/common/kit/cartoon_player_avatar.h"

#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/emoji_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace tolvaren {
namespace {

constexpr double kRoom = 6;  // above the face for the badge, and around it for the glow
constexpr double kBadge = 20;
constexpr double kGap = 8;
constexpr double kPlatePadX = 10;
constexpr double kPlatePadY = 3;
constexpr double kChipPadX = 8;
constexpr double kChipPadY = 2;
constexpr double kRowGap = 4;

QFont plateFont() {
    return withEmojiFallback(AppFonts::font(11.5, 900));
}
QFont chipFont() {
    return withEmojiFallback(AppFonts::font(11, 900));
}

// A pill is the text's advance plus `padX` on each side, and one line height plus `padY` above and
// below.
QSizeF pillSize(const QFont& font, const QString& text, double padX, double padY) {
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text) + 2 * padX, metrics.height() + 2 * padY);
}

}  // namespace

CartoonPlayerAvatar::CartoonPlayerAvatar(QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      active_(new AnimatedValue(0.0, kLookMs, Easing::easeOut(), ticker, this)),
      landlord_(new AnimatedValue(0.0, kLookMs, Easing::easeOut(), ticker, this)) {
    // The avatar only displays; presses reach the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(active_, &AnimatedValue::changed, this, [this] { update(); });
    connect(landlord_, &AnimatedValue::changed, this, [this] { update(); });
}

void CartoonPlayerAvatar::setSeat(const Seat& seat) {
    // A seat with an empty name counts as the first one. While the stored name stays empty, each
    // `setSeat` jumps instead of animating.
    const bool first = seat_.name.isEmpty();
    seat_ = seat;
    if (first) {
        active_->jumpTo(seat.isActive ? 1.0 : 0.0);
        landlord_->jumpTo(seat.isLandlord ? 1.0 : 0.0);
    } else {
        active_->animateTo(seat.isActive ? 1.0 : 0.0);
        landlord_->animateTo(seat.isLandlord ? 1.0 : 0.0);
    }
    updateGeometry();
    update();
}

QString CartoonPlayerAvatar::faceEmoji(int faceSeed, bool isLandlord) {
    static const std::array<const char*, 4> kLandlords{"🤴", "🎩", "🧔", "😎"};
    static const std::array<const char*, 6> kFarmers{"👨‍🌾", "👩‍🌾", "🦊", "🐼", "🐯", "🐸"};
    // The seed is widened before `llabs`, so even the most negative `int` gives a valid
    // non-negative index. For example, a farmer with seed −7 gets 7 % 6 = 1, the second face in
    // the list.
    const long long s = std::llabs(static_cast<long long>(faceSeed));
    if (isLandlord) {
        return QString::fromUtf8(kLandlords[static_cast<std::size_t>(s % 4)]);
    }
    return QString::fromUtf8(kFarmers[static_cast<std::size_t>(s % 6)]);
}

QString CartoonPlayerAvatar::plateText() const {
    return seat_.name + QStringLiteral(" · ") + seat_.roleLabel;
}

QString CartoonPlayerAvatar::chipText() const {
    // A warning mark is appended when `chipWarns` holds, which widens the chip and so the size
    // hint.
    return QStringLiteral("🂠 ") + QString::number(seat_.cardCount) + (chipWarns() ? QStringLiteral(" ⚠️") : QString());
}

QSize CartoonPlayerAvatar::sizeHint() const {
    const QSizeF plate = pillSize(plateFont(), plateText(), kPlatePadX, kPlatePadY);
    const QSizeF chip = pillSize(chipFont(), chipText(), kChipPadX, kChipPadY);
    // The width is: room, face, gap, the wider of the two pills, and room again on the right for
    // the glow.
    const double width = kRoom + kFace + kGap + std::max(plate.width(), chip.width()) + kRoom;
    // The height is the taller of two options: the face with room above and below, or the two
    // stacked pills with their gap plus 2 px.
    const double height = std::max(kRoom + kFace + kRoom, plate.height() + kRowGap + chip.height() + 2);
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void CartoonPlayerAvatar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The animated values are rounded to three decimals in the key. Each animation step therefore
    // gets a new picture, while values that differ only in tinier amounts share one.
    const QString key = plateText() + QLatin1Char('|') + chipText() + QLatin1Char('|') +
                        faceEmoji(seat_.faceSeed, seat_.isLandlord) +
                        QStringLiteral("|%1|%2|%3|%4")
                            .arg(seat_.isLandlord ? 1 : 0)
                            .arg(seat_.isHuman ? 1 : 0)
                            .arg(active_->value(), 0, 'f', 3)
                            .arg(landlord_->value(), 0, 'f', 3);
    cache_.paint(painter, size(), key, [this](QPainter& target) { paintSeat(target); });
}

void CartoonPlayerAvatar::paintSeat(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor navy = ColorShading::argb(0xFF0F172A);
    const QColor yellow = ColorShading::argb(0xFFFACC15);
    const double active = active_->value();
    const double landlord = landlord_->value();
    // The face is centred vertically whatever the height of the pills.
    const double faceTop = (height() - kFace) / 2;
    const QRectF face(kRoom, faceTop, kFace, kFace);

    // Shadow: a hard drop that turns into a yellow glow while active.
    painter.setPen(Qt::NoPen);
    // The navy drop shadow fades out as `active` rises while the glow fades in. At 0.5 both are
    // drawn at half strength.
    if (active < 1) {
        painter.setBrush(ColorShading::withAlpha(navy, 1 - active));
        painter.drawEllipse(face.translated(0, 3));
    }
    if (active > 0) {
        // The rings grow by 6, 4 and 2 px and are drawn largest first, each at 0.22 × `active`
        // opacity. Where they overlap they stack, so the glow is densest next to the face.
        for (int ring = 3; ring >= 1; --ring) {
            const double grow = ring * 2.0;
            painter.setBrush(ColorShading::withAlpha(yellow, 0.22 * active));
            painter.drawEllipse(face.adjusted(-grow, -grow, grow, grow));
        }
    }
    QLinearGradient fill(face.topLeft(), face.bottomRight());
    // Both gradient stops move from the plain colours to the landlord colours as the landlord
    // value goes from 0 to 1.
    fill.setColorAt(0.0, ColorShading::lerp(ColorShading::argb(0xFFE0F2FE), ColorShading::argb(0xFFFDE047), landlord));
    fill.setColorAt(1.0, ColorShading::lerp(ColorShading::argb(0xFF7DD3FC), ColorShading::argb(0xFFF97316), landlord));
    // The border widens from 2.2 to 3.2 px with `active`, so at 0.5 it is 2.7 px. The ellipse is
    // shrunk by half the pen width so the stroke stays inside the face.
    const double border = 2.2 + (3.2 - 2.2) * active;
    painter.setBrush(fill);
    painter.setPen(QPen(ColorShading::lerp(navy, yellow, active), border));
    painter.drawEllipse(face.adjusted(border / 2, border / 2, -border / 2, -border / 2));

    painter.setFont(withEmojiFallback(AppFonts::font(24, 400)));
    painter.setPen(navy);
    painter.drawText(face, Qt::AlignCenter, faceEmoji(seat_.faceSeed, seat_.isLandlord));

    // Badge: 6 px above the face and 4 px beyond its right edge.
    const QRectF badge(face.right() + 4 - kBadge, face.top() - 6, kBadge, kBadge);
    // The badge follows the `isLandlord` flag directly, so it switches at once while the face
    // colours are still easing.
    painter.setBrush(ColorShading::argb(seat_.isLandlord ? 0xFFFACC15 : 0xFF22C55E));
    painter.setPen(QPen(navy, 1.5));
    painter.drawEllipse(badge);
    painter.setFont(withEmojiFallback(AppFonts::font(11, 400)));
    painter.drawText(badge, Qt::AlignCenter, seat_.isLandlord ? QStringLiteral("👑") : QStringLiteral("🌾"));

    const QSizeF plate = pillSize(plateFont(), plateText(), kPlatePadX, kPlatePadY);
    const QSizeF chip = pillSize(chipFont(), chipText(), kChipPadX, kChipPadY);
    const double left = face.right() + kGap;
    // The plate and chip are centred together as one block beside the face.
    const double top = (height() - plate.height() - kRowGap - chip.height()) / 2;
    const QRectF plateRect(left, top, plate.width(), plate.height());
    CartoonBox::Style plateStyle;
    // A radius of half the height gives the pill its fully rounded ends.
    plateStyle.radius = plate.height() / 2;
    plateStyle.fill = seat_.isHuman ? yellow : ColorShading::withAlpha(Qt::black, 0.42);
    plateStyle.border = seat_.isLandlord ? yellow : ColorShading::withAlpha(Qt::white, 0.35);
    plateStyle.borderWidth = 1.5;
    CartoonBox::paint(painter, plateRect, plateStyle);
    painter.setFont(plateFont());
    painter.setPen(seat_.isHuman ? navy : QColor(Qt::white));
    painter.drawText(plateRect, Qt::AlignCenter, plateText());

    // The chip hangs `kRowGap` below the plate and shares its left edge, so the two pills line up
    // on the left.
    const QRectF chipRect(left, plateRect.bottom() + kRowGap, chip.width(), chip.height());
    CartoonBox::Style chipStyle;
    chipStyle.radius = chip.height() / 2;
    chipStyle.fill = ColorShading::argb(chipWarns() ? 0xFFEF4444 : 0xFF334155);
    chipStyle.border = ColorShading::withAlpha(navy, 0.6);
    chipStyle.borderWidth = 1;
    CartoonBox::paint(painter, chipRect, chipStyle);
    painter.setFont(chipFont());
    painter.setPen(Qt::white);
    // "🂠 12 ⚠️" reads as written in every language.
    BidiText::drawLeftToRight(painter, chipRect, Qt::AlignCenter, chipText());
}

}  // namespace tolvaren
