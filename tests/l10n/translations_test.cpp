// Checks of the translated interface texts over the generated tables: which
// languages show English, the cells every language shares, the script of each
// language's own texts and the Traditional Chinese characters.

#include <gtest/gtest.h>

#include <QUrl>
#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/build_config.h"
#include "l10n/app_localizations.h"
#include "l10n/l10n_tables.h"
#include "l10n/supported_locales.h"

namespace tolvaren {
namespace {

namespace tables = l10n_tables;

// Languages whose 144 interface texts are all written (a text of their own or
// the English one for good). Extend this list as translations are filled in.
constexpr std::string_view kCompleteLocales[] = {
    "ar", "cs", "da", "de", "el", "en", "es", "fi", "fil", "fr", "he", "hi", "id", "it", "ja",
    "ko", "ms", "nb", "nl", "pl", "pt", "ro", "ru", "sv", "th", "tr", "uk", "vi", "zh", "zh_Hant"};

constexpr int kInterfaceKeyCount = 144;

int localeIndex(std::string_view name) {
  const int index = supportedLocaleIndex(name);
  EXPECT_GE(index, 0) << name;
  return index;
}

std::string localeNameAt(int locale) {
  return std::string(kSupportedLocales[static_cast<std::size_t>(locale)].localeName);
}

int keyIndex(TextKey key) { return static_cast<int>(key); }

std::string keyName(int key) { return tables::view(tables::kTextKeyNames[key]).toString().toStdString(); }

// UTF-8, so that a failing comparison prints the text.
std::string textAt(int locale, int key) { return tables::text(tables::kInterfaceTexts[locale][key]).toStdString(); }

std::string textAt(std::string_view locale, TextKey key) { return textAt(localeIndex(locale), keyIndex(key)); }

bool ownText(int locale, int key) { return tables::kOwnTextMask[key] & (1u << locale); }

bool showsEnglish(int locale, int key) { return tables::kEnglishTextMask[key] & (1u << locale); }

// A cell that no longer falls back: a text of its own or English for good.
bool settled(int locale, int key) { return ownText(locale, key) || showsEnglish(locale, key); }

bool settled(std::string_view locale, TextKey key) { return settled(localeIndex(locale), keyIndex(key)); }

// The interface keys: every key but the built-in game texts.
std::vector<int> interfaceKeys() {
  std::vector<int> keys;
  for (int key = 0; key < kTextKeyCount; ++key) {
    if (!tables::kStoredTextKey[key] || tables::view(tables::kTextKeyNames[key]).startsWith(u"ach")) {
      keys.push_back(key);
    }
  }
  return keys;
}

QString webHost() { return QUrl(QString::fromUtf8(kWebAddress)).host(); }

TEST(Translations, InterfaceKeysCount) { EXPECT_EQ(static_cast<int>(interfaceKeys().size()), kInterfaceKeyCount); }

// A language named as showing English shows exactly the English text and has
// none of its own; every text of its own differs from the English one. The
// languages marked complete leave no interface key to a fall-back.
TEST(Translations, EnglishAlsoInHoldsForEveryCellAndCompleteLanguagesNeverFallBack) {
  const int english = kEnglishLocaleIndex;
  for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
    const std::string name = localeNameAt(locale);
    const bool complete =
        std::find(std::begin(kCompleteLocales), std::end(kCompleteLocales), name) != std::end(kCompleteLocales);
    for (const int key : interfaceKeys()) {
      const std::string text = textAt(locale, key);
      if (showsEnglish(locale, key)) {
        EXPECT_FALSE(ownText(locale, key)) << name << ' ' << keyName(key);
        EXPECT_EQ(text, textAt(english, key)) << name << ' ' << keyName(key);
      } else if (ownText(locale, key)) {
        EXPECT_NE(text, textAt(english, key)) << name << ' ' << keyName(key);
      } else {
        EXPECT_FALSE(complete) << name << " still falls back for " << keyName(key);
      }
    }
  }
  for (const std::string_view name : kCompleteLocales) EXPECT_GE(supportedLocaleIndex(name), 0) << name;
}

TEST(Translations, FixedCellsHoldInEveryLanguage) {
  const std::string hostSuffix = " (" + webHost().toStdString() + ")";
  for (int locale = 0; locale < kSupportedLocaleCount; ++locale) {
    const std::string name = localeNameAt(locale);
    EXPECT_EQ(textAt(locale, keyIndex(TextKey::appTitle)), "Tolvaren") << name;
    EXPECT_NE(textAt(locale, keyIndex(TextKey::achMasterTitle)).find("Tolvaren"), std::string::npos) << name;
    const std::string syncTitle = textAt(locale, keyIndex(TextKey::hudSyncTitle));
    EXPECT_TRUE(syncTitle.ends_with(hostSuffix)) << name << ' ' << syncTitle;
    EXPECT_GT(syncTitle.size(), hostSuffix.size()) << name;
  }
  EXPECT_EQ(textAt("fil", TextKey::hudSyncTitle), textAt("en", TextKey::hudSyncTitle));
  EXPECT_EQ(textAt("de", TextKey::achMasterTitle), "Tolvaren-Legende");
  EXPECT_EQ(textAt("fr", TextKey::achMasterTitle), "Légende Tolvaren");

  for (const std::string_view name : {"th", "pl", "it", "fr", "de"}) {
    if (!settled(name, TextKey::settingsLanguageSystem) || !settled(name, TextKey::settingsThemeSystem)) continue;
    EXPECT_EQ(textAt(name, TextKey::settingsLanguageSystem), textAt(name, TextKey::settingsThemeSystem)) << name;
  }
  for (const TextKey key : {TextKey::achievementsUnlocked, TextKey::settingsThemeLight}) {
    if (settled("tr", key)) {
      EXPECT_EQ(textAt("tr", key), "Açık") << keyName(keyIndex(key));
    }
  }
}

struct CodeRange {
  char32_t first;
  char32_t last;
};

constexpr CodeRange kLatin[] = {
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00C0, 0x024F}, {0x0300, 0x036F}, {0x1E00, 0x1EFF}};
constexpr CodeRange kCyrillic[] = {{0x0400, 0x052F}};
constexpr CodeRange kGreek[] = {{0x0370, 0x03FF}, {0x1F00, 0x1FFF}};
constexpr CodeRange kHebrew[] = {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}};
constexpr CodeRange kArabic[] = {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};
constexpr CodeRange kDevanagari[] = {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}};
constexpr CodeRange kThai[] = {{0x0E00, 0x0E7F}};
constexpr CodeRange kKanaKanji[] = {{0x3005, 0x3007}, {0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0x3400, 0x4DBF},
                                    {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF66, 0xFF9F}};
constexpr CodeRange kHangul[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7AF}};
constexpr CodeRange kHan[] = {{0x3005, 0x3007}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}};

struct LocaleScript {
  std::string_view locale;
  std::span<const CodeRange> ranges;
};

// The script of each language's own texts. "Tolvaren" and the web host stand
// in Latin letters everywhere, and so does "AI" in the languages that call the
// computer player "AI" (and in Chinese, which writes "AI 思考中...").
const LocaleScript kScripts[] = {
    {"ar", kArabic}, {"cs", kLatin}, {"da", kLatin},     {"de", kLatin},  {"el", kGreek},    {"en", kLatin},
    {"es", kLatin},  {"fi", kLatin}, {"fil", kLatin},    {"fr", kLatin},  {"he", kHebrew},   {"hi", kDevanagari},
    {"id", kLatin},  {"it", kLatin}, {"ja", kKanaKanji}, {"ko", kHangul}, {"ms", kLatin},    {"nb", kLatin},
    {"nl", kLatin},  {"pl", kLatin}, {"pt", kLatin},     {"ro", kLatin},  {"ru", kCyrillic}, {"sv", kLatin},
    {"th", kThai},   {"tr", kLatin}, {"uk", kCyrillic},  {"vi", kLatin},  {"zh", kHan},      {"zh_Hant", kHan},
};

bool inRanges(char32_t code, std::span<const CodeRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [code](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

// The letters and marks of `text` that lie outside the ranges.
QString foreignLetters(QString text, std::span<const CodeRange> ranges, bool latinAi) {
  text.remove(webHost());
  text.remove(QStringLiteral("Tolvaren"));
  if (latinAi) text.remove(QStringLiteral("AI"));
  QString foreign;
  for (const char32_t code : text.toUcs4()) {
    if ((QChar::isLetter(code) || QChar::isMark(code)) && !inRanges(code, ranges)) {
      foreign += QString::fromUcs4(&code, 1);
    }
  }
  return foreign;
}

TEST(Translations, OwnTextsAreWrittenInTheLanguagesScript) {
  ASSERT_EQ(std::size(kScripts), static_cast<std::size_t>(kSupportedLocaleCount));
  for (const LocaleScript& script : kScripts) {
    const int locale = localeIndex(script.locale);
    const bool latinAi = showsEnglish(locale, keyIndex(TextKey::hudAi)) || script.locale.starts_with("zh");
    for (const int key : interfaceKeys()) {
      if (!ownText(locale, key)) continue;
      const QString text = QString::fromStdString(textAt(locale, key));
      EXPECT_EQ(foreignLetters(text, script.ranges, latinAi).toStdString(), "")
          << script.locale << ' ' << keyName(key) << ' ' << text.toStdString();
    }
  }
}

// Ukrainian never uses the Russian-only letters, Russian never the
// Ukrainian-only ones.
TEST(Translations, RussianAndUkrainianKeepToTheirAlphabets) {
  const struct {
    std::string_view locale;
    const char16_t* forbidden;
  } cases[] = {{"uk", u"ыэъёЫЭЪЁ"}, {"ru", u"іїєґІЇЄҐ"}};
  for (const auto& c : cases) {
    const int locale = localeIndex(c.locale);
    const QString forbidden = QString::fromUtf16(c.forbidden);
    for (const int key : interfaceKeys()) {
      if (!ownText(locale, key)) continue;
      const QString text = QString::fromStdString(textAt(locale, key));
      for (const QChar letter : forbidden) {
        EXPECT_FALSE(text.contains(letter)) << c.locale << ' ' << keyName(key) << ' ' << text.toStdString();
      }
    }
  }
}

// Common characters that exist only in the Simplified script, such as 这 个 们
// (Traditional 這 個 們); none of them is a Traditional character as well.
constexpr char16_t kSimplifiedOnly[] =
    u"这个们说时会长门问学点开关设语戏级数乐变为进过还样对发现经题实计让认请识读谁调谈赢输败击帮线条别选择页码"
    u"图标删览钮声频显礼热爱欢电脑验视记录华丽书签当务处战历无两补从专业传伤暂继续轮掷农筹弃块钱币态简难双广轻"
    u"随销笔误预换钟结";

// Traditional Chinese texts, those that repeat the Simplified ones included,
// use no Simplified-only character.
TEST(Translations, TraditionalChineseUsesTraditionalCharacters) {
  const int traditional = localeIndex("zh_Hant");
  const QString simplifiedOnly = QString::fromUtf16(kSimplifiedOnly);
  for (const int key : interfaceKeys()) {
    if (!ownText(traditional, key)) continue;
    const std::string utf8 = textAt(traditional, key);
    const QString text = QString::fromStdString(utf8);
    for (const QChar character : text) {
      EXPECT_FALSE(simplifiedOnly.contains(character))
          << keyName(key) << ' ' << utf8 << ' ' << QString(character).toStdString();
    }
  }
  EXPECT_EQ(textAt("zh_Hant", TextKey::hudSave), "儲存");
}

}  // namespace
}  // namespace tolvaren
