// The mahjong solitaire view in a session: a whole easy game by taps, blocked
// and stacked tiles, selection, hints and reshuffles, restarts, the layout of
// the cells, pictures and the module's catalog data.
#include "games/common/game_view_harness.h"
#include "games/mahjong_solitaire/mahjong_solitaire_module.h"
#include "games/mahjong_solitaire/ui/mahjong_solitaire_board.h"
#include "games/mahjong_solitaire/ui/mahjong_solitaire_icon.h"
#include "games/mahjong_solitaire/ui/mahjong_solitaire_view.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/tonal_button.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

using Fill = MahjongSolitaireBoard::Fill;
using Sounds = std::vector<std::string>;

// The same number as the engine tests' fixed seed, passed to the daily session.
constexpr qint64 kDailySeed = 20261216;

class MahjongSolitaireViewTest : public testing::GameViewHarness {
protected:
    // Starts a daily session of the module at the given difficulty and opens its view at the given
    // size. It then clears the recorded effects so each test sees only the sounds its own taps
    // cause.
    MahjongSolitaireView& openMahjong(GameDifficulty difficulty, QSize size = kDesktop, qint64 seed = kDailySeed) {
        start(QStringLiteral("mahjong_solitaire"), Daily{QStringLiteral("2026-12-16"), seed}).setDifficulty(difficulty);
        auto& view = *static_cast<MahjongSolitaireView*>(open(module, size));
        sounds->effects.clear();
        return view;
    }

    // A point of the tile's box where no other tile lies over it, nearest the centre.
    static QPointF visiblePoint(const MahjongSolitaireView& view, int id) {
        // Scans the tile's box in steps of 1, one unit inside its edges. It keeps the point
        // nearest the centre where the board reports this tile on top. tileRect is in view
        // coordinates, so the board's position is subtracted before asking tileAt. If no point
        // qualifies, the test fails and falls back to the centre.
        const QRectF box = view.tileRect(id);
        std::optional<QPointF> best;
        for (double y = box.top() + 1; y < box.bottom() - 1; y += 1) {
            for (double x = box.left() + 1; x < box.right() - 1; x += 1) {
                const QPointF at(x, y);
                if (view.board()->tileAt(at - view.board()->pos()) == id &&
                    (!best || QLineF(at, box.center()).length() < QLineF(*best, box.center()).length())) {
                    best = at;
                }
            }
        }
        if (!best) {
            ADD_FAILURE() << "tile " << id << " is hidden";
            return box.center();
        }
        return *best;
    }

    void tapTile(const MahjongSolitaireView& view, int id) {
        // laterForSounds runs after the tap, before the test reads effects.
        tap(visiblePoint(view, id));
        laterForSounds();
    }
    void tapButton(QWidget* button) {
        tap(QRectF(button->geometry()).center());
        laterForSounds();
    }
    static int idAt(const MahjongSolitaireView& view, int x, int y, int layer) {
        for (const MahjongTile& t : view.engine().tiles()) {
            // Returns -1 when no tile sits at that place.
            if (t.x == x && t.y == y && t.layer == layer) return t.id;
        }
        return -1;
    }
    // Two free tiles of different symbols.
    static std::pair<int, int> unequalFreePair(const MahjongSolitaireView& view) {
        // Scans in id order and returns the first match. a and b can never be the same tile, since
        // a tile shares its own symbol.
        const auto& tiles = view.engine().tiles();
        for (const MahjongTile& a : tiles) {
            for (const MahjongTile& b : tiles) {
                if (view.engine().isFree(a.id) && view.engine().isFree(b.id) && a.symbolId != b.symbolId) {
                    return {a.id, b.id};
                }
            }
        }
        ADD_FAILURE() << "no unequal free pair";
        return {0, 0};
    }

    MahjongSolitaireModule module;
};

// Every round asks for a hint, reshuffles when the hint is empty, and otherwise taps the two
// hinted tiles, smaller id first. The guard of 100 rounds bounds the loop if the game never ends.
TEST_F(MahjongSolitaireViewTest, AnEasyBoardClearedByTapsIsWonAndRecorded) {
    MahjongSolitaireView& view = openMahjong(GameDifficulty::easy);
    int matched = 0;
    int reshuffles = 0;
    for (int guard = 0; guard < 100 && result() == GameSessionStatus::playing; ++guard) {
        tapButton(view.hintButton());
        if (view.hintIds().empty()) {
            tapButton(view.shuffleButton());
            ++reshuffles;
            continue;
        }
        ASSERT_EQ(view.hintIds().size(), 2u);
        // hintIds is ordered, so begin and rbegin give the lower and higher id of the pair.
        const int first = *view.hintIds().begin();
        const int second = *view.hintIds().rbegin();
        EXPECT_EQ(view.board()->fillOf(first), Fill::hinted);
        sounds->effects.clear();
        tapTile(view, first);
        EXPECT_EQ(view.selectedId(), first);
        EXPECT_EQ(view.board()->fillOf(first), Fill::selected);
        EXPECT_EQ(view.hintIds().size(), 2u);  // selecting leaves the hint
        tapTile(view, second);
        ++matched;
        // Effects were cleared before the first tap of the pair. Its tap is the first sound, and a
        // merge must follow somewhere.
        EXPECT_EQ(effects().front(), "tap");
        EXPECT_NE(std::find(effects().begin(), effects().end(), "merge"), effects().end());
        EXPECT_FALSE(view.selectedId().has_value());
        EXPECT_TRUE(view.hintIds().empty());
        EXPECT_EQ(session->score(), 100 * matched);
    }
    // 24 easy tiles make 12 matches, and 12 x 100 = 1200.
    EXPECT_EQ(matched, 12);
    EXPECT_TRUE(view.engine().isWon());
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(scores.back(), 1200);
    // The match record is written asynchronously, so the test waits for it before reading it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("mahjong_solitaire").size() == 1; }));
    EXPECT_EQ(matches("mahjong_solitaire")[0].score, 1200);
    EXPECT_EQ(matches("mahjong_solitaire")[0].result, "won");
    EXPECT_EQ(matches("mahjong_solitaire")[0].difficulty, "easy");
    // The hint finds nothing on a clear board, silently.
    sounds->effects.clear();
    tapButton(view.hintButton());
    EXPECT_TRUE(view.hintIds().empty());
    EXPECT_TRUE(effects().empty());
}

TEST_F(MahjongSolitaireViewTest, GamesPlayedByHintReachTheirResultEvenFromAStack) {
    // Hint, then the two marked tiles; Shuffle only when the hint shows nothing.
    const std::pair<GameDifficulty, qint64> games[] = {
        {GameDifficulty::normal, kDailySeed},     {GameDifficulty::normal, kDailySeed + 1},
        {GameDifficulty::normal, kDailySeed + 2}, {GameDifficulty::hard, kDailySeed},
        {GameDifficulty::expert, kDailySeed},
    };
    int stacks = 0;
    for (const auto& [difficulty, seed] : games) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(difficulty) << " seed " << seed);
        MahjongSolitaireView& view = openMahjong(difficulty, kDesktop, seed);
        const int pairs = static_cast<int>(view.engine().tiles().size() / 2);
        // Four rounds per pair bounds the loop and leaves room for reshuffles between matches.
        for (int guard = 0; guard < 4 * pairs && result() == GameSessionStatus::playing; ++guard) {
            tapButton(view.hintButton());
            if (view.hintIds().empty()) {
                int free = 0;
                for (const MahjongTile& t : view.engine().tiles()) free += view.engine().isFree(t.id) ? 1 : 0;
                // Counts hint-less moments with fewer than two free tiles.
                stacks += free < 2 ? 1 : 0;
                tapButton(view.shuffleButton());
                continue;
            }
            tapTile(view, *view.hintIds().begin());
            tapTile(view, *view.hintIds().rbegin());
        }
        EXPECT_EQ(result(), GameSessionStatus::won);
        EXPECT_EQ(scores.back(), 100 * pairs);
    }
    EXPECT_GT(stacks, 0);  // at least one game came down to a stack with one free tile
}

TEST_F(MahjongSolitaireViewTest, ABlockedTileOnlySoundsTheErrorAndKeepsTheSelection) {
    MahjongSolitaireView& view = openMahjong(GameDifficulty::easy);
    // (0,0,0) ends a full row and is free. (1,0,0) has neighbours on both sides, (1,1,0) lies
    // under layer 1, and (1,1,1) is flanked on layer 1.
    const int end = idAt(view, 0, 0, 0);
    tapTile(view, end);
    ASSERT_EQ(view.selectedId(), end);
    for (const int blocked : {idAt(view, 1, 0, 0), idAt(view, 1, 1, 0), idAt(view, 1, 1, 1)}) {
        SCOPED_TRACE(blocked);
        ASSERT_FALSE(view.engine().isFree(blocked));
        sounds->effects.clear();
        tapTile(view, blocked);
        EXPECT_EQ(effects(), Sounds{"error"});
        EXPECT_EQ(view.selectedId(), end);
        EXPECT_EQ(view.board()->fillOf(blocked), Fill::blocked);
    }
    EXPECT_EQ(view.engine().remainingCount(), 24);
    EXPECT_EQ(session->score(), 0);
}

// The upper tile is drawn up and to the left of the one beneath, so their boxes overlap. A tap in
// the overlap must select the upper tile, with one tap sound.
TEST_F(MahjongSolitaireViewTest, ATapWhereTwoLayersOverlapPicksTheUpperTile) {
    MahjongSolitaireView& view = openMahjong(GameDifficulty::easy);
    const int upper = idAt(view, 0, 1, 1);
    const int lower = idAt(view, 0, 1, 0);
    const QRectF both = view.tileRect(upper).intersected(view.tileRect(lower));
    ASSERT_FALSE(both.isEmpty());
    tap(both.center());
    EXPECT_EQ(view.selectedId(), upper);
    EXPECT_EQ(effects(), Sounds{"tap"});
}

TEST_F(MahjongSolitaireViewTest, SelectingAgainClearsAndAnUnequalPairMovesTheSelection) {
    MahjongSolitaireView& view = openMahjong(GameDifficulty::normal);
    const auto [a, b] = unequalFreePair(view);
    tapTile(view, a);
    // Tapping the selected tile again clears the selection without a sound.
    tapTile(view, a);
    EXPECT_FALSE(view.selectedId().has_value());
    EXPECT_EQ(effects(), Sounds{"tap"});  // the second tap is silent
    tapTile(view, a);
    tapTile(view, b);
    EXPECT_EQ(view.selectedId(), b);
    // The three sounds come from the first tap on a, the tap that reselects a, and the tap on b.
    // The unequal pair only moves the selection to b, with no match.
    EXPECT_EQ(effects(), (Sounds{"tap", "tap", "tap"}));
    EXPECT_EQ(view.engine().remainingCount(), 36);
    EXPECT_EQ(session->score(), 0);
    // Paused, taps do nothing; the buttons still work.
    session->pause();
    sounds->effects.clear();
    tapTile(view, a);
    EXPECT_EQ(view.selectedId(), b);
    EXPECT_TRUE(effects().empty());
    tapButton(view.hintButton());
    EXPECT_EQ(view.hintIds().size(), 2u);
    EXPECT_EQ(effects(), Sounds{"tap"});
}

TEST_F(MahjongSolitaireViewTest, AReshuffleClearsSelectionAndHintAndAMatchClearsTheHint) {
    MahjongSolitaireView& view = openMahjong(GameDifficulty::hard);
    const std::vector<MahjongTile> before = view.engine().tiles();
    tapButton(view.hintButton());
    // Tapping a selects it while the earlier hint stays shown, so the shuffle must clear both.
    const auto [a, b] = unequalFreePair(view);
    tapTile(view, a);
    ASSERT_EQ(view.hintIds().size(), 2u);
    sounds->effects.clear();
    tapButton(view.shuffleButton());
    EXPECT_EQ(effects(), Sounds{"tap"});
    EXPECT_FALSE(view.selectedId().has_value());
    EXPECT_TRUE(view.hintIds().empty());
    EXPECT_NE(view.engine().tiles(), before);
    EXPECT_EQ(view.engine().remainingCount(), 48);
    EXPECT_EQ(session->score(), 0);  // a reshuffle is free

    tapButton(view.hintButton());
    const std::set<int> hint = view.hintIds();
    ASSERT_EQ(hint.size(), 2u);
    // Any match clears the hint: a free pair other than the hinted one when there is one.
    std::pair<int, int> pair{*hint.begin(), *hint.rbegin()};
    const auto& tiles = view.engine().tiles();
    for (const MahjongTile& x : tiles) {
        for (const MahjongTile& y : tiles) {
            if (x.id < y.id && x.symbolId == y.symbolId && view.engine().isFree(x.id) && view.engine().isFree(y.id) &&
                hint.count(x.id) == 0) {
                pair = {x.id, y.id};
            }
        }
    }
    tapTile(view, pair.first);
    tapTile(view, pair.second);
    EXPECT_TRUE(view.hintIds().empty());
    EXPECT_EQ(session->score(), 100);
    EXPECT_NE(a, b);
}

TEST_F(MahjongSolitaireViewTest, ARestartDealsAFreshBoard) {
    MahjongSolitaireView& view = openMahjong(GameDifficulty::expert);
    const auto pair = view.engine().findHint();
    ASSERT_TRUE(pair.has_value());
    // One match leaves 62 tiles. A hinted tile is then selected, so the restart must also clear a
    // selection and a hint.
    tapTile(view, pair->first);
    tapTile(view, pair->second);
    tapButton(view.hintButton());
    tapTile(view, *view.hintIds().begin());
    ASSERT_EQ(view.engine().remainingCount(), 62);
    session->restart();
    EXPECT_EQ(view.engine().remainingCount(), 64);
    EXPECT_EQ(view.engine().score(), 0);
    EXPECT_FALSE(view.selectedId().has_value());
    EXPECT_TRUE(view.hintIds().empty());
    // The daily seed deals the same stack again.
    EXPECT_EQ(view.engine().tiles(), MahjongSolitaireEngine(GameDifficulty::expert, kDailySeed).tiles());
}

TEST_F(MahjongSolitaireViewTest, CellsAreCappedAndCentredAndStayPutAsTilesGo) {
    MahjongSolitaireView& view = openMahjong(GameDifficulty::easy);
    const MahjongSolitaireBoard& board = *view.board();
    // Easy has four columns. A cell 62 wide with a height of at most 1.24 x 62 = 76.88 is expected
    // on the desktop size.
    EXPECT_LE(board.width(), MahjongSolitaireView::kMaxBoardWidth);
    const auto cells = board.cells();
    EXPECT_DOUBLE_EQ(cells.width, 62.0);  // 4 columns on a wide board
    EXPECT_DOUBLE_EQ(cells.height, std::min(1.24 * 62.0, cells.height));
    EXPECT_LE(cells.height, 1.24 * 62.0 + 1e-9);
    // Centred: as much room on the left as on the right of the four columns.
    const double left = cells.origin.x();
    const double right = board.width() - (left + 4 * cells.width);
    EXPECT_NEAR(left, right, 1.0);
    // Higher layers sit up and to the left.
    const QRectF lower = view.tileRect(idAt(view, 0, 1, 0));
    const QRectF upper = view.tileRect(idAt(view, 0, 1, 1));
    // Each layer up shifts a tile 4 left and 5 up, and a tile is 4 narrower than its cell.
    EXPECT_DOUBLE_EQ(upper.left(), lower.left() - 4);
    EXPECT_DOUBLE_EQ(upper.top(), lower.top() - 5);
    EXPECT_DOUBLE_EQ(lower.width(), cells.width - 4);
    // A match moves nothing.
    const int keep = idAt(view, 2, 3, 0);
    const QRectF before = view.tileRect(keep);
    const auto pair = view.engine().findHint();
    tapTile(view, pair->first);
    tapTile(view, pair->second);
    EXPECT_EQ(view.tileRect(keep), before);
    // The board stays within 520 x 400 (plus its shadow) at every size.
    for (const QSize size : {kDesktop, kPhone, QSize(300, 300)}) {
        resize(size);
        EXPECT_LE(board.width(), 520);
        EXPECT_LE(board.height(), 405);
        EXPECT_GE(view.hintButton()->geometry().top(), board.geometry().bottom());
    }
}

TEST_F(MahjongSolitaireViewTest, Pictures) {
    for (const GameDifficulty difficulty : {GameDifficulty::easy, GameDifficulty::expert}) {
        MahjongSolitaireView& view = openMahjong(difficulty);
        // Two pairs gone, a hint shown and a tile selected.
        for (int i = 0; i < 2; ++i) {
            const auto pair = view.engine().findHint();
            tapTile(view, pair->first);
            tapTile(view, pair->second);
        }
        tapButton(view.hintButton());
        const auto [a, b] = unequalFreePair(view);
        // Selects the one of the pair that is not hinted, so the picture shows a selected fill
        // separate from the two hinted ones.
        if (view.hintIds().count(a) == 0) {
            tapTile(view, a);
        } else {
            tapTile(view, b);
        }
        const QString name = difficulty == GameDifficulty::easy ? QStringLiteral("easy") : QStringLiteral("expert");
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            const QString base =
                QStringLiteral("mahjong_solitaire_%1_%2x%3_").arg(name).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("mahjong_solitaire"), base + QStringLiteral("light.png"),
                                AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("mahjong_solitaire"), base + QStringLiteral("dark.png"),
                                AppTheme::dark()));
        }
        // Applies the light theme to the application again before the next difficulty's pictures.
        AppTheme::light().applyTo(*qApp);
    }
    MahjongSolitaireIcon icon;
    EXPECT_EQ(icon.size(), QSize(44, 44));
    // 88 x 88 pixels at a device pixel ratio of 2 is the icon's 44 x 44 logical size.
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(
        QDir(testing::galleryFolder(QStringLiteral("mahjong_solitaire"))).filePath("mahjong_solitaire_icon.png")));
}

TEST_F(MahjongSolitaireViewTest, ChineseButtonLabels) {
    useChinese();
    // Opened after switching to Chinese, so the button labels must equal the current texts for
    // hint and shuffle.
    MahjongSolitaireView& view = openMahjong(GameDifficulty::hard, kPhone);
    EXPECT_EQ(view.hintButton()->text(), currentTexts().gameHint());
    EXPECT_EQ(view.shuffleButton()->text(), currentTexts().gameShuffle());
    EXPECT_TRUE(savePng(QStringLiteral("mahjong_solitaire"), QStringLiteral("mahjong_solitaire_hard_390x844_zh.png"),
                        AppTheme::light()));
}

TEST(MahjongSolitaireModuleTest, CatalogDataRulesAndIcon) {
    const MahjongSolitaireModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("mahjong_solitaire"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameMahjongTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameMahjongDesc"));
    EXPECT_EQ(m.category, GameCategory::card);
    EXPECT_EQ(m.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::singlePlayer}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_TRUE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_TRUE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"mahjong", "solitaire", "tiles", "match", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameMahjongRule1", "gameMahjongRule2", "gameMahjongRule3"}));
    // The icon is built with no parent, so the unique_ptr owns and deletes it.
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
