/*
 * Checks how locale names turn into AppLocale values and how a supported locale is chosen.
 * AppLocale::fromName splits a platform name into language and script and maps the old codes in,
 * iw and mo to id, he and ro. LocaleResolution::resolve takes a supported stored choice first,
 * then the first supported name in the preferred list, and falls back to Arabic. layoutDirection
 * gives right to left for Arabic and Hebrew.
 */
#include "app/tolvaren_app.h"
#include "l10n/locale_resolution.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(AppLocale, ReadsPlatformNames) {
  const struct {
    const char* name;
    AppLocale expected;
  } cases[] = {
      {"zh-Hant-TW", {"zh", "Hant"}}, {"zh_hant", {"zh", "Hant"}}, {"zh-TW", {"zh", ""}},
      {"de_DE.UTF-8", {"de", ""}},    {"sr-Latn-RS", {"sr", "Latn"}}, {"in", {"id", ""}},
      {"iw-IL", {"he", ""}},          {"mo", {"ro", ""}},          {"EN-us", {"en", ""}},
      {"", {"", ""}},
  };
  // Region and encoding parts are dropped and case is ignored. Only a script subtag is kept, so
  // zh-TW yields no script.
  for (const auto& c : cases) EXPECT_EQ(AppLocale::fromName(QString::fromUtf8(c.name)), c.expected) << c.name;
  // toString joins language and script with an underscore, the zh_Hant form the catalog lookup
  // uses.
  EXPECT_EQ((AppLocale{"zh", "Hant"}).toString(), QStringLiteral("zh_Hant"));
}

TEST(LocaleResolution, MatchesPreferredLanguagesAgainstTheSupportedList) {
  const struct {
    QStringList preferred;
    AppLocale expected;
  } cases[] = {
      {{"zh-Hant"}, {"zh", "Hant"}},
      {{"zh-Hant-TW"}, {"zh", "Hant"}},
      {{"zh-Hant-HK", "en"}, {"zh", "Hant"}},
      {{"zh-Hans"}, {"zh", ""}},
      {{"zh-Hans-CN"}, {"zh", ""}},
      {{"zh"}, {"zh", ""}},
      {{"zh-TW"}, {"zh", ""}},
      // The first name decides as the platform gives it; Qt lists likely-script
      // forms after it.
      {{"zh-TW", "zh-Hant-TW"}, {"zh", ""}},
      {{"zh-HK", "zh-Hant-HK", "en"}, {"zh", ""}},
      {{"pt-BR"}, {"pt", ""}},
      {{"en-GB", "zh-Hant"}, {"en", ""}},
      {{"in-ID"}, {"id", ""}},
      {{"sw-KE", "de-DE"}, {"de", ""}},
      // Nothing supported, or nothing at all: Arabic.
      {{"sw-KE"}, {"ar", ""}},
      {{"tl"}, {"ar", ""}},
      {{}, {"ar", ""}},
  };
  for (const auto& c : cases) {
    // No stored choice is given, so only the preferred list decides.
    EXPECT_EQ(LocaleResolution::resolve(std::nullopt, c.preferred), c.expected) << c.preferred.join(u',').toStdString();
  }
}

TEST(LocaleResolution, StoredChoiceOverridesTheSystem) {
  // The stored zh_TW resolves to Traditional Chinese, whereas the platform name zh-TW above gives
  // plain zh, and it wins over de-DE.
  EXPECT_EQ(LocaleResolution::resolve(TolvarenApp::parseLocale("zh_TW"), {"de-DE"}), (AppLocale{"zh", "Hant"}));
  EXPECT_EQ(LocaleResolution::resolve(TolvarenApp::parseLocale("fil"), {"zh-Hant"}), (AppLocale{"fil", ""}));
  // An unsupported stored code counts as none.
  EXPECT_EQ(LocaleResolution::resolve(TolvarenApp::parseLocale("sw"), {"de-DE"}), (AppLocale{"de", ""}));
  // With both the stored code and every platform name unsupported, the Arabic fallback applies.
  EXPECT_EQ(LocaleResolution::resolve(TolvarenApp::parseLocale("sw"), {"sw-KE"}), (AppLocale{"ar", ""}));
}

TEST(LocaleResolution, SystemNamesAreReadAsThePlatformGivesThem) {
  // Whatever the platform reports resolves to a supported locale.
  const AppLocale resolved = LocaleResolution::resolve(std::nullopt, LocaleResolution::systemPreferredNames());
  // Only non-emptiness is checked, since the machine's reported languages vary.
  EXPECT_FALSE(resolved.languageCode.isEmpty());
}

TEST(LocaleResolution, ArabicAndHebrewReadRightToLeft) {
  EXPECT_EQ(LocaleResolution::layoutDirection({"ar", ""}), Qt::RightToLeft);
  EXPECT_EQ(LocaleResolution::layoutDirection({"he", ""}), Qt::RightToLeft);
  EXPECT_EQ(LocaleResolution::layoutDirection(AppLocale::fromName(u"iw")), Qt::RightToLeft);
  EXPECT_EQ(LocaleResolution::layoutDirection({"en", ""}), Qt::LeftToRight);
  EXPECT_EQ(LocaleResolution::layoutDirection({"zh", "Hant"}), Qt::LeftToRight);
  // An unknown language reads left to right.
  EXPECT_EQ(LocaleResolution::layoutDirection({"xx", ""}), Qt::LeftToRight);
}

}  // namespace
}  // namespace tolvaren
