/*
 * Lays out and paints the side navigation rail: a scrollable column of five NavRailItem widgets
 * between a painted header plate and, in wide mode, a painted badge showing the web domain. The
 * rail paints its own panel, border, header and badge. Layout margins reserve room for the header
 * and badge so the scrolling items never sit under them. `setCompact` switches the width, the
 * items' mode and those margins, and in right-to-left layouts the border and margins swap sides.
 */
#include "core/router/nav_rail.h"

#include "core/providers/app_environment.h"
#include "core/router/nav_rail_item.h"
#include "core/router/nav_shell_style.h"
#include "core/theme/app_theme.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/brand_logo.h"
#include "shared/rendering/icon_font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

constexpr double kPanelBorder = 2.6;
constexpr double kHeaderMarginH = 12.0;
constexpr double kHeaderMarginV = 14.0;
constexpr double kHeaderPaddingV = 10.0;
constexpr double kHeaderBorder = 2.2;
constexpr double kHeaderRadius = 18.0;
constexpr double kLogoSize = 30.0;
constexpr double kShadow = 3.0;
constexpr double kBadgeMargin = 12.0;
constexpr double kBadgePaddingV = 8.0;
constexpr double kBadgeBorder = 2.0;
constexpr double kBadgeIcon = 16.0;
constexpr int kItemGap = 8;
constexpr int kListPaddingH = 10;

// Plate padding and border on both sides around the logo: 2 * (10 + 2.2) + 30 = 54.4.
double headerHeight() { return 2 * (kHeaderPaddingV + kHeaderBorder) + kLogoSize; }

QFont badgeFont() { return AppFonts::font(12, 900); }

double badgeHeight() {
    return 2 * (kBadgePaddingV + kBadgeBorder) + std::max(kBadgeIcon, QFontMetricsF(badgeFont()).height());
}

}  // namespace

NavRail::NavRail(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area and its viewport stay transparent so the panel painted by the rail shows
    // through.
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* listHost = new QWidget(scroll_);
    listHost->setAutoFillBackground(false);
    list_ = new QVBoxLayout(listHost);
    list_->setSpacing(kItemGap - NavRailItem::kShadowRoom);
    for (int i = 0; i < 5; ++i) {
        auto* item = new NavRailItem(i, listHost);
        item->setObjectName(QStringLiteral("navRailItem%1").arg(i));
        connect(item, &NavRailItem::tapped, this, &NavRail::itemTapped);
        items_[static_cast<std::size_t>(i)] = item;
        list_->addWidget(item);
    }
    // The stretch keeps the items packed at the top when the column is taller than the list.
    list_->addStretch(1);
    scroll_->setWidget(listHost);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addWidget(scroll_, 1);
    // This call must come after the column layout exists, because `updateMargins` reads that
    // layout back through `layout()`.
    setCompact(false);
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &NavRail::retranslate);
}

QString NavRail::domain() {
    const QString& address = appEnvironment().webAddress;
    const QUrl url(address);
    // A full address yields its host. A value that QUrl parses without a host, such as a bare
    // "example.org" read as a path, is shown as given.
    return url.host().isEmpty() ? address : url.host();
}

void NavRail::setCompact(bool compact) {
    compact_ = compact;
    setFixedWidth(compact ? kCompactWidth : kWideWidth);
    for (NavRailItem* item : items_) {
        item->setCompact(compact);
    }
    updateMargins();
    retranslate();
    update();
}

void NavRail::setCurrentIndex(int index, bool animate) {
    current_ = index;
    // Each item is selected only when its own index matches, so an index outside 0 to 4 leaves no
    // item selected.
    for (NavRailItem* item : items_) {
        item->setSelected(item->index() == index, animate);
    }
}

void NavRail::retranslate() {
    const AppLocalizations& texts = currentTexts();
    for (NavRailItem* item : items_) {
        item->setLabel(NavShellStyle::label(texts, item->index()));
    }
}

void NavRail::updateMargins() {
    // The list sits between the header and (wide only) the badge; the panel
    // border takes the edge towards the content.
    const int top = static_cast<int>(std::ceil(2 * kHeaderMarginV + headerHeight() + kShadow));
    const int bottom = compact_ ? 8 : static_cast<int>(std::ceil(2 * kBadgeMargin + badgeHeight()));
    const int border = static_cast<int>(std::ceil(kPanelBorder));
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The border's margin goes on the same side as the border, which is on the right in
    // left-to-right layouts and on the left otherwise.
    if (layoutDirection() == Qt::RightToLeft) {
        column->setContentsMargins(border, top, 0, bottom);
    } else {
        column->setContentsMargins(0, top, border, bottom);
    }
    list_->setContentsMargins(kListPaddingH, 0, kListPaddingH, 0);
}

QRectF NavRail::headerRect() const {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The header spans the width minus the panel border on one side and the header margin on both
    // sides.
    const double left = (rtl ? kPanelBorder : 0.0) + kHeaderMarginH;
    const double right = width() - (rtl ? 0.0 : kPanelBorder) - kHeaderMarginH;
    return QRectF(left, kHeaderMarginV, right - left, headerHeight());
}

QRectF NavRail::badgeRect() const {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double left = (rtl ? kPanelBorder : 0.0) + kBadgeMargin;
    const double right = width() - (rtl ? 0.0 : kPanelBorder) - kBadgeMargin;
    // The badge sits one margin above the bottom edge.
    const double height = badgeHeight();
    return QRectF(left, this->height() - kBadgeMargin - height, right - left, height);
}

void NavRail::paintEvent(QPaintEvent*) {
    const NavShellStyle style = NavShellStyle::forTheme(AppTheme::current().isDark);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), style.panel);
    // The border on the edge towards the content, inside the panel.
    const double borderX = rtl ? 0.0 : width() - kPanelBorder;
    painter.fillRect(QRectF(borderX, 0, kPanelBorder, height()), style.panelBorder);

    // Header: gradient plate with a hard shadow, the logo and (wide) the name.
    const QRectF header = headerRect();
    // Insetting by half the border width keeps the stroke inside the header rectangle.
    const QRectF plate = header.adjusted(kHeaderBorder / 2, kHeaderBorder / 2, -kHeaderBorder / 2, -kHeaderBorder / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.outline);
    // The shadow is the plate's shape moved down by kShadow, filled in the outline colour and
    // drawn first, so the plate covers all of it except its lower edge.
    painter.drawRoundedRect(plate.translated(0, kShadow), kHeaderRadius, kHeaderRadius);
    QLinearGradient gradient(header.topLeft(), header.topRight());
    gradient.setColorAt(0.0, QColor(0xFF4F46E5));
    gradient.setColorAt(1.0, QColor(0xFF7C3AED));
    painter.setBrush(gradient);
    painter.setPen(QPen(style.outline, kHeaderBorder));
    painter.drawRoundedRect(plate, kHeaderRadius, kHeaderRadius);

    // The content area inside border and padding. The side padding is 8 in compact mode and 12 in
    // wide mode.
    const QRectF inner = header.adjusted(kHeaderBorder + (compact_ ? 8 : 12), kHeaderBorder + kHeaderPaddingV,
                                         -kHeaderBorder - (compact_ ? 8 : 12), -kHeaderBorder - kHeaderPaddingV);
    if (compact_) {
        BrandLogo::paint(painter, QRectF(inner.center().x() - kLogoSize / 2, inner.top(), kLogoSize, kLogoSize), 8.0);
    } else {
        const QFont font = AppFonts::font(18, 900);
        const QFontMetricsF metrics(font);
        const QString name = QStringLiteral("Tolvaren");
        // The name gets the width left beside the logo and its 10-pixel gap, never less than zero,
        // and is elided to fit that width.
        const double maxText = std::max(0.0, inner.width() - kLogoSize - 10.0);
        const QString shown = metrics.elidedText(name, Qt::ElideRight, maxText);
        const double textWidth = std::min(maxText, metrics.horizontalAdvance(shown));
        // Logo, gap and text are centred as one row. In right-to-left layouts the logo moves to
        // the right end and the text to the left.
        const double rowWidth = kLogoSize + 10.0 + textWidth;
        const double start = inner.center().x() - rowWidth / 2;
        const double logoX = rtl ? start + rowWidth - kLogoSize : start;
        const double textX = rtl ? start : start + kLogoSize + 10.0;
        BrandLogo::paint(painter, QRectF(logoX, inner.top(), kLogoSize, kLogoSize), 8.0);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(textX, inner.top(), textWidth + 1, kLogoSize), Qt::AlignVCenter | Qt::AlignLeft, shown);
    }

    // Compact mode has no badge, and its bottom margin keeps only 8 pixels.
    if (compact_) {
        return;
    }
    // The web domain badge.
    const QRectF badge = badgeRect();
    painter.setBrush(QColor(0xFFDCFCE7));
    painter.setPen(QPen(style.outline, kBadgeBorder));
    painter.drawRoundedRect(badge.adjusted(kBadgeBorder / 2, kBadgeBorder / 2, -kBadgeBorder / 2, -kBadgeBorder / 2),
                            14.0, 14.0);
    const QFont font = badgeFont();
    const QFontMetricsF metrics(font);
    const QRectF content = badge.adjusted(kBadgeBorder + 12, kBadgeBorder + kBadgePaddingV, -kBadgeBorder - 12,
                                          -kBadgeBorder - kBadgePaddingV);
    // The badge follows the same pattern as the header. The domain is elided to the width left
    // after the 16-pixel icon and a 6-pixel gap, and the icon and text are centred as one row,
    // mirrored in right-to-left layouts.
    const double maxText = std::max(0.0, content.width() - kBadgeIcon - 6.0);
    const QString text = metrics.elidedText(domain(), Qt::ElideRight, maxText);
    const double textWidth = std::min(maxText, metrics.horizontalAdvance(text));
    const double rowWidth = kBadgeIcon + 6.0 + textWidth;
    const double start = content.center().x() - rowWidth / 2;
    const double iconX = rtl ? start + rowWidth - kBadgeIcon : start;
    const double textX = rtl ? start : start + kBadgeIcon + 6.0;
    IconFont::paint(painter, QRectF(iconX, content.center().y() - kBadgeIcon / 2, kBadgeIcon, kBadgeIcon),
                    QStringLiteral("cloud_done"), style.outline);
    painter.setFont(font);
    painter.setPen(style.outline);
    painter.drawText(QRectF(textX, content.top(), textWidth + 1, content.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text);
}

void NavRail::changeEvent(QEvent* event) {
    // A direction change swaps which side the border and its margin take, so the margins are
    // recomputed before repainting.
    if (event->type() == QEvent::LayoutDirectionChange) {
        updateMargins();
        update();
    } else if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
