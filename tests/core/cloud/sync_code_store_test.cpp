/*
 * Checks SyncCodeStore over in-memory preferences. getOrCreate keeps a stored string of six or
 * more characters and otherwise writes a freshly generated code. set trims and upper-cases an
 * entered code and rejects one shorter than six characters. Write failures come back as
 * preferences errors. A separate test samples generate for its length and alphabet.
 */
#include "core/cloud/sync_code_store.h"
#include "core/storage/memory_key_value_store.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace tolvaren {
namespace {

const QString kKey = QString::fromLatin1(SyncCodeStore::preferenceKey);

class SyncCodeStoreTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryKeyValueStore> preferences_ = std::make_shared<MemoryKeyValueStore>();
    // Declared after preferences_, so the store is built from a pointer that already exists.
    SyncCodeStore codes_{preferences_};
};

TEST_F(SyncCodeStoreTest, AGeneratedCodeIsStoredAndThenKept) {
    const auto first = codes_.getOrCreate();
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{12}$"))
                    .match(first.value())
                    .hasMatch());
    EXPECT_EQ(preferences_->getString(kKey), first.value());
    EXPECT_EQ(codes_.getOrCreate().value(), first.value());
}

TEST_F(SyncCodeStoreTest, StoredValuesOfSixOrMoreCharactersAreKeptUnchanged) {
    struct Case {
        QString stored;
        bool kept;
    };
    const Case cases[] = {
        {QStringLiteral("abcdef"), true},
        {QStringLiteral(" ab/c "), true},
        {QStringLiteral("ABCDE"), false},
        {QString(), false},
        // Five characters outside the BMP are ten UTF-16 units, still five characters.
        {QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"), false},
    };
    // Stored values are neither trimmed nor upper-cased. A value that is too short or missing is
    // overwritten with a generated code.
    for (const auto& c : cases) {
        preferences_->setString(kKey, c.stored);
        const auto code = codes_.getOrCreate();
        ASSERT_TRUE(code.ok());
        EXPECT_EQ(code.value() == c.stored, c.kept) << c.stored.toStdString();
        // Either the stored value was kept or its replacement has the generated length.
        EXPECT_EQ(code.value().size() == SyncCodeStore::generatedLength || c.kept, true);
        EXPECT_EQ(preferences_->getString(kKey), code.value());
    }
}

TEST_F(SyncCodeStoreTest, ACodeOfAnotherTypeIsReplaced) {
    // An integer under the key is not read as a code, so a new code is generated.
    preferences_->setInt(kKey, 12345678);
    const auto code = codes_.getOrCreate();
    ASSERT_TRUE(code.ok());
    EXPECT_EQ(code.value().size(), SyncCodeStore::generatedLength);
}

TEST_F(SyncCodeStoreTest, EnteredCodesAreTrimmedAndUpperCased) {
    struct Case {
        QString entered;
        std::optional<QString> stored;
    };
    // set checks the length after trimming: "  abc  " keeps three characters and " abcde " keeps
    // five. Upper-casing uses full case mapping, so ß becomes SS.
    const Case cases[] = {
        {QStringLiteral("  ab12cd \t"), QStringLiteral("AB12CD")},
        {QStringLiteral("ab/cd ef"), QStringLiteral("AB/CD EF")},
        {QStringLiteral("straße"), QStringLiteral("STRASSE")},
        {QStringLiteral("  abc  "), std::nullopt},
        {QStringLiteral(" abcde "), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        preferences_->setString(kKey, QStringLiteral("KEPTCODE1234"));
        const auto result = codes_.set(c.entered);
        if (c.stored) {
            ASSERT_TRUE(result.ok()) << c.entered.toStdString();
            EXPECT_EQ(preferences_->getString(kKey), *c.stored);
        } else {
            ASSERT_FALSE(result.ok()) << c.entered.toStdString();
            EXPECT_EQ(result.error().kind(), CloudSyncError::Kind::invalidSyncCode);
            EXPECT_EQ(result.error().message(), QStringLiteral("Sync code must be at least 6 characters."));
            // A rejected code leaves the earlier one in place.
            EXPECT_EQ(preferences_->getString(kKey), QStringLiteral("KEPTCODE1234"));
        }
    }
}

TEST_F(SyncCodeStoreTest, AFailedWriteIsAPreferencesFailure) {
    preferences_->setFailWrites(true);
    const auto created = codes_.getOrCreate();
    ASSERT_FALSE(created.ok());
    EXPECT_EQ(created.error().kind(), CloudSyncError::Kind::preferences);
    const auto set = codes_.set(QStringLiteral("ABCDEFG"));
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.error().kind(), CloudSyncError::Kind::preferences);
    // Neither call ever wrote the key.
    EXPECT_FALSE(preferences_->contains(kKey));
}

TEST(SyncCodeGeneration, DrawsEveryCharacterOfTheAlphabetAndNothingElse) {
    const QString alphabet = QString::fromLatin1(SyncCodeStore::alphabet);
    // The alphabet is 24 letters and 8 digits.
    ASSERT_EQ(alphabet.size(), 32);
    QSet<QChar> seen;
    QSet<QString> codes;
    for (int i = 0; i < 2000; ++i) {
        const QString code = SyncCodeStore::generate();
        ASSERT_EQ(code.size(), 12);
        codes.insert(code);
        for (const QChar c : code) {
            ASSERT_TRUE(alphabet.contains(c)) << code.toStdString();
            seen.insert(c);
        }
    }
    // 2000 codes draw 24000 characters, enough to see all 32. A set of 2000 means no code
    // repeated, which is all but certain among 32^12 = 2^60 possible codes.
    EXPECT_EQ(seen.size(), 32);
    EXPECT_EQ(codes.size(), 2000);
}

}  // namespace
}  // namespace tolvaren
