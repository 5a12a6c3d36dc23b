/*
 * Builds the game frame's top bar from GamePressSurface buttons, an eliding title, a level chip
 * and a difficulty menu, and re-emits each tap or choice as one of the bar's own signals.
 * relayout() throws away the layout and builds a new one from m_narrow and m_daily: a single row
 * when wide, two rows when narrow. setNarrow() and setDaily() call relayout() only when their
 * value changes. setLevel(), setPaused() and setMuted() swap the content painters of the chip and
 * buttons and skip values that are already shown. paintEvent() fills a horizontal gradient and a
 * navy bottom border that the layout's bottom margin leaves room for.
 */
#include "features/game/game_top_bar.h"

#include "core/theme/app_style.h"
#include "features/game/difficulty_menu_button.h"
#include "features/game/game_press_surface.h"
#include "features/game/speaker_icon.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/start_aligned_text.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvaren {

namespace {
// Icon content size; with kButtonPadding on each side, an icon button's content box is 20 + 2×7 =
// 34 px across.
constexpr double kIconSize = 20;
constexpr double kButtonPadding = 7;
constexpr int kButtonMargin = 4;
// Height of the navy line painted at the bottom; relayout() adds it to the bottom margin so that
// no widget overlaps it.
constexpr double kBottomBorder = 3;
const QColor kNavy = QColor::fromRgba(0xFF1E293B);

QFont chipFont() { return AppFonts::font(13, 900); }

// 4 px either side of an icon button.
void addButton(QHBoxLayout* row, QWidget* button) {
    row->addSpacing(kButtonMargin);
    row->addWidget(button, 0, Qt::AlignVCenter);
    row->addSpacing(kButtonMargin);
}
}  // namespace

GameTopBar::GameTopBar(QWidget* parent) : QWidget(parent) {
    // Safe to promise because paintEvent() fills the whole rect with the gradient.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The frame's width decides the layout; the bar never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // One line that gives way with an ellipsis at the end of the game's name.
    m_title = new ElidedLabel(this);
    m_title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Beside the back button, whatever the script of the game's name.
    StartAlignedText::apply(m_title);
    auto* shadow = new QGraphicsDropShadowEffect(m_title);
    // A zero blur gives a hard shadow 2 px below the title text.
    shadow->setBlurRadius(0);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor::fromRgba(0x44000000));
    m_title->setGraphicsEffect(shadow);

    m_exit = iconButton(QStringLiteral("arrow_back_rounded"), Qt::white, kNavy);
    // The back arrow points towards the start of the line.
    m_exit->setContentPainter([](QPainter& painter, const QRectF& rect) {
        IconFont::paintAlongReading(painter, rect, QStringLiteral("arrow_back_rounded"), kNavy,
                                    painter.layoutDirection());
    });
    m_share = iconButton(QStringLiteral("ios_share_rounded"), Qt::white, kNavy);
    m_rules = iconButton(QStringLiteral("help_outline_rounded"), QColor::fromRgba(0xFFE0F2FE),
                         QColor::fromRgba(0xFF0369A1));
    m_restart = iconButton(QStringLiteral("refresh_rounded"), QColor::fromRgba(0xFFD1FAE5),
                           QColor::fromRgba(0xFF047857));
    // An empty icon name leaves the button without a painter; setMuted() in this constructor
    // installs the speaker painter.
    m_sound = iconButton(QString(), QColor::fromRgba(0xFFDBEAFE), QColor::fromRgba(0xFF1D4ED8));
    m_pause = iconButton(QStringLiteral("pause_rounded"), QColor::fromRgba(0xFFFACC15), kNavy);
    // The 60×16 content size and the empty painter are placeholders; setLevel() below replaces
    // both. A radius of 999 rounds the box into a pill.
    m_levelChip = new GamePressSurface(QSizeF(60, 16), QColor::fromRgba(0xFFFACC15), 999, QMarginsF(12, 5, 12, 5),
                                       {}, this);
    m_difficulty = new DifficultyMenuButton(this);

    connect(m_exit, &GamePressSurface::tapped, this, &GameTopBar::exitTapped);
    connect(m_share, &GamePressSurface::tapped, this, &GameTopBar::shareTapped);
    connect(m_rules, &GamePressSurface::tapped, this, &GameTopBar::rulesTapped);
    connect(m_restart, &GamePressSurface::tapped, this, &GameTopBar::restartTapped);
    connect(m_sound, &GamePressSurface::tapped, this, &GameTopBar::soundTapped);
    connect(m_pause, &GamePressSurface::tapped, this, &GameTopBar::pauseTapped);
    connect(m_levelChip, &GamePressSurface::tapped, this, &GameTopBar::levelTapped);
    connect(m_difficulty, &DifficultyMenuButton::chosen, this, &GameTopBar::difficultyChosen);

    // The first setMuted() call passes its guard because the "iconSet" property is not yet set;
    // setLevel() passes because m_levelText starts empty, while the text here is " 1".
    setMuted(false);
    setLevel(1, QString());
    relayout();
}

GamePressSurface* GameTopBar::iconButton(const QString& icon, QColor background, QColor iconColor) {
    GamePressSurface::ContentPainter content;
    // Without an icon name the content stays empty, so the button paints no content until a
    // painter is set.
    if (!icon.isEmpty()) {
        content = [icon, iconColor](QPainter& painter, const QRectF& rect) {
            IconFont::paint(painter, rect, icon, iconColor);
        };
    }
    auto* button = new GamePressSurface(QSizeF(kIconSize, kIconSize), background, 999,
                                        QMarginsF(kButtonPadding, kButtonPadding, kButtonPadding, kButtonPadding),
                                        std::move(content), this);
    button->setProperty(AppStyle::kToolTipDelayProperty, kToolTipDelayMs);
    return button;
}

void GameTopBar::setTitle(const QString& title) { m_title->setFullText(title); }

QString GameTopBar::titleText() const { return m_title->fullText(); }

QString GameTopBar::shownTitle() const { return m_title->shownText(); }

void GameTopBar::setNarrow(bool narrow) {
    // The !layout() test makes a call build the layout even when the narrow flag is unchanged, in
    // case none exists yet.
    if (narrow != m_narrow || !layout()) {
        m_narrow = narrow;
        relayout();
    }
}

void GameTopBar::setDaily(bool daily) {
    if (daily != m_daily) {
        m_daily = daily;
        relayout();
    }
}

void GameTopBar::setLevel(int level, const QString& levelLabel) {
    // e.g. the label "Level" and level 3 give "Level 3"; an unchanged text skips the resize and
    // painter swap below.
    const QString text = levelLabel + u' ' + QString::number(level);
    if (text == m_levelText) {
        return;
    }
    m_levelText = text;
    const QFont font = chipFont();
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    // Star 16 + gap 4 + text + gap 2 + chevron 16: a text 50 px wide gives 88 px of content.
    m_levelChip->setContentSize(QSizeF(16 + 4 + textWidth + 2 + 16, 16));
    m_levelChip->setContentPainter([text, font, textWidth](QPainter& painter, const QRectF& rect) {
        // Star, label, chevron; mirrored right to left.
        const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
        const double y = rect.center().y() - 8;
        const double starLeft = rtl ? rect.right() - 16 : rect.left();
        // For content from x 0 to 88 and a text 50 px wide: left to right gives star 0, text 20,
        // chevron 72; right to left gives star 72, text 18, chevron 0.
        const double textLeft = rtl ? rect.right() - 20 - textWidth : rect.left() + 20;
        const double chevronLeft = rtl ? textLeft - 2 - 16 : rect.left() + 20 + textWidth + 2;
        IconFont::paint(painter, QRectF(starLeft, y, 16, 16), QStringLiteral("star_rounded"),
                        QColor::fromRgba(0xFFFF6B00));
        painter.setFont(font);
        painter.setPen(kNavy);
        // The text box is 4 px taller above and below and 1 px wider than the measured text, so
        // glyphs are not clipped while staying centred.
        painter.drawText(QRectF(textLeft, rect.top() - 4, textWidth + 1, rect.height() + 8), Qt::AlignCenter, text);
        IconFont::paint(painter, QRectF(chevronLeft, y, 16, 16), QStringLiteral("expand_more_rounded"), kNavy);
    });
}

void GameTopBar::setDifficulty(GameDifficulty difficulty) { m_difficulty->setDifficulty(difficulty); }

void GameTopBar::setPaused(bool paused) {
    // The "iconSet" property makes the first call install a painter even when the flag matches its
    // starting value.
    if (paused == m_paused && m_pause->property("iconSet").toBool()) {
        return;
    }
    m_paused = paused;
    m_pause->setProperty("iconSet", true);
    const QString icon = paused ? QStringLiteral("play_arrow_rounded") : QStringLiteral("pause_rounded");
    m_pause->setContentPainter([icon](QPainter& painter, const QRectF& rect) {
        IconFont::paint(painter, rect, icon, kNavy);
    });
}

void GameTopBar::setMuted(bool muted) {
    if (muted == m_muted && m_sound->property("iconSet").toBool()) {
        return;
    }
    m_muted = muted;
    m_sound->setProperty("iconSet", true);
    // Muted shows a red speaker on a light red pill; unmuted a blue speaker on a light blue pill.
    const QColor color = muted ? QColor::fromRgba(0xFFDC2626) : QColor::fromRgba(0xFF1D4ED8);
    m_sound->setColor(muted ? QColor::fromRgba(0xFFFEE2E2) : QColor::fromRgba(0xFFDBEAFE));
    m_sound->setContentPainter(
        [muted, color](QPainter& painter, const QRectF& rect) { paintSpeakerIcon(painter, rect, muted, color); });
}

void GameTopBar::setToolTips(const QString& exit, const QString& share, const QString& rules, const QString& restart,
                             const QString& sound, const QString& pause) {
    m_exit->setToolTip(exit);
    m_share->setToolTip(share);
    m_rules->setToolTip(rules);
    m_restart->setToolTip(restart);
    m_sound->setToolTip(sound);
    m_pause->setToolTip(pause);
}

void GameTopBar::relayout() {
    // The widgets stay; only their arrangement changes.
    delete layout();
    m_title->setFont(AppFonts::font(m_narrow ? 18 : 19, 900));
    setFixedHeight(m_narrow ? kNarrowHeight : kWideHeight);
    // A daily game hides the level chip and the difficulty menu; the 6 px spacing between them
    // also drops to zero below.
    m_levelChip->setVisible(!m_daily);
    m_difficulty->setVisible(!m_daily);

    auto* column = new QVBoxLayout(this);
    // The bottom margin becomes 4 + 3 = 7 px, so the row ends above the border.
    column->setContentsMargins(10, 4, 10, 4 + static_cast<int>(kBottomBorder));
    column->setSpacing(6);
    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    addButton(first, m_exit);
    first->addSpacing(m_narrow ? 8 : 6);
    first->addWidget(m_title, 1);
    // Narrow: sound and pause stay on the title row, and the other buttons move to a second row
    // that the stretch pushes to the end; the outer stretches centre both rows vertically.
    if (m_narrow) {
        addButton(first, m_sound);
        addButton(first, m_pause);
        // At phone widths the second row may not hold every label in full:
        // the difficulty pill then gives way (see DifficultyMenuButton).
        auto* second = new QHBoxLayout;
        second->setSpacing(0);
        second->addWidget(m_levelChip, 0, Qt::AlignVCenter);
        second->addSpacing(m_daily ? 0 : 6);
        second->addWidget(m_difficulty, 0, Qt::AlignVCenter);
        second->addStretch(1);
        addButton(second, m_share);
        addButton(second, m_rules);
        addButton(second, m_restart);
        column->addStretch(1);
        column->addLayout(first);
        column->addLayout(second);
        column->addStretch(1);
    } else {
        first->addWidget(m_levelChip, 0, Qt::AlignVCenter);
        first->addSpacing(m_daily ? 0 : 6);
        first->addWidget(m_difficulty, 0, Qt::AlignVCenter);
        addButton(first, m_share);
        addButton(first, m_rules);
        addButton(first, m_restart);
        addButton(first, m_sound);
        addButton(first, m_pause);
        column->addLayout(first);
    }
}

void GameTopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The gradient runs left to right over the bar's current width, so it stretches when the bar
    // is resized.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor::fromRgba(0xFF2563EB));
    gradient.setColorAt(0.5, QColor::fromRgba(0xFF4F46E5));
    gradient.setColorAt(1, QColor::fromRgba(0xFF7C3AED));
    painter.fillRect(rect(), gradient);
    painter.fillRect(QRectF(0, height() - kBottomBorder, width(), kBottomBorder), kNavy);
}

}  // namespace tolvaren
