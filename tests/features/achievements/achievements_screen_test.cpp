/*
 * Tests the achievements feature at two levels: AchievementsModel's static functions, called
 * directly on built rows, and an AchievementsScreen wired to fake stats and achievements streams
 * in a ScreenContainer. Screen tests push lists through fakes_.stats->add and
 * fakes_.achievements->add, wait with waitUntil until the widgets reflect them, then read award
 * cards, leaderboard cards, tabs, the app bar and the share payload. The model tests pin how
 * badges, fractions, ranks, tie order and the share summary are derived. The final test applies
 * the light theme to the whole application and checks the tab icon and label placement in
 * left-to-right and right-to-left layouts.
 */
#include "features/achievements/achievement_card.h"
#include "features/achievements/achievements_model.h"
#include "features/achievements/achievements_screen.h"
#include "features/achievements/leaderboard_card.h"
#include "features/screen_test_fixture.h"
#include "features/share/share_poster_sheet.h"
#include "support/test_support.h"
#include "support/text_ink.h"

#include "core/theme/app_theme.h"
#include "shared/widgets/cartoon_app_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using tolvaren::testing::ScreenContainer;
using tolvaren::testing::waitUntil;

// Only whether unlockedAt is set matters to the model, so any fixed instant serves.
const StoredTime kSomeTime{std::chrono::seconds(1'700'000'000)};

// storedTarget goes into Achievement::target, which the model ignores in favour of the
// definition's target, as the cases below show.
Achievement row(const char* id, std::int64_t progress, std::int64_t storedTarget, bool unlocked) {
    Achievement achievement;
    achievement.achievementId = id;
    achievement.progress = progress;
    achievement.target = storedTarget;
    if (unlocked) {
        achievement.unlockedAt = kSomeTime;
    }
    return achievement;
}

GameStat stat(const char* id, std::int64_t plays, std::int64_t wins, std::int64_t best) {
    return tolvaren::testing::statRow(id, plays, wins, best);
}

// Collects the badge strings in row order, for comparing a whole list at once.
QStringList badges(const std::vector<AchievementsModel::AwardRow>& rows) {
    QStringList list;
    for (const auto& r : rows) list << r.badge;
    return list;
}

class AchievementsScreenTest : public ::testing::Test {
protected:
    tolvaren::testing::EnglishAfterwards english_;
    ScreenContainer fakes_;
};

// Round 0 runs before the fake streams have emitted, and round 1 after each has emitted an empty
// list. Both rounds must show all eight definitions locked at 0 with their definition targets.
TEST_F(AchievementsScreenTest, FreshInstallShowsEveryAwardLockedAndTheEmptyLeaderboard) {
    AchievementsScreen screen(fakes_.container);
    // Before the streams deliver, and after they deliver empty lists.
    for (int round = 0; round < 2; ++round) {
        QStringList shown;
        for (AchievementCard* card : screen.awardCards()) {
            EXPECT_FALSE(card->row().unlocked);
            EXPECT_EQ(card->row().fraction, 0.0);
            shown << card->row().badge;
        }
        EXPECT_EQ(shown, (QStringList{"0/1", "0/1", "0/10", "0/2048", "0/50", "0/10", "0/25", "0/10"}));
        EXPECT_TRUE(screen.leaderboardCards().empty());
        EXPECT_NE(screen.emptyLeaderboardCard(), nullptr);
        fakes_.stats->add({});
        fakes_.achievements->add({});
        // Only the stats provider is awaited, which is enough for round 1 to see delivered data.
        ASSERT_TRUE(waitUntil([&] { return fakes_.container.read(allStatsProvider).hasData(); }));
    }
    EXPECT_EQ(screen.appBar()->title(), QStringLiteral("\U0001F3C6 Achievements"));
    EXPECT_EQ(screen.currentTab(), AchievementsScreen::awardsTab);
    EXPECT_EQ(screen.tabButton(AchievementsScreen::awardsTab)->text(), QStringLiteral("Awards"));
    EXPECT_EQ(screen.tabButton(AchievementsScreen::leaderboardTab)->text(), QStringLiteral("Scores"));
    EXPECT_EQ(screen.shareButton()->toolTip(), QStringLiteral("Share Game Poster"));
    EXPECT_EQ(screen.awardCards().front()->row().title, QStringLiteral("First Steps"));
    EXPECT_EQ(screen.awardCards().front()->row().description, QStringLiteral("Finish your first game."));
}

TEST(AchievementsModelTest, UnlockedOnlyWithAnUnlockTimeAndTargetFromTheDefinition) {
    struct Case {
        const char* name;
        Achievement stored;
        QString badge;
        bool unlocked;
        double fraction;
    };
    const Case cases[] = {
        {"at target without unlock time", row("ten_games", 10, 10, false), "10/10", false, 1.0},
        {"unlocked", row("ten_games", 10, 10, true), "Unlocked", true, 1.0},
        {"stored target is not used", row("ten_games", 5, 99, false), "5/10", false, 0.5},
        {"progress past target is clamped", row("ten_games", 14, 10, false), "14/10", false, 1.0},
        {"negative progress", row("ten_games", -3, 10, false), "-3/10", false, 0.0},
        {"unlock time with low progress", row("ten_games", 2, 10, true), "Unlocked", true, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // awardRows returns one row per definition in a fixed order, where index 2 is ten_games.
        // The badge is progress over the definition's target 10 unless unlockedAt is set, in which
        // case it reads "Unlocked". The fraction is progress/10 clamped to 0..1, so 5 gives 0.5,
        // 14 gives 1.0 while the badge still shows "14/10", and -3 gives 0.0.
        const auto rows = AchievementsModel::awardRows({c.stored}, currentTexts());
        const auto& award = rows[2];
        EXPECT_EQ(award.id, QStringLiteral("ten_games"));
        EXPECT_EQ(award.target, 10);
        EXPECT_EQ(award.badge, c.badge);
        EXPECT_EQ(award.unlocked, c.unlocked);
        EXPECT_DOUBLE_EQ(award.fraction, c.fraction);
    }
    // A later row with the same id replaces the earlier; unknown ids are ignored.
    const auto rows = AchievementsModel::awardRows(
        {row("first_win", 1, 1, true), row("first_win", 0, 1, false), row("no_such", 3, 3, true)}, currentTexts());
    // Index 1 is first_win, and the later locked row with progress 0 wins, giving "0/1". The
    // unknown id adds no row, so the count stays at the eight definitions.
    EXPECT_EQ(badges(rows).at(1), QStringLiteral("0/1"));
    EXPECT_EQ(rows.size(), 8u);
}

TEST(AchievementsModelTest, LeaderboardRanksNamesAndCounts) {
    std::vector<GameStat> stats = {stat("sudoku", 3, 1, 500), stat("chess", 2, 0, 0), stat("retired_game", 1, 1, 900)};
    for (int i = 0; i < 8; ++i) {
        stats.push_back(stat(qPrintable(QStringLiteral("g%1").arg(i)), 1, 0, 100 - i));
    }
    // The registry supplies display names such as "Sudoku" and "Chess", and ids it does not know
    // fall back to the raw id.
    const auto registry = tolvaren::testing::smallRegistry();
    const auto rows =
        AchievementsModel::leaderboardRows(AchievementsModel::sortedLeaderboard(stats), registry.get(), currentTexts());
    // The 11 stats sort by best score, descending: retired_game 900, sudoku 500, g0..g7 from 100
    // down to 93, then chess 0. All 11 are kept, and ranks past three use "#n".
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].rank, QStringLiteral("\U0001F947"));
    EXPECT_EQ(rows[1].rank, QStringLiteral("\U0001F948"));
    EXPECT_EQ(rows[2].rank, QStringLiteral("\U0001F949"));
    EXPECT_EQ(rows[3].rank, QStringLiteral("#4"));
    EXPECT_EQ(rows[9].rank, QStringLiteral("#10"));
    EXPECT_TRUE(rows[2].podium);
    EXPECT_FALSE(rows[3].podium);
    // A game no longer registered is listed under its id.
    EXPECT_EQ(rows[0].name, QStringLiteral("retired_game"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Sudoku"));
    EXPECT_EQ(rows[1].counts, QStringLiteral("3 \u2022 1"));
    EXPECT_EQ(rows[1].best, QStringLiteral("\U0001F3C6 500"));
    // Played and lost: best score 0, listed last with its play count.
    EXPECT_EQ(rows[10].name, QStringLiteral("Chess"));
    EXPECT_EQ(rows[10].counts, QStringLiteral("2 \u2022 0"));
    EXPECT_EQ(rows[10].best, QStringLiteral("\U0001F3C6 0"));
}

TEST(AchievementsModelTest, EqualScoresKeepTheStreamOrderAtEverySize) {
    for (const int size : {2, 33, 34, 120}) {
        SCOPED_TRACE(size);
        std::vector<GameStat> stats;
        for (int i = 0; i < size; ++i) {
            // Three score levels, interleaved; the stream order is the index.
            stats.push_back(stat(qPrintable(QStringLiteral("g%1").arg(i, 3, 10, QLatin1Char('0'))), 1, 0, i % 3));
        }
        const auto sorted = AchievementsModel::sortedLeaderboard(stats);
        ASSERT_EQ(static_cast<int>(sorted.size()), size);
        for (int i = 1; i < size; ++i) {
            const GameStat& a = sorted[static_cast<std::size_t>(i - 1)];
            const GameStat& b = sorted[static_cast<std::size_t>(i)];
            // Scores must be non-increasing, and within an equal score the ids must rise, meaning
            // the sort keeps stream order for ties.
            ASSERT_GE(a.bestScore, b.bestScore);
            if (a.bestScore == b.bestScore) {
                ASSERT_LT(a.gameId, b.gameId) << "ties must keep their order";
            }
        }
    }
}

TEST(AchievementsModelTest, SharePayloadFollowsTheStoredRows) {
    const ShareLocale english{QStringLiteral("en"), QString()};
    const auto registry = tolvaren::testing::smallRegistry();
    struct Case {
        const char* name;
        std::vector<Achievement> rows;
        std::vector<GameStat> stats;
        std::optional<int> score;
        QString subtitle;
        QStringList tags;
        QStringList items;
    };
    std::vector<GameStat> many;
    for (int i = 0; i < 8; ++i) {
        many.push_back(stat(qPrintable(QStringLiteral("g%1").arg(i)), 2, 1, 10 * (8 - i)));
    }
    // Subtitle and tags give unlocked/8 and total plays. Score is the highest best score, but
    // stays empty when no best score is above 0. Items list up to six "name · best" entries in
    // leaderboard order. In the third case, two rows have an unlock time, so 2/8, with 4+5 = 9
    // plays and a top score of 2048. In the last case, 8 games of 2 plays give 16, and only the
    // six best appear.
    const Case cases[] = {
        {"nothing played", {}, {}, std::nullopt, "0 / 8 \u00B7 0", {"\U0001F3C6 0/8", "\U0001F3AE 0"}, {}},
        {"only zero scores", {}, {stat("chess", 3, 0, 0)}, std::nullopt, "0 / 8 \u00B7 3",
         {"\U0001F3C6 0/8", "\U0001F3AE 3"}, {"Chess \u00B7 0"}},
        {"unlocked rows are counted as stored",
         {row("first_game", 1, 1, true), row("first_win", 1, 1, false), row("ten_games", 10, 10, true)},
         {stat("sudoku", 4, 1, 500), stat("game_2048", 5, 0, 2048)},
         2048,
         "2 / 8 \u00B7 9",
         {"\U0001F3C6 2/8", "\U0001F3AE 9"},
         {"2048 \u00B7 2048", "Sudoku \u00B7 500"}},
        {"first six entries", {}, many, 80, "0 / 8 \u00B7 16", {"\U0001F3C6 0/8", "\U0001F3AE 16"},
         {"g0 \u00B7 80", "g1 \u00B7 70", "g2 \u00B7 60", "g3 \u00B7 50", "g4 \u00B7 40", "g5 \u00B7 30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SharePayload payload =
            AchievementsModel::sharePayload(english, c.rows, c.stats, registry.get(), currentTexts());
        EXPECT_EQ(payload.contentType, ShareContentType::achievements);
        EXPECT_EQ(payload.title, QStringLiteral("\U0001F3C6 Achievements"));
        EXPECT_EQ(payload.subtitle, c.subtitle);
        EXPECT_EQ(payload.score, c.score);
        EXPECT_EQ(payload.tags, c.tags);
        EXPECT_EQ(payload.items, c.items);
        EXPECT_EQ(payload.url, SharePayload::seoUrlForLocale(english));
        // The accent colours do not depend on the data in any case.
        EXPECT_EQ(payload.accentColors, (QList<QColor>{QColor(0xF5, 0x9E, 0x0B), QColor(0xEF, 0x44, 0x44)}));
    }
}

TEST_F(AchievementsScreenTest, FollowsTheStreamsAndSharesWhatItShows) {
    AchievementsScreen screen(fakes_.container);
    screen.resize(390, 844);
    // sudoku and remote tie at 300, so stream order puts sudoku before remote, and chess at 900
    // leads.
    fakes_.stats->add({stat("sudoku", 4, 2, 300), stat("<b>remote</b>", 1, 0, 300), stat("chess", 1, 0, 900)});
    fakes_.achievements->add({row("first_game", 1, 1, true)});
    ASSERT_TRUE(waitUntil([&] { return screen.leaderboardCards().size() == 3; }));
    EXPECT_EQ(screen.emptyLeaderboardCard(), nullptr);
    EXPECT_EQ(screen.leaderboardCards()[0]->row().name, QStringLiteral("Chess"));
    EXPECT_EQ(screen.leaderboardCards()[1]->row().name, QStringLiteral("Sudoku"));
    // Outside text stays literal.
    EXPECT_EQ(screen.leaderboardCards()[2]->row().name, QStringLiteral("<b>remote</b>"));
    EXPECT_TRUE(waitUntil([&] { return screen.awardCards()[0]->row().unlocked; }));
    EXPECT_EQ(screen.awardCards()[0]->row().badge, QStringLiteral("Unlocked"));

    const SharePayload payload = screen.sharePayload();
    EXPECT_EQ(payload.score, 900);
    // One award is unlocked, and plays total 4+1+1 = 6.
    EXPECT_EQ(payload.subtitle, QStringLiteral("1 / 8 \u00B7 6"));

    screen.setCurrentTab(AchievementsScreen::leaderboardTab);
    EXPECT_EQ(screen.currentTab(), AchievementsScreen::leaderboardTab);
    // A finished game elsewhere reaches the screen through the stream.
    fakes_.stats->add({stat("sudoku", 5, 3, 1200), stat("<b>remote</b>", 1, 0, 300), stat("chess", 1, 0, 900)});
    ASSERT_TRUE(waitUntil([&] { return screen.leaderboardCards()[0]->row().name == QStringLiteral("Sudoku"); }));

    // A language change retranslates what is shown.
    CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("de"), QString()});
    EXPECT_EQ(screen.awardCards()[0]->row().badge, QStringLiteral("Freigeschaltet"));
    EXPECT_EQ(screen.appBar()->title(), QStringLiteral("\U0001F3C6 Erfolge"));
}

TEST_F(AchievementsScreenTest, TheShareButtonOpensTheSheetWithTheAchievementsPoster) {
    QWidget window;
    window.resize(390, 844);
    auto* screen = new AchievementsScreen(fakes_.container, &window);
    screen->resize(window.size());
    window.show();
    screen->shareButton()->click();
    // findChildren searches recursively, so the sheet is found wherever the screen places it under
    // the window.
    const auto sheets = window.findChildren<SharePosterSheet*>();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets.front()->shareFileName().startsWith(QStringLiteral("tolvaren_achievements_")));
    sheets.front()->closeSheet();
}

}  // namespace
}  // namespace tolvaren

namespace tolvaren {
namespace {

// The pressed tab's icon is white and its label yellow, over the app bar's
// gradient that the tab leaves transparent.
bool whiteInk(const QColor& color) {
    // Alpha above half excludes the transparent tab background, and high thresholds on all three
    // channels keep gradient pixels out.
    return color.alpha() > 128 && color.red() > 230 && color.green() > 230 && color.blue() > 230;
}

// Strong red, fairly strong green and low blue separate the label's yellow from the white icon.
bool yellowInk(const QColor& color) {
    return color.alpha() > 128 && color.red() > 220 && color.green() > 170 && color.blue() < 110;
}

TEST_F(AchievementsScreenTest, EachTabKeepsItsIconBesideItsLabelInEitherDirection) {
    // The application's own style sheet, as the window has it.
    const QString sheet = qApp->styleSheet();
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    // The whole application is themed here, and Restore's destructor puts back the style sheet,
    // palette, font and left-to-right direction even when an ASSERT ends the test early.
    AppTheme::light().applyTo(*qApp);
    struct Restore {
        QString sheet;
        QPalette palette;
        QFont font;
        ~Restore() {
            qApp->setStyleSheet(sheet);
            QApplication::setPalette(palette);
            QApplication::setFont(font);
            QApplication::setLayoutDirection(Qt::LeftToRight);
        }
    } restore{sheet, palette, font};

    // Each language is checked at a phone width and a desktop width, with a new screen each time
    // so the layout direction applies from construction.
    for (const char* language : {"en", "ar"}) {
        const bool rightToLeft = QString::fromLatin1(language) == QStringLiteral("ar");
        CurrentLocalizations::instance().setLocale(AppLocale{QString::fromLatin1(language), QString()});
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        for (const int width : {390, 1280}) {
            AchievementsScreen screen(fakes_.container);
            screen.resize(width, 800);
            screen.show();
            QCoreApplication::processEvents();
            for (const int tab : {AchievementsScreen::awardsTab, AchievementsScreen::leaderboardTab}) {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(width) + " tab " + std::to_string(tab));
                screen.setCurrentTab(tab);
                QCoreApplication::processEvents();
                QAbstractButton* button = screen.tabButton(tab);
                // Above the pressed tab's yellow underline.
                const int bottom = button->height() - 6;
                const testing::InkSpan icon = testing::inkSpan(*button, *button, whiteInk, 0, bottom);
                const testing::InkSpan label = testing::inkSpan(*button, *button, yellowInk, 0, bottom);
                ASSERT_FALSE(icon.isEmpty());
                ASSERT_FALSE(label.isEmpty());
                // The label follows the icon on the side its line runs to.
                const int gap = rightToLeft ? icon.left - label.right : label.left - icon.right;
                EXPECT_GE(gap, 1);
                EXPECT_LE(gap, 16);
                // Together they stay near the middle of the tab.
                EXPECT_LE(std::abs((std::min(icon.left, label.left) + std::max(icon.right, label.right)) / 2 -
                                   button->width() / 2),
                          12);
            }
        }
    }
}

}  // namespace
}  // namespace tolvaren
