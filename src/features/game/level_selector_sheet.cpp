/*
 * Builds a bottom sheet that covers its whole host: the sheet itself dims the host, and m_panel,
 * anchored to the bottom, holds a header with the star total and a scrolling, winding path of
 * LevelNode widgets. The host's resize events reach eventFilter(), which keeps the sheet at the
 * host's size, and place() sets the panel's height from m_fraction, which a drag on the panel's
 * top strip changes. Tapping outside the panel, Escape, the close button and choosing a level all
 * end in close(), which hides the sheet, emits closed() once and schedules its deletion.
 */
#include "features/game/level_selector_sheet.h"

#include "core/theme/theme_spec.h"
#include "features/game/level_node.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/emoji_font.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/start_aligned_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {
constexpr int kHandleStrip = 22;  // the top of the panel that drags it
constexpr int kPanelRadius = 24;
const QColor kGreen = QColor::fromRgba(0xFF10B981);
const QColor kGrey = QColor::fromRgba(0xFFCBD5E1);
}  // namespace

LevelSelectorSheet::LevelSelectorSheet(const Progress& progress, const QString& title, QWidget* host)
    : QWidget(host), m_dark(ThemeSpec::isDarkPalette(host ? host->palette() : palette())) {
    // paintEvent() draws the translucent dim itself, so no system background is filled first.
    setAttribute(Qt::WA_NoSystemBackground);
    // Strong focus lets the sheet take keyboard focus, so keyPressEvent() can see Escape.
    setFocusPolicy(Qt::StrongFocus);
    for (const auto& [level, stars] : progress.levelStars) {
        (void)level;
        // The total is the plain sum of the map's values; only the progress bar's value is
        // clamped, not this total or its label.
        m_totalStars += stars;
    }

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("levelSheetPanel"));
    auto* column = new QVBoxLayout(m_panel);
    // The 28 px top margin keeps the header below the drag handle painted in the handle strip.
    column->setContentsMargins(16, 14 + kHandleStrip - 8, 16, 20);
    column->setSpacing(0);
    column->addWidget(buildHeader(title));
    column->addSpacing(14);

    auto* scroller = new QScrollArea(m_panel);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroller->setWidget(buildPath(progress));
    column->addWidget(scroller, 1);

    if (host) {
        host->installEventFilter(this);
        setGeometry(host->rect());
    }
    place();
}

QWidget* LevelSelectorSheet::buildHeader(const QString& title) {
    const QColor text = m_dark ? QColor(Qt::white) : QColor::fromRgba(0xFF1E293B);
    auto* header = new QWidget(m_panel);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* badge = new QLabel(header);
    // 38 px is the 20 px icon plus 14 px of padding and 4 px for the 2 px border on each side; the
    // 19 px radius in the style sheet is half of that, which makes the badge round.
    badge->setFixedSize(20 + 14 + 4, 20 + 14 + 4);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(IconFont::pixmap(QStringLiteral("map_rounded"), 20, QColor::fromRgba(0xFF1E293B),
                                      devicePixelRatioF()));
    badge->setStyleSheet(QStringLiteral("background: #FACC15; border: 2px solid #1E293B; border-radius: 19px;"));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addSpacing(10);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // For a title T the label reads "T (1–30)".
    m_title = new QLabel(title + QStringLiteral(" (1\u2013") + QString::number(kLevels) + u')', header);
    m_title->setTextFormat(Qt::PlainText);
    StartAlignedText::apply(m_title);
    m_title->setFont(AppFonts::font(17, 900));
    m_title->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text.name()));
    texts->addWidget(m_title);
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(8);
    auto* bar = new QProgressBar(header);
    bar->setObjectName(QStringLiteral("levelStarsBar"));
    bar->setRange(0, kMaxStars);
    bar->setValue(std::clamp(m_totalStars, 0, kMaxStars));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                      "QProgressBar::chunk { background: #FF6B00; border-radius: 4px; }")
                           .arg(m_dark ? QStringLiteral("#334155") : QStringLiteral("#CBD5E1")));
    progressRow->addWidget(bar, 1);
    m_total = new QLabel(QStringLiteral("\u2B50 ") + QString::number(m_totalStars) + QStringLiteral(" / ") +
                             QString::number(kMaxStars),
                         header);
    m_total->setTextFormat(Qt::PlainText);
    m_total->setFont(withEmojiFallback(AppFonts::font(12, 900)));
    m_total->setStyleSheet(QStringLiteral("color: #FF6B00; background: transparent;"));
    progressRow->addWidget(m_total);
    texts->addLayout(progressRow);
    row->addLayout(texts, 1);

    auto* close = new QToolButton(header);
    close->setObjectName(QStringLiteral("levelSheetClose"));
    close->setIcon(IconFont::icon(QStringLiteral("close_rounded"), text, 24));
    close->setIconSize(QSize(24, 24));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 8px; }"));
    connect(close, &QToolButton::clicked, this, &LevelSelectorSheet::close);
    row->addWidget(close, 0, Qt::AlignVCenter);
    return header;
}

QWidget* LevelSelectorSheet::connector(int width, int height, bool green) {
    auto* bar = new QWidget;
    bar->setFixedSize(width, height);
    bar->setProperty("green", green);
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                           .arg((green ? kGreen : kGrey).name())
                           .arg(std::min(width, height) / 2));
    // Connectors are appended in creation order, which is the order connectors() returns.
    m_connectors.append(bar);
    return bar;
}

QWidget* LevelSelectorSheet::buildPath(const Progress& progress) {
    auto* path = new QWidget;
    auto* column = new QVBoxLayout(path);
    column->setContentsMargins(0, 0, 0, 4);
    column->setSpacing(0);
    m_nodes.resize(kLevels);
    const int unlocked = progress.highestUnlockedLevel;
    // kLevels / kPerRow gives 6 rows; odd rows are filled from the right, so row 0 runs 1 to 5 and
    // row 1 runs 10 down to 6, which makes the path wind.
    for (int r = 0; r < kLevels / kPerRow; ++r) {
        auto* rowWidget = new QWidget(path);
        auto* row = new QHBoxLayout(rowWidget);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        const bool leftToRight = r % 2 == 0;
        QList<int> order;
        for (int i = 0; i < kPerRow; ++i) {
            order.append(leftToRight ? r * kPerRow + 1 + i : r * kPerRow + kPerRow - i);
        }
        for (int i = 0; i < order.size(); ++i) {
            const int level = order.at(i);
            const auto found = progress.levelStars.find(level);
            // Levels missing from the map get 0 stars, and a level is unlocked when it is at most
            // highestUnlockedLevel.
            auto* node = new LevelNode(level, found == progress.levelStars.end() ? 0 : found->second,
                                       level <= unlocked, level == progress.currentLevel, rowWidget);
            // close() only schedules deletion, so the sheet still exists when levelChosen() is
            // emitted right after it.
            connect(node, &LevelNode::chosen, this, [this](int chosen) {
                close();
                emit levelChosen(chosen);
            });
            // Nodes are stored by level, not by position in the row, so nodes() stays in level
            // order on the reversed rows.
            m_nodes[level - 1] = node;
            row->addWidget(node, 1);
            if (i + 1 < order.size()) {
                // A bar follows every node but the last in its row and is green when the level of
                // the node on its left is below the highest unlocked level.
                row->addWidget(connector(10, 4, level < unlocked), 0, Qt::AlignVCenter);
            }
        }
        column->addWidget(rowWidget);
        if (r + 1 < kLevels / kPerRow) {
            auto* down = new QHBoxLayout;
            down->setContentsMargins(26, 0, 26, 0);
            // The vertical bar is green when the first level of the next row is unlocked; for row
            // 0 that needs highestUnlockedLevel of at least 6. It sits where the row ends: on the
            // right for rows drawn left to right, on the left for the others.
            QWidget* bar = connector(4, 16, (r + 1) * kPerRow < unlocked);
            if (leftToRight) {
                down->addStretch(1);
                down->addWidget(bar);
            } else {
                down->addWidget(bar);
                down->addStretch(1);
            }
            column->addLayout(down);
        }
    }
    column->addStretch(1);
    return path;
}

QString LevelSelectorSheet::titleText() const { return m_title->text(); }

QString LevelSelectorSheet::totalText() const { return m_total->text(); }

void LevelSelectorSheet::setHeightFraction(double fraction) {
    // Values outside 0.25 … 0.9 are clamped before the panel is placed.
    m_fraction = std::clamp(fraction, kMinFraction, kMaxFraction);
    place();
}

void LevelSelectorSheet::place() {
    // The panel is anchored to the bottom; on an 800 px sheet at 0.72 it is 576 px tall and starts
    // at y 224.
    const int panelHeight = static_cast<int>(height() * m_fraction);
    m_panel->setGeometry(0, height() - panelHeight, width(), panelHeight);
    update();
}

void LevelSelectorSheet::close() {
    // Guards against a second call, such as a level tap arriving after the close button, so
    // closed() is emitted once and deleteLater() is not repeated.
    if (m_closing) {
        return;
    }
    m_closing = true;
    hide();
    emit closed();
    deleteLater();
}

bool LevelSelectorSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        place();
    }
    // The base result is returned, so the host still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void LevelSelectorSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(15, 23, 42, 110));
    const QRectF panel = m_panel->geometry();
    QPainterPath shape;
    // The rounded rect is extended by the radius below the panel, so its lower corners fall past
    // the panel's bottom and only the top corners look rounded.
    shape.addRoundedRect(panel.adjusted(0, 0, 0, kPanelRadius), kPanelRadius, kPanelRadius);
    painter.fillPath(shape, m_dark ? QColor::fromRgba(0xFF0F172A) : QColor::fromRgba(0xFFEEF6FF));
    // The drag handle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_dark ? QColor::fromRgba(0xFF475569) : QColor::fromRgba(0xFF94A3B8));
    // A 40×4 handle, centred, 8 px below the panel's top.
    painter.drawRoundedRect(QRectF(panel.center().x() - 20, panel.top() + 8, 40, 4), 2, 2);
}

void LevelSelectorSheet::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A press that reaches the sheet outside the panel closes it.
    if (!m_panel->geometry().contains(at)) {
        close();
        return;
    }
    // Dragging starts only in the top 52 px of the panel: the handle strip plus 30 px.
    m_dragging = at.y() < m_panel->geometry().top() + kHandleStrip + 30;
}

void LevelSelectorSheet::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging && height() > 0) {
        // The fraction is the distance from the pointer to the sheet's bottom over its height: at
        // y 200 on an 800 px sheet it is 0.75. The height check avoids dividing by zero.
        setHeightFraction((height() - event->position().y()) / height());
    }
}

void LevelSelectorSheet::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

void LevelSelectorSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Keys other than Escape go on to the base class.
    QWidget::keyPressEvent(event);
}

}  // namespace tolvaren
