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

#include <QLabel>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>

namespace tolvaren {
namespace {

// Fixture for one LudoView in a ludo session. Its helpers tap the roll button or a row of player 0
// through the view's own coordinates, and count recorded sound effects by name.
class LudoViewTest : public testing::GameViewHarness {
protected:
    // Starts the "ludo" session, optionally with a daily seed, then shows a new view of the given
    // size over that session.
    LudoView& openLudo(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("ludo"), daily);
        return *show(new LudoView(session.get(), nullptr, &ticker), size);
    }
    // Taps are given in view() coordinates here, so the widget's centre is mapped into them.
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QPointF(widget->rect().center())); }
    void tapRoll(LudoView& v) {
        tap(centreOf(v.rollButton()));
        laterForSounds();
    }
    // Only player 0's rows are tapped, since they are the only rows a tap can move.
    void tapRow(LudoView& v, int token) {
        tap(centreOf(v.tokenRow(0, token)));
        laterForSounds();
    }
    // The tests count "tap" once per accepted roll and "merge" for moves.
    int count(const char* effect) const {
        return static_cast<int>(std::count(effects().begin(), effects().end(), effect));
    }
};

// Always moves the last movable token. The loop relies on a roll tap playing out any computer
// turns, so every pass starts on the human's turn with nothing pending.
TEST_F(LudoViewTest, AGameIsPlayedWithTapsToItsRecordedEnd) {
    LudoView& view = openLudo(kDesktop, Daily{QStringLiteral("2026-12-16"), 20261216});
    EXPECT_EQ(view.dieText(), QStringLiteral("🎲 1"));
    EXPECT_EQ(view.rowText(0, 0), QStringLiteral("Yard"));
    int rolls = 0;
    int moves = 0;
    // The cap of 3000 rolls bounds the loop should the game never end.
    while (result() == GameSessionStatus::playing && rolls < 3000) {
        const LudoEngine& engine = view.engine();
        ASSERT_EQ(engine.currentPlayer(), LudoEngine::kHuman);  // the computer has played
        ASSERT_FALSE(engine.dice());
        ASSERT_TRUE(view.rollButton()->isEnabled());
        tapRoll(view);
        ++rolls;
        EXPECT_EQ(view.dieText(), QStringLiteral("🎲 %1").arg(view.lastRoll()));
        // An empty dice() after a roll means the roll was forfeited and the computer has already
        // had its turn.
        if (!engine.dice()) {
            continue;  // forfeited: the computer played at once
        }
        EXPECT_FALSE(view.rollButton()->isEnabled());
        const auto movable = engine.movableTokens(0, *engine.dice());
        for (int token = 0; token < LudoEngine::kTokens; ++token) {
            // The highlighted rows must match the engine's movable list exactly, and the
            // computer's rows must never be highlighted.
            EXPECT_EQ(view.rowMovable(0, token), std::count(movable.begin(), movable.end(), token) == 1);
            EXPECT_FALSE(view.rowMovable(1, token));
        }
        tapRow(view, movable.back());
        ++moves;
    }
    ASSERT_NE(result(), GameSessionStatus::playing);
    EXPECT_EQ(count("tap"), rolls);
    // At least one merge per player move; "at least" leaves room for merges from other moves.
    EXPECT_GE(count("merge"), moves);
    const auto winner = view.engine().winner();
    ASSERT_TRUE(winner);
    // The recorded match is waited for rather than read at once.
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
    // Positions and the tap count are snapshotted first, so any roll or move after the end would
    // show up in one or the other.
    tapRoll(view);
    tapRow(view, 0);
    EXPECT_EQ(view.engine().positions(), positions);
    EXPECT_EQ(count("tap"), rolls);
}

TEST_F(LudoViewTest, ASixBringsATokenOutAndRollsAgainWhileRefusedTapsAreSilent) {
    // A daily seed whose first roll is a 6 and the second not.
    std::int64_t seed = 0;
    // The first seed from 0 whose die opens with a 6 (nextInt gives 5) and whose second roll is
    // not a 6.
    for (;; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        if (random.nextInt(6) == 5 && random.nextInt(6) != 5) {
            break;
        }
    }
    LudoView& view = openLudo(kPhone, Daily{QStringLiteral("2026-12-16"), seed});
    // Before any roll a row tap must do nothing and play no sound.
    tapRow(view, 0);  // no roll pending
    EXPECT_EQ(count("tap") + count("merge"), 0);
    // Each row's position and size in view coordinates for both players, joined into one string so
    // a layout shift shows as a string difference.
    const auto rowBoxes = [&] {
        QStringList boxes;
        for (int player = 0; player < 2; ++player) {
            for (int token = 0; token < 4; ++token) {
                QWidget* row = view.tokenRow(player, token);
                const QPoint at = row->mapTo(&view, QPoint(0, 0));
                boxes << QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(row->width()).arg(row->height());
            }
        }
        return boxes.join(QStringLiteral(" | ")).toStdString();
    };
    const std::string resting = rowBoxes();
    tapRoll(view);
    EXPECT_EQ(view.dieText(), QStringLiteral("🎲 6"));
    for (int token = 0; token < 4; ++token) {
        // With a 6 and every token in the yard, all four rows are movable.
        EXPECT_TRUE(view.rowMovable(0, token));
    }
    frames(15);  // the rows rise; the lanes settle over a few turns of the event loop
    for (int turn = 0; turn < 5; ++turn) {
        QApplication::processEvents();
    }
    EXPECT_EQ(rowBoxes(), resting);  // the raised rows move no row
    // A second roll tap while one is pending must not count a new "tap".
    tapRoll(view);  // a roll is pending: the button is disabled
    EXPECT_EQ(count("tap"), 1);
    tapRow(view, 2);
    // Token 2 comes out at position 0, shown out of 44.
    EXPECT_EQ(view.rowText(0, 2), QStringLiteral("0/44"));
    EXPECT_EQ(count("merge"), 1);
    // The 6 moved a token, so the player keeps the turn and the roll button is enabled again.
    EXPECT_EQ(view.engine().currentPlayer(), 0);  // rolls again
    EXPECT_TRUE(view.rollButton()->isEnabled());
    tapRow(view, 2);  // nothing pending
    EXPECT_EQ(view.engine().position(0, 2), 0);
    // While paused, a roll tap does nothing; after resume it rolls the seed's second value, which
    // was chosen not to be a 6.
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
    // Seeds are searched for a first roll that is not a 6, so the player's opening roll is
    // forfeited with every token in the yard, followed by seven 6s for the computer.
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
    // This single tap forfeits the player's roll, and the computer's whole run plays out before
    // control returns.
    tapRoll(view);
    EXPECT_NE(view.lastRoll(), 6);
    EXPECT_EQ(view.engine().currentPlayer(), LudoEngine::kHuman);
    EXPECT_FALSE(view.engine().dice());
    EXPECT_TRUE(view.rollButton()->isEnabled());
    EXPECT_EQ(result(), GameSessionStatus::playing);
    // Seven 6s moved tokens: the computer's tokens went well beyond one step.
    int travelled = 0;
    for (int token = 0; token < 4; ++token) {
        // Each token adds its position plus one, clamped at zero, so a token just out at 0 still
        // counts one step; a total of at least 7 shows the sixes moved tokens.
        travelled += std::max(0, view.engine().position(1, token) + 1);
    }
    EXPECT_GE(travelled, 7);
}

TEST_F(LudoViewTest, ARestartStartsAFreshGame) {
    LudoView& view = openLudo();
    // Up to 40 rolls, stopping once player 0's tokens differ from those of a value-initialised
    // Positions.
    for (int i = 0; i < 40 && view.engine().positions()[0] == LudoEngine::Positions{}[0]; ++i) {
        tapRoll(view);
        if (view.engine().dice()) {
            tapRow(view, view.engine().movableTokens(0, *view.engine().dice()).front());
        }
    }
    // Events are processed after the restart so the view picks up the fresh game before it is
    // read.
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
    // At 390 by 420 the view is too short for both lanes, so the computer's last row reaches below
    // the bottom edge.
    LudoView& view = openLudo(QSize(390, 420));
    QWidget* last = view.tokenRow(1, 3);
    const double before = last->mapTo(&view, QPointF(0, 0)).y();
    EXPECT_GT(before + last->height(), 420);  // below the bottom
    // The lane, the column of both lanes, the scrolling strip.
    QWidget* strip = view.tokenRow(0, 0)->parentWidget()->parentWidget()->parentWidget();
    const QPointF at(strip->width() / 2.0, strip->height() / 2.0);
    // A vertical delta of -480 is four standard wheel steps of 120, scrolling down.
    QWheelEvent down(at, strip->mapToGlobal(at), QPoint(), QPoint(0, -480), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip, &down);
    const double after = last->mapTo(&view, QPointF(0, 0)).y();
    EXPECT_LT(after, before);
    // Scrolling stops at the end, so the last row ends at or above the bottom edge and not beyond
    // it.
    EXPECT_LE(after + last->height(), 420);  // scrolled no further than the end
    tapRow(view, 3);  // still a plain row: not movable, nothing happens
    EXPECT_EQ(view.engine().position(0, 3), LudoEngine::kYard);
}

TEST(LudoInTheFrame, TheDieAndBothLanesFitTheWindowWithoutScrolling) {
    // One desktop-shaped and one phone-shaped window.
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
            // The part of the view the frame actually shows; each listed part's box must lie
            // inside it, and any that does not is reported by its top and bottom.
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
        // The wait's result is ignored, so the check that follows reports whatever boxes are still
        // outside.
        testing::waitUntil([&] { return outside().isEmpty(); });
        EXPECT_EQ(outside(), QString());
    }
}

TEST_F(LudoViewTest, ATokensBarGrowsFromTheTokensSideInEitherDirection) {
    // A daily seed whose first roll is a 6 and the second 3 to 5.
    std::int64_t seed = 0;
    // A first roll of 6 brings token 0 out, and a second roll of 3 to 5 moves it to 3 to 5, so its
    // bar is only partly filled and its two ends differ.
    for (;; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        const int first = random.nextInt(6) + 1;
        const int second = random.nextInt(6) + 1;
        if (first == 6 && second >= 3 && second <= 5) {
            break;
        }
    }
    const struct {
        Qt::LayoutDirection direction;
        bool filledAtLeft;
    } cases[] = {{Qt::LeftToRight, true}, {Qt::RightToLeft, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction == Qt::LeftToRight ? "left to right" : "right to left");
        LudoView& view = openLudo(kPhone, Daily{QStringLiteral("2026-12-16"), seed});
        view.setLayoutDirection(c.direction);
        QApplication::processEvents();
        tapRoll(view);
        tapRow(view, 0);
        tapRoll(view);
        tapRow(view, 0);
        ASSERT_GE(view.engine().position(0, 0), 3);
        // The bar: the row's one part 10 px high; the token: its 30 by 30 part.
        QWidget* bar = nullptr;
        QWidget* token = nullptr;
        for (QWidget* part : view.tokenRow(0, 0)->findChildren<QWidget*>()) {
            // Parts are told apart only by their size limits: the bar's maximum height is 10, the
            // token's maximum size is 30 by 30.
            if (part->maximumHeight() == 10) {
                bar = part;
            } else if (part->maximumSize() == QSize(30, 30)) {
                token = part;
            }
        }
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(token, nullptr);
        const QImage image = bar->grab().toImage();
        // A pixel at the bar's mid height counts as filled when red is above 200 and green below
        // 120.
        const auto red = [&](int x) {
            const QColor colour = image.pixelColor(x, image.height() / 2);
            return colour.red() > 200 && colour.green() < 120;
        };
        // The bar is sampled 4 pixels in from each end, away from its rounded edge.
        const int left = 4;
        const int right = image.width() - 5;
        EXPECT_EQ(red(left), c.filledAtLeft);
        EXPECT_EQ(red(right), !c.filledAtLeft);
        // The token stands on the side the bar grows from.
        const int tokenX = token->mapTo(&view, QPoint(0, 0)).x();
        const int barX = bar->mapTo(&view, QPoint(0, 0)).x();
        // The token stands left of the bar in left-to-right layouts and right of it in
        // right-to-left ones.
        EXPECT_EQ(tokenX < barX, c.filledAtLeft);
    }
}

// A lane's title reads in the interface's direction: its coloured dot
// stands at the start side, beside "AI" as beside the translated "Your
// turn".
TEST_F(LudoViewTest, ALanesTitleHasItsDotAtTheStartSideInEitherDirection) {
    const struct {
        const char* language;
        bool dotAtLeft;
    } cases[] = {{"en", true}, {"he", false}, {"ar", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(QString::fromLatin1(c.language));
        LudoView& view = openLudo(kPhone);
        for (int player : {LudoEngine::kHuman, LudoEngine::kComputer}) {
            SCOPED_TRACE(player);
            const QImage image = view.laneTitle(player)->grab().toImage();
            // The mean column of the dot's colour and of the title's dark ink.
            double dotX = 0;
            double inkX = 0;
            int dots = 0;
            int inks = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    // The dot is picked out by player colour thresholds; other dark pixels count
                    // as the title's ink.
                    const bool dot = player == LudoEngine::kHuman
                                         ? colour.red() > 180 && colour.green() < 110 && colour.blue() < 110
                                         : colour.blue() > 170 && colour.red() < 140;
                    if (dot) {
                        dotX += x;
                        ++dots;
                    } else if (colour.red() < 70 && colour.green() < 70 && colour.blue() < 90) {
                        inkX += x;
                        ++inks;
                    }
                }
            }
            ASSERT_GT(dots, 0);
            ASSERT_GT(inks, 0);
            // The mean x of the dot must lie left of the ink's mean x only in left-to-right
            // layouts.
            EXPECT_EQ(dotX / dots < inkX / inks, c.dotAtLeft);
        }
    }
}

TEST_F(LudoViewTest, Pictures) {
    LudoView& view = openLudo(kDesktop, Daily{QStringLiteral("2026-12-16"), 7});
    for (int i = 0; i < 30; ++i) {
        tapRoll(view);
        // On the last of 30 rolls no token is moved, so the pictures may show a roll still
        // pending.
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
    // 88 pixels at ratio 2 gives a 44 by 44 logical icon.
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("ludo"))).filePath("ludo_icon.png")));
}

// Every widget of `view` that is shown and lies outside the view or outside
// a widget around it (cut off, or below the lanes' strip).
QStringList partsOutside(QWidget* view) {
    // Each visible direct child is checked against its parent and then each ancestor up to the
    // view; the first one that does not contain it is reported, and the climb stops there. Hidden
    // widgets are skipped together with everything inside them.
    QStringList outside;
    const std::function<void(QWidget*)> walk = [&](QWidget* widget) {
        for (QWidget* part : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!part->isVisible()) {
                continue;
            }
            const QRect box(part->mapTo(view, QPoint(0, 0)), part->size());
            for (QWidget* outer = widget;; outer = outer->parentWidget()) {
                const QRect around(outer->mapTo(view, QPoint(0, 0)), outer->size());
                if (!around.contains(box)) {
                    const auto* label = qobject_cast<QLabel*>(part);
                    outside << QStringLiteral("%1 \"%2\" (%3,%4 %5x%6) outside %7 (%8,%9 %10x%11)")
                                   .arg(QString::fromLatin1(part->metaObject()->className()),
                                        label ? label->text() : QString())
                                   .arg(box.x())
                                   .arg(box.y())
                                   .arg(box.width())
                                   .arg(box.height())
                                   .arg(QString::fromLatin1(outer->metaObject()->className()))
                                   .arg(around.x())
                                   .arg(around.y())
                                   .arg(around.width())
                                   .arg(around.height());
                    break;
                }
                if (outer == view) {
                    break;
                }
            }
            // Children are walked even when their parent was reported, so nested faults are listed
            // too.
            walk(part);
        }
    };
    walk(view);
    return outside;
}

TEST(LudoInTheFrame, EveryPartLiesInsideTheViewWithTheQuickGuideShownAcrossResizes) {
    // A first game: the quick guide stands above the view and leaves it the
    // least height (the English guide takes the most lines at 390).
    FrameServices services;
    GameScaffold frame(std::make_shared<LudoModule>(), std::nullopt, std::nullopt, *services.container);
    frame.resize(QSize(390, 844));
    frame.show();
    ASSERT_TRUE(testing::waitUntil([&] { return qobject_cast<LudoView*>(frame.gameView()) != nullptr; }));
    // The quick guide must be showing, so every size is checked with the least height left for the
    // view.
    ASSERT_TRUE(frame.isQuickGuideShown());
    // The phone size comes back last, to check the layout recovers after shrinking.
    for (const QSize window : {QSize(390, 844), QSize(1280, 800), QSize(390, 844)}) {
        SCOPED_TRACE(::testing::Message() << window.width() << "x" << window.height());
        frame.resize(window);
        QApplication::processEvents();
        auto* view = qobject_cast<LudoView*>(frame.gameView());
        // The lanes settle on their arrangement on a later turn of the event loop.
        testing::waitUntil([&] { return partsOutside(view).isEmpty(); }, std::chrono::milliseconds(500));
        const QStringList outside = partsOutside(view);
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QStringLiteral("\n")).toStdString();
    }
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
    // Although 80 is passed, the built icon must come back 44 by 44.
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
