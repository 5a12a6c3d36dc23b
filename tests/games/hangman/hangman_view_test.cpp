/*
 * Drives the hangman view inside a game session by sending a mouse press and release at the
 * on-screen key for each letter. It then checks the session status and score, the lives chip, the
 * gallows, the recorded match and restart behaviour. Each session comes from
 * PuzzleSessionFixture::startSession under the hangman_classic id. That id also looks the match up
 * in the history.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/hangman/hangman_module.h"
#include "games/hangman/ui/hangman_view.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

const std::string kGameId = "hangman_classic";

class HangmanViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start() { return startSession(QString::fromStdString(kGameId)); }

    // The view has no parent and belongs to the returned pointer; without a size argument it is
    // laid out at desktop size.
    static std::unique_ptr<HangmanView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<HangmanView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    static void key(HangmanView& view, QChar letter) {
        const QPointF point = view.keyRect(letter.unicode() - u'A').center();
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }
};

TEST_F(HangmanViewTest, GuessingTheWordsLettersWins) {
    auto session = start();
    auto view = show(*session, QSize(390, 844));
    EXPECT_EQ(view->livesChip()->text(), QStringLiteral("Lives: 6/6"));
    const QString secret = view->engine().secret();
    // Repeated letters in the secret are pressed again and refused without effect.
    for (const QChar letter : secret) {
        key(*view, letter);
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    // A QSet counts each letter once, because repeats score nothing.
    const std::int64_t letters = QSet<QChar>(secret.begin(), secret.end()).size();
    // 60 per distinct letter, 200 for the win and 6 × 80 for the untouched lives; for PLANET this
    // gives 1040.
    EXPECT_EQ(session->score(), 60 * letters + 200 + 480);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    ASSERT_EQ(matches(kGameId).size(), 1u);
    EXPECT_EQ(matches(kGameId)[0].result, "won");
    EXPECT_EQ(matches(kGameId)[0].score, session->score());
    // Letter keys must never play the "tap" effect.
    for (const std::string& effect : sounds->effects) {
        EXPECT_NE(effect, "tap");
    }
}

TEST_F(HangmanViewTest, SixMissesLose) {
    auto session = start();
    auto view = show(*session);
    const QString secret = view->engine().secret();
    int misses = 0;
    // Each missing letter is pressed twice; the second press is refused, so misses rise by one per
    // letter.
    for (char c = 'A'; c <= 'Z' && misses < 6; ++c) {
        if (!secret.contains(QLatin1Char(c))) {
            key(*view, QLatin1Char(c));
            key(*view, QLatin1Char(c));  // a guessed key takes no taps
            ++misses;
            EXPECT_EQ(view->engine().misses(), misses);
        }
    }
    EXPECT_EQ(view->livesChip()->text(), QStringLiteral("Lives: 0/6"));
    EXPECT_EQ(view->gallows()->misses(), 6);
    EXPECT_EQ(session->status(), GameSessionStatus::lost);
    // After the loss the word's first letter is not recorded, so the guesses stay at six.
    key(*view, secret.at(0));  // nothing after the end
    EXPECT_TRUE(view->engine().guessed().size() == 6);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    EXPECT_EQ(matches(kGameId)[0].result, "lost");
    EXPECT_EQ(matches(kGameId)[0].score, 0);
}

TEST_F(HangmanViewTest, ARestartAfterAGuessTakesTheNextWordInPlace) {
    auto session = start();
    auto view = show(*session);
    const QString first = view->engine().secret();
    // A restart before any guess leaves no guesses behind.
    session->restart();
    EXPECT_TRUE(view->engine().guessed().isEmpty());
    QChar miss = u'A';
    // Finds the first letter from A upward that is not in the first word, so this key is a miss.
    while (first.contains(miss)) {
        miss = QChar(miss.unicode() + 1);
    }
    key(*view, miss);
    // A miss scores nothing.
    ASSERT_EQ(session->score(), 0);
    session->restart();
    EXPECT_TRUE(view->engine().guessed().isEmpty());
    EXPECT_EQ(view->engine().misses(), 0);
    // The expected word is the second draw from the session's effective seed, one draw past the
    // initial word, even though restart was called twice.
    SeededRandom random(static_cast<std::uint64_t>(session->effectiveSeed()));
    random.nextInt(24);
    EXPECT_EQ(view->engine().secret(), HangmanEngine::words().at(random.nextInt(24)));
    // A fresh view on the same session deals the first draw again.
    EXPECT_EQ(show(*session)->engine().secret(), first);
}

TEST_F(HangmanViewTest, TheModuleDescribesTheGame) {
    const HangmanModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "hangman_classic");
    EXPECT_EQ(metadata.titleKey, "gameHangmanTitle");
    EXPECT_EQ(metadata.category, GameCategory::word);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"hangman", "word", "spelling", QStringLiteral("猜词")}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameHangmanRule1", "gameHangmanRule2", "gameHangmanRule3"}));
    auto session = start();
    QWidget parent;
    // buildGame must return a HangmanView; the parent widget owns it and the icon.
    EXPECT_NE(qobject_cast<HangmanView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
