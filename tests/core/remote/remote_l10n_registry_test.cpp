/*
 * Tests the table that turns each remote game's i18n block into text keys "remote_<id>_title",
 * "remote_<id>_desc" and "remote_<id>_rN", looked up per locale. The table is static and filled in
 * one step from a catalog snapshot. The fixture's load wraps game entries into a catalog document,
 * parses it and swaps it in. TearDown swaps in the empty snapshot so no test sees another's texts.
 */
#include "core/remote/ordered_json_parser.h"
#include "core/remote/remote_catalog_snapshot.h"
#include "core/remote/remote_l10n_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvaren {
namespace {

class RemoteL10nRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { RemoteL10nRegistry::replaceFromSnapshot(RemoteCatalogSnapshot::empty()); }

    // The ASSERT only leaves this helper, so the calling test goes on after a parse failure.
    static void load(const std::string& games) {
        const auto document = parseOrderedJson(R"({"games":[)" + games + "]}");
        ASSERT_TRUE(document.has_value()) << games;
        RemoteL10nRegistry::replaceFromSnapshot(RemoteCatalogSnapshot::fromJson(*document));
    }

    // Turns a miss into "(none)" so found and missing texts compare as one string.
    static QString resolve(const QString& key, const QString& locale) {
        return RemoteL10nRegistry::resolve(key, locale).value_or(QStringLiteral("(none)"));
    }
};

// The lookup order is the exact locale, then its language, then English, then Chinese, then the
// first entry. Locale case and the choice of "_" or "-" are ignored.
TEST_F(RemoteL10nRegistryTest, FallsBackThroughLanguageEnglishChineseAndFirst) {
    load(R"({"id":"a","family":"f","i18n":{"en":{"title":"A en"},"zh_hant":{"title":"A hant"}}},
            {"id":"b","family":"f","i18n":{"zh-tw":{"title":"B tw"}}},
            {"id":"c","family":"f","i18n":{"pt-br":{"title":"C br"},"pt":{"title":"C pt"}}},
            {"id":"d","family":"f","i18n":{"fr":{"title":"D fr"},"zh":{"title":"D zh"},"de":{"title":"D de"}}},
            {"id":"e","family":"f","i18n":{"fr":{"title":"E fr"},"de":{"title":"E de"}}})");
    struct Case {
        const char* key;
        const char* locale;
        const char* text;
    };
    // Some traces: "zh" for a misses zh_hant and ends at en; "ja" for d has no en, so it takes zh;
    // "ja" for e has neither en nor zh, so it takes the first entry, fr; pt_PT drops to its
    // language, pt.
    const Case cases[] = {
        {"remote_a_title", "zh_Hant", "A hant"}, {"remote_a_title", "zh", "A en"},
        {"remote_a_title", "de", "A en"},        {"remote_b_title", "zh_Hant", "B tw"},
        {"remote_b_title", "zh_TW", "B tw"},     {"remote_c_title", "pt", "C pt"},
        {"remote_c_title", "pt_BR", "C br"},     {"remote_c_title", "pt_PT", "C pt"},
        {"remote_d_title", "ja", "D zh"},        {"remote_d_title", "DE", "D de"},
        {"remote_e_title", "ja", "E fr"},        {"remote_a_desc", "en", "(none)"},
        {"remote_z_title", "en", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.locale);
        EXPECT_EQ(resolve(c.key, c.locale), QString::fromUtf8(c.text));
    }
}

// The empty en title is not stored, so no locale has a title. The description exists only in en,
// so de falls back to it. Rules are numbered from r1, and r3 is past the two given.
TEST_F(RemoteL10nRegistryTest, StoresOnlyTextsThatArePresent) {
    load(R"({"id":"a","family":"f","i18n":{"en":{"title":"","description":"Desc","rules":["one","two"]},
                                              "de":{"rules":["eins","zwei"]}}})");
    EXPECT_FALSE(RemoteL10nRegistry::resolve("remote_a_title", "en").has_value());
    EXPECT_EQ(resolve("remote_a_desc", "de"), "Desc");
    EXPECT_EQ(resolve("remote_a_r1", "de"), "eins");
    EXPECT_EQ(resolve("remote_a_r2", "en"), "two");
    EXPECT_FALSE(RemoteL10nRegistry::resolve("remote_a_r3", "en").has_value());
}

// The second spec for b replaces the first as a whole. Its en and zh titles are gone, and its only
// entry, fr, answers every locale.
TEST_F(RemoteL10nRegistryTest, LaterEntriesAndSpecsReplaceEarlierOnes) {
    // zh_Hant and zh-hant share a locale key: the later title wins, the
    // earlier description stays.
    load(R"({"id":"a","family":"f","i18n":{"zh_Hant":{"title":"old","description":"kept"},
                                              "en":{"title":"en"},
                                              "zh-hant":{"title":"new"}}},
            {"id":"b","family":"f","i18n":{"en":{"title":"B en"},"zh":{"title":"B zh"}}},
            {"id":"b","family":"f","i18n":{"fr":{"title":"B fr"}}})");
    EXPECT_EQ(resolve("remote_a_title", "zh_Hant"), "new");
    EXPECT_EQ(resolve("remote_a_desc", "ja"), "kept");
    EXPECT_EQ(resolve("remote_b_title", "en"), "B fr");
    EXPECT_EQ(resolve("remote_b_title", "zh"), "B fr");
}

// Swapping in the empty snapshot removes every stored text.
TEST_F(RemoteL10nRegistryTest, TheEmptySnapshotEmptiesTheTable) {
    load(R"({"id":"a","family":"f","i18n":{"en":{"title":"A"}}})");
    ASSERT_EQ(resolve("remote_a_title", "en"), "A");
    RemoteL10nRegistry::replaceFromSnapshot(RemoteCatalogSnapshot::empty());
    EXPECT_FALSE(RemoteL10nRegistry::resolve("remote_a_title", "en").has_value());
}

}  // namespace
}  // namespace tolvaren
