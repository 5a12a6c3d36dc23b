/*
 * Paints one leaderboard row at a fixed height. A rank circle sits at the left and the best score
 * is right-aligned at the right; between them the game name sits above the play and win counts.
 * Drawing goes through m_cache, which every change event invalidates.
 */
#include "features/achievements/leaderboard_card.h"

#include "features/achievements/screen_card_painter.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QFontMetricsF>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr double kPad = 14;
constexpr double kBadge = 46;

}  // namespace

LeaderboardCard::LeaderboardCard(AchievementsModel::LeaderboardRow row, QWidget* parent)
    : QWidget(parent), m_row(std::move(row)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only the width follows the layout; the height stays kHeight.
    setFixedHeight(kHeight);
}

QSize LeaderboardCard::sizeHint() const {
    return {360, kHeight};
}

void LeaderboardCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_cache.paint(painter, size(), QString(), [this](QPainter& target) { paintCard(target); });
}

void LeaderboardCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    m_cache.invalidate();
}

void LeaderboardCard::paintCard(QPainter& painter) {
    ScreenCardPainter card(painter, *this);
    const QRectF box = card.paintCard();

    const QRectF badge(box.left() + kPad, box.center().y() - kBadge / 2, kBadge, kBadge);
    card.paintCircle(badge, m_row.podium ? ColorShading::argb(0xFFFACC15) : card.neutralFill());
    // Podium ranks use size 22. Other marks longer than three characters, such as "#100", drop to
    // 13 to fit the 46-pixel circle, while "#4" to "#99" use 16.
    const int rankSize = m_row.podium ? 22 : (m_row.rank.size() > 3 ? 13 : 16);
    card.paintText(badge, m_row.rank, AppFonts::font(rankSize, 900),
                   m_row.podium ? ColorShading::argb(0xFF0F172A) : card.primaryText(), Qt::AlignCenter);

    const QFont bestFont = AppFonts::font(17, 900);
    // The score box is its text advance plus 4, ending kPad from the right edge of the box.
    const double bestWidth = QFontMetricsF(bestFont).horizontalAdvance(m_row.best) + 4;
    const QRectF best(box.right() - kPad - bestWidth, box.top(), bestWidth, box.height());
    card.paintText(best, m_row.best, bestFont, ColorShading::argb(0xFFF97316), Qt::AlignRight | Qt::AlignVCenter);

    const double left = badge.right() + 14;
    const double width = std::max(10.0, best.left() - 12 - left);
    const QFont nameFont = AppFonts::font(16, 800);
    const QFont countFont = AppFonts::font(13, 600);
    const double nameHeight = QFontMetricsF(nameFont).height();
    const double countHeight = QFontMetricsF(countFont).height();
    // Centres the name and count lines, with a 2-pixel gap, on the box centre. For heights 20 and
    // 16 the block is 38 tall and starts 19 above the centre.
    const double top = box.center().y() - (nameHeight + countHeight + 2) / 2;
    card.paintText(QRectF(left, top, width, nameHeight), m_row.name, nameFont, card.primaryText(),
                   Qt::AlignLeft | Qt::AlignVCenter);
    card.paintText(QRectF(left, top + nameHeight + 2, width, countHeight), m_row.counts, countFont,
                   card.secondaryText(), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace tolvaren
