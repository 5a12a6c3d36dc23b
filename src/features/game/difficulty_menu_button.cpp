/*
 * Draws the difficulty pill and manages its popup menu. setDifficulty updates the tooltip and
 * marks the menu stale, and menu() rebuilds it lazily with one QWidgetAction per difficulty.
 * eventFilter turns a mouse release on an item widget into a queued trigger, which hides the menu
 * and emits chosen. Both paintEvent and the size queries go through fitTo, which decides padding,
 * icon and eliding for a given width, so drawing and sizing agree. A left press lowers the pill,
 * and a release inside it opens the menu.
 */
#include "features/game/difficulty_menu_button.h"

#include "core/theme/theme_spec.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/icon_font.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>

#include <cmath>

namespace tolvaren {

namespace {
constexpr double kPadH = 10;
constexpr double kMinPadH = 5;
constexpr double kPadV = 5;
constexpr double kBorder = 2.2;
constexpr double kShadow = 3;
constexpr double kIcon = 16;
constexpr double kMargin = 4;
// The vertical offset from the button's top-left corner at which openMenu places the popup.
constexpr int kMenuOffset = 44;
const QColor kNavy = QColor::fromRgba(0xFF1E293B);

// The order of the menu items, top to bottom.
constexpr GameDifficulty kDifficulties[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                            GameDifficulty::expert};

QFont labelFont() { return AppFonts::font(12, 900); }
}  // namespace

DifficultyMenuButton::DifficultyMenuButton(QWidget* parent) : QWidget(parent), m_menu(new QMenu(this)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setToolTip(label());
}

QMenu* DifficultyMenuButton::menu() {
    // Rebuilt only here, while the menu is closed: an action must not be
    // deleted inside its own triggered() signal.
    if (m_menuStale) {
        m_menuStale = false;
        rebuildMenu();
    }
    return m_menu;
}

QString DifficultyMenuButton::label() const {
    return AppLocalizationsLookup::difficultyLabel(currentTexts(), m_difficulty);
}

void DifficultyMenuButton::setDifficulty(GameDifficulty difficulty) {
    const QString tip = AppLocalizationsLookup::difficultyLabel(currentTexts(), difficulty);
    // Returns early only when neither the difficulty nor its localized text changed. Comparing the
    // tooltip lets a call with the same difficulty still pick up a language change and mark the
    // menu for rebuilding.
    if (difficulty == m_difficulty && toolTip() == tip) {
        return;
    }
    m_difficulty = difficulty;
    setToolTip(tip);
    // The rebuild is deferred to the next menu() call, so a change made while the menu is open
    // does not delete the action being triggered.
    m_menuStale = true;
    updateGeometry();
    update();
}

void DifficultyMenuButton::rebuildMenu() {
    m_menu->clear();
    // The palette only affects the text colour of items that are not current; the current item is
    // always navy on yellow.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    for (const GameDifficulty difficulty : kDifficulties) {
        // The current item gets a yellow box with a navy border and a check icon; the others get a
        // transparent box and an empty radio icon.
        const bool current = difficulty == m_difficulty;
        auto* item = new QWidget(m_menu);
        item->setFixedHeight(48);
        auto* outer = new QHBoxLayout(item);
        outer->setContentsMargins(10, 4, 10, 4);
        auto* box = new QWidget(item);
        box->setObjectName(QStringLiteral("difficultyItem"));
        box->setStyleSheet(current ? QStringLiteral("QWidget#difficultyItem { background: #FACC15; border: 2px solid "
                                                    "#1E293B; border-radius: 12px; }")
                                   : QStringLiteral("QWidget#difficultyItem { background: transparent; "
                                                    "border-radius: 12px; }"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(12, 8, 12, 8);
        row->setSpacing(8);
        auto* icon = new QLabel(box);
        icon->setPixmap(IconFont::pixmap(current ? QStringLiteral("check_circle_rounded")
                                                 : QStringLiteral("radio_button_unchecked_rounded"),
                                         16, current ? kNavy : QColor::fromRgba(0xFF475569), devicePixelRatioF()));
        icon->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        row->addWidget(icon);
        auto* text = new QLabel(AppLocalizationsLookup::difficultyLabel(currentTexts(), difficulty), box);
        text->setTextFormat(Qt::PlainText);
        text->setFont(AppFonts::font(14, 800));
        text->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;")
                                .arg(dark && !current ? QStringLiteral("white") : QStringLiteral("#1E293B")));
        row->addWidget(text, 1);
        outer->addWidget(box);
        auto* action = new QWidgetAction(m_menu);
        action->setDefaultWidget(item);
        item->setProperty("difficulty", static_cast<int>(difficulty));
        // Releases on the item widget come to this button's eventFilter, which finds the action
        // whose default widget was released.
        item->installEventFilter(this);
        action->setData(static_cast<int>(difficulty));
        connect(action, &QAction::triggered, this, [this, difficulty] {
            // The menu is hidden before chosen is emitted, so receivers of the signal run with the
            // menu already closed.
            m_menu->hide();
            emit chosen(difficulty);
        });
        m_menu->addAction(action);
    }
}

namespace {
// The pill's width around a label of `textWidth`: margins, border, padding,
// the icon if shown, and the chevron.
double pillWidth(bool icon, double padding, double textWidth) {
    // Worked example: with the icon, a padding of 10 and a 50 px label, the width is 8 + 4.4 + 20
    // + 20 + 50 + 2 + 16 + 1 = 121.4.
    return 2 * kMargin + 2 * kBorder + 2 * padding + (icon ? kIcon + 4 : 0) + textWidth + 2 + kIcon + 1;
}
}  // namespace

DifficultyMenuButton::Fit DifficultyMenuButton::fitTo(double width) const {
    const QFontMetricsF metrics(labelFont());
    const QString text = label();
    const double textWidth = metrics.horizontalAdvance(text);
    // The content stays centred: the padding takes what the row leaves over.
    if (width >= pillWidth(true, kMinPadH, textWidth)) {
        return {true, std::min(kPadH, (width - pillWidth(true, 0, textWidth)) / 2), text};
    }
    // Without the icon the padding is not capped. For a 50 px label at width 110, the check above
    // fails (111.4 > 110), this one passes (91.4 <= 110), and the padding is (110 - 81.4) / 2 =
    // 14.3.
    if (width >= pillWidth(false, kMinPadH, textWidth)) {
        return {false, (width - pillWidth(false, 0, textWidth)) / 2, text};
    }
    // Only the label shrinks now. At width 70 the room is 70 - 41.4 = 28.6 px for the elided text;
    // clamping at zero keeps a negative width from reaching elidedText.
    const double room = width - pillWidth(false, kMinPadH, 0);
    return {false, kMinPadH, metrics.elidedText(text, Qt::ElideRight, std::max(0.0, room))};
}

// These recompute fitTo at the current width on every call, so they always match what paintEvent
// draws.
QString DifficultyMenuButton::shownLabel() const { return fitTo(width()).label; }

bool DifficultyMenuButton::showsIcon() const { return fitTo(width()).icon; }

QSize DifficultyMenuButton::sizeHint() const {
    const double width = pillWidth(true, kPadH, QFontMetricsF(labelFont()).horizontalAdvance(label()));
    // Height = 4.4 + 10 + 16 + 3 = 33.4, rounded up to 34; the same height is used by
    // minimumSizeHint.
    const double height = 2 * kBorder + 2 * kPadV + std::max(kIcon, 15.0) + kShadow;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

QSize DifficultyMenuButton::minimumSizeHint() const {
    // At the least the label's first letter and the ellipsis.
    const QFontMetricsF metrics(labelFont());
    // The eliding width is that of the first letter plus an ellipsis, which gives the shortest
    // shortened label.
    const QString start = metrics.elidedText(label(), Qt::ElideRight, metrics.horizontalAdvance(label().left(1)) +
                                                                          metrics.horizontalAdvance(QChar(0x2026)));
    const double width = pillWidth(false, kMinPadH, metrics.horizontalAdvance(start));
    // Taking the smaller with sizeHint's width keeps the minimum from exceeding the natural width
    // when a short label fits whole.
    return QSize(std::min(static_cast<int>(std::ceil(width)), sizeHint().width()), sizeHint().height());
}

void DifficultyMenuButton::openMenu() {
    menu()->popup(mapToGlobal(QPoint(0, kMenuOffset)));
}

bool DifficultyMenuButton::eventFilter(QObject* watched, QEvent* event) {
    // The menu does not trigger the actions of item widgets itself.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QAction* action : m_menu->actions()) {
            auto* widgetAction = qobject_cast<QWidgetAction*>(action);
            if (widgetAction && widgetAction->defaultWidget() == watched) {
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DifficultyMenuButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The box is inset by kMargin on each side and leaves room for the shadow below. While
    // pressed, it moves 1.5 px down and its shadow shrinks from 3 to 1.5, so the pill appears to
    // sink.
    const QRectF box = QRectF(rect()).adjusted(kMargin, 0, -kMargin, -kShadow).translated(0, m_pressed ? 1.5 : 0);
    CartoonBox::paint(painter, box,
                      {.radius = 999,
                       .fill = Qt::white,
                       .border = kNavy,
                       .borderWidth = kBorder,
                       .shadow = kNavy,
                       .shadowDepth = m_pressed ? 1.5 : kShadow});
    const Fit fit = fitTo(width());
    // The inner rect lies inside the border, the padding fitTo chose and kPadV, and the icon,
    // label and chevron are placed in it.
    const QRectF inner = box.adjusted(kBorder + fit.padding, kBorder + kPadV, -kBorder - fit.padding, -kBorder - kPadV);
    const double iconTop = inner.center().y() - kIcon / 2;
    // Icon, label, chevron; mirrored right to left.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double lead = fit.icon ? kIcon + 4 : 0;
    if (fit.icon) {
        IconFont::paint(painter, QRectF(rtl ? inner.right() - kIcon : inner.left(), iconTop, kIcon, kIcon),
                        QStringLiteral("tune_rounded"), QColor::fromRgba(0xFF2563EB));
    }
    painter.setFont(labelFont());
    painter.setPen(kNavy);
    // The label's box lies between the icon and the chevron; its alignment
    // follows the layout direction.
    const QRectF text = rtl ? QRectF(inner.left() + kIcon + 2, inner.top() - 2, inner.width() - lead - kIcon - 2,
                                     inner.height() + 4)
                            : QRectF(inner.left() + lead, inner.top() - 2, inner.width() - lead - kIcon - 2,
                                     inner.height() + 4);
    // The rect is grown 2 px above and below, and TextDontClip lets glyphs extend past it instead
    // of being cut.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, fit.label);
    IconFont::paint(painter, QRectF(rtl ? inner.left() : inner.right() - kIcon, iconTop, kIcon, kIcon),
                    QStringLiteral("expand_more_rounded"), kNavy);
}

void DifficultyMenuButton::mousePressEvent(QMouseEvent* event) {
    // Only the left button arms the press; m_pressed is what mouseReleaseEvent checks before
    // opening the menu.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
}

void DifficultyMenuButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a preceding left press is ignored.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        return;
    }
    m_pressed = false;
    update();
    // The menu opens only when the release lands inside the button, so dragging off the pill
    // before releasing opens nothing.
    if (rect().contains(event->position().toPoint())) {
        openMenu();
    }
}

}  // namespace tolvaren
