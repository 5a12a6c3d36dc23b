/*
 * Encodes share links and other text with QrMatrix and reads each grid back with the test QR
 * reader. It checks the side length and that the smallest version holding the text is chosen.
 */
#include "core/share/qr_matrix.h"
#include "core/share/share_payload.h"

#include "qr_reader_fixture.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(QrMatrixTest, EncodedLinksReadBack) {
    // The last text is a 33-character prefix, 120 x's and a slash, 154 bytes in all, which pushes
    // it well past the small versions.
    const QStringList texts{
        SharePayload::seoUrlForLocale({"en", ""}),
        SharePayload::seoUrlForLocale({"zh", "Hant"}, "game_2048"),
        SharePayload::seoUrlForLocale({"fil", ""}, {}, "puzzle"),
        SharePayload::seoUrlForLocale({"de", ""}, "pd_some_rather_long_family_variant_identifier_42"),
        QStringLiteral("HTTPS://EXAMPLE.ORG/1234567890/ABC"),  // numeric and alphanumeric segments
        QStringLiteral("https://tolvaren.example/en/game/") + QString(120, u'x') + u'/',
    };
    for (const QString& text : texts) {
        const auto matrix = QrMatrix::encode(text);
        ASSERT_TRUE(matrix) << text.toStdString();
        // The side grows by four modules per version, so version 3 gives 17 + 12 = 29.
        EXPECT_EQ(matrix->size(), 17 + 4 * matrix->version());
        const auto read = testing::readQrSymbol(
            matrix->size(), [&](int x, int y) { return matrix->isDark(x, y); });
        ASSERT_TRUE(read) << text.toStdString() << " version " << matrix->version();
        EXPECT_EQ(QString::fromStdString(*read), text);
    }
}

TEST(QrMatrixTest, ChoosesTheSmallestVersion) {
    // Level M holds 14 bytes in version 1 and 26 in version 2.
    EXPECT_EQ(QrMatrix::encode(QString(14, u'a'))->version(), 1);
    EXPECT_EQ(QrMatrix::encode(QString(15, u'a'))->version(), 2);
    // This link is 40 bytes, more than the 26 that version 2 holds, so version 3 is expected.
    EXPECT_EQ(QrMatrix::encode(QStringLiteral("https://tolvaren.example/en/game/sudoku/"))->version(), 3);
}

}  // namespace
}  // namespace tolvaren
