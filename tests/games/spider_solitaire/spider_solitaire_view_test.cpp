// The spider view in a session: a nearly won layout tapped to the win, the
// deal button and its count, silent refused taps, the restart, the column
// areas, pictures and the module's catalog data.
#include "games/common/game_view_harness.h"
#include "games/common/kit/card_columns_board.h"
#include "games/spider_solitaire/spider_solitaire_module.h"
#include "games/spider_solitaire/ui/spider_solitaire_icon.h"
#include "games/spider_solitaire/ui/spider_solitaire_view.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "spider_layout_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolvaren {
namespace {

using Sounds = std::vector<std::string>;
using Layout = SpiderSolitaireEngine::Layout;

// The seed of every daily session that openSpider starts; the restart test deals an engine
// straight from it and expects the very same tableau and stock.
constexpr qint64 kDailySeed = 20261216;

// Adds the spider steps to GameViewHarness: open the view in a daily session at a chosen
// difficulty, tap at a view point, and tap the deal button wherever its parent places it.
class SpiderSolitaireViewTest : public testing::GameViewHarness {
protected:
    // Starts the session, sets its difficulty, opens the module's view at the given size and
    // clears the sounds the opening played, so each test's effects() holds only what its own taps
    // cause.
    SpiderSolitaireView& openSpider(GameDifficulty difficulty, QSize size = kDesktop) {
        start(QStringLiteral("spider_solitaire"), Daily{QStringLiteral("2026-12-16"), kDailySeed})
            .setDifficulty(difficulty);
        // open returns the module's widget, and the static cast takes it to be a
        // SpiderSolitaireView without checking.
        auto& view = *static_cast<SpiderSolitaireView*>(open(module, size));
        sounds->effects.clear();
        return view;
    }
    void tapAt(QPointF at) {
        // Every test tap goes through here, so laterForSounds runs after each one; the deal test
        // then hears five "tap" effects from five deals.
        tap(at);
        laterForSounds();
    }
    void tapDeal(const SpiderSolitaireView& view) {
        // The button's geometry is in its parent's coordinates, and mapTo(view, origin) minus
        // pos() adds that parent's offset inside the view. For a button at (10, 5) in a bar placed
        // at (0, 100), mapTo gives (10, 105), and minus (10, 5) that leaves (0, 100) to add to the
        // centre.
        tapAt(QRectF(view.dealButton()->geometry()).center() +
              QPointF(view.dealButton()->mapTo(&view, QPoint(0, 0)) - view.dealButton()->pos()));
    }

    // The module that every openSpider call opens; one instance serves the fixture's whole life.
    const SpiderSolitaireModule module{};
};

TEST_F(SpiderSolitaireViewTest, ANearlyWonLayoutIsTappedToTheWinAndRecorded) {
    SpiderSolitaireView& view = openSpider(GameDifficulty::easy);
    // nearlyWonSpider holds seven of the eight runs, as the runs text checks, and the card at
    // column 1, position 0 is the tap that completes the eighth.
    ASSERT_TRUE(view.showLayout(testing::nearlyWonSpider()));
    EXPECT_EQ(view.runsText(), QStringLiteral("🕷️ 7 / 8"));
    tapAt(view.cardPoint(1, 0));
    EXPECT_TRUE(view.engine().isWon());
    EXPECT_EQ(effects().front(), "tap");
    EXPECT_EQ(view.runsText(), QStringLiteral("🕷️ 8 / 8"));
    EXPECT_EQ(result(), GameSessionStatus::won);
    // 1600 is eight runs at the 200 points that one run earns in the deal test below.
    EXPECT_EQ(scores.back(), 1600);
    // Match rows are written asynchronously, so the test polls until exactly one has arrived
    // before reading it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("spider_solitaire").size() == 1; }));
    EXPECT_EQ(matches("spider_solitaire")[0].score, 1600);
    EXPECT_EQ(matches("spider_solitaire")[0].result, "won");
    EXPECT_EQ(matches("spider_solitaire")[0].difficulty, "easy");
}

// Hard starts with five deals left. Each tap deals, lowers the count in the label, plays one tap
// and reports no score. At zero the stock is empty and the button is dimmed and disabled, so a
// sixth tap neither sounds nor changes the tableau.
TEST_F(SpiderSolitaireViewTest, TheDealButtonCountsDownReportsNoScoreAndGoesDimAtZero) {
    SpiderSolitaireView& view = openSpider(GameDifficulty::hard);
    // The expected label is built from the current localization, so the test holds in any
    // language.
    const QString draw = currentTexts().gameDraw();
    EXPECT_EQ(view.dealButton()->label(), draw + QStringLiteral(" (5)"));
    EXPECT_FALSE(view.dealButton()->isDimmed());
    for (int deal = 1; deal <= 5; ++deal) {
        tapDeal(view);
        // After deal 1 the label reads draw plus " (4)", and after deal 5 it reads " (0)".
        EXPECT_EQ(view.dealButton()->label(), draw + QStringLiteral(" (%1)").arg(5 - deal));
    }
    EXPECT_EQ(effects(), Sounds(5, "tap"));
    EXPECT_EQ(session->score(), 0);
    EXPECT_TRUE(view.engine().stock().empty());
    EXPECT_TRUE(view.dealButton()->isDimmed());
    EXPECT_FALSE(view.dealButton()->isEnabled());
    // Cleared so the sixth tap can be shown to make no sound; the tableau copy shows it moves no
    // card.
    sounds->effects.clear();
    const auto tableau = view.engine().tableau();
    tapDeal(view);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(view.engine().tableau(), tableau);
}

TEST_F(SpiderSolitaireViewTest, ARunCompletedByADealScoresWithTheNextMove) {
    SpiderSolitaireView& view = openSpider(GameDifficulty::easy);
    Layout layout;
    // A spade run from 13 down to 2 in column 0 that lacks only its ace; columns 1 and 2 hold the
    // nine and ten of spades.
    layout.tableau[0] = testing::run(CardSuit::spades, 13, 2);
    layout.tableau[1] = testing::pile({"9S"});
    layout.tableau[2] = testing::pile({"10S"});
    layout = testing::completedSpider(layout, GameDifficulty::easy);
    // Moves the first ace found in the stock into its last slot before the deal; after the deal,
    // exactly one run counts as completed.
    for (std::size_t i = 0; i < layout.stock.size(); ++i) {
        if (layout.stock[i].rank() == 1) {
            std::swap(layout.stock[i], layout.stock.back());
            break;
        }
    }
    ASSERT_TRUE(view.showLayout(layout));
    tapDeal(view);
    EXPECT_EQ(view.engine().completedRuns(), 1);
    EXPECT_EQ(view.runsText(), QStringLiteral("🕷️ 1 / 8"));
    // The engine counts the run's 200 points at once, but a deal reports nothing to the session,
    // so the session's score stays 0 until a move.
    EXPECT_EQ(view.engine().score(), 200);
    EXPECT_EQ(session->score(), 0);
    // The nine of spades under a dealt card no longer moves; tap the dealt
    // cards until one moves and the session learns of the 200 points.
    bool moved = false;
    for (int column = 1; column < 10 && !moved; ++column) {
        // Index of the column's top card. Tapping it asks the view to move it, and the session's
        // score turning positive is the sign that a move went through.
        const int top = static_cast<int>(view.engine().tableau()[static_cast<std::size_t>(column)].size()) - 1;
        tapAt(view.cardPoint(column, top));
        moved = session->score() > 0;
    }
    ASSERT_TRUE(moved);
    EXPECT_GE(session->score(), 200);
}

TEST_F(SpiderSolitaireViewTest, RefusedTapsAreSilent) {
    SpiderSolitaireView& view = openSpider(GameDifficulty::expert);
    Layout layout;
    // The asterisk marks the nine of spades as face down, as the first refused tap below relies
    // on.
    layout.tableau[0] = testing::pile({"9S*", "8H", "7C"});
    // No top card is an eight, so the seven of clubs has no target. The four of diamonds in column
    // 2 has fives in columns 1, 3 and 9, and the size check below shows it lands in column 1.
    const char* tops[] = {"5D", "4D", "5H", "JD", "JH", "JS", "2C", "3H", "5C"};
    for (int c = 1; c < 10; ++c) {
        layout.tableau[static_cast<std::size_t>(c)] = testing::pile({tops[c - 1]});
    }
    ASSERT_TRUE(view.showLayout(testing::completedSpider(layout, GameDifficulty::expert)));
    tapAt(view.cardPoint(0, 0));  // face down
    tapAt(view.cardPoint(0, 1));  // the run breaks at a suit change
    tapAt(view.cardPoint(0, 2));  // no eight, no empty column
    EXPECT_TRUE(effects().empty());
    // Refused taps add no score either.
    EXPECT_EQ(session->score(), 0);
    // The four of diamonds goes onto the five of diamonds; nothing turns up, nothing scores.
    tapAt(view.cardPoint(2, 0));
    EXPECT_EQ(effects(), Sounds{"tap"});
    EXPECT_EQ(view.engine().tableau()[1].size(), 2u);
    EXPECT_EQ(session->score(), 0);
}

TEST_F(SpiderSolitaireViewTest, ARestartDealsAgainFromZero) {
    SpiderSolitaireView& view = openSpider(GameDifficulty::expert);
    tapDeal(view);
    ASSERT_EQ(view.engine().dealsLeft(), 4);
    // The restart is called on the session; the view follows the new deal without being reopened.
    session->restart();
    EXPECT_EQ(view.engine().dealsLeft(), 5);
    EXPECT_EQ(view.engine().score(), 0);
    EXPECT_EQ(view.dealButton()->label(), currentTexts().gameDraw() + QStringLiteral(" (5)"));
    // An engine built straight from expert and kDailySeed gives the deal a restart must reproduce.
    const SpiderSolitaireEngine same(GameDifficulty::expert, kDailySeed);
    EXPECT_EQ(view.engine().tableau(), same.tableau());
    EXPECT_EQ(view.engine().stock(), same.stock());
}

TEST_F(SpiderSolitaireViewTest, ColumnAreasFollowTheirFormula) {
    SpiderSolitaireView& view = openSpider(GameDifficulty::normal);
    const CardColumnsBoard& board = *view.columnsBoard();
    struct HeightCase {
        int cards;
        double height;
    };
    // From 1 to 20 cards, each card adds 18: 74 + 4 × 18 = 146 for five, 146 + 18 = 164 for six,
    // and 164 + 14 × 18 = 416 for twenty. An empty column still takes 72, and from 21 cards on the
    // height stays at 420.
    for (const HeightCase& c : {HeightCase{0, 72}, HeightCase{1, 74}, HeightCase{5, 146}, HeightCase{6, 164},
                                HeightCase{20, 416}, HeightCase{21, 420}, HeightCase{30, 420}}) {
        EXPECT_DOUBLE_EQ(CardColumnsBoard::areaHeight(board.style(), c.cards), c.height) << c.cards;
    }
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        for (int c = 0; c < 10; ++c) {
            // At this game's start, columns 0 to 3 hold six cards and the rest hold five, hence
            // 164 and 146 from the table at both window sizes.
            EXPECT_DOUBLE_EQ(board.columnRect(c).height(), c < 4 ? 164 : 146) << c;
            const int top = c < 4 ? 5 : 4;
            // The top card shows whole at 52 high, the covered card at position 0 is 44 high, and
            // the next card starts 17 below it.
            EXPECT_DOUBLE_EQ(board.cardRect(c, top).height(), 52);
            EXPECT_DOUBLE_EQ(board.cardRect(c, 0).height(), 44);
            EXPECT_DOUBLE_EQ(board.cardRect(c, 1).top() - board.cardRect(c, 0).top(), 17);
        }
        // At both sizes the board starts below the deal button.
        EXPECT_GT(board.geometry().top(), view.dealButton()->geometry().bottom());
    }
}

TEST_F(SpiderSolitaireViewTest, Pictures) {
    for (const GameDifficulty difficulty : {GameDifficulty::easy, GameDifficulty::expert}) {
        SpiderSolitaireView& view = openSpider(difficulty);
        // One deal before the pictures, so they show dealt cards on the columns.
        tapDeal(view);
        const QString name = difficulty == GameDifficulty::easy ? QStringLiteral("easy") : QStringLiteral("expert");
        for (const QSize size : {kDesktop, kPhone}) {
            resize(size);
            const QString base =
                QStringLiteral("spider_solitaire_%1_%2x%3_").arg(name).arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(QStringLiteral("spider_solitaire"), base + QStringLiteral("light.png"),
                                AppTheme::light()));
            EXPECT_TRUE(savePng(QStringLiteral("spider_solitaire"), base + QStringLiteral("dark.png"),
                                AppTheme::dark()));
        }
        // Light is applied again after the dark pictures, so the next game opens in the light
        // theme.
        AppTheme::light().applyTo(*qApp);
    }
    SpiderSolitaireView& view = openSpider(GameDifficulty::hard);
    // All five deals, so the picture shows the empty stock and the dimmed button.
    for (int i = 0; i < 5; ++i) tapDeal(view);
    resize(kPhone);
    EXPECT_TRUE(savePng(QStringLiteral("spider_solitaire"), QStringLiteral("spider_solitaire_dealt_390x844_dark.png"),
                        AppTheme::dark()));
    AppTheme::light().applyTo(*qApp);
    SpiderSolitaireIcon icon;
    // 88 by 88 pixels at ratio 2 gives the 44 by 44 logical area at which the module builds its
    // icon.
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(
        QDir(testing::galleryFolder(QStringLiteral("spider_solitaire"))).filePath("spider_solitaire_icon.png")));
}

TEST_F(SpiderSolitaireViewTest, ChineseDealLabel) {
    // Called before openSpider, so the deal label is built in Chinese.
    useChinese();
    SpiderSolitaireView& view = openSpider(GameDifficulty::expert, kPhone);
    EXPECT_EQ(view.dealButton()->label(), currentTexts().gameDraw() + QStringLiteral(" (5)"));
    // Checks that the text really differs from the English "Draw", so the first check cannot pass
    // on an untranslated label.
    EXPECT_NE(currentTexts().gameDraw(), QStringLiteral("Draw"));
    EXPECT_TRUE(savePng(QStringLiteral("spider_solitaire"), QStringLiteral("spider_solitaire_expert_390x844_zh.png"),
                        AppTheme::light()));
}

// Needs no session: the metadata, rule keys and icon come from the module alone.
TEST(SpiderSolitaireModuleTest, CatalogDataRulesAndIcon) {
    const SpiderSolitaireModule module{};
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("spider_solitaire"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameSpiderSolitaireTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameSpiderSolitaireDesc"));
    EXPECT_EQ(m.category, GameCategory::card);
    EXPECT_EQ(m.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::singlePlayer}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_TRUE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_FALSE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"spider", "solitaire", "cards", "classic"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameSpiderSolitaireRule1", "gameSpiderSolitaireRule2", "gameSpiderSolitaireRule3"}));
    // Built with no parent, so the unique_ptr owns the widget and deletes it.
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
