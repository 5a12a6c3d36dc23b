#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/playing_card.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

using CardPile = std::vector<PlayingCard>;

// Klondike: one shuffled 52-card deal into seven columns and a stock. A draw
// turns one card (easy, normal) or three (hard, expert); an empty stock takes
// the waste back, as often as wanted and at no cost. The player only points
// at a card: the engine itself moves it (with the cards above it) to the
// first place that takes it. The score only grows, and a run move that could
// be taken straight back scores nothing, so it is bounded; four full
// foundations win.
class SolitaireEngine {
public:
    static constexpr int kColumns = 7;
    static constexpr int kFoundations = 4;
    static constexpr int kDeckSize = 52;

    static constexpr int kWasteToFoundation = 100;
    static constexpr int kWasteToColumn = 20;
    static constexpr int kColumnToFoundation = 100;
    static constexpr int kRunToColumn = 25;
    static constexpr int kTurnUp = 15;

    // Every pile of a game, as the engine holds it.
    struct Layout {
        CardPile stock;
        CardPile waste;
        std::array<CardPile, kFoundations> foundations;
        std::array<CardPile, kColumns> tableau;
        std::int64_t score = 0;
    };

    // Deals at once; without a seed the deal differs every time.
    SolitaireEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    GameDifficulty difficulty() const { return difficulty_; }
    // 3 on hard and expert, else 1.
    int cardsPerDraw() const;

    const CardPile& stock() const { return layout_.stock; }
    const CardPile& waste() const { return layout_.waste; }
    const std::array<CardPile, kFoundations>& foundations() const { return layout_.foundations; }
    const std::array<CardPile, kColumns>& tableau() const { return layout_.tableau; }
    const Layout& layout() const { return layout_; }
    std::int64_t score() const { return layout_.score; }

    // Turns cards from the stock onto the waste, or turns the waste back
    // over into the stock when the stock is empty.
    void drawFromStock();

    // Out-of-range piles are refused.
    bool canMoveToFoundation(const PlayingCard& card, int pile) const;
    bool canMoveToTableau(const PlayingCard& card, int column) const;

    // The waste's top card to the first foundation, else the first column,
    // that takes it.
    bool tryAutoMoveWaste();
    // The card at `index` of `column` and every card above it: a lone card
    // tries the foundations first, then the run goes to the first other
    // column that takes its first card.
    bool tryAutoMoveTableau(int column, int index);

    bool isWon() const;

    // Takes a layout that a game can reach: the 52 cards once each, the
    // stock face down, waste and foundations face up, every foundation one
    // suit up from the ace, every column's top face up, a score of 0 or more.
    // Refuses anything else and keeps the current game.
    bool setLayout(Layout layout);

private:
    void deal();
    void flipTopIfNeeded(int column);

    GameDifficulty difficulty_;
    SeededRandom random_;
    Layout layout_;
};

}  // namespace tolvaren
