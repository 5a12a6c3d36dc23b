/*
 * Lays out and paints one achievement card from an AwardRow. layoutAt computes every rectangle and
 * the wrapped title and description lines for a given size. heightForWidth calls it at the fixed
 * kHeight to find how many extra pixels the wrapped text needs, and paintCard calls it at the
 * widget's real size. Drawing goes through m_cache, which setRow and every change event
 * invalidate.
 */
#include "features/achievements/achievement_card.h"

#include "features/achievements/screen_card_painter.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/elided_text.h"

#include <QFontMetricsF>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kPad = 16;
constexpr double kMedal = 52;
// Track height, and also the smallest width of the filled part of the bar.
constexpr double kBarHeight = 12;

QFont badgeFont() {
    return AppFonts::font(13, 800);
}

QFont titleFont() {
    return AppFonts::font(16, 900);
}

QFont descriptionFont() {
    return AppFonts::font(13, 600);
}

}  // namespace

AchievementCard::AchievementCard(AchievementsModel::AwardRow row, QWidget* parent)
    : QWidget(parent), m_row(std::move(row)) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Invalidating the cache makes the next paint run paintCard again. updateGeometry is needed
// because a new title or description can change heightForWidth.
void AchievementCard::setRow(AchievementsModel::AwardRow row) {
    m_row = std::move(row);
    m_cache.invalidate();
    updateGeometry();
    update();
}

QSize AchievementCard::sizeHint() const {
    return {360, heightForWidth(360)};
}

int AchievementCard::heightForWidth(int width) const {
    // kHeight holds a title of one line and a description of two; the card
    // grows by the height of any line more.
    const Layout parts = layoutAt(width, kHeight);
    // Line breaks depend only on the text width, so laying out at kHeight is enough to count
    // lines.
    const double lines = parts.titleLine * static_cast<double>(parts.title.size()) +
                         parts.descriptionLine * static_cast<double>(parts.description.size());
    // Example: a one-line title and a three-line description give more = descriptionLine, so the
    // height is kHeight plus that, rounded up. A one-line description makes more negative, and
    // max(0, …) keeps exactly kHeight.
    const double more = lines - parts.titleLine - 2 * parts.descriptionLine;
    return kHeight + std::max(0, static_cast<int>(std::ceil(more)));
}

void AchievementCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_cache.paint(painter, size(), QString(), [this](QPainter& target) { paintCard(target); });
}

// Any change event, palette and font changes among them, discards the cached drawing.
void AchievementCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    m_cache.invalidate();
}

QString AchievementCard::shownTitle() const {
    return layout().title.join(u' ');
}

QString AchievementCard::shownDescription() const {
    return layout().description.join(u' ');
}

AchievementCard::Layout AchievementCard::layoutAt(double width, double height) const {
    Layout layout;
    // The box is inset one pixel at the left, top and right, and leaves ScreenCardPainter::kShadow
    // plus one pixel free below.
    layout.box = QRectF(1, 1, width - 2, height - ScreenCardPainter::kShadow - 1);
    const QRectF& box = layout.box;
    layout.medal = QRectF(box.left() + kPad, box.center().y() - kMedal / 2, kMedal, kMedal);
    const double badgeWidth = QFontMetricsF(badgeFont()).horizontalAdvance(m_row.badge) + 22;
    layout.badge = QRectF(box.right() - kPad - badgeWidth, box.center().y() - 14, badgeWidth, 28);

    // Title, description and progress bar between them.
    const double left = layout.medal.right() + 14;
    // The column runs from 14 past the medal to 12 before the badge, never narrower than 10.
    // Example: at width 360 the box spans 1 to 359, the medal 17 to 69 and the column starts at
    // 83. With a 60-pixel badge starting at 283, the column is 188 wide.
    const double textWidth = std::max(10.0, layout.badge.left() - 12 - left);
    layout.text = QRectF(left, box.top() + 14, textWidth, box.bottom() - 14 - box.top() - 14);
    layout.titleLine = QFontMetricsF(titleFont()).height();
    layout.descriptionLine = QFontMetricsF(descriptionFont()).lineSpacing();
    layout.title = ElidedText::lines(m_row.title, titleFont(), textWidth);
    layout.description = ElidedText::lines(m_row.description, descriptionFont(), textWidth);
    layout.track = QRectF(left, box.bottom() - 14 - kBarHeight, textWidth, kBarHeight);
    return layout;
}

void AchievementCard::paintCard(QPainter& painter) {
    ScreenCardPainter card(painter, *this);
    const bool unlocked = m_row.unlocked;
    // Only an unlocked card in a light palette gets its own fill; every other case passes a
    // default-constructed QColor.
    const QColor fill = unlocked && !card.dark() ? ColorShading::argb(0xFFFEF9C3) : QColor();
    card.paintCard(fill);
    const Layout parts = layout();

    // Medallion.
    card.paintCircle(parts.medal, unlocked ? ColorShading::argb(0xFFFACC15) : card.neutralFill());
    const QColor medalInk = unlocked ? ColorShading::argb(0xFF0F172A) : card.secondaryText();
    // The icon is inset 12 on each side, a 28-pixel square inside the 52-pixel medal.
    card.paintIcon(parts.medal.adjusted(12, 12, -12, -12),
                   unlocked ? QStringLiteral("emoji_events") : QStringLiteral("lock"), medalInk);

    // Badge at the end.
    card.paintPill(parts.badge, unlocked ? ColorShading::argb(0xFF22C55E) : card.neutralFill());
    card.paintText(parts.badge, m_row.badge, badgeFont(), unlocked ? QColor(Qt::white) : card.primaryText(),
                   Qt::AlignCenter);

    // Title lines stack from the column top, then a 2-pixel gap, then the description lines, using
    // the same line heights as heightForWidth.
    double y = parts.text.top();
    for (const QString& line : parts.title) {
        card.paintText(QRectF(parts.text.left(), y, parts.text.width(), parts.titleLine), line, titleFont(),
                       card.primaryText(), Qt::AlignLeft | Qt::AlignVCenter);
        y += parts.titleLine;
    }
    y += 2;
    for (const QString& line : parts.description) {
        card.paintText(QRectF(parts.text.left(), y, parts.text.width(), parts.descriptionLine), line,
                       descriptionFont(), card.secondaryText(), Qt::AlignLeft | Qt::AlignTop);
        y += parts.descriptionLine;
    }

    card.paintPill(parts.track, card.neutralFill());
    // A zero fraction draws only the track. Any positive fraction fills at least kBarHeight: 0.01
    // of a 188-pixel track is 1.88, which becomes 12.
    if (m_row.fraction > 0) {
        const double width = std::max(kBarHeight, parts.track.width() * m_row.fraction);
        card.paintPill(QRectF(parts.track.left(), parts.track.top(), width, kBarHeight),
                       unlocked ? ColorShading::argb(0xFF22C55E) : ColorShading::argb(0xFFF97316));
    }
}

}  // namespace tolvaren
