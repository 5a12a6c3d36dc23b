#pragma once

// The interface languages, in the order in which they are offered to the
// platform's language matching: when nothing matches, the first entry
// (Arabic) applies. Plain C++ so that the text-table generator shares it.

#include <array>
#include <string_view>

namespace tolvaren {

struct SupportedLocale {
  std::string_view languageCode;
  std::string_view scriptCode;  // empty when the locale names no script
  std::string_view localeName;  // "zh_Hant" for Traditional Chinese, else the language code
  bool rightToLeft;
};

inline constexpr std::array<SupportedLocale, 30> kSupportedLocales{{
    {"ar", "", "ar", true},   {"cs", "", "cs", false},  {"da", "", "da", false},
    {"de", "", "de", false},  {"el", "", "el", false},  {"en", "", "en", false},
    {"es", "", "es", false},  {"fi", "", "fi", false},  {"fil", "", "fil", false},
    {"fr", "", "fr", false},  {"he", "", "he", true},   {"hi", "", "hi", false},
    {"id", "", "id", false},  {"it", "", "it", false},  {"ja", "", "ja", false},
    {"ko", "", "ko", false},  {"ms", "", "ms", false},  {"nb", "", "nb", false},
    {"nl", "", "nl", false},  {"pl", "", "pl", false},  {"pt", "", "pt", false},
    {"ro", "", "ro", false},  {"ru", "", "ru", false},  {"sv", "", "sv", false},
    {"th", "", "th", false},  {"tr", "", "tr", false},  {"uk", "", "uk", false},
    {"vi", "", "vi", false},  {"zh", "", "zh", false},  {"zh", "Hant", "zh_Hant", false},
}};

inline constexpr int kSupportedLocaleCount = static_cast<int>(kSupportedLocales.size());

// Index of the locale with this locale name, or -1.
constexpr int supportedLocaleIndex(std::string_view localeName) {
  for (int i = 0; i < kSupportedLocaleCount; ++i) {
    if (kSupportedLocales[static_cast<std::size_t>(i)].localeName == localeName) return i;
  }
  return -1;
}

inline constexpr int kEnglishLocaleIndex = supportedLocaleIndex("en");

}  // namespace tolvaren
