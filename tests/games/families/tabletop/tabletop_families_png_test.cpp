// Renders the card table (twenty-one, rank match), dice board and strategy
// board (connect, capture) views part-way through a game at desktop and
// phone size in both themes into PNG files under <build>/gallery/families/
// for a person to look at.
#include "tabletop_families_fixture.h"

#include "games/families/family_png_harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvaren {
namespace {

using testing::cardRecord;
using testing::diceRecord;
using testing::strategyRecord;

class TabletopFamiliesPngTest : public testing::FamilyPngHarness {
protected:
    using Make = std::function<QWidget*(GameSessionController*)>;
    using Play = std::function<void(QWidget*)>;

    // For each size, the lambda starts a session with the same fixed daily seed and builds the
    // view. It then applies the scripted moves and runs 20 frames, so each size shows the same
    // deal after the same moves.
    void renderAll(const QString& stem, const Make& make, const Play& play) {
        savePictures(stem, [&](QSize size) {
            start(QStringLiteral("tabletop_png"), Daily{QStringLiteral("2026-12-16"), 4242});
            QWidget* view = show(make(session.get()), size);
            play(view);
            frames(20);
        });
    }
};

TEST_F(TabletopFamiliesPngTest, CardTable) {
    renderAll(
        QStringLiteral("card_table_blackjack"),
        [](GameSessionController* s) { return new CardTableView(s, cardRecord(CardTableMode::blackjack21)); },
        [](QWidget* widget) {
            auto* view = static_cast<CardTableView*>(widget);
            // Stand settles the opening hand, and the hit then lands on the newly dealt one.
            view->pressStand();
            view->pressHit();
        });
    renderAll(
        QStringLiteral("card_table_match"),
        [](GameSessionController* s) { return new CardTableView(s, cardRecord(CardTableMode::rankMatchClear, 650)); },
        [](QWidget* widget) {
            auto* view = static_cast<CardTableView*>(widget);
            // Three passes of tapping every slot and then drawing. Refused taps change nothing, so
            // the picture shows whichever cards were taken.
            for (int draw = 0; draw < 3; ++draw) {
                for (int slot = 0; slot < 18; ++slot) {
                    view->tapSlot(slot);
                }
                view->pressDraw();
            }
        });
}

TEST_F(TabletopFamiliesPngTest, DiceBoard) {
    renderAll(
        QStringLiteral("dice_board"), [](GameSessionController* s) { return new DiceBoardView(s, diceRecord(5, 150)); },
        [](QWidget* widget) {
            auto* view = static_cast<DiceBoardView*>(widget);
            // Roll, bank and roll again leaves a banked total, a computer turn if the first throw
            // kept a pot, and a fresh pot on screen.
            view->pressRoll();
            view->pressBank();
            view->pressRoll();
        });
}

TEST_F(TabletopFamiliesPngTest, StrategyBoard) {
    renderAll(
        QStringLiteral("strategy_board_connect"),
        [](GameSessionController* s) {
            return new StrategyBoardView(s, strategyRecord(StrategyBoardMode::connectN, 8, 6));
        },
        [](QWidget* widget) {
            auto* view = static_cast<StrategyBoardView*>(widget);
            // The computer answers each tap on the 8 × 8 connect board. A tap on a cell it already
            // took is refused.
            view->handleTap(3, 3);
            view->handleTap(4, 4);
            view->handleTap(2, 5);
        });
    renderAll(
        QStringLiteral("strategy_board_capture"),
        [](GameSessionController* s) {
            return new StrategyBoardView(s, strategyRecord(StrategyBoardMode::territoryCapture, 6, 0));
        },
        [](QWidget* widget) {
            auto* view = static_cast<StrategyBoardView*>(widget);
            // One capture move on the 6 × 6 board, which turns any computer pieces around (2,3)
            // and brings the computer's answer.
            view->handleTap(2, 3);
        });
}

}  // namespace
}  // namespace tolvaren
