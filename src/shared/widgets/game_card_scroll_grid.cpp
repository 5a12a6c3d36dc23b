/*
 * Shows a possibly long list of game cards in a vertical scroll area, making and placing only the
 * cards of rows near the visible part. setEntries, viewport resizes, scrolling, padding and
 * layout-direction changes all lead to relayout, which runs placeCards. placeCards sizes the
 * content widget, works out the window of rows from the scroll position, fetches each card in it
 * through cardAt, and hides or shows cards against the previously placed set. m_cards keeps cards
 * by game id across list changes; keepCardsOf drops the cards whose module is no longer among
 * those given.
 */
#include "shared/widgets/game_card_scroll_grid.h"

#include "shared/widgets/game_card.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

struct Columns {
    int count;
    double cellWidth;
    double cellHeight;
};

// Same cell arithmetic as GameCardGrid, applied to the viewport width minus the left and right
// padding; e.g. an 852 px viewport with 16 px at each side leaves 820 px, which gives 4 columns.
Columns columnsFor(int viewportWidth, const QMargins& padding) {
    const int inner = std::max(0, viewportWidth - padding.left() - padding.right());
    const int count = GameCardGrid::columnsForWidth(inner);
    const double cellWidth = std::max(0.0, (inner - GameCardGrid::kSpacing * (count - 1)) / count);
    return {count, cellWidth, cellWidth / GameCardGrid::kCellAspect};
}

}  // namespace

GameCardScrollGrid::GameCardScrollGrid(GameCardActions actions, QWidget* parent, FrameTicker* ticker)
    : QScrollArea(parent), m_actions(std::move(actions)), m_ticker(ticker), m_content(new QWidget()) {
    setFrameShape(QFrame::NoFrame);
    // Not resizable: placeCards sizes the content itself, as wide as the viewport and as tall as
    // the whole grid.
    setWidgetResizable(false);
    // The content is always exactly the viewport's width, so there is never anything to scroll
    // sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // No style sheet here: it would stop the theme's palette from reaching the cards.
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    m_content->setAutoFillBackground(false);
    setWidget(m_content);
    m_content->setAutoFillBackground(false);  // setWidget turns it on
    // A wheel notch or arrow step moves 40 px.
    verticalScrollBar()->setSingleStep(40);
    // A thin slate handle without arrows, readable on both page colours and
    // far cheaper to paint than the platform bar. The style sheet sits on the
    // bar alone, so the theme's palette still reaches the cards.
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 8px; background: transparent; margin: 2px 2px 2px 0px; }"
        "QScrollBar::handle:vertical { background: rgba(100, 116, 139, 150); border-radius: 3px; min-height: 32px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

QHash<QString, std::int64_t> GameCardScrollGrid::bestScoresOf(const std::vector<GameStat>& rows) {
    QHash<QString, std::int64_t> best;
    best.reserve(static_cast<qsizetype>(rows.size()));
    for (const GameStat& row : rows) {
        // insert replaces, so when two rows share a game id the later row's score is kept.
        best.insert(QString::fromStdString(row.gameId), row.bestScore);
    }
    return best;
}

std::vector<GameCardEntry> GameCardScrollGrid::entriesFor(const std::vector<GameModulePtr>& modules,
                                                          const QHash<QString, std::int64_t>& bestScores) {
    std::vector<GameCardEntry> entries;
    entries.reserve(modules.size());
    for (const GameModulePtr& module : modules) {
        // Each module is dereferenced here, so the list must hold no null pointers; a module
        // without a statistics row gets no best score.
        const auto best = bestScores.constFind(module->metadata().id);
        entries.push_back({module, best == bestScores.constEnd() ? std::nullopt
                                                                 : std::optional<std::int64_t>(best.value())});
    }
    return entries;
}

void GameCardScrollGrid::setPadding(const QMargins& padding) {
    // Equal padding returns without relayout, so setting the same padding again costs nothing.
    if (padding == m_padding) {
        return;
    }
    m_padding = padding;
    relayout();
}

int GameCardScrollGrid::contentHeightFor(int viewportWidth, int count) const {
    if (count <= 0) {
        return 0;
    }
    // Same inner width as columnsFor, so this height covers exactly the cells that cellRect
    // places; zero entries give zero height, padding included.
    const int inner = std::max(0, viewportWidth - m_padding.left() - m_padding.right());
    return m_padding.top() + GameCardGrid::heightFor(inner, count) + m_padding.bottom();
}

QRect GameCardScrollGrid::cellRect(std::size_t index) const {
    const Columns columns = columnsFor(viewport()->width(), m_padding);
    // Row-major index, e.g. with 4 columns index 9 is column 1 of row 2, offset by the top and
    // left padding.
    const int column = static_cast<int>(index % static_cast<std::size_t>(columns.count));
    const int row = static_cast<int>(index / static_cast<std::size_t>(columns.count));
    const double x = m_padding.left() + column * (columns.cellWidth + GameCardGrid::kSpacing);
    const double y = m_padding.top() + row * (columns.cellHeight + GameCardGrid::kSpacing);
    // Whole-pixel edges so that neighbouring cards keep equal gaps.
    const int left = static_cast<int>(std::round(x));
    const int top = static_cast<int>(std::round(y));
    const QRect cell(left, top, static_cast<int>(std::round(x + columns.cellWidth)) - left,
                     static_cast<int>(std::round(y + columns.cellHeight)) - top);
    // Right to left, the first game stands at the right edge (the content is
    // as wide as the viewport).
    return QStyle::visualRect(layoutDirection(), QRect(0, 0, viewport()->width(), cell.bottom() + 1), cell);
}

void GameCardScrollGrid::setEntries(std::vector<GameCardEntry> entries) {
    // An unchanged list does not relayout; cards already placed stay where they are.
    if (entries == m_entries) {
        return;
    }
    m_entries = std::move(entries);
    relayout();
}

GameCard* GameCardScrollGrid::cardAt(std::size_t index) {
    // Null for an index past the list or an entry without a module; placeCards then leaves that
    // cell empty.
    if (index >= m_entries.size() || !m_entries[index].module) {
        return nullptr;
    }
    const GameCardEntry& entry = m_entries[index];
    const QString& id = entry.module->metadata().id;
    if (auto found = m_cards.find(id); found != m_cards.end()) {
        GameCard* card = found.value();
        // A kept card is reused only when it was made for the same module pointer and the same
        // best score. Otherwise it is also taken out of m_placed, so placeCards never hides or
        // shows a card that is about to be deleted.
        if (card->module() == entry.module && card->bestScore() == entry.bestScore) {
            return card;
        }
        m_cards.erase(found);
        m_placed.erase(std::remove(m_placed.begin(), m_placed.end(), card), m_placed.end());
        card->hide();
        card->deleteLater();
    }
    // Made as a child of the content and hidden; placeCards shows it only after giving it its
    // geometry.
    auto* card = new GameCard(m_actions, entry.module, entry.bestScore, m_content, m_ticker);
    card->hide();
    m_cards.insert(id, card);
    return card;
}

void GameCardScrollGrid::keepCardsOf(const std::vector<GameModulePtr>& modules) {
    // Used as a set of module pointers: matching is by pointer identity, so a new module object
    // for the same game id drops the old card.
    QHash<const GameModule*, bool> kept;
    for (const GameModulePtr& module : modules) {
        kept.insert(module.get(), true);
    }
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        GameCard* card = it.value();
        if (kept.contains(card->module().get())) {
            ++it;
            continue;
        }
        m_placed.erase(std::remove(m_placed.begin(), m_placed.end(), card), m_placed.end());
        card->hide();
        card->deleteLater();
        // erase returns the next element, so the loop advances without invalidating the iterator.
        it = m_cards.erase(it);
    }
}

bool GameCardScrollGrid::viewportEvent(QEvent* event) {
    // The base class handles the event first, so the viewport already has its new size when
    // relayout reads it.
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        relayout();
    }
    return handled;
}

void GameCardScrollGrid::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        relayout();
    }
}

void GameCardScrollGrid::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    // Scrolling moves the window of rows in view, so cards are placed for the new position.
    relayout();
}

void GameCardScrollGrid::relayout() {
    // Resizing the content can show or hide the scroll bar (a narrower
    // viewport) or move the scroll position; such a nested request runs once
    // more after this pass.
    if (m_relayingOut) {
        m_relayoutAgain = true;
        return;
    }
    m_relayingOut = true;
    // At most three passes: a nested request made during a pass reruns placeCards, but a scroll
    // bar that keeps appearing and disappearing cannot loop forever.
    for (int pass = 0; pass < 3; ++pass) {
        m_relayoutAgain = false;
        placeCards();
        if (!m_relayoutAgain) {
            break;
        }
    }
    m_relayingOut = false;
}

void GameCardScrollGrid::placeCards() {
    const int viewportWidth = viewport()->width();
    const int viewportHeight = viewport()->height();
    const int count = static_cast<int>(m_entries.size());
    // This resize can show or hide the vertical bar or clamp the scroll value, which comes back
    // into relayout through viewportEvent or scrollContentsBy.
    m_content->resize(viewportWidth, contentHeightFor(viewportWidth, count));

    std::vector<GameCard*> placed;
    if (count > 0) {
        const Columns columns = columnsFor(viewportWidth, m_padding);
        const double pitch = columns.cellHeight + GameCardGrid::kSpacing;
        const int rows = (count + columns.count - 1) / columns.count;
        const int top = verticalScrollBar()->value();
        // The window reaches one row pitch beyond each edge; e.g. pitch 220, top padding 16,
        // scroll value 500 and a 600 px viewport give from = 264 (row 1) and to = 1304 (row 5),
        // both clamped to the existing rows.
        const double from = top - pitch - m_padding.top();
        const double to = top + viewportHeight + pitch - m_padding.top();
        const int firstRow = std::clamp(static_cast<int>(std::floor(from / pitch)), 0, rows - 1);
        const int lastRow = std::clamp(static_cast<int>(std::floor(to / pitch)), 0, rows - 1);
        const auto first = static_cast<std::size_t>(firstRow * columns.count);
        // Clamped to the entry count, because the last row may be only partly filled.
        const auto end = std::min(static_cast<std::size_t>((lastRow + 1) * columns.count), m_entries.size());
        placed.reserve(end - first);
        for (std::size_t index = first; index < end; ++index) {
            if (GameCard* card = cardAt(index)) {
                card->setGeometry(cellRect(index));
                placed.push_back(card);
            }
        }
    }
    // Only cards that have left the window are hidden; cards that stay placed are not hidden and
    // shown again.
    for (GameCard* card : m_placed) {
        if (std::find(placed.begin(), placed.end(), card) == placed.end()) {
            card->hide();
        }
    }
    for (GameCard* card : placed) {
        // Only hidden cards are shown, so cards already visible are not shown a second time.
        if (card->isHidden()) {
            card->show();
        }
    }
    m_placed = std::move(placed);
}

}  // namespace tolvaren
