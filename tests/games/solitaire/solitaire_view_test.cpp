// The Klondike view in a session: a nearly won layout tapped to the win,
// the stock and its recycling, refused taps, the restart, the sizes of the
// top row and of the columns, scrolling long columns, pictures and the
// module's catalog data.
#include "games/common/game_view_harness.h"
#include "games/common/kit/card_columns_board.h"
#include "games/solitaire/solitaire_module.h"
#include "games/solitaire/ui/solitaire_icon.h"
#include "games/solitaire/ui/solitaire_top_row.h"
#include "games/solitaire/ui/solitaire_view.h"
#include "solitaire_layout_fixture.h"

#include <gtest/gtest.h>

#include <QWheelEvent>

#include <memory>

namespace tolvaren {
namespace {

using Sounds = std::vector<std::string>;
using Layout = SolitaireEngine::Layout;

// The daily seed has the same value as the engine tests' seed. ARestartDealsANewGameFromZero
// rebuilds the expected deal from it.
constexpr qint64 kDailySeed = 20261216;

class SolitaireViewTest : public testing::GameViewHarness {
protected:
    // A daily entry is passed by default, so the deal comes from kDailySeed and can be predicted.
    // The sounds made while opening are cleared, so each test hears only the sounds its own taps
    // cause.
    SolitaireView& openSolitaire(GameDifficulty difficulty, QSize size = kDesktop, bool daily = true) {
        std::optional<Daily> day;
        if (daily) {
            day = Daily{QStringLiteral("2026-12-16"), kDailySeed};
        }
        start(QStringLiteral("solitaire"), day).setDifficulty(difficulty);
        auto& view = *static_cast<SolitaireView*>(open(module, size));
        sounds->effects.clear();
        return view;
    }
    // Each tap is followed by laterForSounds() before effects() is read.
    void tapAt(QPointF at) {
        tap(at);
        laterForSounds();
    }

    // Column 0 holds 18 face-down cards under the king of spades (19 in all).
    static Layout longColumn() {
        Layout layout = testing::completed({});
        CardPile& column = layout.tableau[0];
        // Takes the 18 bottom cards of the stock, all face down. If the king of spades is at the
        // front, it is moved to the stock's top end first, so it cannot be buried and is still
        // free to become the top card.
        for (int i = 0; i < 18; ++i) {
            PlayingCard c = layout.stock.front();
            if (c.rank() == 13 && c.suit() == CardSuit::spades) {
                layout.stock.erase(layout.stock.begin());
                layout.stock.push_back(c);
                c = layout.stock.front();
            }
            layout.stock.erase(layout.stock.begin());
            column.push_back(c);
        }
        // Puts the king face up on top of the 18 face-down cards. The stock keeps the other 52 -
        // 19 = 33 cards.
        for (auto it = layout.stock.begin(); it != layout.stock.end(); ++it) {
            if (it->rank() == 13 && it->suit() == CardSuit::spades) {
                PlayingCard king = *it;
                layout.stock.erase(it);
                king.faceUp = true;
                column.push_back(king);
                break;
            }
        }
        return layout;
    }

    const SolitaireModule module{};
};

TEST_F(SolitaireViewTest, ANearlyWonLayoutIsTappedToTheWinAndRecorded) {
    SolitaireView& view = openSolitaire(GameDifficulty::normal);
    ASSERT_TRUE(view.showLayout(testing::nearlyWon()));
    // nearlyWon() has no stock, so the stock shows the recycle sign instead of a count.
    EXPECT_EQ(view.topRow()->stockText(), QStringLiteral("↻"));
    tapAt(view.wastePoint());
    EXPECT_EQ(effects().front(), "tap");
    // Tapping the waste sends the queen of diamonds to the foundation for 100. The game goes on
    // because the king is still in column 3.
    EXPECT_EQ(session->score(), 100);
    EXPECT_EQ(result(), GameSessionStatus::playing);
    sounds->effects.clear();
    tapAt(view.cardPoint(3, 0));
    EXPECT_TRUE(view.engine().isWon());
    EXPECT_EQ(effects().front(), "tap");
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(scores.back(), 200);
    // The match record is waited for rather than read at once, and exactly one record must appear.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("solitaire").size() == 1; }));
    EXPECT_EQ(matches("solitaire")[0].score, 200);
    EXPECT_EQ(matches("solitaire")[0].result, "won");
    EXPECT_EQ(matches("solitaire")[0].difficulty, "normal");
}

TEST_F(SolitaireViewTest, TheStockCountsDownDrawsSilentlyForTheScoreAndRecycles) {
    SolitaireView& view = openSolitaire(GameDifficulty::hard);
    EXPECT_EQ(view.topRow()->stockText(), QStringLiteral("24"));
    for (int draw = 1; draw <= 8; ++draw) {
        tapAt(view.stockPoint());
        // Hard turns three cards per tap: 24, 21, … down to 3 after seven taps. The eighth tap
        // empties the stock, which then shows the recycle sign.
        EXPECT_EQ(view.topRow()->stockText(), draw < 8 ? QString::number(24 - 3 * draw) : QStringLiteral("↻"));
    }
    EXPECT_EQ(view.engine().waste().size(), 24u);
    // Every draw plays a single "tap" and never the "merge" sound, because the score stays at 0.
    EXPECT_EQ(effects(), Sounds(8, "tap"));
    EXPECT_EQ(session->score(), 0);
    // A ninth tap recycles all 24 waste cards, and the count reads 24 again.
    tapAt(view.stockPoint());
    EXPECT_EQ(view.topRow()->stockText(), QStringLiteral("24"));
    EXPECT_TRUE(view.engine().waste().empty());
    // Taps on an empty waste and on the foundations do nothing.
    sounds->effects.clear();
    tapAt(view.wastePoint());
    // The foundation's rect is in top-row coordinates, so its centre is mapped into the view
    // before tapping.
    tapAt(view.topRow()->mapTo(&view, view.topRow()->foundationRect(2).center()));
    EXPECT_TRUE(effects().empty());
}

TEST_F(SolitaireViewTest, ACardThatFitsNowhereOrLiesFaceDownIsSilent) {
    SolitaireView& view = openSolitaire(GameDifficulty::normal);
    Layout layout;
    layout.tableau[0] = testing::pile({QStringLiteral("9C*"), QStringLiteral("5D")});
    layout.tableau[1] = testing::pile({QStringLiteral("QH")});
    layout.tableau[2] = testing::pile({QStringLiteral("8S")});
    ASSERT_TRUE(view.showLayout(testing::completed(layout)));
    // The taps in turn are: the face-down 9C, the 5D with no black 6 or foundation for it, and the
    // queen of hearts with no black king. None of them plays a sound or records a score.
    tapAt(view.cardPoint(0, 0));
    tapAt(view.cardPoint(0, 1));
    tapAt(view.cardPoint(1, 0));
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(scores.empty());
    EXPECT_EQ(view.engine().tableau()[0].size(), 2u);
    // A run onto the next column scores 25, the uncovered card 15 more.
    layout.tableau[2] = testing::pile({QStringLiteral("6S")});
    ASSERT_TRUE(view.showLayout(testing::completed(layout)));
    tapAt(view.cardPoint(0, 1));
    EXPECT_EQ(effects(), (Sounds{"tap", "merge"}));  // the session chimes on the rising score
    // 25 for the move plus 15 for turning up the 9 of clubs.
    EXPECT_EQ(session->score(), 40);
}

TEST_F(SolitaireViewTest, ARestartDealsANewGameFromZero) {
    SolitaireView& view = openSolitaire(GameDifficulty::normal);
    Layout layout;
    layout.tableau[0] = testing::pile({QStringLiteral("9C*"), QStringLiteral("KS")});
    ASSERT_TRUE(view.showLayout(testing::completed(layout)));
    // The king goes to an empty column and turns up the 9 of clubs, the same 25 + 15 the engine
    // tests count.
    tapAt(view.cardPoint(0, 1));
    ASSERT_EQ(session->score(), 25 + 15);
    session->restart();
    EXPECT_EQ(view.engine().score(), 0);
    EXPECT_EQ(view.engine().stock().size(), 24u);
    // The daily seed deals the same game again.
    const SolitaireEngine same(GameDifficulty::normal, kDailySeed);
    // The session was opened with the daily entry, so the restart deals from kDailySeed again, and
    // the same cards come out in the same places as in a fresh engine.
    EXPECT_EQ(view.engine().stock(), same.stock());
    EXPECT_EQ(view.engine().tableau(), same.tableau());
}

TEST_F(SolitaireViewTest, TopRowCardsAndColumnAreasFollowTheirFormulas) {
    struct WidthCase {
        double rowWidth;
        double cardWidth;
    };
    // The table pins the card width at both ends: 36 for rows up to 280, and 48 from 364 up. 350
    // falls between at 46.
    for (const WidthCase& c : {WidthCase{200, 36}, WidthCase{280, 36}, WidthCase{350, 46}, WidthCase{364, 48},
                               WidthCase{1200, 48}}) {
        EXPECT_DOUBLE_EQ(SolitaireTopRow::cardWidthFor(c.rowWidth), c.cardWidth) << c.rowWidth;
    }
    SolitaireView& view = openSolitaire(GameDifficulty::normal);
    struct HeightCase {
        int cards;
        double height;
    };
    const CardColumnsBoard::Style& style = view.columnsBoard()->style();
    // The heights follow 92 + 22 × (cards − 1), for example 7 cards → 92 + 132 = 224. 16 cards
    // would give 422, so the height is capped at 420. An empty column gets 80.
    for (const HeightCase& c : {HeightCase{0, 80}, HeightCase{1, 92}, HeightCase{2, 114}, HeightCase{7, 224},
                                HeightCase{15, 400}, HeightCase{16, 420}, HeightCase{19, 420}}) {
        EXPECT_DOUBLE_EQ(CardColumnsBoard::areaHeight(style, c.cards), c.height) << c.cards;
    }
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const SolitaireTopRow& row = *view.topRow();
        EXPECT_DOUBLE_EQ(row.cardWidth(), SolitaireTopRow::cardWidthFor(row.width()));
        EXPECT_DOUBLE_EQ(row.cardHeight(), 1.38 * row.cardWidth());
        // Foundation 3 must end inside the row, with a 0.01 tolerance for rounding, and foundation
        // 0 must start right of the waste.
        EXPECT_LE(row.foundationRect(3).right(), row.width() + 0.01);
        EXPECT_GT(row.foundationRect(0).left(), row.wasteRect().right());
        for (int c = 0; c < 7; ++c) {
            // Column c of the deal holds c + 1 cards, so the area formula gives 92 + 22c.
            EXPECT_DOUBLE_EQ(view.columnsBoard()->columnRect(c).height(), 92 + 22 * c) << c;
            EXPECT_DOUBLE_EQ(view.columnsBoard()->cardRect(c, c).height(), 64);
            if (c > 0) {
                // A covered card's rect is 58 tall against 64 for the top card, and the cards step
                // 20 apart down the column.
                EXPECT_DOUBLE_EQ(view.columnsBoard()->cardRect(c, c - 1).height(), 58);
                EXPECT_DOUBLE_EQ(view.columnsBoard()->cardRect(c, 1).top() - view.columnsBoard()->cardRect(c, 0).top(),
                                 20);
            }
        }
        EXPECT_GE(view.columnsBoard()->geometry().top(), row.geometry().bottom() + SolitaireView::kRowGap);
    }
}

TEST_F(SolitaireViewTest, LongColumnsScrollAndWhatIsCutOffTakesNoTap) {
    // At 390 × 520 the board is too short for the 19-card column, which would want the 420 cap.
    SolitaireView& view = openSolitaire(GameDifficulty::normal, QSize(390, 520));
    ASSERT_TRUE(view.showLayout(longColumn()));
    CardColumnsBoard& board = *view.columnsBoard();
    const QRectF area = board.columnRect(0);
    EXPECT_LT(area.height(), 420);  // the board is shorter than the column wants
    EXPECT_EQ(area.height(), board.height());
    ASSERT_GT(board.maxScroll(0), 0);
    // The column shows its top card after the layout arrives.
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), board.maxScroll(0));
    EXPECT_LE(board.cardRect(0, 18).bottom(), area.bottom() + 0.01);
    // A drag downwards scrolls back to the deepest card.
    const QPointF inColumn = board.mapTo(&view, QPointF(area.center().x(), area.top() + 40));
    // Dragging 400 down reaches offset 0, the deepest card. The top card's rect then lies below
    // the visible area.
    drag(inColumn, inColumn + QPointF(0, 400));
    EXPECT_DOUBLE_EQ(board.scrollOffset(0), 0);
    EXPECT_GT(board.cardRect(0, 18).bottom(), area.bottom());
    EXPECT_TRUE(effects().empty());  // a drag is no tap
    // Below the area nothing answers, even where the top card's rect lies.
    EXPECT_FALSE(board.cardAt(QPointF(area.center().x(), area.bottom() + 2)).has_value());
    // The wheel scrolls the column under the pointer.
    QWheelEvent wheel(QPointF(area.center().x(), area.center().y()), board.mapToGlobal(area.center()), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&board, &wheel);
    EXPECT_GT(board.scrollOffset(0), 0);
    // Scrolled to the end, the king takes a tap and moves to an empty column.
    board.scrollColumn(0, 10000);
    tapAt(view.cardPoint(0, 18));
    // The king goes to column 1, the lowest empty column. It leaves a face-down card behind, so
    // the score rises and the session adds "merge".
    EXPECT_EQ(view.engine().tableau()[1].size(), 1u);
    EXPECT_EQ(effects(), (Sounds{"tap", "merge"}));
}

TEST_F(SolitaireViewTest, Pictures) {
    SolitaireView& view = openSolitaire(GameDifficulty::hard);
    // Hard turns three cards per tap, so three taps put nine cards on the waste before the
    // pictures are taken.
    for (int i = 0; i < 3; ++i) tapAt(view.stockPoint());
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("solitaire_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("solitaire"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("solitaire"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    // The light theme is applied again before the next layouts are shown, so the following
    // pictures do not start from the dark theme.
    AppTheme::light().applyTo(*qApp);
    // A long column and partly built foundations.
    Layout layout = longColumn();
    ASSERT_TRUE(view.showLayout(layout));
    Layout built;
    built.foundations[0] = testing::foundationUpTo(CardSuit::spades, 4);
    built.foundations[2] = testing::foundationUpTo(CardSuit::clubs, 1);
    // Two face-down cards lie under a run from the king of hearts down to the 10 of clubs.
    built.tableau[0] = testing::pile({QStringLiteral("9C*"), QStringLiteral("8D*"), QStringLiteral("KH"),
                                      QStringLiteral("QS"), QStringLiteral("JH"), QStringLiteral("10C")});
    built.waste = testing::pile({QStringLiteral("7D")});
    ASSERT_TRUE(view.showLayout(testing::completed(built)));
    resize(kDesktop);
    EXPECT_TRUE(savePng(QStringLiteral("solitaire"), QStringLiteral("solitaire_built_1280x800_light.png"),
                        AppTheme::light()));
    resize(kPhone);
    EXPECT_TRUE(savePng(QStringLiteral("solitaire"), QStringLiteral("solitaire_built_390x844_dark.png"),
                        AppTheme::dark()));
    AppTheme::light().applyTo(*qApp);
    ASSERT_TRUE(view.showLayout(longColumn()));
    resize(kDesktop);
    EXPECT_TRUE(savePng(QStringLiteral("solitaire"), QStringLiteral("solitaire_long_1280x800_light.png"),
                        AppTheme::light()));

    SolitaireIcon icon;
    // 88 pixels at a device pixel ratio of 2.0 give a 44 × 44 logical icon on a white background.
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("solitaire"))).filePath("solitaire_icon.png")));
}

TEST(SolitaireModuleTest, CatalogDataRulesAndIcon) {
    const SolitaireModule module{};
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("solitaire"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameSolitaireTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameSolitaireDesc"));
    EXPECT_EQ(m.category, GameCategory::card);
    EXPECT_EQ(m.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::singlePlayer}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_TRUE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_TRUE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"solitaire", "klondike", "cards", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameSolitaireRule1", "gameSolitaireRule2", "gameSolitaireRule3"}));
    // Whether 44 or 96 is asked, the icon widget is always 44 × 44.
    for (const int asked : {44, 96}) {
        std::unique_ptr<QWidget> icon(module.buildIcon(asked, nullptr));
        EXPECT_EQ(icon->size(), QSize(44, 44));
    }
}

}  // namespace
}  // namespace tolvaren
