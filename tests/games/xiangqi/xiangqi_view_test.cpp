// The xiangqi view in a session: taps go to the engine, the computer answers
// in the same tap, the score and the result reach the session, restarts
// reset the engine in place, and the module, the characters and pictures.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/xiangqi/ui/xiangqi_board.h"
#include "games/xiangqi/ui/xiangqi_glyphs.h"
#include "games/xiangqi/ui/xiangqi_icon.h"
#include "games/xiangqi/ui/xiangqi_view.h"
#include "games/xiangqi/xiangqi_module.h"
#include "l10n/current_localizations.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Move = std::pair<XqPos, XqPos>;

// Red takes the most valuable piece it can (the general above all), else
// makes its first move in scan order.
std::optional<Move> greedyRedMove(const XiangqiEngine& engine) {
    // best stays empty when no red piece has a legal move. Because bestValue starts at -1, the
    // first legal move wins even when it captures nothing.
    std::optional<Move> best;
    int bestValue = -1;
    for (int row = 0; row < XiangqiEngine::kRows; ++row) {
        for (int col = 0; col < XiangqiEngine::kCols; ++col) {
            const auto piece = engine.pieceAt(row, col);
            if (!piece || !piece->isRed) {
                continue;
            }
            // The strict > below keeps the earliest move among equal values, in row-then-column
            // order. A later capture replaces the current best only when pieceValue of its target
            // is higher.
            for (const XqPos& to : engine.getLegalMoves(row, col)) {
                const auto taken = engine.pieceAt(to.row, to.col);
                // A move to an empty cell counts 0, so any capture with a positive value beats
                // every quiet move.
                const int value = taken ? XiangqiEngine::pieceValue(taken->type) : 0;
                if (value > bestValue) {
                    bestValue = value;
                    best = Move{{row, col}, to};
                }
            }
        }
    }
    return best;
}

class XiangqiViewTest : public testing::GameViewHarness {
protected:
    // A fresh session (daily when given) with the view on the harness's frame ticker.
    XiangqiView& openXiangqi(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        // The view is built on session.get(), so start must run first. Each call opens a new
        // session for the module's id.
        start(module.metadata().id, daily);
        // Passing the harness's ticker lets frames(n) drive the view's animations.
        return *show(new XiangqiView(session.get(), nullptr, &ticker), size);
    }
    QPointF pointOf(XiangqiView& view, int row, int col) {
        // cellRect is in board coordinates; mapTo moves the centre into view coordinates, where
        // tap expects its point.
        return view.board()->mapTo(&view, view.board()->cellRect(row, col).center());
    }
    void tapCell(XiangqiView& view, XqPos at) { tap(pointOf(view, at.row, at.col)); }

    // Plays greedy red moves by taps until the game ends; the boards after each answer.
    std::vector<XiangqiEngine::Board> playToTheEnd(XiangqiView& view) {
        std::vector<XiangqiEngine::Board> boards;
        // The 400-turn cap bounds the loop. A game that has not ended by then leaves winner() at
        // 0, which callers catch.
        for (int turn = 0; turn < 400 && view.engine().winner() == 0; ++turn) {
            const auto move = greedyRedMove(view.engine());
            if (!move) {
                // ADD_FAILURE records a non-fatal failure; break then returns the boards gathered
                // so far.
                ADD_FAILURE() << "red has no move";
                break;
            }
            tapCell(view, move->first);
            // The first tap must select the piece before the second tap can move it.
            EXPECT_EQ(view.engine().selected(), std::optional<XqPos>(move->first));
            tapCell(view, move->second);
            // The board is read right after the second tap, with no frames run, so the computer's
            // reply is already on it.
            boards.push_back(view.engine().board());
            // After each move the session's score must equal the engine's, so the view must report
            // the score every turn.
            EXPECT_EQ(session->score(), view.engine().score());  // reported after every move
        }
        return boards;
    }

    XiangqiModule module;
};

TEST_F(XiangqiViewTest, OneTapPicksUpTheNextMovesAndTheComputerAnswers) {
    XiangqiView& view = openXiangqi();
    // At the start the pill shows the red marker, the "you" text and a move count of 0, joined
    // exactly as built here.
    EXPECT_EQ(view.statusPill()->text(), QStringLiteral("🔴 ") + currentTexts().hudYou() + QStringLiteral(" · ") +
                                             currentTexts().gameMoves() + QStringLiteral(": 0"));
    tapCell(view, {6, 4});
    EXPECT_EQ(view.engine().selected(), std::optional<XqPos>(XqPos{6, 4}));
    // The piece on {6, 4} has a single target, the cell straight ahead at {5, 4}.
    EXPECT_EQ(view.engine().targets(), (std::vector<XqPos>{{5, 4}}));
    EXPECT_EQ(session->score(), 0);
    // Selecting a piece leaves the score at 0, and no score was pushed to the harness.
    EXPECT_TRUE(scores.empty());  // an unchanged score notifies nobody
    // Running 15 frames lets the lifted piece reach kLiftedDepth.
    frames(15);
    EXPECT_DOUBLE_EQ(view.board()->liftedDepth(), XiangqiBoard::kLiftedDepth);
    tapCell(view, {5, 4});
    // A move count of 2 after one tap means red's move and the computer's answer both happened
    // inside that tap, leaving red to move again.
    EXPECT_EQ(view.engine().moveCount(), 2);
    EXPECT_TRUE(view.engine().redTurn());
    EXPECT_TRUE(view.statusPill()->text().endsWith(QStringLiteral(": 2")));
    EXPECT_TRUE(view.statusPill()->text().startsWith(QStringLiteral("🔴")));
    EXPECT_TRUE(effects().empty());  // no sounds of its own

    // A tap on the river or on a black piece only puts the piece down.
    tapCell(view, {9, 0});
    ASSERT_TRUE(view.engine().selected());
    tap(view.board()->mapTo(&view, view.board()->riverRect().center()));
    // The river tap leaves the selection in place, while the black piece on {0, 0} drops it
    // without making a move.
    EXPECT_TRUE(view.engine().selected());  // the river is no cell
    tapCell(view, {0, 0});
    EXPECT_FALSE(view.engine().selected());
    EXPECT_EQ(view.engine().moveCount(), 2);
}

TEST_F(XiangqiViewTest, WholeGamesEndWonOrLostAndAreRecorded) {
    std::set<GameSessionStatus> seen;
    std::size_t games = 0;
    // The loop tries daily seeds 1 to 12 and stops early once both a win and a loss have been
    // seen.
    for (int seed = 1; seed <= 12 && seen.size() < 2; ++seed) {
        XiangqiView& view = openXiangqi(kPhone, Daily{"2026-12-16", seed});
        playToTheEnd(view);
        const XiangqiEngine& engine = view.engine();
        ASSERT_NE(engine.winner(), 0) << "seed " << seed;
        // A winner of 1 counts as won; any other nonzero winner counts as lost.
        const GameSessionStatus expected = engine.winner() == 1 ? GameSessionStatus::won : GameSessionStatus::lost;
        EXPECT_EQ(result(), expected);
        EXPECT_EQ(session->score(), engine.score());
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(scores.back(), engine.score());
        if (expected == GameSessionStatus::won) {
            // A won game must score at least 3100, that is 2500 + 600.
            EXPECT_GE(engine.score(), 2500 + 600);
        }
        ++games;  // one database for every session of the test
        // The count of recorded matches grows by one per finished game, and waitUntil polls until
        // it reaches games.
        ASSERT_TRUE(testing::waitUntil([&] { return matches("xiangqi_chess").size() == games; }));
        EXPECT_EQ(matches("xiangqi_chess").back().score, engine.score());
        EXPECT_EQ(matches("xiangqi_chess").back().result, expected == GameSessionStatus::won ? "won" : "lost");
        // After the end every tap is refused.
        const auto board = engine.board();
        tapCell(view, {9, 4});
        tapCell(view, {6, 0});
        EXPECT_EQ(engine.board(), board);
        EXPECT_FALSE(engine.selected());
        seen.insert(expected);
    }
    EXPECT_EQ(seen, (std::set<GameSessionStatus>{GameSessionStatus::won, GameSessionStatus::lost}));
}

// Identical board sequences show that the computer's replies depend only on the seed and the taps.
TEST_F(XiangqiViewTest, TheSameSeedAndTapsGiveTheSameComputerMoves) {
    const Daily daily{"2026-12-16", 20261216};
    XiangqiView& first = openXiangqi(kDesktop, daily);
    const auto firstGame = playToTheEnd(first);
    XiangqiView& second = openXiangqi(kDesktop, daily);
    const auto secondGame = playToTheEnd(second);
    EXPECT_EQ(firstGame, secondGame);
    EXPECT_FALSE(firstGame.empty());

    // The view's engine is the one of the day's seed.
    XiangqiEngine bare(static_cast<std::uint64_t>(daily.seed));
    std::vector<XiangqiEngine::Board> bareGame;
    while (bare.winner() == 0) {
        const auto move = greedyRedMove(bare);
        ASSERT_TRUE(move);
        bare.tapCell(move->first.row, move->first.col);
        bare.tapCell(move->second.row, move->second.col);
        bareGame.push_back(bare.board());
    }
    EXPECT_EQ(bareGame, firstGame);
}

TEST_F(XiangqiViewTest, ThePillFollowsTheLanguage) {
    XiangqiView& view = openXiangqi();
    // The language changes after the view exists, and the pill follows it without reopening: "你"
    // in place of the English "you" text, and the Chinese moves label.
    useChinese();
    EXPECT_EQ(view.statusPill()->text(), QStringLiteral("🔴 你 · ") + currentTexts().gameMoves() + QStringLiteral(": 0"));
}

TEST_F(XiangqiViewTest, TapsReachTheEngineWhateverTheSessionStatus) {
    XiangqiView& view = openXiangqi();
    // Even while paused, the two taps make a move and the computer answers, giving a move count of
    // 2.
    session->pause();
    tapCell(view, {6, 0});
    tapCell(view, {5, 0});
    EXPECT_EQ(view.engine().moveCount(), 2);
    session->resume();
}

TEST_F(XiangqiViewTest, ARestartResetsTheEngineInPlaceOnlyAfterAMove) {
    XiangqiView& view = openXiangqi();
    const int nonce = session->restartNonce();
    // Nothing has been played, so the engine keeps its state and the view leaves its seen nonce
    // unchanged.
    session->restart();  // nothing played: the engine stays and the nonce waits
    EXPECT_EQ(view.seenRestartNonce(), nonce);
    tapCell(view, {6, 2});
    tapCell(view, {5, 2});
    ASSERT_EQ(view.engine().moveCount(), 2);
    // The score is still 0 after one exchange, so this restart resets because a move was made, not
    // because the score changed.
    ASSERT_EQ(session->score(), 0);
    session->restart();
    EXPECT_EQ(view.engine().moveCount(), 0);
    // The reset board equals a fresh engine's starting layout built with seed 0.
    EXPECT_EQ(view.engine().board(), XiangqiEngine(0).board());
    EXPECT_EQ(view.seenRestartNonce(), session->restartNonce());
    EXPECT_TRUE(view.statusPill()->text().endsWith(QStringLiteral(": 0")));
}

TEST_F(XiangqiViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "xiangqi_chess");
    EXPECT_EQ(metadata.titleKey, "gameXiangqiTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameXiangqiDesc");
    EXPECT_EQ(metadata.category, GameCategory::board);
    EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(metadata.supportedModes, (QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}));
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"xiangqi", "chinese chess", QStringLiteral("中国象棋"), "board", "strategy"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameXiangqiRule1", "gameXiangqiRule2", "gameXiangqiRule3"}));
    start(metadata.id);
    QWidget parent;
    // buildGame returns a XiangqiView once a session exists. parent owns it and deletes it at the
    // end of the scope.
    EXPECT_NE(qobject_cast<XiangqiView*>(module.buildGame(&parent, session.get())), nullptr);
    // The icon widget is 44 by 44 when buildIcon is called with 120.
    EXPECT_EQ(module.buildIcon(120, &parent)->size(), QSize(44, 44));
}

TEST(XiangqiGlyphsTest, EveryPieceHasItsCharacter) {
    const std::vector<std::pair<XqPieceType, std::pair<QString, QString>>> expected{
        {XqPieceType::general, {QStringLiteral("帅"), QStringLiteral("将")}},
        {XqPieceType::advisor, {QStringLiteral("仕"), QStringLiteral("士")}},
        {XqPieceType::elephant, {QStringLiteral("相"), QStringLiteral("象")}},
        {XqPieceType::horse, {QStringLiteral("马"), QStringLiteral("马")}},
        {XqPieceType::chariot, {QStringLiteral("车"), QStringLiteral("车")}},
        {XqPieceType::cannon, {QStringLiteral("炮"), QStringLiteral("炮")}},
        {XqPieceType::soldier, {QStringLiteral("兵"), QStringLiteral("卒")}},
    };
    // Counts the non-empty cells across both columns of the table. 14 is 7 piece types times 2
    // sides, so no other cell holds a character.
    int entries = 0;
    for (const auto& row : XiangqiGlyphs::table()) {
        entries += static_cast<int>(!row[0].isEmpty()) + static_cast<int>(!row[1].isEmpty());
    }
    EXPECT_EQ(entries, 14);
    for (const auto& [type, glyphs] : expected) {
        // true selects red's character and false black's. Horse, chariot and cannon use one
        // character for both sides.
        EXPECT_EQ(XiangqiGlyphs::of({type, true}), glyphs.first);
        EXPECT_EQ(XiangqiGlyphs::of({type, false}), glyphs.second);
    }
}

// ---- pictures -----------------------------------------------------------------

class XiangqiViewPngTest : public XiangqiViewTest {
protected:
    void render(QSize size, bool chinese, const AppTheme& theme, const QString& name) {
        if (chinese) {
            useChinese();
        }
        // A fixed daily seed makes the computer's replies, and so the pictures, the same on every
        // run.
        XiangqiView& view = openXiangqi(size, Daily{"2026-12-16", 20261216});
        // The first move brings the piece from {7, 1} to {7, 4}, which the last tap picks up
        // again. The computer answers after each of the three moves.
        for (const Move& move : {Move{{7, 1}, {7, 4}}, Move{{9, 1}, {7, 2}}, Move{{6, 6}, {5, 6}}}) {
            tapCell(view, move.first);
            tapCell(view, move.second);
        }
        tapCell(view, {7, 4});  // the cannon picked up, its targets shown
        // The 15 frames let the lift settle before the capture.
        frames(15);
        ASSERT_TRUE(savePng(QStringLiteral("xiangqi"), name, theme));
    }
};

TEST_F(XiangqiViewPngTest, Pictures) {
    struct Shot {
        QSize size;
        bool chinese;
        bool dark;
        const char* name;
    };
    // Five shots cover desktop and phone sizes, English and Chinese, and light and dark themes.
    for (const Shot& shot : {Shot{kDesktop, false, false, "xiangqi_1280x800_en_light.png"},
                             Shot{kPhone, false, false, "xiangqi_390x844_en_light.png"},
                             Shot{kDesktop, true, true, "xiangqi_1280x800_zh_dark.png"},
                             Shot{kPhone, true, true, "xiangqi_390x844_zh_dark.png"},
                             Shot{kPhone, true, false, "xiangqi_390x844_zh_light.png"}}) {
        render(shot.size, shot.chinese, shot.dark ? AppTheme::dark() : AppTheme::light(),
               QString::fromLatin1(shot.name));
    }
    // The catalog icon.
    QWidget card;
    card.resize(84, 84);
    // The card is 84 by 84, and the icon is placed at 20, 20 inside it, leaving a margin.
    auto* icon = new XiangqiIcon(&card);
    icon->move(20, 20);
    // Twice the card size with a pixel ratio of 2 renders the 84-point card into 168 by 168
    // pixels.
    QImage image(card.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    // An ARGB32 image starts uninitialised, so it is filled with the light page background before
    // painting.
    image.fill(AppTheme::light().spec().pageBackground);
    QPainter painter(&image);
    // With only DrawChildren, the card paints no background of its own, so the fill shows around
    // the icon.
    card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    // Ending the painter before the save makes sure all painting reaches the image.
    painter.end();
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("xiangqi"))).filePath("xiangqi_icon.png")));
}

}  // namespace
}  // namespace tolvaren
