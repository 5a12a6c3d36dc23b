/*
 * Paints one card face into any painter: a shadow, then a rounded outline filled with a gradient,
 * then the corner rank and suit, then an optional large centre sign. The border's colour and width
 * follow the selected, drag-preview and hinted flags, checked in that order. cornerLabels fits the
 * corner text into whatever width a fan leaves uncovered. It first narrows the text sideways and
 * then shrinks the font. FaceCache paints each distinct face once into a pixmap at the painter's
 * pixel ratio and copies it after that. The widget form only calls paintFace for its own face.
 */
#include "games/common/kit/cartoon_playing_card_3d.h"

#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kRed = 0xFFDC2626;

QFont cardFont(double size) {
    return withEmojiFallback(AppFonts::font(size, 900));
}

// The key joins the two labels, the eight flags packed as bits of one number, the size and
// cornerRoom. Every Face field that paintFace reads is in it, so two faces with equal keys draw
// the same at one pixel ratio. For example, a selected, hinted red card packs 1 | 4 | 16 = 21.
QString cacheKey(const CartoonPlayingCard3D::Face& face) {
    return face.rankLabel + QLatin1Char('|') + face.suitSymbol + QLatin1Char('|') +
           QString::number((face.isRed ? 1 : 0) | (face.isJoker ? 2 : 0) | (face.selected ? 4 : 0) |
                           (face.dragPreview ? 8 : 0) | (face.hinted ? 16 : 0) | (face.compact ? 32 : 0) |
                           (face.suitBesideRank ? 64 : 0) | (face.centreSign ? 128 : 0)) +
           QLatin1Char('|') + QString::number(face.width) + QLatin1Char('x') + QString::number(face.height) +
           QLatin1Char('|') + QString::number(face.cornerRoom);
}

// The corner's distance from the face's sides, where its rank starts and
// the rank's size.
double cornerInset(const CartoonPlayingCard3D::Face& face) {
    return face.compact ? 4 : 5;
}

QPointF cornerOffset(const CartoonPlayingCard3D::Face& face) {
    return QPointF(cornerInset(face), face.compact ? 3 : 5);
}

double rankSize(const CartoonPlayingCard3D::Face& face) {
    return face.compact ? (face.isJoker ? 9.5 : 12) : (face.isJoker ? 11 : 14.5);
}

// A label at most `room` wide: narrowed down to kNarrowest of its width
// first, then made smaller as well.
constexpr double kNarrowest = 0.6;

// Example: an advance of 30 in a room of 24 gives a squeeze of 0.8, which is not below kNarrowest,
// so the text is only narrowed to 80%. In a room of 12 the squeeze is 0.4, so the pixel size is
// scaled by 0.4 / 0.6. The text is then measured again, and any overflow left is narrowed once
// more.
CartoonPlayingCard3D::CornerLabel fittedLabel(const QString& text, QFont font, QPointF topLeft, double room) {
    // A negative room counts as 0. Any non-empty text then ends with a squeeze of 0, because even
    // a 1 px font is wider than 0, and drawLabel skips it.
    room = std::max(0.0, room);
    double advance = QFontMetricsF(font).horizontalAdvance(text);
    double squeeze = 1.0;
    if (advance > room && advance > 0) {
        squeeze = room / advance;
        if (squeeze < kNarrowest) {
            // Shrinking by squeeze / kNarrowest leaves about kNarrowest of narrowing still to do.
            // The result is floored and kept at least 1 px.
            font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * squeeze / kNarrowest))));
            advance = QFontMetricsF(font).horizontalAdvance(text);
            squeeze = advance > room ? room / advance : 1.0;
        }
    }
    // The rectangle's width is the drawn, narrowed width. Its height is the font's full line
    // height.
    return {text, font, squeeze, QRectF(topLeft, QSizeF(advance * squeeze, QFontMetricsF(font).height()))};
}

void drawLabel(QPainter& painter, QPointF faceTopLeft, const CartoonPlayingCard3D::CornerLabel& label) {
    // A squeeze of 0 would also make the unscaled width below a division by zero.
    if (label.text.isEmpty() || label.squeeze <= 0) {
        return;
    }
    painter.save();
    painter.setFont(label.font);
    painter.translate(faceTopLeft + label.rect.topLeft());
    // Under the sideways scale, a box of width rect.width() / squeeze, which is the text's own
    // advance, maps back onto the label's narrowed rectangle.
    painter.scale(label.squeeze, 1.0);
    painter.drawText(QRectF(0, 0, label.rect.width() / label.squeeze, label.rect.height()), Qt::AlignLeft | Qt::AlignTop,
                     label.text);
    painter.restore();
}

}  // namespace

bool ddzUseChineseLabels() {
    // Any locale name starting with "zh" counts, whatever its region.
    return currentTexts().localeName().startsWith(QStringLiteral("zh"));
}

CartoonPlayingCard3D::CartoonPlayingCard3D(const Face& face, QWidget* parent) : QWidget(parent), face_(face) {
    // Clicks go through to the widget below, because the card only draws.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFixedSize(sizeHint());
}

void CartoonPlayingCard3D::setFace(const Face& face) {
    face_ = face;
    // The fixed size is set again because the new face may have another width or height.
    setFixedSize(sizeHint());
    update();
}

QSize CartoonPlayingCard3D::sizeHint() const {
    // paintEvent draws the face 1 px from the left, so the hard shadow 1 px to its left still
    // lands inside. The 8 extra pixels below hold the shadow, which for a selected face reaches 6
    // + 2 px under the card.
    return QSize(static_cast<int>(std::ceil(face_.width + 2)), static_cast<int>(std::ceil(face_.height + 8)));
}

CartoonPlayingCard3D::Face CartoonPlayingCard3D::faceOf(const DdzCard& card, bool chineseLabels, double width,
                                                        double height, bool compact) {
    // Selection, hint, fan room and the other display flags keep their defaults. Callers set them
    // on the returned face.
    Face face;
    face.rankLabel = ddzRankText(card, chineseLabels);
    face.suitSymbol = ddzSuitSymbol(card);
    face.isRed = ddzIsRed(card);
    face.isJoker = ddzHasJokerFace(card);
    face.width = width;
    face.height = height;
    face.compact = compact;
    return face;
}

QColor CartoonPlayingCard3D::borderColor(const Face& face) {
    // The first flag that is set wins, in the order selected, drag preview, hinted. Any one of
    // them also widens the border from 1.8 to 2.6.
    if (face.selected) {
        return ColorShading::argb(0xFFF59E0B);
    }
    if (face.dragPreview) {
        return ColorShading::argb(0xFF38BDF8);
    }
    if (face.hinted) {
        return ColorShading::argb(0xFF22C55E);
    }
    return ColorShading::argb(kNavy);
}

double CartoonPlayingCard3D::borderWidth(const Face& face) {
    return face.selected || face.dragPreview || face.hinted ? 2.6 : 1.8;
}

std::pair<CartoonPlayingCard3D::CornerLabel, CartoonPlayingCard3D::CornerLabel> CartoonPlayingCard3D::cornerLabels(
    const Face& face) {
    const QFont rankFont = cardFont(rankSize(face));
    const QFont suitFont = cardFont(face.compact ? 11 : 13);
    QPointF corner = cornerOffset(face);
    double room = face.width - 2 * cornerInset(face);
    double suitRoom = face.width;
    if (face.cornerRoom > 0) {
        // In a tight fan the next card covers all but a strip of this one.
        // When the corner does not fit in it, it moves to the border first.
        const auto fits = [&](double x) {
            // fits measures the labels at full size against the strip left after x and the next
            // card's edge.
            const double strip = face.cornerRoom - x - kCoveredEdge;
            return QFontMetricsF(rankFont).horizontalAdvance(face.rankLabel) <= strip &&
                   (face.isJoker || QFontMetricsF(suitFont).horizontalAdvance(face.suitSymbol) <= strip);
        };
        // Example: with cornerRoom 14 and inset 5, the strip is 14 − 5 − 1.5 = 7.5. A rank 9 px
        // wide does not fit, so the corner moves to 2.5, which gives a strip of 10.
        if (!fits(corner.x())) {
            corner.setX(kTightInset);
        }
        // Even when the corner fits where it is, the room is capped at the strip. fittedLabel then
        // shrinks whatever still overflows, including after the move.
        room = std::min(room, face.cornerRoom - corner.x() - kCoveredEdge);
        suitRoom = room;
    }
    CornerLabel rank = fittedLabel(face.rankLabel, rankFont, corner, room);
    CornerLabel suit;
    if (!face.isJoker) {
        // The suit starts 85% of the rank's line height below the rank's top, so their line boxes
        // overlap a little. On a joker the suit stays default with empty text, and drawLabel skips
        // it.
        suit = fittedLabel(face.suitSymbol, suitFont, QPointF(corner.x(), corner.y() + rank.rect.height() * 0.85),
                           suitRoom);
    }
    return {rank, suit};
}

void CartoonPlayingCard3D::paintFace(QPainter& painter, QPointF topLeft, const Face& face) {
    // The painter's state is saved here and restored on both return paths, so callers get their
    // painter back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF rect(topLeft, QSizeF(face.width, face.height));
    const double radius = face.compact ? 8 : 11;

    // Shadow: lifted (soft, 6 px down) when selected, else a hard drop.
    painter.setPen(Qt::NoPen);
    const QColor navy = ColorShading::argb(kNavy);
    if (face.selected) {
        // Three layers, grown by 2, 1 and 0 px, each at alpha 0.65 / 3. Where all three overlap
        // they build up to about 1 − (1 − 0.217)³ ≈ 0.52, which gives a soft edge.
        for (int layer = 0; layer < 3; ++layer) {
            const double grow = 2.0 - layer;  // a blur of about 4
            painter.setBrush(ColorShading::withAlpha(navy, 0.65 / 3.0));
            painter.drawPath(CartoonBox::roundedRect(rect.translated(0, 6).adjusted(-grow, -grow, grow, grow),
                                                     radius + grow));
        }
    } else {
        painter.setBrush(ColorShading::withAlpha(navy, 0.45));
        painter.drawPath(CartoonBox::roundedRect(rect.translated(-1, 3.5), radius));
    }

    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    if (face.selected) {
        fill.setColorAt(0.0, ColorShading::argb(0xFFFFFBEB));
        fill.setColorAt(1.0, ColorShading::argb(0xFFFEF3C7));
    } else if (face.dragPreview) {
        fill.setColorAt(0.0, ColorShading::argb(0xFFF0F9FF));
        fill.setColorAt(1.0, ColorShading::argb(0xFFE0F2FE));
    } else {
        fill.setColorAt(0.0, Qt::white);
        fill.setColorAt(1.0, ColorShading::argb(0xFFF1F5F9));
    }
    const double border = borderWidth(face);
    // The outline is inset by half the stroke and its radius reduced to match, so the whole border
    // stays inside the face's rectangle.
    const QPainterPath outline = CartoonBox::roundedRect(rect.adjusted(border / 2, border / 2, -border / 2, -border / 2),
                                                         radius - border / 2);
    painter.setBrush(fill);
    painter.setPen(QPen(borderColor(face), border));
    painter.drawPath(outline);

    const QColor ink = face.isRed ? ColorShading::argb(kRed) : navy;
    painter.setPen(ink);
    if (face.suitBesideRank) {
        const QString corner = face.rankLabel + face.suitSymbol;
        const double room = std::max(1.0, face.width - 2 * cornerInset(face));
        const double size = rankSize(face);
        QFont cornerFont = cardFont(size);
        const double wide = QFontMetricsF(cornerFont).horizontalAdvance(corner);
        if (wide > room) {
            // The font is shrunk in proportion, with a floor of 6 px. For example, size 14.5 with
            // text 70 wide in a room of 52 gives 14.5 × 52 / 70 ≈ 10.8.
            cornerFont = cardFont(std::max(6.0, size * room / wide));
        }
        painter.setFont(cornerFont);
        painter.setLayoutDirection(Qt::LeftToRight);  // "10♥" reads the same in right-to-left languages
        painter.drawText(QRectF(rect.topLeft() + cornerOffset(face), QSizeF(room, QFontMetricsF(cornerFont).height())),
                         Qt::AlignLeft | Qt::AlignTop, corner);
    } else {
        painter.setLayoutDirection(Qt::LeftToRight);  // "10" and "SJ" read the same in right-to-left languages
        const auto [rank, suit] = cornerLabels(face);
        drawLabel(painter, rect.topLeft(), rank);
        drawLabel(painter, rect.topLeft(), suit);
    }
    if (!face.centreSign) {
        // The painter must be restored before this early return as well.
        painter.restore();
        return;
    }

    // The big sign sits at alignment (0.18, 0.32) of the face.
    const QString sign = face.isJoker ? (face.isRed ? QStringLiteral("🤡") : QStringLiteral("🃏")) : face.suitSymbol;
    const QFont signFont = cardFont(face.compact ? 18 : 26);
    painter.setFont(signFont);
    const QFontMetricsF signMetrics(signFont);
    const QSizeF signSize(signMetrics.horizontalAdvance(sign), signMetrics.height());
    // An alignment a places the sign at (1 + a) / 2 of the free space. For example, a sign 20 wide
    // on a face 62 wide starts 42 × 0.59 ≈ 24.8 px from the left.
    const QPointF signTopLeft(rect.left() + (face.width - signSize.width()) * (1 + 0.18) / 2,
                              rect.top() + (face.height - signSize.height()) * (1 + 0.32) / 2);
    // Joker signs are drawn at 0.95 alpha and suit signs at 0.85, in the same ink as the corner.
    painter.setPen(ColorShading::withAlpha(ink, face.isJoker ? 0.95 : 0.85));
    painter.drawText(QRectF(signTopLeft, signSize), Qt::AlignCenter, sign);
    painter.restore();
}

void CartoonPlayingCard3D::FaceCache::paint(QPainter& painter, QPointF topLeft, const Face& face) {
    // A painter without a device counts as ratio 1. The starting ratio of 0 makes the first call
    // take the painter's ratio.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (ratio != ratio_) {
        // Pixmaps rendered at another ratio would look blurred or wrongly sized, so all of them
        // are dropped.
        pixmaps_.clear();
        ratio_ = ratio;
    }
    const QString key = cacheKey(face);
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end()) {
        // Each pixmap has kShadowRoom on every side for the shadow. For example, a 62×92 face at
        // ratio 2 becomes 78×108 logical, or 156×216 device pixels. Entries stay until clear() or
        // a ratio change.
        const QSizeF logical(face.width + 2 * kShadowRoom, face.height + 2 * kShadowRoom);
        QPixmap pixmap(QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                             static_cast<int>(std::ceil(logical.height() * ratio))));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter facePainter(&pixmap);
        paintFace(facePainter, QPointF(kShadowRoom, kShadowRoom), face);
        facePainter.end();
        it = pixmaps_.insert(key, pixmap);
    }
    // The face was painted at (kShadowRoom, kShadowRoom), so drawing the pixmap that far up and
    // left puts the face at topLeft.
    painter.drawPixmap(topLeft - QPointF(kShadowRoom, kShadowRoom), *it);
}

void CartoonPlayingCard3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The 1 px offset matches the extra width in sizeHint and leaves room for the shadow on the
    // left.
    paintFace(painter, QPointF(1, 0), face_);
}

}  // namespace tolvaren
