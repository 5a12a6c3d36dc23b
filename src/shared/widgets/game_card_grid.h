#pragma once

#include "core/registry/game_module.h"
#include "shared/widgets/game_card_actions.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

class FrameTicker;
class GameCard;

// One game of a grid: the module and the best score of its statistics row.
struct GameCardEntry {
    GameModulePtr module;
    std::optional<std::int64_t> bestScore;

    bool operator==(const GameCardEntry&) const = default;
};

// The responsive grid of game cards of the home, catalog and favourites
// screens: 5 columns from 1050 px of width, 4 from 820, 3 from 560, else 2;
// 14 px between rows and columns; every cell 0.86 times as wide as high. It
// takes its full height (height for width) and never scrolls by itself.
// Right to left, the cards run from the right edge leftwards.
class GameCardGrid : public QWidget {
    Q_OBJECT

public:
    explicit GameCardGrid(GameCardActions actions, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    // Replaces the cards; an equal list keeps the cards it has.
    void setEntries(std::vector<GameCardEntry> entries);
    const std::vector<GameCardEntry>& entries() const { return m_entries; }
    const std::vector<GameCard*>& cards() const { return m_cards; }

    static int columnsForWidth(double width);
    // The height the grid needs at a width for a number of cards.
    static int heightFor(int width, int count);

    static constexpr double kSpacing = 14;
    static constexpr double kCellAspect = 0.86;  // width / height

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutCards();

    GameCardActions m_actions;
    FrameTicker* m_ticker;
    std::vector<GameCardEntry> m_entries;
    std::vector<GameCard*> m_cards;
};

}  // namespace tolvaren
