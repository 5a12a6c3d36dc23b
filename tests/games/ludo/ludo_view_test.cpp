// The ludo view in a session: rolls and token taps played to the recorded
// end, the rows and the die, the computer's long runs of 6s, refused input
// and pictures.
#include "core/random/seeded_random.h"
#include "features/game/game_scaffold.h"
#include "games/common/game_view_harness.h"
#include "games/ludo/ludo_module.h"
#include "games/ludo/ui/ludo_icon.h"
#include "games/ludo/ui/ludo_view.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/frame_services.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

class LudoViewTest : public testing::GameViewHarness {
protected:
    LudoView& openLudo(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("ludo"), daily);
        return *show(new LudoView(session.get(), nullptr, &ticker), size);
    }
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QPointF(widget->rect().center())); }
    void tapRoll(LudoView& v) {
        tap(centreOf(v.rollButton()));
        laterForSounds();
    }
    void tapRow(LudoView& v, int token) {
        tap(centreOf(v.tokenRow(0, token)));
        laterForSounds();
    }
    int count(const char* effect) const {
        return static_cast<int>(std::count(effects().begin(), effects().end(), effect));
    }
};

TEST_F(LudoViewTest, AGameIsPlayedWithTapsToItsRecordedEnd) {
    LudoView& view = openLudo(kDesktop, Daily{QStringLiteral("2026-12-16"), 20261216});
    EXPECT_EQ(view.dieText(), QStringLiteral("🎲 1"));
    EXPECT_EQ(view.rowText(0, 0), QStringLiteral("Yard"));
    int rolls = 0;
    int moves = 0;
    while (result() == GameSessionStatus::playing && rolls < 3000) {
        const LudoEngine& engine = view.engine();
        ASSERT_EQ(engine.currentPlayer(), LudoEngine::kHuman);  // the computer has played
        ASSERT_FALSE(engine.dice());
        ASSERT_TRUE(view.rollButton()->isEnabled());
        tapRoll(view);
        ++rolls;
        EXPECT_EQ(view.dieText(), QStringLiteral("🎲 %1").arg(view.lastRoll()));
        if (!engine.dice()) {
            continue;  // forfeited: the computer played at once
        }
        EXPECT_FALSE(view.rollButton()->isEnabled());
        const auto movable = engine.movableTokens(0, *engine.dice());
        for (int token = 0; token < LudoEngine::kTokens; ++token) {
            EXPECT_EQ(view.rowMovable(0, token), std::count(movable.begin(), movable.end(), token) == 1);
            EXPECT_FALSE(view.rowMovable(1, token));
        }
        tapRow(view, movable.back());
        ++moves;
    }
    ASSERT_NE(result(), GameSessionStatus::playing);
    EXPECT_EQ(count("tap"), rolls);
    EXPECT_GE(count("merge"), moves);
    const auto winner = view.engine().winner();
    ASSERT_TRUE(winner);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("ludo").size() == 1; }));
    const auto row = matches("ludo")[0];
    EXPECT_EQ(row.result, *winner == 0 ? "won" : "lost");
    EXPECT_EQ(row.score, *winner == 0 ? 1000 : 100);
    // During play the score was 250 per token home; the end reports its own.
    for (const qint64 score : scores) {
        EXPECT_TRUE(score % 250 == 0 || score == row.score) << score;
    }
    for (int token = 0; token < LudoEngine::kTokens; ++token) {
        const int at = view.engine().position(*winner, token);
        EXPECT_EQ(at, LudoEngine::kHome);
        EXPECT_EQ(view.rowText(*winner, token), QStringLiteral("Home"));
    }
    // After the end nothing acts.
    const auto positions = view.engine().positions();
    tapRoll(view);
    tapRow(view, 0);
    EXPECT_EQ(view.engine().positions(), positions);
    EXPECT_EQ(count("tap"), rolls);
}

TEST_F(LudoViewTest, ASixBringsATokenOutAndRollsAgainWhileRefusedTapsAreSilent) {
    // A daily seed whose first roll is a 6 and the second not.
    std::int64_t seed = 0;
    for (;; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        if (random.nextInt(6) == 5 && random.nextInt(6) != 5) {
            break;
        }
    }
    LudoView& view = openLudo(kPhone, Daily{QStringLiteral("2026-12-16"), seed});
    tapRow(view, 0);  // no roll pending
    EXPECT_EQ(count("tap") + count("merge"), 0);
    tapRoll(view);
    EXPECT_EQ(view.dieText(), QStringLiteral("🎲 6"));
    for (int token = 0; token < 4; ++token) {
        EXPECT_TRUE(view.rowMovable(0, token));
    }
    tapRoll(view);  // a roll is pending: the button is disabled
    EXPECT_EQ(count("tap"), 1);
    tapRow(view, 2);
    EXPECT_EQ(view.rowText(0, 2), QStringLiteral("0/44"));
    EXPECT_EQ(count("merge"), 1);
    EXPECT_EQ(view.engine().currentPlayer(), 0);  // rolls again
    EXPECT_TRUE(view.rollButton()->isEnabled());
    tapRow(view, 2);  // nothing pending
    EXPECT_EQ(view.engine().position(0, 2), 0);
    session->pause();
    tapRoll(view);
    EXPECT_EQ(count("tap"), 1);
    session->resume();
    tapRoll(view);
    EXPECT_EQ(count("tap"), 2);
    EXPECT_NE(view.lastRoll(), 6);
}

TEST_F(LudoViewTest, AComputerRunOfSixesHandsTheTurnBackAfterOneRoll) {
    // The player's first roll is forfeited, then the computer rolls seven 6s.
    std::int64_t seed = 0;
    for (;; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        if (random.nextInt(6) == 5) {
            continue;
        }
        int sixes = 0;
        while (sixes < 7 && random.nextInt(6) == 5) {
            ++sixes;
        }
        if (sixes == 7) {
            break;
        }
    }
    LudoView& view = openLudo(kDesktop, Daily{QStringLiteral("2026-12-16"), seed});
    tapRoll(view);
    EXPECT_NE(view.lastRoll(), 6);
    EXPECT_EQ(view.engine().currentPlayer(), LudoEngine::kHuman);
    EXPECT_FALSE(view.engine().dice());
    EXPECT_TRUE(view.rollButton()->isEnabled());
    EXPECT_EQ(result(), GameSessionStatus::playing);
    // Seven 6s moved tokens: the computer's tokens went well beyond one step.
    int travelled = 0;
    for (int token = 0; token < 4; ++token) {
        travelled += std::max(0, view.engine().position(1, token) + 1);
    }
    EXPECT_GE(travelled, 7);
}

TEST_F(LudoViewTest, ARestartStartsAFreshGame) {
    LudoView& view = openLudo();
    for (int i = 0; i < 40 && view.engine().positions()[0] == LudoEngine::Positions{}[0]; ++i) {
        tapRoll(view);
        if (view.engine().dice()) {
            tapRow(view, view.engine().movableTokens(0, *view.engine().dice()).front());
        }
    }
    session->restart();
    QApplication::processEvents();
    EXPECT_EQ(view.dieText(), QStringLiteral("🎲 1"));
    for (int token = 0; token < 4; ++token) {
        EXPECT_EQ(view.engine().position(0, token), LudoEngine::kYard);
        EXPECT_EQ(view.engine().position(1, token), LudoEngine::kYard);
    }
    EXPECT_TRUE(view.rollButton()->isEnabled());
}

TEST_F(LudoViewTest, TheLanesScrollWhenTheyDoNotFit) {
    LudoView& view = openLudo(QSize(390, 420));
    QWidget* last = view.tokenRow(1, 3);
    const double before = last->mapTo(&view, QPointF(0, 0)).y();
    EXPECT_GT(before + last->height(), 420);  // below the bottom
    // The lane, the column of both lanes, the scrolling strip.
    QWidget* strip = view.tokenRow(0, 0)->parentWidget()->parentWidget()->parentWidget();
    const QPointF at(strip->width() / 2.0, strip->height() / 2.0);
    QWheelEvent down(at, strip->mapToGlobal(at), QPoint(), QPoint(0, -480), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip, &down);
    const double after = last->mapTo(&view, QPointF(0, 0)).y();
    EXPECT_LT(after, before);
    EXPECT_LE(after + last->height(), 420);  // scrolled no further than the end
    tapRow(view, 3);  // still a plain row: not movable, nothing happens
    EXPECT_EQ(view.engine().position(0, 3), LudoEngine::kYard);
}

TEST(LudoInTheFrame, TheDieAndBothLanesFitTheWindowWithoutScrolling) {
    for (const QSize window : {QSize(1280, 800), QSize(390, 844)}) {
        SCOPED_TRACE(::testing::Message() << window.width() << "x" << window.height());
        FrameServices services;
        GameScaffold frame(std::make_shared<LudoModule>(), std::nullopt, std::nullopt, *services.container);
        frame.resize(window);
        frame.show();
        frame.dismissQuickGuide();
        ASSERT_TRUE(testing::waitUntil([&] { return qobject_cast<LudoView*>(frame.gameView()) != nullptr; }));
        QApplication::processEvents();
        auto* view = qobject_cast<LudoView*>(frame.gameView());
        // The roll button and both lanes, frames and shadows included; the
        // lanes settle on their arrangement on a later turn of the event loop.
        const QWidget* parts[] = {view->rollButton(), view->tokenRow(0, 0)->parentWidget(),
                                  view->tokenRow(1, 3)->parentWidget()};
        const auto outside = [&] {
            const QRect shown = QRect(view->mapTo(&frame, QPoint(0, 0)), view->size()).intersected(frame.rect());
            QStringList boxes;
            for (const QWidget* part : parts) {
                const QRect box(part->mapTo(&frame, QPoint(0, 0)), part->size());
                if (!shown.contains(box)) {
                    boxes << QStringLiteral("%1..%2 of %3..%4").arg(box.top()).arg(box.bottom()).arg(shown.top()).arg(
                                 shown.bottom());
                }
            }
            return boxes.join(QStringLiteral(", "));
        };
        testing::waitUntil([&] { return outside().isEmpty(); });
        EXPECT_EQ(outside(), QString());
    }
}

TEST_F(LudoViewTest, Pictures) {
    LudoView& view = openLudo(kDesktop, Daily{QStringLiteral("2026-12-16"), 7});
    for (int i = 0; i < 30; ++i) {
        tapRoll(view);
        if (view.engine().dice() && i < 29) {
            tapRow(view, view.engine().movableTokens(0, *view.engine().dice()).back());
        }
        if (result() != GameSessionStatus::playing) {
            break;
        }
    }
    frames(15);
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("ludo_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("ludo"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("ludo"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    LudoIcon icon;
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("ludo"))).filePath("ludo_icon.png")));
}

TEST(LudoModuleTest, CatalogDataRulesAndIcon) {
    const LudoModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("ludo"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameLudoTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameLudoDesc"));
    EXPECT_EQ(m.category, GameCategory::board);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::vsAi}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_FALSE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_FALSE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"ludo", "dice", "race", "board", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameLudoRule1", "gameLudoRule2", "gameLudoRule3"}));
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
