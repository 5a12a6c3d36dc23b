/*
 * Checks AppLocalizations against the supported-locale table and the generated l10n tables. It
 * covers which text class loads for a language and script, the refusal of unsupported languages,
 * sample texts per locale, and the fallback rules. For the fallback rules, each key and locale
 * cell is checked against the per-key masks kOwnTextMask and kEnglishTextMask. Each mask holds one
 * bit per locale index, tested as 1u << locale, and kSupportedLocaleCount is asserted to be 30,
 * which fits in 32 bits. The final test counts stored keys by name prefix.
 */
#include "app/build_config.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/app_localizations_languages.h"
#include "l10n/l10n_tables.h"
#include "l10n/supported_locales.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

namespace tolvaren {
namespace {

namespace tables = l10n_tables;

std::unique_ptr<AppLocalizations> textsFor(const char* localeName) {
  return lookupAppLocalizations(AppLocale::fromName(QString::fromUtf8(localeName)));
}

QString localeNameAt(int index) {
  // The int index is cast because kSupportedLocales is indexed with std::size_t.
  return QString::fromLatin1(kSupportedLocales[static_cast<std::size_t>(index)].localeName);
}

TEST(AppLocalizations, EverySupportedLocaleLoadsItsOwnClass) {
  // ASSERT stops the test on a different count before the loops shift 1u by the locale index.
  ASSERT_EQ(kSupportedLocaleCount, 30);
  EXPECT_EQ(localeNameAt(0), u"ar");
  for (int i = 0; i < kSupportedLocaleCount; ++i) {
    const SupportedLocale& supported = kSupportedLocales[static_cast<std::size_t>(i)];
    // Building the locale from the table's language and script codes must yield the class whose
    // localeIndex is i. So the table order and the classes' indices agree for all 30 entries.
    const auto texts = lookupAppLocalizations(
        {QString::fromLatin1(supported.languageCode), QString::fromLatin1(supported.scriptCode)});
    EXPECT_EQ(texts->localeIndex(), i);
    EXPECT_EQ(texts->localeName(), localeNameAt(i));
  }
  const auto traditional = textsFor("zh-Hant");
  EXPECT_NE(dynamic_cast<AppLocalizationsZhHant*>(traditional.get()), nullptr);
  // Both casts succeed on one object, so the Traditional Chinese class derives from the Simplified
  // one.
  EXPECT_NE(dynamic_cast<AppLocalizationsZh*>(traditional.get()), nullptr);
  EXPECT_NE(dynamic_cast<AppLocalizationsFil*>(textsFor("fil").get()), nullptr);
}

TEST(AppLocalizations, ChoosesTheTextObjectByLanguageAndScript) {
  const struct {
    AppLocale locale;
    const char* localeName;
  } cases[] = {
      {{"zh", "Hant"}, "zh_Hant"}, {{"zh", "Hans"}, "zh"}, {{"zh", ""}, "zh"},
      {AppLocale::fromName(u"zh-Hant-TW"), "zh_Hant"}, {AppLocale::fromName(u"zh-TW"), "zh"},
      {AppLocale::fromName(u"in"), "id"}, {AppLocale::fromName(u"iw"), "he"}, {AppLocale::fromName(u"mo"), "ro"},
      {AppLocale::fromName(u"pt-BR"), "pt"}, {AppLocale::fromName(u"en-GB"), "en"}, {{"fil", ""}, "fil"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppLocalizations::delegate().load(c.locale)->localeName(), QString::fromUtf8(c.localeName))
        << c.locale.toString().toStdString();
  }
}

TEST(AppLocalizations, RefusesUnsupportedLanguages) {
  const AppLocalizationsDelegate& delegate = AppLocalizations::delegate();
  EXPECT_TRUE(delegate.isSupported({"fil", ""}));
  // Only the language decides support: zh with the Latn script is accepted, while tl and sw are
  // refused.
  EXPECT_TRUE(delegate.isSupported({"zh", "Latn"}));
  EXPECT_FALSE(delegate.isSupported({"tl", ""}));
  EXPECT_FALSE(delegate.isSupported({"sw", ""}));
  try {
    delegate.load({"tl", ""});
    FAIL() << "an unsupported locale loaded";
  } catch (const std::invalid_argument& error) {
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // this text.
    EXPECT_EQ(std::string(error.what()).rfind(
                  "AppLocalizations.delegate failed to load unsupported locale \"tl\". This is likely an issue "
                  "with the localizations generation tool. ",
                  0),
              0u);
  }
  EXPECT_FALSE(delegate.shouldReload(AppLocalizationsDelegate()));
}

TEST(AppLocalizations, ReadsTheTextsOfItsLanguage) {
  const struct {
    const char* locale;
    // A pointer to a const getter, called below through ->* on each locale's texts object.
    QString (AppLocalizations::*operation)() const;
    const char* expected;
  } cases[] = {
      {"en", &AppLocalizations::gameMovesLeft, "Moves"},
      {"en", &AppLocalizations::gameMoves, "Moves"},
      {"en", &AppLocalizations::gamePass, "Pass"},
      {"en", &AppLocalizations::hudPassTurn, "Pass"},
      {"zh", &AppLocalizations::gameMovesLeft, "剩余步数"},
      {"zh", &AppLocalizations::hudHp, "生命"},
      {"zh", &AppLocalizations::gameLives, "生命"},
      {"zh", &AppLocalizations::gameYouWin, "恭喜通关！"},
      {"vi", &AppLocalizations::gamePausedTitle, "Game Paused"},
      {"ja", &AppLocalizations::gameSudokuTitle, "数独"},
      {"ja", &AppLocalizations::gameSnakeTitle, "スネーク"},
      {"ja", &AppLocalizations::gameSudokuDesc, "Fill the 9x9 grid so every row, column, and 3x3 box holds 1-9."},
      {"es", &AppLocalizations::gameSolitaireTitle, "Solitario"},
      {"it", &AppLocalizations::gameSolitaireTitle, "Solitario"},
      {"id", &AppLocalizations::gameChessTitle, "Catur"},
      {"ms", &AppLocalizations::gameChessTitle, "Catur"},
      {"ar", &AppLocalizations::game2048Title, "2048"},
      {"ar", &AppLocalizations::gameSudokuDesc, "املأ شبكة 9×9 بالأرقام 1-9 دون تكرار في أي صف أو عمود أو مربع."},
      {"zh_Hant", &AppLocalizations::gameSudokuTitle, "數獨"},
      {"zh_Hant", &AppLocalizations::gameBowlingRule2, "一球全倒为全中（Strike），两球清瓶为补中（Spare）。"},
      {"zh_Hant", &AppLocalizations::hudSave, "儲存"},
      {"de", &AppLocalizations::gameCheckersTitle, "Dame"},
      {"de", &AppLocalizations::gameCheckersDesc, "Jump and capture opponent pieces diagonally and crown Kings."},
      {"de", &AppLocalizations::achMasterTitle, "Tolvaren-Legende"},
      {"fr", &AppLocalizations::achMasterTitle, "Légende Tolvaren"},
      {"vi", &AppLocalizations::gameChessTitle, "Cờ vua"},
      {"vi", &AppLocalizations::gameChessDesc, "Classic 8x8 strategy chess with offline AI and local two-player mode."},
  };
  for (const auto& c : cases) {
    // The unique_ptr from textsFor lives until the end of the full expression, so calling through
    // .get() is valid here.
    EXPECT_EQ((textsFor(c.locale).get()->*c.operation)(), QString::fromUtf8(c.expected)) << c.locale << " " << c.expected;
  }
}

TEST(AppLocalizations, TitleIsTheSameInEveryLanguageAndSyncTitleNamesTheDomain) {
  // Only the host part of kWebAddress is compared, taken with QUrl.
  const QString domain = QUrl(QString::fromUtf8(kWebAddress)).host();
  for (int i = 0; i < kSupportedLocaleCount; ++i) {
    const auto texts = lookupAppLocalizations(AppLocale::fromName(localeNameAt(i)));
    EXPECT_EQ(texts->appTitle(), u"Tolvaren");
    // Every locale's sync title ends with the host in parentheses after a space, whatever the
    // language writes before it.
    EXPECT_TRUE(texts->hudSyncTitle().endsWith(QStringLiteral(" (") + domain + u')')) << texts->hudSyncTitle().toStdString();
  }
  EXPECT_EQ(textsFor("en")->hudSyncTitle(), QStringLiteral("Cross-Device Sync (") + domain + u')');
}

// A language without a text of its own shows English; Traditional Chinese
// shows Simplified Chinese.
TEST(AppLocalizations, FallsBackToEnglishAndTraditionalToSimplified) {
  for (int key = 0; key < kTextKeyCount; ++key) {
    for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
      // A set bit means the locale has its own text for this key; only cells without one are
      // checked against the fallback.
      if (tables::kOwnTextMask[key] & (1u << locale)) continue;
      // zh_Hant falls back to zh; every other locale falls back to English.
      const int fallback = localeNameAt(locale) == u"zh_Hant" ? supportedLocaleIndex("zh") : kEnglishLocaleIndex;
      EXPECT_EQ(tables::text(tables::kInterfaceTexts[locale][key]), tables::text(tables::kInterfaceTexts[fallback][key]))
          << tables::view(tables::kTextKeyNames[key]).toString().toStdString() << " " << locale;
    }
  }
  // Descriptions of the built-in games read in English outside en, zh, zh_Hant and ar.
  EXPECT_EQ(textsFor("fr")->gameSudokuDesc(), textsFor("en")->gameSudokuDesc());
  // gameBest in zh_Hant reads "最高分".
  EXPECT_EQ(textsFor("zh_Hant")->gameBest(), u"最高分");
}

// Languages named as showing English show exactly the English text; every
// other language's text of its own differs from it.
TEST(AppLocalizations, EnglishAlsoInHoldsBothWays) {
  int englishCells = 0;
  for (int key = 0; key < kTextKeyCount; ++key) {
    const QStringView english = tables::view(tables::kInterfaceTexts[kEnglishLocaleIndex][key]);
    for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
      const std::uint32_t bit = 1u << locale;
      const QStringView text = tables::view(tables::kInterfaceTexts[locale][key]);
      // No cell is marked both as showing English and as having a text of its own.
      EXPECT_FALSE((tables::kEnglishTextMask[key] & bit) && (tables::kOwnTextMask[key] & bit));
      if (tables::kEnglishTextMask[key] & bit) {
        // Cells marked English must equal the English text exactly, while own texts must differ
        // from it. So an own text that equals English would fail here.
        EXPECT_EQ(text.toString(), english.toString());
        ++englishCells;
      } else if (tables::kOwnTextMask[key] & bit) {
        EXPECT_NE(text.toString(), english.toString()) << tables::view(tables::kTextKeyNames[key]).toString().toStdString();
      }
    }
  }
  EXPECT_GT(englishCells, kTextKeyCount);
  // Turns a locale name into its mask bit, for checking single cells below.
  const auto index = [](const char* name) { return 1u << supportedLocaleIndex(name); };
  const auto paused = static_cast<int>(TextKey::gamePausedTitle);
  EXPECT_TRUE(tables::kEnglishTextMask[paused] & index("vi"));
  EXPECT_FALSE(tables::kEnglishTextMask[paused] & index("de"));
  EXPECT_FALSE(tables::kEnglishTextMask[paused] & index("zh"));
}

// What a translation pass still has to write, per language.
TEST(AppLocalizations, ListsTheKeysThatStillFallBackPerLanguage) {
  std::cout << "interface keys still shown from a fall-back, by language:";
  for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
    const std::uint32_t bit = 1u << locale;
    int pending = 0;
    for (int key = 0; key < kTextKeyCount; ++key) {
      // A key counts as pending for a locale when neither mask bit is set, that is, when the text
      // still comes from a fallback.
      if (!((tables::kOwnTextMask[key] | tables::kEnglishTextMask[key]) & bit)) ++pending;
    }
    if (locale == kEnglishLocaleIndex) {
      // English must have no pending keys; the other counts are only printed.
      EXPECT_EQ(pending, 0);
    }
    std::cout << ' ' << kSupportedLocales[static_cast<std::size_t>(locale)].localeName << '=' << pending;
  }
  std::cout << '\n';
  int catalogPending[3] = {0, 0, 0};
  for (const tables::CatalogEntry& entry : tables::kCatalogEntries) {
    for (int column = 0; column < 3; ++column) {
      // Catalog columns 0, 1 and 2 are printed below as en, zh and zh_Hant; each must have its own
      // text for every entry.
      if (!(entry.ownTexts & (1u << column))) ++catalogPending[column];
    }
  }
  EXPECT_EQ(catalogPending[0], 0);
  EXPECT_EQ(catalogPending[1], 0);
  EXPECT_EQ(catalogPending[2], 0);
  std::cout << "catalog keys without a text of their own: en=" << catalogPending[0] << " zh=" << catalogPending[1]
            << " zh_Hant=" << catalogPending[2] << '\n';
}

TEST(AppLocalizationsData, CountsMatchTheTables) {
  EXPECT_EQ(kTextKeyCount, 394);
  int stored = 0;
  int achievementKeys = 0;
  int gameTitles = 0;
  for (int key = 0; key < kTextKeyCount; ++key) {
    const QString name = tables::view(tables::kTextKeyNames[key]).toString();
    // Keys not flagged in kStoredTextKey are skipped before any counting.
    if (!tables::kStoredTextKey[key]) continue;
    ++stored;
    if (name.startsWith(u"ach")) ++achievementKeys;
    if (name.startsWith(u"game") && name.endsWith(u"Title")) ++gameTitles;
  }
  EXPECT_EQ(stored, 266);
  EXPECT_EQ(achievementKeys, 16);
  EXPECT_EQ(gameTitles, 50);
  // 266 stored keys minus 16 achievement keys leaves 250.
  EXPECT_EQ(stored - achievementKeys, 250);
}

}  // namespace
}  // namespace tolvaren
