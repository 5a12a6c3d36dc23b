/*
 * Drives GameScaffold, the frame around one game, through its own widgets and checks the resulting
 * session state, stored data, overlays and layout. Each test opens a frame on the FrameServices
 * container with open(), which shows the frame and waits until the session's start-up storage
 * requests have answered. The test then clicks or taps the buttons of the top bar, the overlay
 * card, the rules dialog, the level selector or the FakeGameView inside. Results that are written
 * asynchronously, such as stats, stars and deleted saves, are read back through the container's
 * GameStorage and polled with waitUntil. Replaced views and closed dialogs go through deleteLater,
 * so tests call flushDeletes before they expect a QPointer to be null.
 */
#include "fake_game_fixture.h"

#include "core/providers/providers.h"
#include "core/registry/game_registry.h"
#include "core/session/game_session_controller.h"
#include "core/storage/memory_key_value_store.h"
#include "core/theme/app_theme.h"
#include "features/game/difficulty_menu_button.h"
#include "features/game/game_press_surface.h"
#include "features/game/game_scaffold.h"
#include "features/game/game_top_bar.h"
#include "features/game/level_node.h"
#include "features/game/level_selector_sheet.h"
#include "features/game/metric_pill.h"
#include "features/game/overlay_card.h"
#include "features/game/quick_guide_bar.h"
#include "features/game/rules_dialog.h"
#include "features/share/share_poster_sheet.h"
#include "features/share/share_poster_widget.h"
#include "l10n/current_localizations.h"
#include "support/test_support.h"
#include "support/text_ink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace tolvaren {
namespace {

using tolvaren::testing::waitUntil;

// Records share requests and never answers, so a share stays in progress.
class HoldingShareTarget : public ShareTarget {
public:
    // Only the latest callback is kept. Calling pending later completes the held share, which ends
    // the sheet's busy state.
    void share(const ShareRequest& request, std::function<void(ShareOutcome)> done) override {
        requests.append(request);
        pending = std::move(done);
    }
    QList<ShareRequest> requests;
    std::function<void(ShareOutcome)> pending;
};

// A game whose name and short first rule stay in Latin letters in every
// language.
class LatinTitledModule : public FakeGameModule {
public:
    // Uses the WarCard rule keys and swaps only the title key in a copy of the base metadata, so
    // the base class's own metadata stays as it was.
    explicit LatinTitledModule(QString id)
        : FakeGameModule(std::move(id), {QStringLiteral("gameWarCardRule1"), QStringLiteral("gameWarCardRule2"),
                                         QStringLiteral("gameWarCardRule3")}),
          m_metadata(FakeGameModule::metadata()) {
        m_metadata.titleKey = QStringLiteral("gameDouDizhuTitle");
    }
    const GameMetadata& metadata() const override { return m_metadata; }

private:
    GameMetadata m_metadata;
};

// Puts English, left to right, back when it goes.
struct LanguageAfterwards {
    ~LanguageAfterwards() {
        CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

class GameScaffoldTest : public ::testing::Test {
protected:
    // Defaults to a wide 1280x800 frame with no daily date or seed. Passing both opens a daily
    // session.
    std::unique_ptr<GameScaffold> open(GameModulePtr module, QSize size = QSize(1280, 800),
                                       std::optional<QString> dailyDate = std::nullopt,
                                       std::optional<int> dailySeed = std::nullopt) {
        auto frame = std::make_unique<GameScaffold>(module, dailyDate, dailySeed, *services.container);
        frame->resize(size);
        frame->show();
        awaitStartupLoading();
        return frame;
    }

    // The session loads its best score and then its level stars, one request
    // after the other; two requests of our own in the same way finish after them.
    void awaitStartupLoading() {
        bool done = false;
        // The context owns both continuations and lives on the stack, so the function returns only
        // after waitUntil has seen the inner one run.
        QObject context;
        // No stats exist for the id "none"; only the order in which the requests answer matters.
        // The inner request is sent only after the first answers, so it queues behind both of the
        // session's loads.
        storage().getStats("none").then(&context, [this, &done, &context](const auto&) {
            storage().getStats("none").then(&context, [&done](const auto&) { done = true; });
        });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    // Runs the deletions that deleteLater() scheduled.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    GameStorage& storage() { return *services.container->read(gameStorageProvider); }

    // Blocks on the load. A present optional means that a saved game exists for the id.
    bool hasSave(const QString& id) { return storage().loadGameState(id.toStdString()).wait().has_value(); }

    void save(const QString& id) {
        // Writes a one-field board at normal difficulty, so each case starts with a save that the
        // new game must remove.
        storage().saveGameState(id.toStdString(), GameDifficulty::normal, nlohmann::json{{"board", 1}}).wait();
    }

    // Sends a real mouse press and release at the widget's centre, unlike QAbstractButton::click,
    // so press handling and any filters on the widget run.
    static void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    FrameServices services;
};

TEST_F(GameScaffoldTest, EveryNewGameBuildsAFreshViewAndDeletesTheSavedGame) {
    struct Case {
        const char* name;
        std::function<void(GameScaffold&)> act;
        int expectedLevel;
        GameDifficulty expectedDifficulty;
    };
    // Wins through the view and waits until level 2 is unlocked, which both the next-level and the
    // level-choice cases need.
    auto winLevelOne = [](GameScaffold& frame) {
        qobject_cast<FakeGameView*>(frame.gameView())->winButton->click();
        ASSERT_TRUE(waitUntil([&] { return frame.session()->highestUnlockedLevel() == 2; }));
    };
    std::vector<std::shared_ptr<FakeGameModule>> modules;
    // Each case pairs an action that starts a new game with the level and difficulty that game
    // must have. The difficulty menu's third action selects hard.
    const std::vector<Case> cases = {
        {"restart", [](GameScaffold& frame) { tap(frame.topBar()->restartButton()); }, 1, GameDifficulty::normal},
        {"next level",
         [](GameScaffold& frame) {
             // The win has left the result card up, and its primary button is Next Level.
             ASSERT_NE(frame.overlayCard(), nullptr);
             frame.overlayCard()->primaryButton()->click();
         },
         2, GameDifficulty::normal},
        {"level choice",
         [](GameScaffold& frame) {
             tap(frame.topBar()->levelChip());
             ASSERT_NE(frame.levelSelector(), nullptr);
             // Node index 1 is level 2, the level the win has just unlocked.
             tap(frame.levelSelector()->nodes().at(1));
         },
         2, GameDifficulty::normal},
        {"difficulty",
         [](GameScaffold& frame) { frame.topBar()->difficultyButton()->menu()->actions().at(2)->trigger(); }, 1,
         GameDifficulty::hard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the vector gives each case its own id, fresh_0 to fresh_3, so saves
        // and stored progress never carry over between cases.
        const QString id = QStringLiteral("fresh_") + QString::number(&c - cases.data());
        auto module = std::make_shared<FakeGameModule>(id);
        auto frame = open(module);
        // Cases that expect level 2 first win level 1 and then wait for every finish future, so
        // the win's storage writes cannot race the save below.
        if (c.expectedLevel == 2) {
            winLevelOne(*frame);
            ASSERT_TRUE(waitUntil([&] { return module->allFinished(); }));
        }
        // The save is made after any win, so the final check sees a deletion caused by the action
        // itself.
        save(id);
        ASSERT_TRUE(hasSave(id));
        // Held as a QPointer so that the later checks can tell a deleted old view from one that is
        // still alive.
        QPointer<QWidget> before = frame->gameView();
        const QString keyBefore = frame->viewKey();
        // The number of views built so far; every action must build exactly one more.
        const qsizetype built = module->views->size();

        c.act(*frame);

        EXPECT_EQ(frame->session()->level(), c.expectedLevel);
        EXPECT_EQ(frame->session()->difficulty(), c.expectedDifficulty);
        EXPECT_EQ(frame->session()->status(), GameSessionStatus::playing);
        EXPECT_EQ(module->views->size(), built + 1);
        EXPECT_NE(frame->gameView(), before.data());
        EXPECT_NE(frame->viewKey(), keyBefore);
        // The stored key must match the one derived from the new session's level, difficulty and
        // restart state.
        EXPECT_EQ(frame->viewKey(), GameScaffold::viewKeyFor(*frame->session()));
        EXPECT_EQ(frame->overlayCard(), nullptr);
        // The old view survives here because the frame removes it with deleteLater, but it must
        // already be hidden.
        EXPECT_FALSE(before.isNull() || before->isVisible()) << "the old view is hidden, not deleted at once";
        flushDeletes();
        EXPECT_TRUE(before.isNull()) << "the old view is deleted";
        // The save is deleted asynchronously, so the check polls storage.
        EXPECT_TRUE(waitUntil([&] { return !hasSave(id); })) << "the saved game is deleted";
    }
}

TEST_F(GameScaffoldTest, TheViewKeyNamesGameLevelRestartDifficultyAndMode) {
    auto frame = open(std::make_shared<FakeGameModule>(QStringLiteral("sudoku")));
    // A new single-player game opens at level 1 with no restarts at normal difficulty, and each
    // part appears in the key after its tag: lv, r, d, m.
    EXPECT_EQ(frame->viewKey(), QStringLiteral("sudoku_lv_1_r_0_d_normal_m_singlePlayer"));
    // The current difficulty keeps the view.
    QPointer<QWidget> view = frame->gameView();
    // Action index 1 is the difficulty already in use, so neither the key nor the view may change.
    frame->topBar()->difficultyButton()->menu()->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->gameView(), view.data());
}

TEST_F(GameScaffoldTest, FinishingShowsTheResultCardAndRecordsTheMatch) {
    auto module = std::make_shared<FakeGameModule>(QStringLiteral("finish_game"));
    auto frame = open(module);
    auto* view = qobject_cast<FakeGameView*>(frame->gameView());
    // Two presses of +10 give 20, and the score pill shows it straight away.
    view->scoreButton->click();
    view->scoreButton->click();
    EXPECT_EQ(frame->scorePill()->value(), QStringLiteral("20"));
    view->winButton->click();

    OverlayCard* card = frame->overlayCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title(), QStringLiteral("You Win!"));
    // A win earns at least one star, and the card must show the same count that the session holds.
    EXPECT_GE(frame->session()->lastEarnedStars(), 1);
    EXPECT_EQ(card->stars(), frame->session()->lastEarnedStars());
    EXPECT_EQ(card->primaryButton()->text(), QStringLiteral("Next Level"));
    EXPECT_EQ(card->secondaryButton()->text(), QStringLiteral("Restart"));
    ASSERT_NE(card->shareButton(), nullptr);
    // The share label carries a fixed emoji and a space ahead of its text.
    EXPECT_TRUE(card->shareButton()->text().startsWith(QStringLiteral("\U0001F4E4 ")));

    // Stats are written after finish() returns, so the test waits for the futures and then polls
    // for one play, one win and a best of 20.
    ASSERT_TRUE(waitUntil([&] { return module->allFinished(); }));
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<GameStat> stats = storage().getStats("finish_game").wait();
        return stats && stats->playCount == 1 && stats->winCount == 1 && stats->bestScore == 20;
    }));
    // The Best part appears only once the stored best has been read back, so the subtitle is
    // polled before its full text is compared.
    ASSERT_TRUE(waitUntil([&] { return frame->overlayCard()->subtitle().endsWith(QStringLiteral("Best: 20")); }));
    EXPECT_EQ(frame->overlayCard()->subtitle(),
              QStringLiteral("Level 1  \u2022  Score: 20  \u2022  Best: 20"));
    // The stars stored for level 1 must equal what the session reports as earned.
    EXPECT_EQ(storage().getLevelStarsMap("finish_game").wait().at(1), frame->session()->lastEarnedStars());
}

TEST_F(GameScaffoldTest, ALostGameOffersRestartAndExitWithoutStars) {
    auto module = std::make_shared<FakeGameModule>(QStringLiteral("lost_game"));
    auto frame = open(module);
    int exits = 0;
    // Counts exitRequested emissions, so that a double emit from one click would fail the test.
    QObject::connect(frame.get(), &GameScaffold::exitRequested, [&] { ++exits; });
    qobject_cast<FakeGameView*>(frame->gameView())->loseButton->click();
    OverlayCard* card = frame->overlayCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title(), QStringLiteral("Game Over"));
    EXPECT_EQ(card->stars(), 0);
    EXPECT_EQ(card->primaryButton()->text(), QStringLiteral("Restart"));
    EXPECT_EQ(card->secondaryButton()->text(), QStringLiteral("Exit"));
    // On a lost card the secondary button is Exit, and one click must emit exitRequested exactly
    // once.
    card->secondaryButton()->click();
    EXPECT_EQ(exits, 1);
    ASSERT_TRUE(waitUntil([&] { return module->allFinished(); }));
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<GameStat> stats = storage().getStats("lost_game").wait();
        // A loss counts as a play but not as a win.
        return stats && stats->playCount == 1 && stats->winCount == 0;
    }));
}

TEST_F(GameScaffoldTest, PauseCardAndRulesDialogHoldTheGame) {
    auto frame = open(std::make_shared<FakeGameModule>(QStringLiteral("pause_game")));
    tap(frame->topBar()->pauseButton());
    // The pause button pauses the session and turns the top bar to its paused look.
    EXPECT_EQ(frame->session()->status(), GameSessionStatus::paused);
    EXPECT_TRUE(frame->topBar()->isPausedShown());
    ASSERT_NE(frame->overlayCard(), nullptr);
    EXPECT_EQ(frame->overlayCard()->stars(), 0);
    // Unlike the result card, the pause card has no subtitle, no stars and no share button.
    EXPECT_TRUE(frame->overlayCard()->subtitle().isEmpty());
    EXPECT_EQ(frame->overlayCard()->shareButton(), nullptr);
    // On the pause card the primary button resumes the game and removes the card.
    frame->overlayCard()->primaryButton()->click();
    EXPECT_EQ(frame->session()->status(), GameSessionStatus::playing);
    EXPECT_EQ(frame->overlayCard(), nullptr);

    // Opening the rules while playing pauses the session.
    tap(frame->topBar()->rulesButton());
    ASSERT_NE(frame->rulesDialog(), nullptr);
    EXPECT_EQ(frame->session()->status(), GameSessionStatus::paused);
    EXPECT_EQ(frame->rulesDialog()->ruleTexts().size(), 3);
    // The dialog shows the translated rule texts, never the raw keys.
    EXPECT_NE(frame->rulesDialog()->ruleTexts().first(), QStringLiteral("gameSudokuRule1"));
    // The pause card that holds the game waits unseen under the rules.
    ASSERT_NE(frame->overlayCard(), nullptr);
    EXPECT_FALSE(frame->overlayCard()->isVisible());
    frame->rulesDialog()->reject();  // dismissed, not the button
    EXPECT_EQ(frame->session()->status(), GameSessionStatus::playing);

    // After the end the rules change nothing; the result card is hidden
    // while they cover it and shows again when they close.
    frame->session()->finish(10, GameSessionStatus::lost);
    QCoreApplication::processEvents();
    ASSERT_NE(frame->overlayCard(), nullptr);
    EXPECT_TRUE(frame->overlayCard()->isVisible());
    tap(frame->topBar()->rulesButton());
    ASSERT_NE(frame->rulesDialog(), nullptr);
    // The session stays lost: opening the rules never pauses or resumes a finished game.
    EXPECT_EQ(frame->session()->status(), GameSessionStatus::lost);
    EXPECT_FALSE(frame->overlayCard()->isVisible());
    // Accepting the dialog brings back the same result card, visible again.
    frame->rulesDialog()->accept();
    EXPECT_EQ(frame->session()->status(), GameSessionStatus::lost);
    ASSERT_NE(frame->overlayCard(), nullptr);
    EXPECT_TRUE(frame->overlayCard()->isVisible());
}

// The rules are a card over the whole frame, inside it at every width, and
// they never make the frame's minimum size grow; a long list scrolls inside
// the card instead of running out of the window.
TEST_F(GameScaffoldTest, TheRulesDialogIsACardInsideTheFrameAtEveryWidth) {
    // One copy of the three rules fits in the card; six copies, eighteen rules, must make the list
    // scroll.
    const QStringList threeRules{QStringLiteral("gameSudokuRule1"), QStringLiteral("gameSudokuRule2"),
                                 QStringLiteral("gameSudokuRule3")};
    for (const int copies : {1, 6}) {
        SCOPED_TRACE(copies);
        QStringList keys;
        for (int i = 0; i < copies; ++i) {
            keys += threeRules;
        }
        auto frame = open(std::make_shared<FakeGameModule>(QStringLiteral("rules_card_game"), keys));
        // Measured before the dialog opens, so any growth caused by the dialog would show below.
        const int minimumWidth = frame->minimumSizeHint().width();
        tap(frame->topBar()->rulesButton());
        RulesDialog* dialog = frame->rulesDialog();
        ASSERT_NE(dialog, nullptr);
        // The dialog is a child widget laid over the frame, not a separate window.
        EXPECT_FALSE(dialog->isWindow());
        EXPECT_EQ(dialog->parentWidget(), frame.get());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->ruleTexts().size(), keys.size());
        // Resizing wide, then narrow, then wide again checks that the card lays itself out again
        // in both directions.
        for (const QSize size : {QSize(1280, 800), QSize(390, 844), QSize(1280, 800)}) {
            SCOPED_TRACE(size.width());
            frame->resize(size);
            QCoreApplication::processEvents();
            EXPECT_EQ(frame->size(), size);
            EXPECT_EQ(frame->minimumSizeHint().width(), minimumWidth);
            // The dialog's scrim fills the whole frame at every size.
            EXPECT_EQ(dialog->geometry(), frame->rect());
            const QRect card = dialog->cardGeometry();
            // The card never grows wider than the dialog's cap, even in the 1280 wide frame.
            EXPECT_LE(card.width(), RulesDialog::kMaxCardWidth);
            // The card and its shadow keep a margin from every edge of the frame.
            EXPECT_TRUE(frame->rect()
                            .adjusted(RulesDialog::kMargin, RulesDialog::kMargin, -RulesDialog::kMargin,
                                      -RulesDialog::kMargin)
                            .contains(card.adjusted(0, 0, 0, 7)))
                << card.x() << "," << card.y() << " " << card.width() << "x" << card.height();
            // The resume button and the rule list must each lie wholly inside the card, compared
            // in dialog coordinates.
            QPushButton* resume = dialog->resumeButton();
            EXPECT_TRUE(card.contains(QRect(resume->mapTo(dialog, QPoint(0, 0)), resume->size())));
            QScrollArea* list = dialog->ruleList();
            EXPECT_TRUE(card.contains(QRect(list->mapTo(dialog, QPoint(0, 0)), list->size())));
            // A scroll bar maximum above zero means that the list's content is taller than its
            // viewport.
            const bool scrolls = list->verticalScrollBar()->maximum() > 0;
            EXPECT_EQ(scrolls, copies > 1) << list->verticalScrollBar()->maximum();
        }
        // After rejecting the dialog and running the deferred delete, the frame reports no dialog.
        dialog->reject();
        flushDeletes();
        EXPECT_EQ(frame->rulesDialog(), nullptr);
    }
}

// However the rules close, the game goes on, the keyboard focus goes back to
// the frame, and the press that closed them does not reach the game.
TEST_F(GameScaffoldTest, TheRulesDialogTakesTheKeyboardAndClosesByButtonKeyOrScrim) {
    struct Case {
        const char* name;
        std::function<void(GameScaffold&, RulesDialog&)> close;
    };
    // Escape and Return are sent with a null widget, so QTest delivers them to the focus widget,
    // which must be the dialog.
    const Case cases[] = {
        {"resume button", [](GameScaffold&, RulesDialog& dialog) { tap(dialog.resumeButton()); }},
        {"escape", [](GameScaffold&, RulesDialog&) { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape); }},
        {"return", [](GameScaffold&, RulesDialog&) { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return); }},
        {"scrim over the game",
         [](GameScaffold& frame, RulesDialog& dialog) {
             // The game's score button lies under the scrim, beside the card.
             QPushButton* score = qobject_cast<FakeGameView*>(frame.gameView())->scoreButton;
             // A point 8 pixels in from the score button's left edge, halfway down, which the
             // assertion below requires to lie outside the card.
             const QPoint at = score->mapTo(&frame, QPoint(8, score->height() / 2));
             ASSERT_FALSE(dialog.cardGeometry().contains(at));
             // At that point the hit test must find the dialog's scrim, not the score button
             // beneath it.
             ASSERT_EQ(frame.childAt(at), &dialog);
             // The click goes through the window handle in window coordinates, so Qt's own hit
             // testing decides which widget receives it.
             QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, frame.mapTo(frame.window(), at));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = open(std::make_shared<FakeGameModule>(QStringLiteral("rules_close_game")));
        // The window must be active, or the focus checks below would not reflect where the
        // keyboard goes.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        tap(frame->topBar()->rulesButton());
        QPointer<RulesDialog> dialog = frame->rulesDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(frame->session()->status(), GameSessionStatus::paused);
        // Opening the rules hands the keyboard focus to the dialog.
        EXPECT_EQ(QApplication::focusWidget(), dialog.data());
        int finished = 0;
        QObject::connect(dialog, &RulesDialog::finished, [&] { ++finished; });

        c.close(*frame, *dialog);
        // finished fires exactly once, whichever way the dialog was closed.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(frame->session()->status(), GameSessionStatus::playing);
        // A score of 0 shows that the press that closed the dialog never reached the game's score
        // button.
        EXPECT_EQ(frame->session()->score(), 0);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == frame.get() || frame->isAncestorOf(focus));
        flushDeletes();
        EXPECT_TRUE(dialog.isNull());
        // Focus stays on the same widget after the dialog is deleted.
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
}

// While the rules are open, Tab goes round the dialog's own widgets and a
// press anywhere on the frame lands on the dialog.
TEST_F(GameScaffoldTest, NothingUnderTheRulesDialogTakesFocusOrPresses) {
    auto frame = open(std::make_shared<FakeGameModule>(QStringLiteral("rules_modal_game")));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->showRulesDialog();
    RulesDialog* dialog = frame->rulesDialog();
    ASSERT_NE(dialog, nullptr);
    // Six Tab presses; after each one the focus must still be the dialog or one of its children.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == dialog || dialog->isAncestorOf(focus)) << i;
    }
    // Points at the centres of the exit button and of the game view must both land on the dialog.
    for (QWidget* under : {static_cast<QWidget*>(frame->topBar()->exitButton()), frame->gameView()}) {
        const QPoint at = under->mapTo(frame.get(), under->rect().center());
        QWidget* hit = frame->childAt(at);
        EXPECT_TRUE(hit == dialog || dialog->isAncestorOf(hit));
    }
    dialog->accept();
}

TEST_F(GameScaffoldTest, TheQuickGuideShowsOncePerGame) {
    auto sudoku = std::make_shared<FakeGameModule>(QStringLiteral("guide_game"));
    {
        auto first = open(sudoku);
        // The guide shows the translated first rule, not its key.
        ASSERT_TRUE(first->isQuickGuideShown());
        EXPECT_FALSE(first->quickGuide()->ruleText().isEmpty());
        EXPECT_NE(first->quickGuide()->ruleText(), QStringLiteral("gameSudokuRule1"));
        // A restart keeps it.
        tap(first->topBar()->restartButton());
        // A restart leaves the guide up; only its own button dismisses it.
        EXPECT_TRUE(first->isQuickGuideShown());
        tap(first->quickGuide()->button());
        EXPECT_FALSE(first->isQuickGuideShown());
    }
    // Dismissing the guide stores guide_seen_ followed by the game id as true in the preferences.
    EXPECT_EQ(services.preferences->getBool(QStringLiteral("guide_seen_guide_game")), std::optional<bool>(true));
    auto second = open(sudoku);
    // A second frame for the same id reads that preference and shows no guide, while a new id
    // shows one.
    EXPECT_FALSE(second->isQuickGuideShown());
    auto other = open(std::make_shared<FakeGameModule>(QStringLiteral("other_game")));
    EXPECT_TRUE(other->isQuickGuideShown());
    // A game with no rule keys shows no guide at all.
    auto withoutRules = open(std::make_shared<FakeGameModule>(QStringLiteral("no_rules"), QStringList{}));
    EXPECT_FALSE(withoutRules->isQuickGuideShown());
}

TEST_F(GameScaffoldTest, ARealTimeGameWaitsForTheQuickGuideOfAFirstVisit) {
    auto module = std::make_shared<FakeGameModule>(QStringLiteral("clock_game"));
    module->realTime = true;
    {
        auto first = open(module);
        ASSERT_TRUE(first->isQuickGuideShown());
        // On a first visit a real-time game starts paused, with a pause card, until the guide is
        // dismissed.
        EXPECT_EQ(first->session()->status(), GameSessionStatus::paused);
        ASSERT_NE(first->overlayCard(), nullptr);
        tap(first->quickGuide()->button());
        EXPECT_FALSE(first->isQuickGuideShown());
        // The guide's button both resumes the session and removes the pause card.
        EXPECT_EQ(first->session()->status(), GameSessionStatus::playing);
        EXPECT_EQ(first->overlayCard(), nullptr);
    }
    // The guide has been read: the next visit plays at once.
    auto second = open(module);
    EXPECT_FALSE(second->isQuickGuideShown());
    EXPECT_EQ(second->session()->status(), GameSessionStatus::playing);

    // The player may go on from the pause card first; the guide's button
    // then changes nothing, and a later pause of the player's own stays.
    auto other = std::make_shared<FakeGameModule>(QStringLiteral("other_clock_game"));
    other->realTime = true;
    auto third = open(other);
    ASSERT_NE(third->overlayCard(), nullptr);
    // The player resumes from the pause card while the guide is still up.
    third->overlayCard()->primaryButton()->click();
    EXPECT_EQ(third->session()->status(), GameSessionStatus::playing);
    tap(third->topBar()->pauseButton());
    // The guide's button must not undo a pause that the player made.
    tap(third->quickGuide()->button());
    EXPECT_EQ(third->session()->status(), GameSessionStatus::paused);

    // A game that waits for the player anyway is not held.
    auto calm = open(std::make_shared<FakeGameModule>(QStringLiteral("calm_game")));
    EXPECT_TRUE(calm->isQuickGuideShown());
    // A game that is not real-time plays at once, even with the guide shown.
    EXPECT_EQ(calm->session()->status(), GameSessionStatus::playing);
}

TEST_F(GameScaffoldTest, RealTimeGamesStandStillUntilStartPlayingOnAFirstVisit) {
    const auto registry = services.container->read(gameRegistryProvider);
    QStringList held;
    for (const GameModulePtr& module : registry->all()) {
        const QString id = module->metadata().id;
        // Not shown and not waiting for the stored scores: the hold comes with the frame.
        GameScaffold frame(module, std::nullopt, std::nullopt, *services.container);
        frame.resize(1280, 800);
        GameSessionController& session = *frame.session();
        // A game that is not real-time must be playing with no hold at all.
        if (!session.isRealTime()) {
            EXPECT_EQ(session.status(), GameSessionStatus::playing) << id.toStdString();
            continue;
        }
        held.append(id);
        EXPECT_TRUE(frame.isQuickGuideShown()) << id.toStdString();
        EXPECT_EQ(session.status(), GameSessionStatus::paused) << id.toStdString();
        // Waiting 200 ms while events run shows that nothing moves on: status, score and elapsed
        // time all stay at their start values.
        QTest::qWait(200);
        EXPECT_EQ(session.status(), GameSessionStatus::paused) << id.toStdString();
        EXPECT_EQ(session.score(), 0) << id.toStdString();
        EXPECT_EQ(session.elapsedSeconds(), 0) << id.toStdString();
    }
    // Each of these ids must be among the held games; others found in the registry may be held
    // too.
    for (const char* id : {"snake", "dino_run", "mini_racing", "platform_jump", "tap_battle", "fruit_slice",
                           "space_shooter", "pong", "brick_breaker", "whack_a_mole", "flying_bird",
                           "falling_blocks", "simon_sequence"}) {
        EXPECT_TRUE(held.contains(QLatin1String(id))) << id;
    }
}

TEST_F(GameScaffoldTest, SnakeAndDinoRunStartOnStartPlayingAndPlayToTheResultCard) {
    const auto registry = services.container->read(gameRegistryProvider);
    for (const QString& id : {QStringLiteral("snake"), QStringLiteral("dino_run")}) {
        auto frame = open(registry->byId(id));
        GameSessionController& session = *frame->session();
        // For 1.5 s, with the guide still up, the game must stay paused and must not record any
        // stats.
        QTest::qWait(1500);
        EXPECT_EQ(session.status(), GameSessionStatus::paused) << id.toStdString();
        EXPECT_FALSE(storage().getStats(id.toStdString()).wait().has_value()) << id.toStdString();
        tap(frame->quickGuide()->button());
        EXPECT_EQ(session.status(), GameSessionStatus::playing) << id.toStdString();
        // Left alone, the snake meets a wall and the runner an obstacle.
        ASSERT_TRUE(waitUntil([&] { return session.status() == GameSessionStatus::lost; },
                              std::chrono::milliseconds(30000)))
            << id.toStdString();
        // A real game that ends reaches a result card with a share button.
        ASSERT_NE(frame->overlayCard(), nullptr);
        EXPECT_NE(frame->overlayCard()->shareButton(), nullptr);
        // The loss is stored as one play and no win.
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<GameStat> stats = storage().getStats(id.toStdString()).wait();
            return stats && stats->playCount == 1 && stats->winCount == 0;
        }));
    }
}

TEST_F(GameScaffoldTest, PressingShareTwiceStartsOneShareWithASafeLinkAndFileName) {
    // The id holds a slash, a dot pair, a space, a non-ASCII letter, a question mark and a hash,
    // to check escaping in both the file name and the link.
    const QString oddId = QStringLiteral("odd/../id ü?#");
    auto frame = open(std::make_shared<FakeGameModule>(oddId));
    auto target = std::make_shared<HoldingShareTarget>();
    frame->setShareTarget(target);

    // Two taps on the top bar's share button must open one sheet, not two stacked ones.
    tap(frame->topBar()->shareButton());
    tap(frame->topBar()->shareButton());
    SharePosterSheet* sheet = frame->shareSheet();
    ASSERT_NE(sheet, nullptr);
    // Counted across the whole window, so a sheet opened outside the frame would show too.
    EXPECT_EQ(frame->window()->findChildren<SharePosterSheet*>().size(), 1);

    // The second click comes while the first share is still held and must not start another
    // request.
    sheet->shareButton()->click();
    sheet->shareButton()->click();
    ASSERT_EQ(target->requests.size(), 1);
    EXPECT_TRUE(sheet->isBusy());
    const ShareRequest& request = target->requests.first();
    ASSERT_TRUE(request.fileBytes.has_value());
    // The file name starts with the fixed prefix and the part of the id before its first slash.
    EXPECT_TRUE(request.fileName.startsWith(QStringLiteral("tolvaren_odd_")));
    // Only letters, digits, underscores, hyphens and dots may remain in the file name.
    for (const QChar c : request.fileName) {
        EXPECT_TRUE(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') << request.fileName.toStdString();
    }
    EXPECT_FALSE(request.fileName.contains(QStringLiteral("..")));
    // In the link the id appears percent-encoded as UTF-8, so the slash, space, accented letter,
    // question mark and hash cannot break the path.
    EXPECT_TRUE(request.text.contains(QStringLiteral("/game/odd%2F..%2Fid%20%C3%BC%3F%23/")))
        << request.text.toStdString();

    // Answering the held callback ends the sheet's busy state.
    target->pending(ShareOutcome::handedOver);
    EXPECT_FALSE(sheet->isBusy());
}

TEST_F(GameScaffoldTest, TheTopBarSharesTheRunningGameAndTheResultCardTheResult) {
    auto module = std::make_shared<FakeGameModule>(QStringLiteral("poster_game"));
    auto frame = open(module);
    frame->setShareTarget(std::make_shared<HoldingShareTarget>());
    auto* view = qobject_cast<FakeGameView*>(frame->gameView());
    // One +10 press and then a win, followed by a wait so that the stored best is written before
    // the posters are built.
    view->scoreButton->click();
    view->winButton->click();
    ASSERT_TRUE(waitUntil([&] { return module->allFinished(); }));

    tap(frame->topBar()->shareButton());
    ASSERT_NE(frame->shareSheet(), nullptr);
    const SharePayload live = frame->shareSheet()->poster()->payload();
    // Shared from the top bar, the poster shows the running game: a live content type, with no
    // stars and no won flag.
    EXPECT_EQ(live.contentType, ShareContentType::liveBattle);
    // The title is the English text for the fixture's title key.
    EXPECT_EQ(live.title, QStringLiteral("Sudoku"));
    EXPECT_EQ(live.gameId, QStringLiteral("poster_game"));
    EXPECT_EQ(live.score, 10);
    EXPECT_EQ(live.level, 1);
    EXPECT_FALSE(live.stars.has_value());
    EXPECT_FALSE(live.won.has_value());
    EXPECT_TRUE(live.newBest);
    EXPECT_TRUE(live.heroImagePng.has_value()) << "the stage is captured";
    // The first sheet is closed and deleted before the result card opens its own.
    frame->shareSheet()->closeSheet();
    flushDeletes();

    ASSERT_NE(frame->overlayCard(), nullptr);
    frame->overlayCard()->shareButton()->click();
    ASSERT_NE(frame->shareSheet(), nullptr);
    const SharePayload result = frame->shareSheet()->poster()->payload();
    // Shared from the result card, the poster carries the result type, the earned stars and won
    // set to true.
    EXPECT_EQ(result.contentType, ShareContentType::result);
    EXPECT_EQ(result.stars, frame->session()->lastEarnedStars());
    EXPECT_EQ(result.won, std::optional<bool>(true));
    frame->shareSheet()->closeSheet();
}

TEST_F(GameScaffoldTest, TopBarFollowsWidthDailySessionsAndTheSpeaker) {
    // At 559 wide the bar is narrow and at 560 it is wide, so the switch lies between those two
    // widths.
    auto frame = open(std::make_shared<FakeGameModule>(QStringLiteral("bar_game")), QSize(559, 800));
    EXPECT_TRUE(frame->topBar()->isNarrow());
    EXPECT_EQ(frame->topBar()->height(), GameTopBar::kNarrowHeight);
    frame->resize(560, 800);
    EXPECT_FALSE(frame->topBar()->isNarrow());
    EXPECT_EQ(frame->topBar()->height(), GameTopBar::kWideHeight);
    EXPECT_FALSE(frame->topBar()->levelChip()->isHidden());
    EXPECT_FALSE(frame->topBar()->difficultyButton()->isHidden());
    EXPECT_EQ(frame->topBar()->titleText(), QStringLiteral("Sudoku"));

    std::shared_ptr<GameAudio> audio = services.container->read(gameAudioProvider);
    // An open frame puts the audio into game mode.
    EXPECT_TRUE(audio->inGame());
    // The speaker button toggles the session mute, and the bar's icon follows it.
    tap(frame->topBar()->soundButton());
    EXPECT_TRUE(audio->sessionMuted());
    EXPECT_TRUE(frame->topBar()->isMutedShown());
    tap(frame->topBar()->soundButton());
    EXPECT_FALSE(frame->topBar()->isMutedShown());

    // The application going inactive stops the music only; the game goes on.
    QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged", Qt::DirectConnection,
                              Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    // The state signal above is emitted directly on the application; the audio marks itself
    // inactive while the session keeps playing.
    EXPECT_FALSE(audio->appActive());
    EXPECT_EQ(frame->session()->status(), GameSessionStatus::playing);
    QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged", Qt::DirectConnection,
                              Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    EXPECT_TRUE(audio->appActive());

    // One module for both daily frames, so its closedCount counts how many of them closed.
    auto module = std::make_shared<FakeGameModule>(QStringLiteral("daily_game"));
    for (const int width : {390, 1280}) {
        // A date and a seed make the session daily. Daily sessions hide the level chip and the
        // difficulty button but keep exit and share.
        auto daily = open(module, QSize(width, 800), QStringLiteral("2026-12-16"), 12345);
        EXPECT_TRUE(daily->session()->isDaily());
        EXPECT_TRUE(daily->topBar()->levelChip()->isHidden());
        EXPECT_TRUE(daily->topBar()->difficultyButton()->isHidden());
        EXPECT_FALSE(daily->topBar()->exitButton()->isHidden());
        EXPECT_FALSE(daily->topBar()->shareButton()->isHidden());
    }
    // The daily frames closed at the end of each loop pass, which gives 2. Resetting the first
    // frame ends game mode for the audio.
    frame.reset();
    EXPECT_FALSE(audio->inGame()) << "closing the frame leaves the game";
    EXPECT_EQ(*module->closedCount, 2);
}

TEST_F(GameScaffoldTest, LatinTitleAndQuickGuideStandAtTheStartInEitherDirection) {
    struct Case {
        const char* language;
        Qt::LayoutDirection direction;
        int width;
    };
    const Case cases[] = {
        {"ar", Qt::RightToLeft, 390}, {"ar", Qt::RightToLeft, 1280}, {"he", Qt::RightToLeft, 1280},
        {"en", Qt::LeftToRight, 390}, {"en", Qt::LeftToRight, 1280},
    };
    // Restores English and left to right when the test ends, even after a failed assertion.
    LanguageAfterwards restore;
    int visit = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.width));
        CurrentLocalizations::instance().setLocale(AppLocale{QString::fromLatin1(c.language), QString()});
        QApplication::setLayoutDirection(c.direction);
        // A first visit each time, so that the quick guide shows.
        auto frame = open(std::make_shared<LatinTitledModule>(QStringLiteral("latin_game_%1").arg(++visit)),
                          QSize(c.width, 800));
        // Each case uses a new id, so the guide shows and its line can be measured.
        ASSERT_TRUE(frame->isQuickGuideShown());
        QCoreApplication::processEvents();
        struct Placement {
            const char* name;
            QLabel* text;
            QWidget* anchor;
        };
        // The title beside the back button; the guide's line beside its bulb.
        const Placement placements[] = {
            {"title", frame->topBar()->titleLabel(), frame->topBar()->exitButton()},
            {"quick guide", frame->quickGuide()->ruleLabel(), frame->quickGuide()->bulb()},
        };
        for (const Placement& p : placements) {
            SCOPED_TRACE(p.name);
            ASSERT_FALSE(p.text->text().isEmpty());
            // The label's text must read left to right even in Arabic or Hebrew.
            ASSERT_FALSE(p.text->text().isRightToLeft());
            const testing::InkSpan ink = testing::inkSpan(*p.text, *frame);
            ASSERT_FALSE(ink.isEmpty());
            // The gap between the anchor's rectangle and the text's ink is measured for the case's
            // layout direction.
            const int gap = testing::gapAfter(testing::rectIn(*p.anchor, *frame), ink,
                                              c.direction == Qt::RightToLeft);
            // The text must sit within 0 to 18 pixels of its anchor.
            EXPECT_GE(gap, 0);
            EXPECT_LE(gap, 18);
        }
    }
}

TEST_F(GameScaffoldTest, TopBarIconButtonsShowTheirTooltipsAfter350Ms) {
    AppTheme::light().applyTo(*qApp);
    auto frame = open(std::make_shared<FakeGameModule>(QStringLiteral("tip_game")));
    GameTopBar* bar = frame->topBar();
    for (QWidget* button : {static_cast<QWidget*>(bar->exitButton()), static_cast<QWidget*>(bar->shareButton()),
                            static_cast<QWidget*>(bar->rulesButton()), static_cast<QWidget*>(bar->restartButton()),
                            static_cast<QWidget*>(bar->soundButton()), static_cast<QWidget*>(bar->pauseButton())}) {
        // The style reports 350 as the tooltip wake-up delay for each of the top bar's icon
        // buttons.
        EXPECT_EQ(button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button), 350)
            << button->toolTip().toStdString();
    }
    // Other widgets keep the platform's delay.
    EXPECT_NE(frame->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, frame.get()), 350);

    // Hovering the rules button shows its text once the delay has passed.
    QToolTip::hideText();
    QWidget* rules = bar->rulesButton();
    QElapsedTimer hovered;
    hovered.start();
    QTest::mouseMove(rules, rules->rect().center());
    // The timer starts before the mouse moves, so the elapsed time covers the whole wait for the
    // tip.
    ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
    // The tip's wake-up timer is a coarse one, which may fire up to 5 % of
    // its interval early (332 ms); a delay left at the platform's would show
    // it far sooner.
    EXPECT_GE(hovered.elapsed(), 332);
    // The tip shows the localized rules text.
    EXPECT_EQ(QToolTip::text(), currentTexts().gameRules());
    QToolTip::hideText();
}

TEST_F(GameScaffoldTest, LevelSelectorShowsTheUnlockedPath) {
    auto module = std::make_shared<FakeGameModule>(QStringLiteral("levels_game"));
    for (int level = 1; level <= 4; ++level) {
        // Levels 1 to 4 are stored with 3, 2, 3 and 3 stars, 11 in all.
        storage().recordLevelCompletion({"levels_game", level, level == 2 ? 2 : 3, 10}).wait();
    }
    auto frame = open(module);
    // The session opens on the first level not yet finished, 5.
    ASSERT_TRUE(waitUntil([&] { return frame->session()->level() == 5; }));
    EXPECT_EQ(frame->viewKey(), QStringLiteral("levels_game_lv_5_r_0_d_normal_m_singlePlayer"));
    frame->showLevelSelector();
    LevelSelectorSheet* sheet = frame->levelSelector();
    ASSERT_NE(sheet, nullptr);
    // The total is 11 earned out of 30 levels at three stars each, 90.
    EXPECT_EQ(sheet->totalText(), QStringLiteral("\u2B50 11 / 90"));
    const QList<LevelNode*> nodes = sheet->nodes();
    ASSERT_EQ(nodes.size(), 30);
    for (LevelNode* node : nodes) {
        // Levels 1 to 5 are unlocked and levels 6 to 30 locked.
        EXPECT_EQ(node->isUnlocked(), node->level() <= 5) << node->level();
    }
    LevelNode* five = nodes.at(4);
    // Level 5 is the current level and has its own fill, border and badge; level 30 has a
    // different badge, the same border width and another fill.
    EXPECT_TRUE(five->isCurrent());
    EXPECT_EQ(five->fillColor(), QColor::fromRgba(0xFFFACC15));
    EXPECT_EQ(five->borderColor(), QColor::fromRgba(0xFF7C3AED));
    EXPECT_EQ(five->borderWidth(), 2.8);
    EXPECT_EQ(five->badge(), QStringLiteral("\U0001F451"));
    EXPECT_EQ(nodes.at(29)->badge(), QStringLiteral("\U0001F3C6"));
    EXPECT_EQ(nodes.at(29)->borderWidth(), 2.8);
    EXPECT_EQ(nodes.at(29)->fillColor(), QColor::fromRgba(0xFFE2E8F0));
    // First row: four green connectors; the bar below it stays grey until level 6 opens.
    const QList<QWidget*> connectors = sheet->connectors();
    // Connectors 0 to 3 join levels 1 to 5 of the first row, and connector 4 leads on to level 6.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(connectors.at(i)->property("green").toBool()) << i;
    }
    EXPECT_FALSE(connectors.at(4)->property("green").toBool());
    // A locked level ignores the tap.
    tap(nodes.at(6));
    // Node index 6 is level 7, which is locked, so the tap leaves the sheet open.
    EXPECT_NE(frame->levelSelector(), nullptr);
    // The current level of a running game only closes the sheet.
    QPointer<QWidget> view = frame->gameView();
    // Tapping level 5, the level in play, closes the sheet and keeps the same view, so no new game
    // starts.
    tap(five);
    flushDeletes();
    EXPECT_EQ(frame->levelSelector(), nullptr);
    EXPECT_EQ(frame->gameView(), view.data());
}

TEST(GameScaffoldFormatTest, DurationsShowMinutesAndSeconds) {
    // Minutes and seconds are padded to two digits, and minutes are not capped at 59: 6000 seconds
    // show as 100:00.
    const std::vector<std::pair<int, QString>> cases = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {3599, "59:59"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(GameScaffold::formatDuration(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace tolvaren
