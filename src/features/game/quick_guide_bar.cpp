/*
 * Lays out a bulb icon, the wrapped rule and a pill-shaped press surface in one row, and paints
 * the rounded box behind them itself. The row's margins add the box's outer inset, its inner
 * padding and 2 more pixels, and the bottom margin also leaves room for the shadow, so the
 * children land inside the painted box. The button has zero content width until setTexts gives it
 * a size and a painter for its label; its tap is passed on as dismissed(). The rule's text colour
 * is set again on each palette change.
 */
#include "features/game/quick_guide_bar.h"

#include "core/theme/theme_spec.h"
#include "features/game/frame_box_style.h"
#include "features/game/game_press_surface.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/start_aligned_text.h"
#include "shared/widgets/wrapped_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tolvaren {

namespace {
// Outer padding of the bar, then the box's own padding.
constexpr int kOuterLeft = 12;
constexpr int kOuterTop = 2;
constexpr int kOuterRight = 12;
constexpr int kOuterBottom = 6;
constexpr int kPadH = 12;
constexpr int kPadV = 8;
constexpr double kBorder = 2.2;
constexpr double kRadius = 16;
constexpr double kShadow = 3;
constexpr int kIconSize = 20;

QFont buttonFont() { return AppFonts::font(13, 900); }
}  // namespace

QuickGuideBar::QuickGuideBar(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    // Example: the left margin is 12 + 12 + 2 = 26 and the bottom margin 6 + 8 + 2 + 3 = 19.
    row->setContentsMargins(kOuterLeft + kPadH + 2, kOuterTop + kPadV + 2, kOuterRight + kPadH + 2,
                            kOuterBottom + kPadV + 2 + static_cast<int>(kShadow));
    row->setSpacing(0);
    auto* bulb = new QLabel(this);
    bulb->setPixmap(IconFont::pixmap(QStringLiteral("lightbulb_rounded"), kIconSize, QColor::fromRgba(0xFFFF6B00),
                                     devicePixelRatioF()));
    bulb->setFixedSize(kIconSize, kIconSize);
    row->addWidget(bulb, 0, Qt::AlignVCenter);
    m_bulb = bulb;
    row->addSpacing(8);
    m_rule = new WrappedLabel(this);
    m_rule->setFont(AppFonts::font(13, 800));
    m_rule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Beside the bulb, whatever the script of the rule.
    StartAlignedText::apply(m_rule);
    row->addWidget(m_rule, 1);
    row->addSpacing(10);
    // The content starts 0 wide and 15 high; setTexts widens it to the label.
    m_button = new GamePressSurface(QSizeF(0, 15), QColor::fromRgba(0xFFFF6B00), 999, QMarginsF(16, 8, 16, 8), {},
                                    this);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    connect(m_button, &GamePressSurface::tapped, this, &QuickGuideBar::dismissed);
    updateColors();
}

void QuickGuideBar::setTexts(const QString& rule, const QString& buttonLabel) {
    m_rule->setText(rule);
    m_buttonLabel = buttonLabel;
    const QFont font = buttonFont();
    // The content width is the label's advance plus 1, at the same height of 15 as in the
    // constructor.
    m_button->setContentSize(QSizeF(QFontMetricsF(font).horizontalAdvance(buttonLabel) + 1, 15));
    // The painter copies the label and the font, so each call replaces what the button draws
    // rather than referring back to the bar.
    m_button->setContentPainter([label = buttonLabel, font](QPainter& painter, const QRectF& rect) {
        painter.setFont(font);
        painter.setPen(Qt::white);
        // The text rectangle is widened by 2 on each side and 4 above and below, giving glyphs
        // room beyond the 15-pixel content height.
        painter.drawText(rect.adjusted(-2, -4, 2, 4), Qt::AlignCenter, label);
    });
}

QString QuickGuideBar::ruleText() const { return m_rule->text(); }

void QuickGuideBar::updateColors() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    m_rule->setStyleSheet(dark ? QStringLiteral("color: #F8FAFC;") : QStringLiteral("color: #1E293B;"));
}

void QuickGuideBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        updateColors();
    }
    QWidget::changeEvent(event);
}

void QuickGuideBar::paintEvent(QPaintEvent*) {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is inset by the outer padding, and its bottom by the shadow depth as well, so the
    // shadow painted beneath it stays inside the widget.
    const QRectF box = QRectF(rect()).adjusted(kOuterLeft, kOuterTop, -kOuterRight, -kOuterBottom - kShadow);
    CartoonBox::paint(painter, box, frameBoxStyle(dark, QColor::fromRgba(0xFFFEF9C3), kRadius, kBorder, kShadow));
}

}  // namespace tolvaren
