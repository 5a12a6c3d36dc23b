/*
 * Plays the memory-match view through mouse clicks on a puzzle session fixture and checks the
 * session, the sound effects, the match record, the mismatch timer and the board layout. Each test
 * starts a session, shows a view for it and taps cards at their rectangle centres. pairsOf reads
 * the deal from the view's engine, so a test can pick matching or mismatching cards. A mismatch
 * starts one timer on the fixture's fake clock, and tests count active timers to see it start and
 * stop. The last two tests check the board widget alone.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/memory_match/memory_match_module.h"
#include "games/memory_match/ui/memory_match_board.h"
#include "games/memory_match/ui/memory_match_view.h"
#include "shared/rendering/icon_font.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Sounds = std::vector<std::string>;

const std::string kGameId = "memory_match";
// Taken from the view itself, so the timing checks wait exactly the delay it uses.
constexpr std::chrono::milliseconds kDelay = MemoryMatchView::kMismatchDelay;

class MemoryMatchViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // Shows a 1280 x 800 view by default. The view is returned owned, so a test can destroy it
    // early.
    std::unique_ptr<MemoryMatchView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<MemoryMatchView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    void tap(MemoryMatchView& view, int index) {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cardRect(index).center());
        laterForSounds();
    }

    static std::map<int, std::vector<int>> pairsOf(const MemoryMatchView& view) {
        std::map<int, std::vector<int>> pairs;
        for (const MemoryCardItem& card : view.engine().cards()) {
            pairs[card.pairValue].push_back(card.id);
        }
        return pairs;
    }

    // True when no card is face up or matched, as after a fresh deal or a hidden mismatch.
    static bool allFaceDown(const MemoryMatchView& view) {
        return std::none_of(view.engine().cards().begin(), view.engine().cards().end(),
                            [](const MemoryCardItem& c) { return c.revealed || c.matched; });
    }

    static bool revealed(const MemoryMatchView& view, int index) {
        return view.engine().cards()[static_cast<std::size_t>(index)].revealed;
    }
};

TEST_F(MemoryMatchViewTest, APerfectGamePlayedByTapsIsWonAndRecorded) {
    auto session = start();
    auto view = show(*session);
    // Nine seconds of fake time pass before the first tap.
    timers->advanceSeconds(9);
    const auto pairs = pairsOf(*view);
    std::int64_t expected = 0;
    int streak = 0;
    for (const auto& [value, cards] : pairs) {
        // Sounds are cleared per pair, so each pair's taps are checked alone: "tap" for the first
        // card, then "tap" and "merge" for the second.
        sounds->effects.clear();
        tap(*view, cards[0]);
        EXPECT_EQ(sounds->effects, Sounds{"tap"});
        tap(*view, cards[1]);
        // Each pair adds 100 plus 40 per pair already in the unbroken run (100, 140, 180 and so
        // on), 1920 in all for the eight pairs of normal.
        expected += 100 + 40 * streak++;
        EXPECT_EQ(session->score(), expected);
        // On the final pair the session is already won, and its sounds are not checked.
        if (session->status() == GameSessionStatus::playing) {
            EXPECT_EQ(sounds->effects, (Sounds{"tap", "merge"}));
        }
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 1920);

    // Polls because the match row is written after the win. Exactly one row must hold the
    // difficulty, the score and the result.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "normal");
    EXPECT_EQ(rows[0].score, 1920);
    EXPECT_EQ(rows[0].result, "won");
}

TEST_F(MemoryMatchViewTest, AMismatchSoundsAnErrorAndTurnsBackAfter650Ms) {
    auto session = start();
    auto view = show(*session);
    const auto pairs = pairsOf(*view);
    const int a = pairs.at(0)[0];
    const int b = pairs.at(1)[0];
    tap(*view, a);
    sounds->effects.clear();
    // The first card of another value sounds only "error" and starts the wait before both cards
    // turn back.
    tap(*view, b);
    EXPECT_EQ(sounds->effects, Sounds{"error"});
    EXPECT_TRUE(view->isHidePending());

    // Every tap meanwhile is refused without a sound.
    sounds->effects.clear();
    tap(*view, pairs.at(2)[0]);
    tap(*view, a);
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_FALSE(revealed(*view, pairs.at(2)[0]));

    // One millisecond short of the delay both cards are still face up. The last millisecond turns
    // them down and ends the wait, with no score gained.
    timers->advance(kDelay - std::chrono::milliseconds(1));
    EXPECT_TRUE(revealed(*view, a));
    EXPECT_TRUE(revealed(*view, b));
    timers->advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(allFaceDown(*view));
    EXPECT_FALSE(view->isHidePending());
    EXPECT_EQ(session->score(), 0);

    // Face-up cards give nothing either.
    tap(*view, a);
    sounds->effects.clear();
    // The first tap turns a face up; a second tap on that face-up card is refused silently.
    tap(*view, a);
    EXPECT_TRUE(sounds->effects.empty());
}

TEST_F(MemoryMatchViewTest, ARestartDuringTheWaitLeavesTheNewDeckFaceDown) {
    auto session = start();
    auto view = show(*session);
    // The baseline is taken after the view is shown, so the one extra timer after the mismatch is
    // the hide timer.
    const std::size_t idle = timers->activeTimers();
    const auto pairs = pairsOf(*view);
    tap(*view, pairs.at(0)[0]);
    tap(*view, pairs.at(1)[0]);
    ASSERT_EQ(timers->activeTimers(), idle + 1);

    // A restart deals a new deck and must cancel the pending hide at once, bringing the timer
    // count back to the baseline.
    session->restart();
    EXPECT_FALSE(view->isHidePending());
    EXPECT_EQ(timers->activeTimers(), idle);
    EXPECT_TRUE(allFaceDown(*view));
    // The new deck takes a first card at once, and the old timer never comes back.
    const auto fresh = pairsOf(*view);
    tap(*view, fresh.at(3)[0]);
    // Twice the delay passes and the new card stays up as the first pick, so the cancelled timer
    // never hid it.
    timers->advance(kDelay * 2);
    EXPECT_TRUE(revealed(*view, fresh.at(3)[0]));
    EXPECT_EQ(view->engine().firstIndex(), fresh.at(3)[0]);
}

TEST_F(MemoryMatchViewTest, AViewThatGoesAwayCancelsItsTimer) {
    auto session = start();
    auto view = show(*session);
    const std::size_t idle = timers->activeTimers();
    const auto pairs = pairsOf(*view);
    tap(*view, pairs.at(0)[0]);
    tap(*view, pairs.at(1)[0]);
    ASSERT_EQ(timers->activeTimers(), idle + 1);
    // Destroying the view stops its timer; advancing past the delay afterwards runs with no view
    // left.
    view.reset();
    EXPECT_EQ(timers->activeTimers(), idle);
    timers->advance(kDelay);
}

TEST_F(MemoryMatchViewTest, TapsAreIgnoredWhileNotPlaying) {
    auto session = start();
    auto view = show(*session);
    // Card 0 stays face down while paused; after resume the same tap turns it up.
    session->pause();
    tap(*view, 0);
    EXPECT_TRUE(allFaceDown(*view));
    session->resume();
    tap(*view, 0);
    EXPECT_TRUE(revealed(*view, 0));
}

TEST_F(MemoryMatchViewTest, EachDifficultyKeepsSquareCardsWithinTheBoard) {
    auto session = start();
    // Phone and desktop sizes alternate across the four difficulties, and a new view is shown
    // after each setDifficulty.
    const struct {
        GameDifficulty difficulty;
        QSize view;
    } cases[] = {{GameDifficulty::easy, {1280, 800}},
                 {GameDifficulty::normal, {390, 844}},
                 {GameDifficulty::hard, {1280, 800}},
                 {GameDifficulty::expert, {390, 844}}};
    for (const auto& c : cases) {
        session->setDifficulty(c.difficulty);
        auto view = show(*session, c.view);
        const MemoryMatchGrid grid = MemoryMatchEngine::gridFor(c.difficulty);
        ASSERT_EQ(view->board()->grid(), grid);
        const QRect board = view->board()->geometry();
        EXPECT_LE(board.width(), MemoryMatchView::kMaxBoardSide);
        EXPECT_LE(board.height(), MemoryMatchView::kMaxBoardSide);
        // The board must be centred horizontally within 1 px, and neither its width nor its height
        // may exceed kMaxBoardSide.
        EXPECT_NEAR(board.center().x(), c.view.width() / 2, 1);
        const QRect first = view->cardRect(0);
        EXPECT_EQ(first.width(), first.height());
        EXPECT_GT(first.width(), 40);
        // QRect::right() is left + width - 1, so left - right - 1 is the pixel gap between card 0
        // and card 1. Card grid.columns starts the second row, which gives the vertical gap the
        // same way.
        EXPECT_EQ(view->cardRect(1).left() - first.right() - 1, MemoryMatchBoard::kCardGap);
        EXPECT_EQ(view->cardRect(grid.columns).top() - first.bottom() - 1, MemoryMatchBoard::kCardGap);
        // The last card must lie inside the board, so no row or column overflows it.
        EXPECT_TRUE(board.contains(view->cardRect(grid.cards() - 1)));
    }
}

TEST_F(MemoryMatchViewTest, ADailySessionDealsTheDaysDeck) {
    auto session = start(Daily{"2026-12-16", 31337});
    auto view = show(*session);
    // The daily seed decides the deck: a fresh normal engine with the same seed deals the same
    // cards.
    EXPECT_EQ(view->engine().cards(), MemoryMatchEngine(GameDifficulty::normal, 31337).cards());
}

TEST_F(MemoryMatchViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const MemoryMatchModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "memory_match");
    EXPECT_EQ(metadata.titleKey, "gameMemoryMatchTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameMemoryMatchDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"memory", "cards", "match", "pairs", "brain"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameMemoryMatchRule1", "gameMemoryMatchRule2", "gameMemoryMatchRule3"}));

    auto session = start();
    QWidget parent;
    // buildGame must return a MemoryMatchView for the session, and buildIcon a widget of the
    // requested side.
    EXPECT_NE(qobject_cast<MemoryMatchView*>(module.buildGame(&parent, session.get())), nullptr);
    QWidget* icon = module.buildIcon(44, &parent);
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

TEST(MemoryMatchBoardTest, EighteenDistinctFacesDrawnFromTheIconFont) {
    std::set<QString> glyphs;
    std::set<quint32> colours;
    // Faces are looked up by pair value. All 18 must exist in the icon font with distinct glyphs
    // and distinct colours, and value 18 wraps back to face 0's glyph.
    for (int value = 0; value < MemoryMatchBoard::kFaceCount; ++value) {
        const MemoryMatchBoard::Face face = MemoryMatchBoard::face(value);
        EXPECT_TRUE(IconFont::has(QString::fromLatin1(face.glyph))) << face.glyph;
        glyphs.insert(QString::fromLatin1(face.glyph));
        colours.insert(face.argb);
    }
    EXPECT_EQ(glyphs.size(), 18u);
    EXPECT_EQ(colours.size(), 18u);
    EXPECT_EQ(MemoryMatchBoard::face(0).argb, 0xFFEF4444u);
    EXPECT_EQ(MemoryMatchBoard::face(17).argb, 0xFF059669u);
    EXPECT_STREQ(MemoryMatchBoard::face(18).glyph, MemoryMatchBoard::face(0).glyph);
    // Two further glyph names must also exist in the icon font.
    for (const char* name : {"question_mark_rounded", "style_rounded"}) {
        EXPECT_TRUE(IconFont::has(QString::fromLatin1(name))) << name;
    }
}

TEST(MemoryMatchBoardTest, ARepaintShowsEachCardsState) {
    MemoryMatchBoard board;
    board.resize(300, 300);
    const auto render = [&board] {
        QImage image(board.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        board.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const MemoryMatchGrid grid{3, 4, 6};
    std::vector<MemoryCardItem> cards;
    // Twelve cards with value i / 2, so cards 0 and 1 form pair 0, cards 2 and 3 pair 1, and so
    // on.
    for (int i = 0; i < 12; ++i) cards.push_back({i, i / 2, false, false});
    board.setCards(grid, cards);
    const QImage hidden = render();
    cards[0].revealed = true;
    board.setCards(grid, cards);
    const QImage shown = render();
    // Turning card 0 up changes the picture, and matching it changes it again. Putting it back
    // face down gives exactly the first picture, so painting depends only on the current cards.
    EXPECT_NE(hidden, shown);
    cards[0].matched = true;
    board.setCards(grid, cards);
    EXPECT_NE(render(), shown);
    cards[0] = {0, 0, false, false};
    board.setCards(grid, cards);
    EXPECT_EQ(render(), hidden);
}

}  // namespace
}  // namespace tolvaren
