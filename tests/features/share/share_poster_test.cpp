/*
 * Renders share posters at the sizes the sheet previews them, captures them as PNG at pixel ratio
 * 2.5, and checks colours, layout rects and the QR code read back from the pixels. render ties the
 * widget, the capture and the painter's layout together. Each test can then compare a layout rect
 * with the pixels drawn there through pixelAt. Other tests ask SharePosterPainter alone for its
 * tag, pills, chips or layout without painting anything. Every rendered PNG is also written under
 * share_posters next to the test binary.
 */
#include "core/share/share_copy.h"
#include "core/share/share_payload_factory.h"
#include "features/share/share_poster_widget.h"
#include "shared/rendering/widget_png_capture.h"

#include "../../core/share/qr_reader_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace tolvaren {
namespace {

const ShareLocale kEnglish{"en", ""};
const ShareLocale kArabic{"ar", ""};
// Captures use this ratio, and pixelAt multiplies logical points by it to reach device pixels.
constexpr double kSheetPixelRatio = 2.5;

// mkpath succeeds when the folder already exists, so every call can make sure the folder is there.
QString outputDir() {
    const QString dir = QCoreApplication::applicationDirPath() + "/share_posters";
    QDir().mkpath(dir);
    return dir;
}

// The preview size the sheet gives the poster: at most 320 high, 210 for the
// landscape format.
QSize previewSize(SharePlatformPreset preset) {
    const double ratio = SharePlatformPresets::aspectRatio(preset);
    const int height = SharePlatformPresets::isLandscape(preset) ? 210 : 320;
    // Height is fixed and width follows the aspect ratio, rounded. The 3:4 preset gives lround(320
    // × 0.75) = 240, so 240 by 320.
    return {static_cast<int>(std::lround(height * ratio)), height};
}

struct Rendered {
    QImage image;
    SharePosterLayout layout;
};

Rendered render(const SharePayload& payload, SharePlatformPreset preset, const ShareLocale& locale,
                const QString& fileName) {
    // The poster lives only for this call, so its layout is taken before it is destroyed.
    SharePosterWidget poster(payload, preset, locale);
    poster.resize(previewSize(preset));
    const auto png = captureRepaintBoundaryPng(&poster, kSheetPixelRatio);
    EXPECT_TRUE(png);
    Rendered result;
    // On a failed capture the image stays null but the layout is still filled; the EXPECT above
    // has already marked the test failed.
    if (png) {
        result.image.loadFromData(*png, "PNG");
        QFile file(outputDir() + "/" + fileName);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(*png);
        }
    }
    // The layout is computed at the widget's logical size, which is the coordinate space pixelAt
    // expects.
    result.layout = poster.posterPainter().layout(QSizeF(poster.size()));
    return result;
}

// Truncates after scaling: logical (30, 3) becomes device pixel (75, 7).
QColor pixelAt(const QImage& image, QPointF logical) {
    return image.pixelColor(static_cast<int>(logical.x() * kSheetPixelRatio),
                            static_cast<int>(logical.y() * kSheetPixelRatio));
}

// Red, green and blue must each be within the tolerance; alpha is ignored.
bool near(const QColor& a, const QColor& b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Reads the QR code back from the poster's pixels.
std::optional<std::string> readPosterQr(const Rendered& rendered, int modules) {
    const QRectF grid = rendered.layout.qrModules;
    const auto dark = [&](int column, int row) {
        // Each module is sampled at its centre. Column c lies at left + width × (c + 0.5) /
        // modules, which keeps every sample off the module borders.
        const QPointF centre(grid.left() + grid.width() * (column + 0.5) / modules,
                             grid.top() + grid.height() * (row + 0.5) / modules);
        // A lightness below 128 counts as a dark module.
        return pixelAt(rendered.image, centre).lightness() < 128;
    };
    return testing::readQrSymbol(modules, dark);
}

SharePayload sudokuCard() {
    return SharePayloadFactory::gameCard(kEnglish, "sudoku", "Sudoku",
                                         "Fill every row, column and box with the digits 1 to 9.", 1280);
}

TEST(SharePosterTest, EveryFormatRendersAtPreviewSizeWithReadableQr) {
    for (const SharePlatformPreset preset : SharePlatformPresets::all()) {
        const SharePayload payload = sudokuCard();
        const QString name = "tolvaren_sudoku_" + SharePlatformPresets::name(preset) + ".png";
        const Rendered rendered = render(payload, preset, kEnglish, name);
        const QSize logical = previewSize(preset);
        // The image size is the preview size times 2.5, rounded up: 240 by 320 becomes 600 by 800.
        ASSERT_EQ(rendered.image.size(), QSize(static_cast<int>(std::ceil(logical.width() * kSheetPixelRatio)),
                                               static_cast<int>(std::ceil(logical.height() * kSheetPixelRatio))))
            << name.toStdString();

        // Gradient card near its start corner, white panel, navy outline of the QR box.
        EXPECT_TRUE(near(pixelAt(rendered.image, {6, logical.height() / 2.0}), QColor(0x63, 0x66, 0xF1), 70))
            << name.toStdString();
        EXPECT_TRUE(near(pixelAt(rendered.image, rendered.layout.panel.topLeft() + QPointF(30, 3)), Qt::white, 8));
        EXPECT_EQ(pixelAt(rendered.image, rendered.layout.hero.center()).alpha(), 255);

        // The URL is encoded only to learn the module count. The poster's pixels are then decoded
        // and must give back the same URL.
        const auto matrix = QrMatrix::encode(payload.url);
        ASSERT_TRUE(matrix);
        const auto read = readPosterQr(rendered, matrix->size());
        ASSERT_TRUE(read) << name.toStdString();
        EXPECT_EQ(QString::fromStdString(*read), payload.url);
        // The QR box is 82 px wide in landscape and 66 px otherwise.
        const double expectedQr = SharePlatformPresets::isLandscape(preset) ? 82 : 66;
        EXPECT_DOUBLE_EQ(rendered.layout.qrBox.width(), expectedQr);
        EXPECT_TRUE(rendered.layout.panel.contains(rendered.layout.qrBox)) << name.toStdString();
        EXPECT_TRUE(rendered.layout.panel.contains(rendered.layout.hero)) << name.toStdString();
        EXPECT_GT(rendered.layout.hero.height(), 40) << name.toStdString();
    }
}

TEST(SharePosterTest, ResultPosterShowsSnapshotAndPills) {
    // A solid-colour snapshot, saved to PNG bytes in memory, lets the hero centre be checked
    // against one known colour.
    QImage snapshot(120, 90, QImage::Format_ARGB32);
    snapshot.fill(QColor(0x22, 0xC5, 0x5E));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    snapshot.save(&buffer, "PNG");
    const SharePayload payload = SharePayloadFactory::result(kEnglish, "game_2048", "2048", "Join the tiles.",
                                                             2048, 12, 1024, png, true, 3);
    for (const SharePlatformPreset preset : {SharePlatformPreset::wechatMoments, SharePlatformPreset::xFacebookWhatsapp}) {
        const Rendered rendered =
            render(payload, preset, kEnglish, "result_game_2048_" + SharePlatformPresets::name(preset) + ".png");
        EXPECT_TRUE(near(pixelAt(rendered.image, rendered.layout.hero.center()), QColor(0x22, 0xC5, 0x5E), 6));
        EXPECT_FALSE(rendered.layout.scoreStrip.isEmpty());
        // The first pill holds the stars on yellow.
        EXPECT_TRUE(near(pixelAt(rendered.image, rendered.layout.scoreStrip.topLeft() + QPointF(4, 9)),
                         QColor(0xFA, 0xCC, 0x15), 30));
    }
}

TEST(SharePosterTest, ListPostersAndRightToLeft) {
    QStringList titles;
    // Twelve titles are more than the eight hero chips a list gets, so the list's cap is in play.
    for (int i = 1; i <= 12; ++i) {
        titles << QString("Game number %1").arg(i);
    }
    const auto favorites = SharePayloadFactory::favorites(kArabic, "Favorites", "None yet", titles);
    const Rendered portrait = render(favorites, SharePlatformPreset::wechatMoments, kArabic, "favorites_ar_wechat.png");
    // In Arabic the portrait layout is mirrored: the QR box sits left of the footer and the tag
    // right of the panel's centre.
    EXPECT_LT(portrait.layout.qrBox.center().x(), portrait.layout.footer.center().x());
    EXPECT_GT(portrait.layout.tag.center().x(), portrait.layout.panel.center().x());
    const Rendered landscape =
        render(favorites, SharePlatformPreset::xFacebookWhatsapp, kArabic, "favorites_ar_x.png");
    // In the landscape format, the hero moves to the right half and the QR box to the left half.
    EXPECT_GT(landscape.layout.hero.center().x(), landscape.layout.panel.center().x());
    EXPECT_LT(landscape.layout.qrBox.center().x(), landscape.layout.panel.center().x());

    const Rendered english = render(SharePayloadFactory::achievements(kEnglish, "Achievements", 5, 87, 4096,
                                                                      {{"2048", 4096}, {"Sudoku", 1280}}),
                                    SharePlatformPreset::weiboSquare, kEnglish, "achievements_weibo.png");
    // The English square poster keeps the QR box right of the footer, the opposite of the Arabic
    // portrait.
    EXPECT_GT(english.layout.qrBox.center().x(), english.layout.footer.center().x());
}

TEST(SharePosterTest, ChineseResultPoster) {
    const ShareLocale traditional{"zh", "Hant"};
    const SharePayload payload = SharePayloadFactory::result(traditional, "sudoku", "Sudoku", "Fill the grid.", 640,
                                                             5, 900, std::nullopt, false, 0);
    const Rendered rendered =
        render(payload, SharePlatformPreset::douyinTikTok, traditional, "result_sudoku_zh_hant_douyin.png");
    // The URL carries the zh-hant slug from the traditional-script locale, and the QR code must
    // read back exactly this URL.
    EXPECT_TRUE(payload.url.contains("/zh-hant/game/sudoku/"));
    const auto matrix = QrMatrix::encode(payload.url);
    ASSERT_TRUE(matrix);
    EXPECT_EQ(readPosterQr(rendered, matrix->size()), payload.url.toStdString());
    EXPECT_EQ(SharePosterPainter(payload, SharePlatformPreset::douyinTikTok, traditional).tagText(),
              ShareCopy::forSlug("zh-hant").matchResultTag);
}

TEST(SharePosterTest, HostLineOnlyOnPortrait) {
    for (const SharePlatformPreset preset : SharePlatformPresets::all()) {
        const SharePosterPainter painter(sudokuCard(), preset, kEnglish);
        const auto layout = painter.layout(QSizeF(previewSize(preset)));
        // Landscape presets have neither a host line nor a footer; every other preset has both.
        EXPECT_EQ(layout.hostLine.isEmpty(), SharePlatformPresets::isLandscape(preset));
        EXPECT_EQ(layout.footer.isEmpty(), SharePlatformPresets::isLandscape(preset));
    }
}

TEST(SharePosterTest, CornerTags) {
    const ShareCopy copy = ShareCopy::of(kEnglish);
    const QString plain = QStringLiteral("\u26A1 TolvAren \u00B7 3D");
    const struct {
        ShareContentType type;
        std::optional<bool> won;
        QString expected;
    } cases[] = {
        {ShareContentType::page, std::nullopt, plain},
        {ShareContentType::game, std::nullopt, plain},
        {ShareContentType::liveBattle, std::nullopt, copy.liveMatchTag},
        {ShareContentType::result, true, copy.victoryTag},
        {ShareContentType::result, false, copy.matchResultTag},
        {ShareContentType::result, std::nullopt, copy.matchResultTag},
        {ShareContentType::favorites, std::nullopt, copy.favoritesTag},
        {ShareContentType::achievements, std::nullopt, copy.achievementsTag},
    };
    // Only the content type and the won flag are set, so the tag depends on them alone. A result
    // with won true gives the victory tag; false or unset gives the match result tag.
    for (const auto& c : cases) {
        SharePayload payload;
        payload.contentType = c.type;
        payload.won = c.won;
        EXPECT_EQ(SharePosterPainter(payload, SharePlatformPreset::weiboSquare, kEnglish).tagText(), c.expected)
            << shareContentTypeName(c.type).toStdString();
    }
    SharePayload zhPayload;
    zhPayload.contentType = ShareContentType::favorites;
    // With a Chinese locale, the tag comes from the zh copy instead.
    EXPECT_EQ(SharePosterPainter(zhPayload, SharePlatformPreset::weiboSquare, {"zh", ""}).tagText(),
              ShareCopy::forSlug("zh").favoritesTag);
}

TEST(SharePosterTest, ScoreStripPills) {
    const QString star = QStringLiteral("\u2605");
    const struct {
        std::optional<int> stars;
        std::optional<int> level;
        std::optional<int> score;
        bool newBest;
        QStringList expected;
    } cases[] = {
        {5, std::nullopt, std::nullopt, false, {star.repeated(3)}},
        {1, std::nullopt, std::nullopt, false, {star}},
        {0, std::nullopt, std::nullopt, false, {}},
        {std::nullopt, std::nullopt, std::nullopt, false, {}},
        {2, 4, 900, true, {star.repeated(2), "LEVEL 4", "SCORE 900", QStringLiteral("\U0001F525 NEW BEST")}},
        {std::nullopt, std::nullopt, 0, false, {"SCORE 0"}},
    };
    // Stars become one pill capped at three: five stars show three, and zero stars show no pill. A
    // score of 0 still shows, so whether a value is set decides, not the value itself.
    for (const auto& c : cases) {
        SharePayload payload;
        payload.stars = c.stars;
        payload.level = c.level;
        payload.score = c.score;
        payload.newBest = c.newBest;
        const SharePosterPainter painter(payload, SharePlatformPreset::weiboSquare, kEnglish);
        EXPECT_EQ(painter.scorePills(), c.expected);
        // The strip is laid out only when there is at least one pill.
        EXPECT_EQ(painter.layout(QSizeF(320, 320)).scoreStrip.isEmpty(), c.expected.isEmpty());
    }
}

TEST(SharePosterTest, HeroChipsAreCapped) {
    SharePayload payload;
    payload.tags = {"a", "b", "c", "d", "e"};
    // Five tags give three chips.
    EXPECT_EQ(SharePosterPainter(payload, SharePlatformPreset::weiboSquare, kEnglish).heroChips(),
              (QStringList{"a", "b", "c"}));
    for (int i = 0; i < 12; ++i) {
        payload.items << QString::number(i);
    }
    // With twelve items added, the chip count is eight.
    EXPECT_EQ(SharePosterPainter(payload, SharePlatformPreset::weiboSquare, kEnglish).heroChips().size(), 8);
}

TEST(SharePosterTest, SingleAccentColourUsesDefaultGradient) {
    SharePayload payload = sudokuCard();
    payload.accentColors = {QColor(Qt::darkGreen)};
    const Rendered rendered = render(payload, SharePlatformPreset::weiboSquare, kEnglish, "single_accent.png");
    // A single accent colour does not replace the gradient. The default start and end colours show
    // near (8, 8) and (312, 312) of the 320 square.
    EXPECT_TRUE(near(pixelAt(rendered.image, {8, 8}), QColor(0x63, 0x66, 0xF1), 20));
    EXPECT_TRUE(near(pixelAt(rendered.image, {312, 312}), QColor(0xEC, 0x48, 0x99), 20));
}

TEST(WidgetPngCaptureTest, NothingWithoutAnArea) {
    // No widget and a 0 by 0 widget both give no PNG.
    EXPECT_FALSE(captureRepaintBoundaryPng(nullptr));
    QWidget empty;
    empty.resize(0, 0);
    EXPECT_FALSE(captureRepaintBoundaryPng(&empty));
    QWidget plain;
    plain.resize(10, 20);
    const auto png = captureRepaintBoundaryPng(&plain);
    ASSERT_TRUE(png);
    // With no ratio given, a 10 by 20 widget yields 20 by 40, so the default ratio is 2.
    EXPECT_EQ(QImage::fromData(*png, "PNG").size(), QSize(20, 40));
}

}  // namespace
}  // namespace tolvaren
