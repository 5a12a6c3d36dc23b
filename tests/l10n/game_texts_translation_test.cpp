/*
 * Checks the interface text tables for the built-in games, reading cells directly from l10n_tables
 * by key index and locale index. gameTextKeys selects the stored keys whose names start with game,
 * and each test compares those cells or their own-text bits across the supported locales. The
 * expected counts are fixed: 250 keys, 249 Arabic texts of its own, 17 shared Chinese texts and 26
 * English-following locales. Any change to the tables must update them. The last test goes through
 * lookupAppLocalizations instead, calling generated getters by member pointer.
 */
#include "l10n/app_localizations.h"
#include "l10n/l10n_tables.h"
#include "l10n/supported_locales.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

// The texts of the built-in games across the languages: which languages
// carry texts of their own, where Traditional Chinese repeats Simplified
// Chinese, and that rules naming a control use that control's label.

namespace tolvaren {
namespace {

namespace tables = l10n_tables;

// Key indices run from 0 to kTextKeyCount - 1. The name table gives the identifier used for prefix
// tests and failure messages.
QString keyName(int key) { return tables::view(tables::kTextKeyNames[key]).toString(); }

// The tests use the same index for kSupportedLocales, for the rows of kInterfaceTexts and for the
// bits of kOwnTextMask.
QString localeNameAt(int locale) {
  return QString::fromLatin1(kSupportedLocales[static_cast<std::size_t>(locale)].localeName);
}

// Reads the table cell directly rather than through AppLocalizations, so what is compared is
// exactly what is stored.
QString textOf(int locale, int key) { return tables::text(tables::kInterfaceTexts[locale][key]); }

// The title, description and rule keys of the built-in games.
QList<int> gameTextKeys() {
  QList<int> keys;
  for (int key = 0; key < kTextKeyCount; ++key) {
    // Only stored keys are taken. A key without stored text is skipped even when its name starts
    // with game.
    if (tables::kStoredTextKey[key] && keyName(key).startsWith(u"game")) keys.append(key);
  }
  return keys;
}

// Tests bit n of the key's mask, where n is the locale index; a set bit means that locale carries
// a text of its own.
bool ownText(int locale, int key) { return tables::kOwnTextMask[key] & (1u << locale); }

TEST(GameTextsTranslation, ChineseAndArabicCarryTheirOwnTexts) {
  const QList<int> keys = gameTextKeys();
  // 250 game keys. The loop requires Chinese texts of its own on all of them and Arabic ones on
  // 249, so exactly one key lacks an Arabic text of its own.
  ASSERT_EQ(keys.size(), 250);
  const int zh = supportedLocaleIndex("zh");
  const int ar = supportedLocaleIndex("ar");
  int arabic = 0;
  for (int key : keys) {
    EXPECT_TRUE(ownText(zh, key)) << keyName(key).toStdString();
    if (ownText(ar, key)) {
      ++arabic;
      // Western digits, as in the other Arabic texts.
      for (QChar c : textOf(ar, key)) {
        // U+0660–U+0669 and U+06F0–U+06F9 are the Arabic-Indic and Extended Arabic-Indic digits,
        // and any one of them in an Arabic text fails the check.
        EXPECT_FALSE((c >= QChar(0x0660) && c <= QChar(0x0669)) || (c >= QChar(0x06F0) && c <= QChar(0x06F9)))
            << keyName(key).toStdString();
      }
    }
  }
  EXPECT_EQ(arabic, 249);
  // Also exercises the full lookup path: the Arabic game2048Title comes back as the plain
  // Western-digit 2048.
  EXPECT_EQ(lookupAppLocalizations(AppLocale::fromName(u"ar"))->game2048Title(), u"2048");
}

// Each game key must be equal between zh_Hant and zh exactly when its name is in shared. The tally
// must equal the 17 names in the set, so a change on either side needs both updated.
TEST(GameTextsTranslation, TraditionalRepeatsSimplifiedOnlyOnTheSharedTexts) {
  const QSet<QString> shared{
      "gameEightBallTitle",   "gameFruitMergeTitle",   "gameFruitSliceTitle",     "gameGomokuTitle",
      "gamePongTitle",        "gameReversiTitle",      "gameSokobanTitle",        "gameTicTacToeTitle",
      "gameWaterSortTitle",   "gameWhackAMoleTitle",   "gameSpiderSolitaireDesc", "gameBowlingRule2",
      "gameFruitMergeRule2",  "gameFlyingBirdRule3",   "gamePlatformJumpRule3",   "gameSnakeRule3",
      "gameTicTacToeRule3",
  };
  const int zh = supportedLocaleIndex("zh");
  const int hant = supportedLocaleIndex("zh_Hant");
  int same = 0;
  for (int key : gameTextKeys()) {
    const bool equal = textOf(hant, key) == textOf(zh, key);
    EXPECT_EQ(equal, shared.contains(keyName(key))) << keyName(key).toStdString() << " " << textOf(hant, key).toStdString();
    same += equal ? 1 : 0;
  }
  EXPECT_EQ(same, 17);
}

// Every language but English, Chinese and Arabic shows the English texts,
// apart from a few titles of its own.
TEST(GameTextsTranslation, OtherLanguagesShowEnglishApartFromTheirTitles) {
  // Each row is a title a locale has of its own. Every other game key in that locale must equal
  // the English cell.
  const struct {
    const char* key;
    const char* locale;
    const char* title;
  } titles[] = {
      {"gameChessTitle", "cs", "Šachy"},
      {"gameChessTitle", "da", "Skak"},
      {"gameChessTitle", "de", "Schach"},
      {"gameChessTitle", "el", "Σκάκι"},
      {"gameChessTitle", "es", "Ajedrez"},
      {"gameChessTitle", "fi", "Shakki"},
      {"gameChessTitle", "fil", "Ahedres"},
      {"gameChessTitle", "fr", "Échecs"},
      {"gameChessTitle", "he", "שחמט"},
      {"gameChessTitle", "hi", "शतरंज"},
      {"gameChessTitle", "id", "Catur"},
      {"gameChessTitle", "it", "Scacchi"},
      {"gameChessTitle", "ja", "チェス"},
      {"gameChessTitle", "ko", "체스"},
      {"gameChessTitle", "ms", "Catur"},
      {"gameChessTitle", "nb", "Sjakk"},
      {"gameChessTitle", "nl", "Schaken"},
      {"gameChessTitle", "pl", "Szachy"},
      {"gameChessTitle", "pt", "Xadrez"},
      {"gameChessTitle", "ro", "Șah"},
      {"gameChessTitle", "ru", "Шахматы"},
      {"gameChessTitle", "sv", "Schack"},
      {"gameChessTitle", "th", "หมากรุกสากล"},
      {"gameChessTitle", "tr", "Satranç"},
      {"gameChessTitle", "uk", "Шахи"},
      {"gameChessTitle", "vi", "Cờ vua"},
      {"gameMinesweeperTitle", "es", "Buscaminas"},
      {"gameMinesweeperTitle", "fr", "Démineur"},
      {"gameMinesweeperTitle", "ja", "マインスイーパー"},
      {"gameMinesweeperTitle", "ko", "지뢰찾기"},
      {"gameMinesweeperTitle", "pt", "Campo Minado"},
      {"gameMinesweeperTitle", "ru", "Сапёр"},
      {"gameSolitaireTitle", "de", "Solitär"},
      {"gameSolitaireTitle", "es", "Solitario"},
      {"gameSolitaireTitle", "it", "Solitario"},
      {"gameSolitaireTitle", "ja", "ソリティア"},
      {"gameSolitaireTitle", "ko", "솔리테어"},
      {"gameSolitaireTitle", "pt", "Paciência"},
      {"gameCheckersTitle", "de", "Dame"},
      {"gameCheckersTitle", "fr", "Dames"},
      {"gameCheckersTitle", "it", "Dama"},
      {"gameCheckersTitle", "ru", "Шашки"},
      {"gameSnakeTitle", "es", "Serpiente"},
      {"gameSnakeTitle", "ja", "スネーク"},
      {"gameSnakeTitle", "ko", "스네이크"},
      {"gameSnakeTitle", "ru", "Змейка"},
      {"gameSudokuTitle", "he", "סודוקו"},
      {"gameSudokuTitle", "ja", "数独"},
      {"gameSudokuTitle", "ko", "스도쿠"},
      {"gameSudokuTitle", "ru", "Судоку"},
      {"gameGomokuTitle", "ja", "五目並べ"},
      {"gameGomokuTitle", "ko", "오목"},
      {"gameBowlingTitle", "ja", "ボウリング"},
      {"gameLudoTitle", "hi", "लूडो"},
      {"gameMahjongTitle", "ja", "上海麻雀"},
      {"gameMiniGolfTitle", "ja", "ミニゴルフ"},
  };
  // Entries are keyed as key/locale, e.g. gameChessTitle/de, so a single hash lookup finds an own
  // title.
  QHash<QString, QString> ownTitles;
  for (const auto& t : titles) {
    ownTitles.insert(QString::fromLatin1(t.key) + u'/' + QString::fromLatin1(t.locale), QString::fromUtf8(t.title));
  }
  // English is the reference, and the other three have their own texts checked above, so all four
  // are skipped here.
  const QSet<QString> apart{"en", "zh", "zh_Hant", "ar"};
  int checkedLocales = 0;
  for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
    const QString name = localeNameAt(locale);
    if (apart.contains(name)) continue;
    ++checkedLocales;
    for (int key : gameTextKeys()) {
      // Without a row for this key and locale, the expected text defaults to the English cell at
      // kEnglishLocaleIndex.
      const QString expected = ownTitles.value(keyName(key) + u'/' + name, textOf(kEnglishLocaleIndex, key));
      EXPECT_EQ(textOf(locale, key), expected) << name.toStdString() << " " << keyName(key).toStdString();
    }
  }
  // 26 checked locales plus the 4 skipped gives 30 supported locales. Adding a locale changes this
  // count.
  EXPECT_EQ(checkedLocales, 26);
}

// Rules that name an on-screen control must contain that control's label as a substring, in each
// of the four locales with their own game texts. Renaming a label therefore means rewording the
// matching rules.
TEST(GameTextsTranslation, RulesNamingAControlUseItsLabel) {
  using Operation = QString (AppLocalizations::*)() const;
  const struct {
    Operation rule;
    Operation label;
  } cases[] = {
      {&AppLocalizations::gameSudokuRule3, &AppLocalizations::gameNotes},
      {&AppLocalizations::gameSudokuRule3, &AppLocalizations::gameHint},
      {&AppLocalizations::gameMahjongRule3, &AppLocalizations::gameHint},
      {&AppLocalizations::gameMahjongRule3, &AppLocalizations::gameShuffle},
      {&AppLocalizations::gameJigsawRule3, &AppLocalizations::gamePreview},
      {&AppLocalizations::gameSokobanRule3, &AppLocalizations::gameUndo},
      {&AppLocalizations::gameOneLineRule3, &AppLocalizations::gameUndo},
      {&AppLocalizations::gameMinesweeperRule3, &AppLocalizations::gameFlagMode},
  };
  for (const char* locale : {"en", "zh", "zh_Hant", "ar"}) {
    const auto texts = lookupAppLocalizations(AppLocale::fromName(QString::fromLatin1(locale)));
    for (const auto& c : cases) {
      // get() yields the object held by the lookup result, and ->* calls the chosen getter on it.
      const QString rule = (texts.get()->*c.rule)();
      const QString label = (texts.get()->*c.label)();
      EXPECT_TRUE(rule.contains(label)) << locale << ": " << rule.toStdString() << " / " << label.toStdString();
    }
  }
}

}  // namespace
}  // namespace tolvaren
