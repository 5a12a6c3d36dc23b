/*
 * Holds a game module described entirely by data and draws its catalog tile. FamilyGameModule
 * stores metadata, rule keys, gradient colours, glyph name, optional badge and a view builder;
 * buildGame hands off to the builder, and buildIcon passes the colours, glyph and badge to a new
 * FamilyIcon. FamilyIcon sizes itself in its constructor from where the badge pill would fall, so
 * the pill geometry is computed before any paint. paintEvent then fills the tile, centres the
 * glyph and draws the pill. Every tile measure is a fraction of the tile side, so each shape
 * scales with the size.
 */
#include "games/families/family_game_module.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

// Measures as parts of the tile's side.
constexpr double kRadius = 0.24;
// The shadow colour is the first gradient colour at this alpha. The constructor doubles the blur,
// so at size 64 the blur radius is 0.16 × 64 × 2 = 20.48.
constexpr double kShadowAlpha = 0.28;
constexpr double kShadowOffset = 0.06;
constexpr double kShadowBlur = 0.16;
constexpr double kGlyph = 0.54;
constexpr double kBadgeRight = 0.08;
constexpr double kBadgeBottom = 0.06;
// The badge pill's height is this fraction plus twice kBadgePadY. At size 100 that is 19 + 2 × 2 =
// 23.
constexpr double kBadgeText = 0.19;
constexpr double kBadgePadX = 0.07;
constexpr double kBadgePadY = 0.02;
constexpr double kBadgeRadius = 0.12;
constexpr double kBadgeAlpha = 0.45;

// The size argument is clamped to at least 1, so a tiny tile still gives a usable font. Measuring
// and painting both use this font, so the pill is sized for the text actually drawn.
QFont badgeFont(int size) {
    return AppFonts::font(std::max(1.0, kBadgeText * size), 800);
}

}  // namespace

FamilyGameModule::FamilyGameModule(GameMetadata metadata, QStringList ruleKeys, std::vector<QColor> gradientColors,
                                   QString icon, std::optional<QString> badgeText, ViewBuilder viewBuilder)
    : metadata_(std::move(metadata)),
      ruleKeys_(std::move(ruleKeys)),
      gradientColors_(std::move(gradientColors)),
      icon_(std::move(icon)),
      badgeText_(std::move(badgeText)),
      viewBuilder_(std::move(viewBuilder)) {
    // An empty list falls back to the two defaults, so gradientColors() always holds at least one
    // colour.
    if (gradientColors_.empty()) {
        gradientColors_ = {ColorShading::argb(kDefaultFrom), ColorShading::argb(kDefaultTo)};
    }
}

QWidget* FamilyGameModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // Without a builder there is no view, and the caller receives nullptr.
    return viewBuilder_ ? viewBuilder_(parent, controller) : nullptr;
}

QWidget* FamilyGameModule::buildIcon(int size, QWidget* parent) const {
    // The icon gets its own copy of the colours and badge, since the member vector is passed by
    // value.
    return new FamilyIcon(size, gradientColors_, icon_, badgeText_, parent);
}

FamilyIcon::FamilyIcon(int size, std::vector<QColor> gradientColors, QString icon, std::optional<QString> badgeText,
                       QWidget* parent)
    : QWidget(parent),
      size_(std::max(1, size)),
      colors_(std::move(gradientColors)),
      icon_(std::move(icon)),
      badge_(std::move(badgeText)) {
    // The same fallback as the module's, because a FamilyIcon can be built without a module.
    if (colors_.empty()) {
        colors_ = {ColorShading::argb(FamilyGameModule::kDefaultFrom), ColorShading::argb(FamilyGameModule::kDefaultTo)};
    }
    // An empty badge string counts as no badge, so no empty pill is drawn and the width stays at
    // size.
    if (badge_ && badge_->isEmpty()) {
        badge_.reset();
    }
    // A badge wider than the tile leaves the tile at the right and reaches left.
    const double pillLeft = badgeRectFor(size_).left();
    // badgeRectFor(size_) places the pill as if the tile's right edge were at x = size_. A
    // negative left is the overhang. For example, size 40 with a pill 52 wide: the right edge is
    // 40 − 3.2 = 36.8 and the left is −15.2, so the width is 40 + 16 = 56 and the tile spans x 16
    // to 56.
    const int width = pillLeft < 0 ? size_ + static_cast<int>(std::ceil(-pillLeft)) : size_;
    setFixedSize(width, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
    // setGraphicsEffect gives the widget ownership of the shadow.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(ColorShading::withAlpha(colors_.front(), kShadowAlpha));
    shadow->setBlurRadius(kShadowBlur * size_ * 2);
    shadow->setOffset(0, kShadowOffset * size_);
    setGraphicsEffect(shadow);
}

QRectF FamilyIcon::tileRect() const {
    // The tile is flush with the right edge; when no badge widens the widget, it starts at 0.
    return QRectF(width() - size_, 0, size_, size_);
}

// tileRight is the x of the tile's right edge. The vertical placement depends only on size_,
// because the tile always starts at y 0.
QRectF FamilyIcon::badgeRectFor(double tileRight) const {
    if (!badge_) {
        return {};
    }
    const QFontMetricsF metrics(badgeFont(size_));
    const double textWidth = metrics.horizontalAdvance(*badge_);
    // The height comes from the size fraction rather than from the font metrics, so the pill's
    // height does not depend on the font's ascent and descent.
    const double textHeight = kBadgeText * size_;  // line height 1.0
    const double w = textWidth + 2 * kBadgePadX * size_;
    const double h = textHeight + 2 * kBadgePadY * size_;
    const double right = tileRight - kBadgeRight * size_;
    const double bottom = size_ - kBadgeBottom * size_;
    return QRectF(right - w, bottom - h, w, h);
}

QRectF FamilyIcon::badgeRect() const {
    // After the constructor's widening, width() is the tile's right edge, so the pill's left is
    // never negative here.
    return badgeRectFor(width());
}

void FamilyIcon::paintEvent(QPaintEvent*) {
    const QRectF tile = tileRect();
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    // With a single colour, both ends get it, so the fill is flat.
    if (colors_.size() == 1) {
        fill.setColorAt(0.0, colors_.front());
        fill.setColorAt(1.0, colors_.front());
    } else {
        // The stops are spread evenly; three colours sit at 0, 0.5 and 1. Here last is at least 1,
        // so the division is defined.
        const double last = static_cast<double>(colors_.size() - 1);
        for (std::size_t i = 0; i < colors_.size(); ++i) {
            fill.setColorAt(static_cast<double>(i) / last, colors_[i]);
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, kRadius * size_, kRadius * size_);

    const double glyph = kGlyph * size_;
    const QRectF glyphRect(tile.center().x() - glyph / 2, tile.center().y() - glyph / 2, glyph, glyph);
    // The glyph square is 0.54 of the side and centred on the tile, not on the wider widget.
    IconFont::paint(painter, glyphRect, icon_, Qt::white);

    if (badge_) {
        const QRectF pill = badgeRect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(Qt::black, kBadgeAlpha));
        painter.drawRoundedRect(pill, kBadgeRadius * size_, kBadgeRadius * size_);
        painter.setFont(badgeFont(size_));
        painter.setPen(Qt::white);
        // TextDontClip lets text that rounds slightly wider than the pill still show in full.
        painter.drawText(pill, Qt::AlignCenter | Qt::TextDontClip, *badge_);
    }
}

}  // namespace tolvaren
