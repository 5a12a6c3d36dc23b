/*
 * Lays a fixed list of GameCard children out in a grid whose column count steps with the widget's
 * width, and reports the height that grid needs so a parent layout can give it its full height.
 * setEntries rebuilds the cards only when the entry list differs, then layoutCards places them.
 * Resizes and layout-direction changes run layoutCards again. heightForWidth goes through
 * heightFor, which uses the same cell arithmetic, so the reported height matches the placed cards.
 */
#include "shared/widgets/game_card_grid.h"

#include "shared/widgets/game_card.h"

#include <QEvent>
#include <QStyle>

#include <cmath>

namespace tolvaren {

namespace {

struct Cell {
    double width;
    double height;
};

// Splits the width into `columns` equal cells after taking out the gaps between them; e.g. 560 px
// in 3 columns gives (560 − 28) / 3 ≈ 177.3 px wide and 177.3 / 0.86 ≈ 206.2 px high. The clamp at
// zero keeps a width narrower than the gaps from giving negative cells.
Cell cellFor(double width, int columns) {
    const double cellWidth = std::max(0.0, (width - GameCardGrid::kSpacing * (columns - 1)) / columns);
    return {cellWidth, cellWidth / GameCardGrid::kCellAspect};
}

}  // namespace

GameCardGrid::GameCardGrid(GameCardActions actions, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), m_actions(std::move(actions)), m_ticker(ticker) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height for width on, a parent layout asks heightForWidth for the whole grid's height,
    // so the grid needs no scrolling of its own.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int GameCardGrid::columnsForWidth(double width) {
    if (width >= 1050) {
        return 5;
    }
    if (width >= 820) {
        return 4;
    }
    if (width >= 560) {
        return 3;
    }
    return 2;
}

int GameCardGrid::heightFor(int width, int count) {
    if (count <= 0) {
        return 0;
    }
    const int columns = columnsForWidth(width);
    // Ceiling division, e.g. 7 cards in 3 columns take 3 rows; at 560 px this gives ceil(3 × 206.2
    // + 2 × 14) = 647.
    const int rows = (count + columns - 1) / columns;
    const Cell cell = cellFor(width, columns);
    return static_cast<int>(std::ceil(rows * cell.height + (rows - 1) * kSpacing));
}

int GameCardGrid::heightForWidth(int width) const {
    return heightFor(width, static_cast<int>(m_entries.size()));
}

QSize GameCardGrid::sizeHint() const {
    const int width = 360;
    return QSize(width, heightForWidth(width));
}

QSize GameCardGrid::minimumSizeHint() const {
    return QSize(0, 0);
}

void GameCardGrid::setEntries(std::vector<GameCardEntry> entries) {
    // An equal list returns early, so the existing cards stay as they are instead of being
    // rebuilt.
    if (entries == m_entries) {
        return;
    }
    for (GameCard* card : m_cards) {
        // Hidden at once so the card stops showing; deleteLater leaves the actual deletion to the
        // event loop.
        card->hide();
        card->deleteLater();
    }
    m_cards.clear();
    m_entries = std::move(entries);
    for (const GameCardEntry& entry : m_entries) {
        auto* card = new GameCard(m_actions, entry.module, entry.bestScore, this, m_ticker);
        m_cards.push_back(card);
    }
    // Geometry is set before the cards are shown, so none appears for a moment at its default
    // position.
    layoutCards();
    for (GameCard* card : m_cards) {
        card->show();
    }
    // The needed height depends on the card count, so the parent layout is asked to query it
    // again.
    updateGeometry();
}

void GameCardGrid::resizeEvent(QResizeEvent*) {
    layoutCards();
}

void GameCardGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        layoutCards();
    }
}

void GameCardGrid::layoutCards() {
    const int columns = columnsForWidth(width());
    const Cell cell = cellFor(width(), columns);
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        // Row-major order: with 3 columns, index 4 is column 1 of row 1.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const double x = column * (cell.width + kSpacing);
        const double y = row * (cell.height + kSpacing);
        // Whole-pixel edges so that neighbouring cards keep equal gaps.
        const int left = static_cast<int>(std::round(x));
        const int top = static_cast<int>(std::round(y));
        const QRect cellRect(left, top, static_cast<int>(std::round(x + cell.width)) - left,
                             static_cast<int>(std::round(y + cell.height)) - top);
        // Right to left, the first game stands at the right edge.
        m_cards[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), cellRect));
    }
}

}  // namespace tolvaren
