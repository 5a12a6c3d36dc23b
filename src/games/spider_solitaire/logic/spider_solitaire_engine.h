#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/playing_card.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// Spider solitaire: 104 cards of one, two or four suits (by difficulty) on
// ten columns, 50 left in the stock for five deals of one card per column.
// The player points at a card; the engine moves the suited run starting
// there to the column it picks. A full King-to-Ace run of one suit leaves
// the table (+200); a card turned up after a move scores 10. Eight runs win.
class SpiderSolitaireEngine {
public:
    using Pile = std::vector<PlayingCard>;

    static constexpr int kColumns = 10;
    static constexpr int kDeckSize = 104;
    static constexpr int kRunsToWin = 8;
    static constexpr int kTurnUp = 10;
    static constexpr int kRunCompleted = 200;

    // Everything a game holds.
    struct Layout {
        std::array<Pile, kColumns> tableau;
        Pile stock;
        int completedRuns = 0;
        std::int64_t score = 0;
    };

    SpiderSolitaireEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    GameDifficulty difficulty() const { return difficulty_; }
    // Spades; spades and hearts on hard; all four on expert.
    std::vector<CardSuit> suits() const;

    const std::array<Pile, kColumns>& tableau() const { return layout_.tableau; }
    const Pile& stock() const { return layout_.stock; }
    const Layout& layout() const { return layout_; }
    int completedRuns() const { return layout_.completedRuns; }
    std::int64_t score() const { return layout_.score; }
    // Deals of a row still possible (stock size / 10).
    int dealsLeft() const { return static_cast<int>(layout_.stock.size()) / kColumns; }
    bool isWon() const { return layout_.completedRuns >= kRunsToWin; }

    // The face-up cards from `index` to the top, each one of the first's
    // suit and one rank below the card under it.
    bool isMovableRun(int column, int index) const;
    // Moves that run onto a face-up card one rank higher (its own suit
    // first, then any suit), else onto an empty column.
    bool tryAutoMove(int column, int index);
    // One face-up card onto every column; refused below ten stock cards.
    bool dealRowFromStock();

    // Takes a layout that a game of this difficulty can reach (its suits,
    // no card more often than the deck holds it, 104 cards with the removed
    // runs, stock face down, every column's top face up). Refuses anything
    // else and keeps the current game.
    bool setLayout(Layout layout);

private:
    void deal();
    void checkCompletedRun(int column);

    GameDifficulty difficulty_;
    SeededRandom random_;
    Layout layout_;
};

}  // namespace tolvaren
