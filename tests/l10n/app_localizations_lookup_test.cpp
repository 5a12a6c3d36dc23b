/*
 * Checks how AppLocalizationsLookup::resolveKey turns a text key into text for one locale's
 * AppLocalizations object, and how it labels categories and difficulties. Two helpers build the
 * texts object from a locale name and resolve a key against it. The fixture puts a remote text
 * source in place for one test, records each locale name it is asked with, and puts the previous
 * source back in TearDown. The first test shows the order of the sources: interface texts win over
 * the remote table, the remote table wins over the catalog, and a key that no source knows comes
 * back as itself.
 */
#include "core/registry/game_enums.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"

#include <QHash>

#include <gtest/gtest.h>

namespace tolvaren {

namespace {

std::unique_ptr<AppLocalizations> textsFor(const char* localeName) {
  // AppLocale::fromName parses names such as "zh_Hant", so the helpers take the same names the
  // expectations use.
  return lookupAppLocalizations(AppLocale::fromName(QString::fromUtf8(localeName)));
}

QString resolve(const char* localeName, const QString& key) {
  return AppLocalizationsLookup::resolveKey(*textsFor(localeName), key);
}

// Installs a remote text table for one test: key -> locale name -> text.
class RemoteTextsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // setRemoteTextSource returns the source it replaces; keeping it in m_previous lets TearDown
    // restore it, so the table does not leak into later tests.
    m_previous = AppLocalizationsLookup::setRemoteTextSource(
        [this](const QString& key, const QString& localeName) -> std::optional<QString> {
          m_askedLocales.append(localeName);
          const auto entry = m_remote.constFind(key);
          if (entry == m_remote.constEnd()) return std::nullopt;
          const auto text = entry->constFind(localeName);
          // An unknown key gives nullopt, which lets resolution fall through to the catalog and
          // then to the key. A known key without the asked locale gives the key's first stored
          // text. For example, "remote_quiz_title" holds only "de", so asking for "zh_Hant"
          // returns "Quiz auf Deutsch".
          return text == entry->constEnd() ? entry->constBegin().value() : text.value();
        });
  }
  void TearDown() override { AppLocalizationsLookup::setRemoteTextSource(std::move(m_previous)); }

  QHash<QString, QHash<QString, QString>> m_remote;
  QStringList m_askedLocales;

 private:
  RemoteTextSource m_previous;
};

TEST_F(RemoteTextsFixture, ResolvesInterfaceThenRemoteThenCatalogThenKey) {
  // The test table repeats keys of the other sources to show the order.
  m_remote["gameSudokuTitle"] = {{"en", "Remote Sudoku"}};
  m_remote["achMasterTitle"] = {{"en", "Remote Legend"}};
  m_remote["pb_coin_sort_t"] = {{"en", "Remote Coins"}};
  m_remote["remote_quiz_title"] = {{"de", "Quiz auf Deutsch"}};
  // An empty remote text is still an answer: it comes back as "" rather than falling through to
  // the key.
  m_remote["remote_empty_title"] = {{"en", ""}};
  EXPECT_EQ(resolve("en", "gameSudokuTitle"), u"Sudoku");
  EXPECT_EQ(resolve("en", "achMasterTitle"), u"Tolvaren Legend");
  EXPECT_EQ(resolve("en", "pb_coin_sort_t"), u"Remote Coins");
  EXPECT_EQ(resolve("zh_Hant", "remote_quiz_title"), u"Quiz auf Deutsch");
  EXPECT_EQ(resolve("en", "remote_empty_title"), u"");
  EXPECT_EQ(resolve("en", "pb_coin_sort_d"), u"Sort gold and colored coins into matching stacks.");
  EXPECT_EQ(resolve("en", "remote_missing_title"), u"remote_missing_title");
  // The remote source receives the locale name unaltered.
  m_askedLocales.clear();
  resolve("zh_Hant", "remote_quiz_title");
  // Only one entry is recorded, so the resolve asked the remote source once and passed "zh_Hant"
  // as given.
  EXPECT_EQ(m_askedLocales, QStringList{"zh_Hant"});
}

// The key must match exactly. "gamePausedTitle" and "categoryParty" come back as the key itself,
// and so do a key with a different case or a leading space. An empty key gives "". Keys missing
// from the interface can still come from the catalog, as "pb_cluster_r1" and "pd_xiangqi_chess_t"
// do, while "pc_coin_sort_t" is answered by no source.
TEST(AppLocalizationsLookup, AnswersOnlyStoredKeysFromTheInterface) {
  const struct {
    const char* localeName;
    const char* key;
    const char* expected;
  } cases[] = {
      {"en", "gameSudokuTitle", "Sudoku"},
      {"ja", "gameSudokuTitle", "数独"},
      {"zh", "achFirstWinTitle", "首场胜利"},
      {"en", "gamePausedTitle", "gamePausedTitle"},
      {"zh", "categoryParty", "categoryParty"},
      {"en", "GAME2048TITLE", "GAME2048TITLE"},
      {"en", " game2048Title", " game2048Title"},
      {"en", "", ""},
      {"en", "gameDouDizhuTitle", "Dou Dizhu"},
      {"ar", "gameDouDizhuTitle", "Dou Dizhu"},
      {"de", "gameDouDizhuTitle", "Dou Dizhu"},
      {"zh", "gameDouDizhuTitle", "斗地主"},
      {"zh_Hant", "gameDouDizhuTitle", "鬥地主"},
      {"fr", "pb_cluster_r1", "Tap any group of 2 or more matching adjacent tiles to clear them."},
      {"zh_Hant", "pb_cluster_r1", "点擊 2 个及以上相邻同色方塊即可一次性消除。"},
      {"en", "pd_xiangqi_chess_t", "Xiangqi (Chinese Chess)"},
      {"en", "pc_coin_sort_t", "pc_coin_sort_t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolve(c.localeName, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected)) << c.localeName << " " << c.key;
  }
}

TEST(AppLocalizationsLookup, AchievementKeysResolveInEveryLanguage) {
  // For each of these six locales, resolving the achievement keys by name gives exactly what the
  // typed getters return.
  for (const char* locale : {"ar", "de", "fr", "ja", "zh", "zh_Hant"}) {
    const auto texts = textsFor(locale);
    EXPECT_EQ(AppLocalizationsLookup::resolveKey(*texts, "achMasterTitle"), texts->achMasterTitle());
    EXPECT_EQ(AppLocalizationsLookup::resolveKey(*texts, "achChampionDesc"), texts->achChampionDesc());
  }
}

TEST(AppLocalizationsLookup, LabelsFollowTheEnumerationOrder) {
  const auto texts = textsFor("zh");
  EXPECT_EQ(AppLocalizationsLookup::categoryLabel(*texts, GameCategory::casual), texts->categoryCasual());
  // Where the expectation is a literal rather than a getter, the label is checked against fixed
  // text: "纸牌麻将" for the card category in zh.
  EXPECT_EQ(AppLocalizationsLookup::categoryLabel(*texts, GameCategory::card), u"纸牌麻将");
  EXPECT_EQ(AppLocalizationsLookup::categoryLabel(*texts, GameCategory::party), texts->categoryParty());
  EXPECT_EQ(AppLocalizationsLookup::difficultyLabel(*texts, GameDifficulty::easy), u"简单");
  EXPECT_EQ(AppLocalizationsLookup::difficultyLabel(*texts, GameDifficulty::expert), texts->difficultyExpert());
  const auto english = textsFor("en");
  EXPECT_EQ(AppLocalizationsLookup::categoryLabel(*english, GameCategory::word), u"Word & Trivia");
  EXPECT_EQ(AppLocalizationsLookup::difficultyLabel(*english, GameDifficulty::normal), u"Normal");
}

}  // namespace
}  // namespace tolvaren
