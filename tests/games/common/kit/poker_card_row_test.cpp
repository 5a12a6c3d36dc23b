// The poker-deck card row: its size, the faces it draws for dealt cards and
// the blue back for a face-down place; the catalog icons of hold'em and war.
#include "games/common/kit/poker_card_row.h"
#include "games/texas_holdem/texas_holdem_module.h"
#include "games/war_card/war_card_module.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace tolvaren {
namespace {

QImage rendered(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget.render(&painter);
    painter.end();
    return image;
}

TEST(PokerCardRow, SizesToItsPlacesAndDrawsFacesAndBacks) {
    PokerCardRow::Look look;  // 50 × 72, 8 apart
    PokerCardRow row(look);
    row.setCards({PokerCard(14, 1), std::nullopt});
    const double room = 2 * CartoonPlayingCard3D::kShadowRoom;
    EXPECT_EQ(row.sizeHint(), QSize(static_cast<int>(2 * 50 + 8 + room), static_cast<int>(72 + room)));
    row.resize(row.sizeHint());
    const QImage image = rendered(row);
    // The middle of the face is near white, the middle of the back blue.
    const QColor face = image.pixelColor(static_cast<int>(CartoonPlayingCard3D::kShadowRoom + 8), 68);
    const QColor back = image.pixelColor(static_cast<int>(CartoonPlayingCard3D::kShadowRoom + 58 + 8), 30);
    EXPECT_GT(face.lightness(), 220);
    EXPECT_GT(back.blue(), 150) << back.name().toStdString() << " face " << face.name().toStdString();
    EXPECT_LT(back.red(), 120);

    const auto ace = PokerCardRow::faceOf(PokerCard(14, 1), 88, 124, false);
    EXPECT_EQ(ace.rankLabel, QStringLiteral("A"));
    EXPECT_EQ(ace.suitSymbol, QStringLiteral("♥"));
    EXPECT_TRUE(ace.isRed);
    EXPECT_FALSE(ace.isJoker || ace.selected || ace.hinted || ace.dragPreview);
    EXPECT_FALSE(PokerCardRow::faceOf(PokerCard(10, 2), 50, 72, true).isRed);
}

TEST(PokerCardRow, CatalogIconsOfTheTwoGames) {
    for (const auto& [module, name] : {std::pair<std::shared_ptr<GameModule>, const char*>{
                                           std::make_shared<TexasHoldemModule>(), "texas_holdem_icon.png"},
                                       {std::make_shared<WarCardModule>(), "war_card_icon.png"}}) {
        std::unique_ptr<QWidget> icon(module->buildIcon(44, nullptr));
        EXPECT_EQ(icon->size(), QSize(44, 44));
        EXPECT_TRUE(testing::saveGalleryPng(icon.get(), QStringLiteral("cards"), QString::fromLatin1(name)));
    }
}

}  // namespace
}  // namespace tolvaren
