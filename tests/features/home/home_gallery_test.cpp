// Renders the home screen at a desktop and a phone size in both themes, and
// game cards in their states, into PNG files under <build>/gallery/home/ for
// a person to look at.
#include "core/theme/app_theme.h"
#include "features/common/card_actions.h"
#include "features/home/home_screen.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/game_card.h"
#include "support/fake_catalog.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <initializer_list>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::iconModule;
using testing::waitUntil;

// Pending events are processed first so layout and painting are up to date. The widget is drawn
// into an image twice its size at device pixel ratio 2 for a sharp PNG; the transparent fill keeps
// unpainted areas clear. Returns whether the file was written.
bool save(QWidget* widget, const QString& name) {
    QApplication::processEvents();
    QImage image(widget->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image.save(testing::galleryPath(QStringLiteral("home/") + name));
}

// Builds twenty icon modules. Each name is a key prefix: "Title" and "Desc" are appended to form
// the localisation keys for the card texts. The bool marks games that appear as daily.
std::vector<GameModulePtr> builtInLikeCatalog() {
    struct Game {
        const char* id;
        const char* name;
        GameCategory category;
        bool daily;
    };
    const Game games[] = {
        {"game_2048", "game2048", GameCategory::puzzle, true},
        {"sudoku", "gameSudoku", GameCategory::puzzle, true},
        {"chess", "gameChess", GameCategory::board, false},
        {"solitaire", "gameSolitaire", GameCategory::card, true},
        {"snake", "gameSnake", GameCategory::arcade, true},
        {"penalty_kick", "gamePenaltyKick", GameCategory::sports, false},
        {"memory_match", "gameMemoryMatch", GameCategory::brain, true},
        {"space_shooter", "gameSpaceShooter", GameCategory::action, false},
        {"tap_battle", "gameTapBattle", GameCategory::party, false},
        {"bubble_shooter", "gameBubbleShooter", GameCategory::casual, true},
        {"water_sort", "gameWaterSort", GameCategory::puzzle, true},
        {"mahjong", "gameMahjong", GameCategory::card, true},
        {"reversi", "gameReversi", GameCategory::board, false},
        {"dino_run", "gameDinoRun", GameCategory::arcade, false},
        {"block_puzzle", "gameBlockPuzzle", GameCategory::puzzle, true},
        {"dou_dizhu", "gameDouDizhu", GameCategory::card, false},
        {"fruit_merge", "gameFruitMerge", GameCategory::casual, true},
        {"word_quest", "p_word_quest", GameCategory::word, false},
        {"minesweeper", "gameMinesweeper", GameCategory::puzzle, true},
        {"bowling", "gameBowling", GameCategory::sports, false},
    };
    std::vector<GameModulePtr> modules;
    for (const Game& game : games) {
        modules.push_back(iconModule(game.id, game.category, game.daily, QString(game.name) + "Title",
                                     QString(game.name) + "Desc"));
    }
    return modules;
}

// Each call waits for storage to finish, so the four played games and the favourite are stored
// before any screen reads them. Those four plays are the recent cards renderHomeShots waits for.
void recordPlays(GameStorage& storage) {
    storage.recordMatchResult({.gameId = "snake", .score = 1240, .durationMs = 60000, .result = "lost"}).wait();
    storage.recordMatchResult({.gameId = "game_2048", .score = 2048, .durationMs = 90000, .result = "won"}).wait();
    storage.recordMatchResult({.gameId = "chess", .score = 1, .durationMs = 90000, .result = "won"}).wait();
    storage.recordMatchResult({.gameId = "sudoku", .score = 0, .durationMs = 90000, .result = "lost"}).wait();
    storage.toggleFavorite("game_2048").wait();
}

struct HomeShot {
    QSize size;
    bool dark;
    const char* name;
};

// The home screen of the day `today`, with four recent games, at each size.
void renderHomeShots(QDate today, std::initializer_list<HomeShot> shots) {
    // One container serves every shot, so the plays are recorded once and every size shows the
    // same data.
    FakeCatalogContainer container(builtInLikeCatalog());
    recordPlays(container.storage());
    for (const HomeShot& shot : shots) {
        // A fresh screen is built for each shot. Its date source always returns today, so
        // date-dependent content is the same on every run.
        HomeScreen home(*container, nullptr, [today] { return today; });
        if (shot.dark) {
            home.setPalette(AppTheme::dark().palette());
        }
        home.resize(shot.size);
        home.show();
        // An ASSERT here returns only from this helper, so the calling test goes on, for example
        // to reset the locale.
        ASSERT_TRUE(waitUntil([&] { return home.recentCards().size() == 4; }));
        EXPECT_TRUE(save(&home, shot.name));
    }
}

TEST(HomeGalleryTest, RendersTheHomeScreenAtDesktopAndPhoneSizesInBothThemes) {
    renderHomeShots(QDate(2026, 1, 15), {{{1280, 800}, false, "home_1280x800_light.png"},
                                         {{1280, 800}, true, "home_1280x800_dark.png"},
                                         {{390, 844}, false, "home_390x844_light.png"},
                                         {{390, 844}, true, "home_390x844_dark.png"},
                                         {{1280, 1500}, false, "home_1280_full_light.png"},
                                         {{390, 2400}, true, "home_390_full_dark.png"}});

    // An empty catalog shows the screen with nothing to list; nothing needs to load, so no wait is
    // needed before saving.
    FakeCatalogContainer empty({});
    HomeScreen home(*empty, nullptr, [] { return QDate(2026, 1, 15); });
    home.resize(390, 844);
    home.show();
    EXPECT_TRUE(save(&home, "home_390x844_empty.png"));
}

// Arabic and Hebrew, laid out right to left as the root window does for them.
TEST(HomeGalleryTest, RendersTheHomeScreenRightToLeft) {
    // The locale and the application's layout direction change together. The final switch back to
    // English restores left-to-right layout for later tests.
    CurrentLocalizations& localizations = CurrentLocalizations::instance();
    localizations.setLocale(AppLocale{QStringLiteral("ar"), QString()});
    QApplication::setLayoutDirection(localizations.layoutDirection());
    renderHomeShots(QDate(2026, 12, 17), {{{1280, 800}, false, "home_1280x800_ar_light.png"},
                                          {{390, 844}, false, "home_390x844_ar_light.png"},
                                          {{390, 844}, true, "home_390x844_ar_dark.png"},
                                          {{390, 2400}, false, "home_390_full_ar_light.png"}});
    localizations.setLocale(AppLocale{QStringLiteral("he"), QString()});
    QApplication::setLayoutDirection(localizations.layoutDirection());
    renderHomeShots(QDate(2026, 12, 17), {{{1280, 800}, false, "home_1280x800_he_light.png"},
                                          {{390, 844}, false, "home_390x844_he_light.png"}});
    localizations.setLocale(AppLocale{QStringLiteral("en"), QString()});
    QApplication::setLayoutDirection(localizations.layoutDirection());
}

TEST(HomeGalleryTest, RendersGameCardsInTheirStates) {
    const std::vector<GameModulePtr> modules = builtInLikeCatalog();
    FakeCatalogContainer container(modules);
    container.storage().toggleFavorite("game_2048").wait();
    // This id has no localisation texts, which shows how a card looks without them.
    const GameModulePtr unknown = iconModule("a_game_with_a_very_long_name_and_no_texts_at_all", GameCategory::party);
    for (const bool dark : {false, true}) {
        QWidget row;
        if (dark) {
            row.setPalette(AppTheme::dark().palette());
        }
        row.setAutoFillBackground(true);
        // The layout belongs to row, and addWidget reparents the cards to row, so they are deleted
        // when row leaves scope at the end of each pass.
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(14);
        // The cards cover a favourite, no score (nullopt), scores of 1 and 0, and a nine-digit
        // score on the card without texts.
        std::vector<GameCard*> cards{
            new GameCard(gameCardActions(*container), modules[0], 2048),  // favourite with a score
            new GameCard(gameCardActions(*container), modules[1], std::nullopt),
            new GameCard(gameCardActions(*container), modules[2], 1),
            new GameCard(gameCardActions(*container), modules[8], 0),
            new GameCard(gameCardActions(*container), unknown, 123456789),
        };
        for (GameCard* card : cards) {
            card->setFixedSize(175, 205);
            layout->addWidget(card);
        }
        // One larger card shows the same widget at a bigger size in the same row.
        auto* wide = new GameCard(gameCardActions(*container), modules[5], 75);
        wide->setFixedSize(238, 277);
        layout->addWidget(wide);
        row.show();
        // The favourite state appears asynchronously, so the render waits until the first card
        // shows it.
        ASSERT_TRUE(waitUntil([&] { return cards[0]->showsFavorite(); }));
        // The second card under the pointer.
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QApplication::sendEvent(cards[1], &enter);
        ASSERT_TRUE(waitUntil([&] { return cards[1]->hoverAmount() >= 1.0; }));
        EXPECT_TRUE(save(&row, dark ? "game_cards_dark.png" : "game_cards_light.png"));
    }
}

}  // namespace
}  // namespace tolvaren
