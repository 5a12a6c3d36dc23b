/*
 * Paints the five-destination bottom bar itself and turns presses into `itemTapped`. Painting,
 * label eliding and hit testing all take each destination's slot from `destinationRect`, so what
 * is drawn and what reacts to taps line up, also in right-to-left layouts. Labels come from the
 * current localizations and are refreshed when those change. The selected index is only set from
 * outside and emits nothing.
 */
#include "core/router/nav_bottom_bar.h"

#include "core/router/nav_shell_style.h"
#include "core/theme/app_theme.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/icon_font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tolvaren {

namespace {

constexpr double kTopBorder = 2.6;
constexpr double kIndicatorWidth = 64.0;
constexpr double kIndicatorHeight = 32.0;
constexpr double kIndicatorBorder = 2.0;
constexpr double kIconSize = 24.0;
constexpr double kLabelGap = 4.0;

// The bar's content height plus the top border, rounded up to whole pixels: 80 + ceil(2.6) = 83.
int totalHeight() { return NavBottomBar::kBarHeight + static_cast<int>(std::ceil(kTopBorder)); }

QFont labelFont() { return AppFonts::font(12, 500); }

// The label's width in a destination's slot.
double labelWidth(const QRectF& slot) { return slot.width() - 4; }

}  // namespace

NavBottomBar::NavBottomBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(totalHeight());
    retranslate();
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &NavBottomBar::retranslate);
}

QSize NavBottomBar::sizeHint() const { return QSize(390, totalHeight()); }

QSize NavBottomBar::minimumSizeHint() const { return QSize(200, totalHeight()); }

void NavBottomBar::setCurrentIndex(int index) {
    current_ = index;
    update();
}

void NavBottomBar::retranslate() {
    const AppLocalizations& texts = currentTexts();
    for (int i = 0; i < 5; ++i) {
        labels_[static_cast<std::size_t>(i)] = NavShellStyle::label(texts, i);
    }
    update();
}

QRect NavBottomBar::destinationRect(int index) const {
    // Slots start below the border. Their edges are rounded from fractional fifths, so
    // neighbouring slots share an edge with no gap. Example: a width of 392 gives slots of 78.4,
    // so index 2 spans round(156.8) = 157 to round(235.2) = 235. In right-to-left layouts, index 0
    // takes the rightmost slot.
    const int top = static_cast<int>(std::ceil(kTopBorder));
    const double slot = width() / 5.0;
    const int visual = layoutDirection() == Qt::RightToLeft ? 4 - index : index;
    const int left = static_cast<int>(std::round(visual * slot));
    const int right = static_cast<int>(std::round((visual + 1) * slot));
    return QRect(left, top, right - left, kBarHeight);
}

QString NavBottomBar::shownLabel(int index) const {
    return QFontMetricsF(labelFont())
        .elidedText(labels_.at(static_cast<std::size_t>(index)), Qt::ElideRight, labelWidth(destinationRect(index)));
}

int NavBottomBar::indexAt(const QPoint& point) const {
    for (int i = 0; i < 5; ++i) {
        if (destinationRect(i).contains(point)) return i;
    }
    return -1;
}

void NavBottomBar::paintEvent(QPaintEvent*) {
    const NavShellStyle style = NavShellStyle::forTheme(AppTheme::current().isDark);
    const ThemeSpec& theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), style.panel);
    painter.fillRect(QRectF(0, 0, width(), kTopBorder), style.panelBorder);

    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    // The indicator, the gap and one label line are centred vertically together in each slot.
    const double contentHeight = kIndicatorHeight + kLabelGap + metrics.height();
    for (int i = 0; i < 5; ++i) {
        const QRectF slot = destinationRect(i);
        const bool selected = i == current_;
        const double top = slot.top() + (slot.height() - contentHeight) / 2;
        const QRectF indicator(slot.center().x() - kIndicatorWidth / 2, top, kIndicatorWidth, kIndicatorHeight);
        if (selected) {
            // The stadium is inset by half the pen width so its stroke stays inside the 64 by 32
            // indicator, and a radius of half its height gives it round ends.
            const QRectF stadium =
                indicator.adjusted(kIndicatorBorder / 2, kIndicatorBorder / 2, -kIndicatorBorder / 2, -kIndicatorBorder / 2);
            painter.setBrush(style.selectionFill);
            painter.setPen(QPen(style.outline, kIndicatorBorder));
            painter.drawRoundedRect(stadium, stadium.height() / 2, stadium.height() / 2);
        }
        const auto& destination = NavShellStyle::destinations().at(static_cast<std::size_t>(i));
        IconFont::paint(painter,
                        QRectF(indicator.center().x() - kIconSize / 2, indicator.center().y() - kIconSize / 2,
                               kIconSize, kIconSize),
                        selected ? destination.selectedIcon : destination.unselectedIcon,
                        selected ? style.selectedContent : style.barUnselectedIcon);
        painter.setFont(font);
        painter.setPen(selected ? theme.onSurface : theme.onSurfaceVariant);
        // The label keeps 2 pixels of room on each side of the slot, matching `labelWidth`, and is
        // drawn elided through `shownLabel`.
        const QRectF labelRect(slot.left() + 2, indicator.bottom() + kLabelGap, labelWidth(slot), metrics.height());
        painter.drawText(labelRect, Qt::AlignCenter | Qt::TextSingleLine, shownLabel(i));
    }
}

void NavBottomBar::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : -1;
    event->accept();
}

void NavBottomBar::mouseReleaseEvent(QMouseEvent* event) {
    const int index = indexAt(event->position().toPoint());
    // A tap needs the left button pressed and released on the same destination. Moving off it
    // before release cancels the tap.
    const bool tap = event->button() == Qt::LeftButton && index >= 0 && index == pressed_;
    pressed_ = -1;
    event->accept();
    if (tap) {
        emit itemTapped(index);
    }
}

void NavBottomBar::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so the cursor follows hovering even with no button pressed.
    setCursor(indexAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void NavBottomBar::changeEvent(QEvent* event) {
    // A direction change moves the slots and a palette change alters the colours, so both repaint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
