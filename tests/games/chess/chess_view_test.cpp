// The chess view in a session: picking up and moving by taps, two players,
// the computer's reply from the thread pool, and the search results that
// must never land (a view gone, a fresh game, a paused session).
#include "games/chess/chess_module.h"
#include "games/chess/ui/chess_glyphs.h"
#include "games/chess/ui/chess_view.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/mode_selector.h"
#include "games/common/kit/stat_pill.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QThreadPool>

#include <algorithm>

namespace tolvaren {
namespace {

// Converts a square name to the board index this view uses, with rank 8 as row 0 and file a as
// column 0. For example, "e2" gives (8 − 2) × 8 + 4 = 52, "a8" gives 0 and "h1" gives 63. Only the
// first two characters are read, and the file letter must be lowercase.
int sq(const char* name) { return (8 - (name[1] - '0')) * 8 + (name[0] - 'a'); }

class ChessViewTest : public testing::GameViewHarness {
protected:
    // Changes the difficulty only when it differs from the session's current one, then shows a new
    // view at the given size and returns a reference to it.
    ChessView& openChess(QSize size = kDesktop, GameDifficulty difficulty = GameDifficulty::normal) {
        start(QStringLiteral("chess"));
        if (difficulty != session->difficulty()) {
            session->setDifficulty(difficulty);
        }
        return *show(new ChessView(session.get()), size);
    }
    void tapSquare(ChessView& view, const char* name) {
        const int square = sq(name);
        // Taps the centre of the square in board coordinates: the column is square % 8 and the row
        // is square / 8, plus 0.5 each. For example, e2 = 52 maps to (4.5, 6.5).
        tapWorld(*view.board(), {square % 8 + 0.5, square / 8 + 0.5});
        laterForSounds();
    }
    void move(ChessView& view, const char* from, const char* to) {
        tapSquare(view, from);
        tapSquare(view, to);
    }
    void twoPlayers(ChessView& view) {
        // Switches mode through the selector's button, as a person would, rather than by calling
        // the view directly.
        view.modeSelector()->localMultiplayerButton()->click();
        ASSERT_FALSE(view.isVsAi());
    }
    // Lets every running search finish and its result reach the UI thread.
    static void settleSearches() {
        // Blocks until every task in the global pool has returned, so a search that is still
        // running cannot post its result after the checks below.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // A second pass delivers events that were posted while the first pass was running.
        QCoreApplication::processEvents();
    }
    // Counts the "tap" effects. The tests show one is recorded for each move made on the board, by
    // either side, and none for picking up or putting down a piece.
    int taps() const { return static_cast<int>(std::count(effects().begin(), effects().end(), "tap")); }
};

// Fool's mate: 1. f3 e5 2. g4 Qh4#, so four moves and four taps.
TEST_F(ChessViewTest, TwoPlayersPlayFoolsMateByTapsAndTheMateIsWon) {
    ChessView& view = openChess();
    twoPlayers(view);
    move(view, "f2", "f3");
    move(view, "e7", "e5");
    move(view, "g2", "g4");
    // With two players, a white move starts no search.
    EXPECT_FALSE(view.isAiThinking());
    move(view, "d8", "h4");
    EXPECT_EQ(view.engine().winner(), ChessColor::black);
    EXPECT_EQ(taps(), 4);
    EXPECT_EQ(result(), GameSessionStatus::won);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("chess").size() == 1; }));
    EXPECT_EQ(matches("chess")[0].result, "won");
    // A won game is recorded with score 1000.
    EXPECT_EQ(matches("chess")[0].score, 1000);
    // Neither the end nor any move reported a score on the way.
    EXPECT_TRUE(std::all_of(scores.begin(), scores.end(), [](qint64 s) { return s == 0 || s == 1000; }));
    // The finished game takes no more taps.
    tapSquare(view, "e2");
    // e2 still holds a white pawn, yet after the mate the tap selects nothing.
    EXPECT_FALSE(view.selected().has_value());
}

TEST_F(ChessViewTest, AStalemateByTwoPlayersIsADrawWith300) {
    ChessView& view = openChess();
    twoPlayers(view);
    // The shortest known stalemate: black has no move and is not in check.
    const std::vector<std::pair<const char*, const char*>> moves{
        {"e2", "e3"}, {"a7", "a5"}, {"d1", "h5"}, {"a8", "a6"}, {"h5", "a5"}, {"h7", "h5"}, {"h2", "h4"},
        {"a6", "h6"}, {"a5", "c7"}, {"f7", "f6"}, {"c7", "d7"}, {"e8", "f7"}, {"d7", "b7"}, {"d8", "d3"},
        {"b7", "b8"}, {"d3", "h7"}, {"b8", "c8"}, {"f7", "g6"}, {"c8", "e6"}};
    // Nineteen moves, one tap each, so the check below expects 19.
    for (const auto& [from, to] : moves) {
        move(view, from, to);
    }
    EXPECT_TRUE(view.engine().isDraw());
    EXPECT_EQ(taps(), static_cast<int>(moves.size()));
    ASSERT_TRUE(testing::waitUntil([&] { return matches("chess").size() == 1; }));
    EXPECT_EQ(matches("chess")[0].result, "draw");
    // A draw is recorded with score 300.
    EXPECT_EQ(matches("chess")[0].score, 300);
}

TEST_F(ChessViewTest, BeingMatedByTheComputerIsLostWith100) {
    ChessView& view = openChess();
    // Four careless moves that the computer on normal answers with a mate.
    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
             {"b2", "b4"}, {"c2", "c4"}, {"e2", "e3"}, {"g1", "e2"}}) {
        // Checked before each move, so a mate arriving earlier than the fourth reply fails the
        // test.
        ASSERT_EQ(result(), GameSessionStatus::playing);
        move(view, from, to);
        // Each white move starts a search, and the loop waits for it before the next move, so taps
        // never reach the view while it is thinking.
        ASSERT_TRUE(view.isAiThinking());
        ASSERT_TRUE(testing::waitUntil([&] { return !view.isAiThinking(); }));
    }
    EXPECT_EQ(view.engine().winner(), ChessColor::black);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("chess").size() == 1; }));
    EXPECT_EQ(matches("chess")[0].result, "lost");
    // A loss is recorded with score 100.
    EXPECT_EQ(matches("chess")[0].score, 100);
}

TEST_F(ChessViewTest, PickingUpFollowsTheTappedSquare) {
    ChessView& view = openChess(kPhone);
    tapSquare(view, "g1");
    EXPECT_EQ(view.selected(), sq("g1"));
    // f3 is index 45 and h3 is 47; the view lists them in that order.
    EXPECT_EQ(view.targets(), (std::vector<int>{sq("f3"), sq("h3")}));
    tapSquare(view, "a1");  // a rook without a move is still picked up
    EXPECT_EQ(view.selected(), sq("a1"));
    EXPECT_TRUE(view.targets().empty());
    for (const char* clearing : {"e7", "e5"}) {  // black's piece, then an empty square
        tapSquare(view, "e2");
        ASSERT_EQ(view.selected(), sq("e2"));
        // e7 is a black piece and e5 is no target of the e2 pawn, so either tap puts the pawn down
        // instead of moving it.
        tapSquare(view, clearing);
        EXPECT_FALSE(view.selected().has_value()) << clearing;
        EXPECT_TRUE(view.targets().empty()) << clearing;
    }
    // No move was made, so there are no taps and white is still to move.
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(view.engine().turn(), ChessColor::white);
}

TEST_F(ChessViewTest, AWhiteMoveBringsBlacksReplyFromTheWorker) {
    ChessView& view = openChess();
    move(view, "e2", "e4");
    EXPECT_TRUE(view.isAiThinking());
    EXPECT_TRUE(view.thinkingChip()->isVisible());
    EXPECT_EQ(view.thinkingChip()->text(), currentTexts().gameAiThinking());
    // Taps wait while the computer thinks.
    tapSquare(view, "d2");
    EXPECT_FALSE(view.selected().has_value());
    ASSERT_TRUE(testing::waitUntil([&] { return !view.isAiThinking(); }));
    EXPECT_FALSE(view.thinkingChip()->isVisible());
    EXPECT_EQ(view.engine().turn(), ChessColor::white);
    // Two taps: white's e4 and black's reply.
    EXPECT_EQ(taps(), 2);
    // Black moved one of its own pieces.
    const auto start = ChessEngine::initialBoard();
    int changed = 0;
    // Indices 0 to 15 are ranks 8 and 7, black's home rows. Any first black move lands on rank 6
    // or 5, so exactly one of these squares changes.
    for (int square = 0; square < 16; ++square) {
        changed += view.engine().board()[static_cast<std::size_t>(square)] != start[static_cast<std::size_t>(square)];
    }
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(result(), GameSessionStatus::playing);
}

TEST_F(ChessViewTest, AViewGoneDuringASearchLeavesNoTrace) {
    ChessView& view = openChess(kDesktop, GameDifficulty::expert);
    move(view, "e2", "e4");
    ASSERT_TRUE(view.isAiThinking());
    // The view is deleted while its search is still running, and settleSearches then lets that
    // search finish and deliver its result.
    delete &view;
    settleSearches();
    // Only white's move counts, so black's computed reply was never applied.
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(result(), GameSessionStatus::playing);
}

TEST_F(ChessViewTest, AModeSwitchDuringASearchNeverLetsTheOldMoveLand) {
    ChessView& view = openChess(kDesktop, GameDifficulty::expert);
    const int firstGame = view.gameNumber();
    move(view, "e2", "e4");
    ASSERT_TRUE(view.isAiThinking());
    twoPlayers(view);
    EXPECT_FALSE(view.isAiThinking());
    // The mode switch ends the search and starts a new game number.
    EXPECT_NE(view.gameNumber(), firstGame);
    // And back again: a fresh game against the computer, white to move.
    view.modeSelector()->vsAiButton()->click();
    ASSERT_TRUE(view.isVsAi());
    settleSearches();
    // After the searches settle the board is still the initial one, so the move searched for the
    // first game never reached the new one.
    EXPECT_EQ(view.engine().board(), ChessEngine::initialBoard());
    EXPECT_EQ(view.engine().turn(), ChessColor::white);
    EXPECT_FALSE(view.isAiThinking());
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(result(), GameSessionStatus::playing);
}

TEST_F(ChessViewTest, ARestartDuringASearchStartsAFreshGameTheOldMoveNeverReaches) {
    ChessView& view = openChess();
    move(view, "d2", "d4");
    ASSERT_TRUE(view.isAiThinking());
    session->restart();
    // The restart stops the thinking state at once, before the worker has finished.
    EXPECT_FALSE(view.isAiThinking());
    settleSearches();
    EXPECT_EQ(view.engine().board(), ChessEngine::initialBoard());
    // Only white's d4 tap; the search result was dropped.
    EXPECT_EQ(taps(), 1);
}

TEST_F(ChessViewTest, APauseDuringASearchThenAResumeBringsBlacksReply) {
    ChessView& view = openChess();
    move(view, "e2", "e4");
    ASSERT_TRUE(view.isAiThinking());
    session->pause();
    // Pausing ends the thinking state, and the search that was still running finishes here without
    // its move being applied.
    settleSearches();
    // Dropped: black still to move and nothing searching.
    EXPECT_FALSE(view.isAiThinking());
    EXPECT_EQ(view.engine().turn(), ChessColor::black);
    session->resume();
    // Resuming starts a new search for black, since black is still to move.
    EXPECT_TRUE(view.isAiThinking());
    // Black's pieces are not the person's to move meanwhile.
    tapSquare(view, "e7");
    EXPECT_FALSE(view.selected().has_value());
    ASSERT_TRUE(testing::waitUntil([&] { return !view.isAiThinking(); }));
    EXPECT_EQ(view.engine().turn(), ChessColor::white);
    // White's e4 and black's reply from the new search.
    EXPECT_EQ(taps(), 2);
}

TEST_F(ChessViewTest, TheThinkingChipFollowsTheLanguage) {
    ChessView& view = openChess();
    const QString english = view.thinkingChip()->text();
    useChinese();
    // Switching the language replaces the chip text at once, without reopening the view.
    EXPECT_NE(view.thinkingChip()->text(), english);
    EXPECT_EQ(view.thinkingChip()->text(), currentTexts().gameAiThinking());
}

TEST_F(ChessViewTest, TheModuleDescribesChess) {
    const ChessModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("chess"));
    EXPECT_EQ(meta.category, GameCategory::board);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_FALSE(meta.dailyEligible);
    EXPECT_FALSE(meta.resumable);
    EXPECT_EQ(module.ruleKeys(), (QStringList{QStringLiteral("gameChessRule1"), QStringLiteral("gameChessRule2"),
                                              QStringLiteral("gameChessRule3")}));
    std::unique_ptr<QWidget> icon(module.buildIcon(64, nullptr));
    // Asked for size 64, the icon widget comes out at 44 × 44.
    EXPECT_EQ(icon->size(), QSize(44, 44));
    QWidget* view = open(module);
    // Opening the module through the harness builds a ChessView.
    EXPECT_NE(qobject_cast<ChessView*>(view), nullptr);
}

TEST(ChessGlyphsTest, TheTableHoldsTwelveGlyphs) {
    // Six piece types times two colours.
    EXPECT_EQ(chessGlyphCount(), 12);
    // King to pawn, white then black: U+2654..U+2659 and U+265A..U+265F.
    const std::array<ChessPieceType, 6> order{ChessPieceType::king,   ChessPieceType::queen,
                                              ChessPieceType::rook,   ChessPieceType::bishop,
                                              ChessPieceType::knight, ChessPieceType::pawn};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(chessGlyph({ChessColor::white, order[i]}), QString(QChar(0x2654 + static_cast<int>(i))));
        EXPECT_EQ(chessGlyph({ChessColor::black, order[i]}), QString(QChar(0x265A + static_cast<int>(i))));
    }
}

}  // namespace
}  // namespace tolvaren
