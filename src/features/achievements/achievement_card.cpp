#include "features/achievements/achievement_card.h"

#include "features/achievements/screen_card_painter.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QFontMetricsF>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr double kPad = 16;
constexpr double kMedal = 52;
constexpr double kBarHeight = 12;

}  // namespace

AchievementCard::AchievementCard(AchievementsModel::AwardRow row, QWidget* parent)
    : QWidget(parent), m_row(std::move(row)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
}

void AchievementCard::setRow(AchievementsModel::AwardRow row) {
    m_row = std::move(row);
    m_cache.invalidate();
    update();
}

QSize AchievementCard::sizeHint() const {
    return {360, kHeight};
}

void AchievementCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_cache.paint(painter, size(), QString(), [this](QPainter& target) { paintCard(target); });
}

void AchievementCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    m_cache.invalidate();
}

void AchievementCard::paintCard(QPainter& painter) {
    ScreenCardPainter card(painter, *this);
    const bool unlocked = m_row.unlocked;
    const QColor fill = unlocked && !card.dark() ? ColorShading::argb(0xFFFEF9C3) : QColor();
    const QRectF box = card.paintCard(fill);

    // Medallion.
    const QRectF medal(box.left() + kPad, box.center().y() - kMedal / 2, kMedal, kMedal);
    card.paintCircle(medal, unlocked ? ColorShading::argb(0xFFFACC15) : card.neutralFill());
    const QColor medalInk = unlocked ? ColorShading::argb(0xFF0F172A) : card.secondaryText();
    card.paintIcon(medal.adjusted(12, 12, -12, -12), unlocked ? QStringLiteral("emoji_events")
                                                              : QStringLiteral("lock"), medalInk);

    // Badge at the end.
    const QFont badgeFont = AppFonts::font(13, 800);
    const double badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(m_row.badge) + 22;
    const QRectF badge(box.right() - kPad - badgeWidth, box.center().y() - 14, badgeWidth, 28);
    card.paintPill(badge, unlocked ? ColorShading::argb(0xFF22C55E) : card.neutralFill());
    card.paintText(badge, m_row.badge, badgeFont, unlocked ? QColor(Qt::white) : card.primaryText(),
                   Qt::AlignCenter);

    // Title, description and progress bar between them.
    const double left = medal.right() + 14;
    const double right = badge.left() - 12;
    const double textWidth = std::max(10.0, right - left);
    const QFont titleFont = AppFonts::font(16, 900);
    const QFont descFont = AppFonts::font(13, 600);
    const double titleHeight = QFontMetricsF(titleFont).height();
    const double lineHeight = QFontMetricsF(descFont).lineSpacing();
    const double top = box.top() + 14;
    card.paintText(QRectF(left, top, textWidth, titleHeight), m_row.title, titleFont, card.primaryText(),
                   Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF descRect(left, top + titleHeight + 2, textWidth, lineHeight * 2);
    painter.save();
    painter.setClipRect(card.place(descRect));
    card.paintText(descRect, m_row.description, descFont, card.secondaryText(),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    painter.restore();

    const QRectF track(left, box.bottom() - 14 - kBarHeight, textWidth, kBarHeight);
    card.paintPill(track, card.neutralFill());
    if (m_row.fraction > 0) {
        const double width = std::max(kBarHeight, track.width() * m_row.fraction);
        card.paintPill(QRectF(track.left(), track.top(), width, kBarHeight),
                       unlocked ? ColorShading::argb(0xFF22C55E) : ColorShading::argb(0xFFF97316));
    }
}

}  // namespace tolvaren
