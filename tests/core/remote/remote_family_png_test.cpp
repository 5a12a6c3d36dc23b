// Renders remote family games at the ends of their ranges (the largest
// boards, the longest texts a remote config can give), at desktop and phone
// size in both themes, and their catalog icons with a badge, into PNG files
// under <build>/gallery/remote/ for a person to look at.

#include "core/remote/remote_family_factory.h"
#include "games/common/game_view_harness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

// Every family gets the same accent colours, icon key and badge, so only the family and its config
// differ between images. The id is the family name behind "remote_png_", for example
// "remote_png_tube_sort".
RemoteGameSpec specOf(const char* family, Json config) {
    RemoteGameSpec spec;
    spec.id = QStringLiteral("remote_png_") + QString::fromLatin1(family);
    spec.family = QString::fromLatin1(family);
    spec.config = std::move(config);
    spec.accentColors = {0xFFEC4899u, 0xFF8B5CF6u};
    spec.iconKey = QStringLiteral("rocket");
    spec.badgeText = QStringLiteral("NEW");
    return spec;
}

// A function-local static, built once on first call and shared by both tests. Its 21 entries push
// each family's config to the large end of its range, and their order sets the left-to-right order
// of the icon strip.
const std::vector<std::pair<const char*, Json>>& largestConfigs() {
    static const std::vector<std::pair<const char*, Json>> configs{
        {"cluster_pop", {{"rows", 12}, {"cols", 10}, {"colorCount", 7}, {"hexOffset", true}}},
        {"triple_tile", {{"symbolCount", 9}, {"setsPerSymbol", 4}}},
        {"tube_sort", {{"colorCount", 8}, {"capacity", 6}, {"emptyTubes", 3}}},
        {"drop_merge", {{"rows", 9}, {"cols", 7}, {"labels", {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"}}}},
        {"launch_brick", {{"cols", 8}, {"rows", 10}, {"actionLabel", "LAUNCH THE ROCKET"}}},
        {"maze_path", {{"size", 15}, {"goalIcon", "trophy"}, {"fogRadius", 3}}},
        {"lights_toggle", {{"size", 8}, {"mode", "NQUEENS"}}},
        {"logic_grid", {{"size", 6}, {"mode", "binaryclues"}}},
        {"lane_dodge", {{"lanes", 6}, {"hazardIcon", "castle"}, {"bonusIcon", "gem"}, {"collectMode", true}}},
        {"timing_tap", {{"zoneWidth", 0.12}, {"actionLabel", "TAP IN TIME TO THE BEAT"}}},
        {"ball_rally", {{"targetPoints", 21}, {"ballSpeed", 2.0}, {"courtColor", "#1E3A8A"}}},
        {"target_aim", {{"shots", 20}, {"targetScore", 5000}, {"actionLabel", "SHOOT AT THE TARGET NOW"}}},
        {"dice_board", {{"diceCount", 6}, {"targetPoints", 300}, {"actionLabel", "ROLL ALL THE DICE"}}},
        {"strategy_board", {{"size", 9}, {"connectTarget", 6}, {"boardColor", "#00FF00"}, {"p2Icon", "crown"}}},
        {"card_table", {{"mode", "rankMatchClear"}, {"tableColor", "#7F1D1D"}}},
        {"brain_grid", {{"size", 5}, {"mode", "oddOneOut"}}},
        {"quiz_trivia", {{"topic", "romanNumerals"}, {"totalRounds", 20}}},
        {"word_guess", {{"wordBank", {"rocket"}}, {"maxAttempts", 8}}},
        {"wave_shooter", {{"lanes", 7}, {"targetScore", 10000}, {"enemyIcon", "bug"}}},
        {"tower_defense", {{"lanes", 6}, {"targetScore", 10000}, {"enemyIcon", "rocket"}}},
        {"party_duel", {{"mode", "partyWheel"}, {"prompts", {"Sing a song for the whole table, loudly"}}}},
    };
    return configs;
}

class RemoteFamilyPngTest : public testing::GameViewHarness {};

TEST_F(RemoteFamilyPngTest, LargestConfigurationsAtDesktopAndPhoneSizeInBothThemes) {
    // Each family's module is built once and reused for all four renders.
    for (const auto& [family, config] : largestConfigs()) {
        const auto module = RemoteFamilyFactory::buildModule(specOf(family, config));
        ASSERT_NE(module, nullptr) << family;
        for (const bool dark : {false, true}) {
            for (const QSize size : {kDesktop, kPhone}) {
                // start runs again before every open, with the module's own id, so each of the
                // four captures begins from a fresh start.
                start(module->metadata().id);
                ASSERT_NE(open(*module, size), nullptr) << family;
                // Ten frames are stepped before the capture, so the image is not the very first
                // paint.
                frames(10);
                // The name holds family, width, height and theme, so each capture gets its own
                // file: 21 families times 2 sizes times 2 themes gives 84 PNGs.
                const QString name = QStringLiteral("%1_%2x%3_%4.png")
                                         .arg(QString::fromLatin1(family))
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
                // The theme is passed at save time, so light and dark differ only in the theme
                // handed to savePng.
                ASSERT_TRUE(savePng(QStringLiteral("remote"), name, dark ? AppTheme::dark() : AppTheme::light()));
            }
        }
    }
}

TEST_F(RemoteFamilyPngTest, IconTilesWithTheRemoteIconAndBadge) {
    // The strip is 1240 by 120 logical pixels. With a device pixel ratio of 2 the buffer is 2480
    // by 240, and painter coordinates stay logical.
    QImage image(QSize(1240, 120) * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    QPainter painter(&image);
    // x is the left edge of the next card. It grows with each card and never wraps to a new row.
    int x = 12;
    for (const auto& [family, config] : largestConfigs()) {
        const auto module = RemoteFamilyFactory::buildModule(specOf(family, config));
        ASSERT_NE(module, nullptr);
        QWidget card;
        // The icon is declared after card, so it is destroyed first at the end of each pass.
        std::unique_ptr<QWidget> icon(module->buildIcon(44, &card));
        // The card is 8 pixels wider than the icon on each side and 60 high. An icon 44 wide gives
        // a 60 wide card.
        card.resize(icon->width() + 16, 60);
        icon->move(8, 8);
        // The card is shown so its child icon becomes visible, and DrawChildren then paints it.
        card.show();
        // The empty region renders the whole card. With DrawWindowBackground left out of the
        // flags, only the children are drawn over the white fill, 30 pixels down.
        card.render(&painter, QPoint(x, 30), QRegion(), QWidget::DrawChildren);
        // With a 60 wide card, the next card starts at 12 + 60 + 4 = 76.
        x += card.width() + 4;
    }
    // The painter is ended so it releases the image before the image is saved.
    painter.end();
    const QDir folder(testing::galleryFolder(QStringLiteral("remote")));
    ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("remote_icons.png"))));
}

}  // namespace
}  // namespace tolvaren
