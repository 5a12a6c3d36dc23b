#include "app/tolvaren_app.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

struct ParseCase {
  const char* code;
  std::optional<AppLocale> expected;
};

const AppLocale kTraditional{"zh", "Hant"};
const AppLocale kSimplified{"zh", ""};

TEST(TolvarenAppParseLocale, MapsStoredCodesToLocales) {
  const ParseCase cases[] = {
      {"ZH_TW", kTraditional},  {"zh-HK", kTraditional},     {"zh_mo", kTraditional},
      {"zh-Hant", kTraditional}, {"zh", kSimplified},        {"zh-CN", kSimplified},
      {"zh-Hans", kSimplified},  {"zh-Hant-TW", kSimplified}, {"pt_BR", AppLocale{"pt", ""}},
      {"fil", AppLocale{"fil", ""}}, {"en-US", AppLocale{"en", ""}}, {"AR", AppLocale{"ar", ""}},
      {"xx-YY", std::nullopt},   {"sw", std::nullopt},        {"no", std::nullopt},
      {"", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(TolvarenApp::parseLocale(QString::fromUtf8(c.code)), c.expected) << c.code;
  }
  EXPECT_EQ(TolvarenApp::parseLocale(QString()), std::nullopt);
}

}  // namespace
}  // namespace tolvaren
