/*
 * Tests the preferences layer from the key-value stores up: PreferencesStore loading defaults and
 * saving each field, the settings-file and in-memory stores keeping typed values and raising
 * KeyValueStoreError on failed writes, AppPreferences::copyWith, and PreferencesNotifier reached
 * through a ProviderContainer. The notifier tests override sharedPreferencesProvider with a
 * RecordingStore, so every provider above it reads and writes that one store. watch() must run
 * before a notifier call for the refresh count to move.
 */
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/providers/unimplemented_error.h"
#include "core/storage/app_preferences.h"
#include "core/storage/key_value_store_error.h"
#include "core/storage/memory_key_value_store.h"
#include "core/storage/preferences_notifier.h"
#include "core/storage/preferences_store.h"
#include "core/storage/settings_key_value_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace tolvaren {
namespace {

// An empty store has none of the keys, so load falls back to every default; the last check ties
// those defaults to a default-constructed AppPreferences.
TEST(PreferencesStoreTest, AFreshStoreGivesTheDefaults) {
    PreferencesStore store(std::make_shared<MemoryKeyValueStore>());
    const AppPreferences loaded = store.load();
    EXPECT_EQ(loaded.themeMode, ThemeMode::light);
    EXPECT_EQ(loaded.localeCode, std::nullopt);
    EXPECT_TRUE(loaded.sfxEnabled);
    EXPECT_TRUE(loaded.bgmEnabled);
    EXPECT_TRUE(loaded.hapticsEnabled);
    EXPECT_EQ(loaded, AppPreferences{});
}

// The theme is stored as an integer index: 0, 1 and 2 load as system, light and dark, and any
// other value, such as 3 or -1, loads as light.
TEST(PreferencesStoreTest, StoredThemeIndexes) {
    struct Case {
        qint64 stored;
        ThemeMode expected;
    };
    for (const Case& c : {Case{0, ThemeMode::system}, Case{1, ThemeMode::light}, Case{2, ThemeMode::dark},
                          Case{3, ThemeMode::light}, Case{-1, ThemeMode::light}}) {
        // A new store for each case keeps one case's key from reaching the next.
        auto values = std::make_shared<MemoryKeyValueStore>();
        values->setInt(QStringLiteral("tolvaren.theme_mode"), c.stored);
        EXPECT_EQ(PreferencesStore(values).load().themeMode, c.expected) << c.stored;
    }
}

// Writes through one SettingsKeyValueStore that goes out of scope at the end of the block, then
// reads back through a fresh instance on the same path.
TEST(PreferencesStoreTest, RoundTripThroughASettingsFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    {
        PreferencesStore store(std::make_shared<SettingsKeyValueStore>(path));
        store.saveThemeMode(ThemeMode::dark);
        store.saveLocaleCode(QStringLiteral("zh_Hant"));
        store.saveSfxEnabled(false);
        store.saveBgmEnabled(true);
        store.saveHapticsEnabled(false);
    }
    auto reopened = std::make_shared<SettingsKeyValueStore>(path);
    PreferencesStore store(reopened);
    // Field order is theme, locale, sfx, bgm, haptics, matching the saves above.
    const AppPreferences expected{ThemeMode::dark, QStringLiteral("zh_Hant"), false, true, false};
    EXPECT_EQ(store.load(), expected);
    // Dark is kept as index 2, and booleans come back through getBool as booleans.
    EXPECT_EQ(reopened->getInt(QStringLiteral("tolvaren.theme_mode")), 2);
    EXPECT_EQ(reopened->getBool(QStringLiteral("tolvaren.haptics_enabled")), false);

    // Absent and empty codes both remove the key.
    store.saveLocaleCode(QString());
    EXPECT_FALSE(reopened->contains(QStringLiteral("tolvaren.locale_code")));
    store.saveLocaleCode(QStringLiteral("fil"));
    store.saveLocaleCode(std::nullopt);
    // A second fresh instance checks that saving a code and then clearing it with nullopt also
    // removes the key from the file.
    EXPECT_FALSE(SettingsKeyValueStore(path).contains(QStringLiteral("tolvaren.locale_code")));
}

// Text with commas, quotes, @, = and ; must come back unchanged, and each getter gives nullopt for
// a key holding another type or a missing key, so the file keeps each value's type apart from its
// text.
TEST(KeyValueStoreTest, SettingsFileKeepsTextAndTellsTypesApart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kv.ini"));
    const QString json = QStringLiteral(R"({"version": 3, "games": ["a,b", "@c"], "q": "x=y;z"})");
    {
        SettingsKeyValueStore values(path);
        values.setString(QStringLiteral("tolvaren.remote_catalog.v1"), json);
        values.setString(QStringLiteral("tolvaren_sync_code"), QStringLiteral("true"));
        values.setBool(QStringLiteral("guide_seen_sudoku"), true);
        values.setInt(QStringLiteral("n"), -42);
    }
    SettingsKeyValueStore values(path);
    EXPECT_EQ(values.getString(QStringLiteral("tolvaren.remote_catalog.v1")), json);
    EXPECT_EQ(values.getBool(QStringLiteral("guide_seen_sudoku")), true);
    EXPECT_EQ(values.getInt(QStringLiteral("n")), -42);
    EXPECT_EQ(values.getInt(QStringLiteral("tolvaren.remote_catalog.v1")), std::nullopt);
    EXPECT_EQ(values.getBool(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(values.getString(QStringLiteral("missing")), std::nullopt);
    values.remove(QStringLiteral("n"));
    EXPECT_FALSE(values.contains(QStringLiteral("n")));
}

// A path below a regular file cannot be created, so setBool must throw instead of dropping the
// value, and the same object must write normally once a real folder stands there.
TEST(KeyValueStoreTest, SettingsFileThatCannotBeWrittenRaises) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file's folder is a plain file, so nothing can be stored there.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SettingsKeyValueStore values(blocker + QStringLiteral("/prefs.ini"));
    EXPECT_THROW(values.setBool(QStringLiteral("tolvaren.sfx_enabled"), false), KeyValueStoreError);

    // Once the folder can be written, writes succeed again.
    ASSERT_TRUE(QFile::remove(blocker));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocker")));
    EXPECT_NO_THROW(values.setBool(QStringLiteral("tolvaren.sfx_enabled"), false));
    // A fresh instance confirms the second write reached the file.
    EXPECT_EQ(SettingsKeyValueStore(blocker + QStringLiteral("/prefs.ini")).getBool(QStringLiteral("tolvaren.sfx_enabled")),
              false);
}

// The memory store keeps types the same way; with setFailWrites on, both setInt and remove throw
// and the earlier value stays readable.
TEST(KeyValueStoreTest, MemoryStoreKeepsTypesAndCanRefuseWrites) {
    MemoryKeyValueStore values;
    values.setInt(QStringLiteral("k"), 2);
    EXPECT_EQ(values.getInt(QStringLiteral("k")), 2);
    EXPECT_EQ(values.getString(QStringLiteral("k")), std::nullopt);
    EXPECT_EQ(values.getBool(QStringLiteral("k")), std::nullopt);

    values.setFailWrites(true);
    EXPECT_THROW(values.setInt(QStringLiteral("k"), 3), KeyValueStoreError);
    EXPECT_THROW(values.remove(QStringLiteral("k")), KeyValueStoreError);
    EXPECT_EQ(values.getInt(QStringLiteral("k")), 2);
}

// An empty patch gives an equal copy, and a set field replaces only that field. localeCode takes a
// function returning the new optional, so a patch can clear the code to none while other fields
// stay.
TEST(AppPreferencesTest, CopyWithReplacesOnlyTheGivenFields) {
    const AppPreferences base{ThemeMode::dark, QStringLiteral("de"), true, false, true};
    EXPECT_EQ(base.copyWith({}), base);
    const AppPreferences quiet = base.copyWith({.sfxEnabled = false});
    EXPECT_EQ(quiet, (AppPreferences{ThemeMode::dark, QStringLiteral("de"), false, false, true}));
    const AppPreferences system = base.copyWith({.localeCode = [] { return std::optional<QString>(); }});
    EXPECT_EQ(system.localeCode, std::nullopt);
    EXPECT_EQ(system.themeMode, ThemeMode::dark);
}

// A store that records what the observable settings were when each write
// arrived, and can refuse writes.
class RecordingStore : public MemoryKeyValueStore {
public:
    // Runs at the start of each setInt, before the value is stored, so a test can read provider
    // state at the moment the write arrives.
    std::function<void()> onWrite;
    void setInt(const QString& key, qint64 value) override {
        if (onWrite) {
            onWrite();
        }
        // Forwarding to the base keeps its failure switch in force, so setFailWrites still makes
        // this throw after onWrite has run.
        MemoryKeyValueStore::setInt(key, value);
    }
};

// Each test gets a container whose shared preferences resolve to the RecordingStore; view is the
// watching object and refreshes counts watch callbacks.
class PreferencesNotifierTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingStore> values = std::make_shared<RecordingStore>();
    ProviderContainer container{{sharedPreferencesProvider.overrideWithValue(values)}};
    QObject view;
    int refreshes = 0;

    AppPreferences watch() {
        // Subscribes view to preferencesProvider and returns its current value; each later state
        // change runs the lambda once.
        return container.watch(&view, preferencesProvider, [this] { ++refreshes; });
    }
    std::shared_ptr<PreferencesNotifier> notifier() { return container.readNotifier(preferencesProvider); }
};

// onWrite reads the provider from inside the store write, so seeing dark there shows the notifier
// sets its state before it persists; one refresh and the stored index 2 follow.
TEST_F(PreferencesNotifierTest, TheStateChangesBeforeTheWrite) {
    EXPECT_EQ(watch(), AppPreferences{});
    std::optional<ThemeMode> seenDuringWrite;
    values->onWrite = [&] { seenDuringWrite = container.read(preferencesProvider).themeMode; };
    notifier()->setThemeMode(ThemeMode::dark);
    EXPECT_EQ(seenDuringWrite, ThemeMode::dark);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(values->getInt(QStringLiteral("tolvaren.theme_mode")), 2);
}

// With writes failing, the state still changes and the watcher still refreshes once, the
// KeyValueStoreError reaches the caller, and the key stays absent.
TEST_F(PreferencesNotifierTest, AFailedWriteKeepsTheNewStateAndReachesTheCaller) {
    watch();
    values->setFailWrites(true);
    EXPECT_THROW(notifier()->setBgmEnabled(false), KeyValueStoreError);
    EXPECT_FALSE(container.read(preferencesProvider).bgmEnabled);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(values->contains(QStringLiteral("tolvaren.bgm_enabled")));
}

// Four setter calls give four refreshes, one of them for sfx set to the value it already had.
// Empty locale text stays in state as an empty string while the key is removed, the same rule the
// store applies to empty codes.
TEST_F(PreferencesNotifierTest, EveryOperationNotifiesAndWritesItsKey) {
    watch();
    notifier()->setSfxEnabled(true);  // unchanged value, still a notification
    notifier()->setHapticsEnabled(false);
    notifier()->setLocaleCode(QStringLiteral("ja"));
    EXPECT_EQ(values->getString(QStringLiteral("tolvaren.locale_code")), QStringLiteral("ja"));
    notifier()->setLocaleCode(QString());
    EXPECT_EQ(refreshes, 4);
    const AppPreferences now = container.read(preferencesProvider);
    EXPECT_EQ(now.localeCode, QString());  // kept as empty text, the key is gone
    EXPECT_FALSE(values->contains(QStringLiteral("tolvaren.locale_code")));
    EXPECT_FALSE(now.hapticsEnabled);
    EXPECT_EQ(values->getBool(QStringLiteral("tolvaren.sfx_enabled")), true);
    EXPECT_EQ(values->getBool(QStringLiteral("tolvaren.haptics_enabled")), false);
}

// Without the override, each read of preferencesProvider throws UnimplementedError with a fixed
// message; the second attempt shows a failed read throws again instead of yielding a value. The
// store provider and a notifier setter fail the same way.
TEST(PreferencesProvidersTest, WithoutTheOverrideThePreferencesFail) {
    ProviderContainer container;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            container.read(preferencesProvider);
            ADD_FAILURE() << "no error";
        } catch (const UnimplementedError& error) {
            EXPECT_STREQ(error.what(), "sharedPreferencesProvider must be overridden");
        }
    }
    EXPECT_THROW(container.read(preferencesStoreProvider), UnimplementedError);
    EXPECT_THROW(container.readNotifier(preferencesProvider)->setSfxEnabled(false), UnimplementedError);
}

}  // namespace
}  // namespace tolvaren
