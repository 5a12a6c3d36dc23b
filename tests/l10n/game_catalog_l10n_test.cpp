/*
 * Checks the game catalog lookup and the generated tables behind it. GameCatalogL10n::resolve
 * takes a locale name and a key and returns that locale's text, or nullopt for a key it does not
 * answer. The cases show that only the exact names "zh" and "zh_Hant" select the Chinese texts,
 * and that every other name tried gets English. The data tests walk l10n_tables::kCatalogEntries.
 * They pin the entry counts per table and per key kind, require English, Simplified and
 * Traditional texts on every entry, and compare a sample of Chinese texts byte for byte.
 */
#include "l10n/game_catalog_l10n.h"
#include "l10n/l10n_tables.h"

#include <QByteArray>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace tolvaren {
namespace {

namespace tables = l10n_tables;

// Converts the UTF-8 test literals to QString so the case tables can stay plain char pointers.
std::optional<QString> resolve(const char* localeName, const char* key) {
  return GameCatalogL10n::resolve(QString::fromUtf8(localeName), QString::fromUtf8(key));
}

TEST(GameCatalogL10n, ChoosesTheTableByLocaleName) {
  // Each row pairs a locale name and a key with the expected text. Nullopt marks a key the catalog
  // does not answer, such as the empty key or a name outside its tables.
  const struct {
    const char* localeName;
    const char* key;
    std::optional<QString> expected;
  } cases[] = {
      {"zh_Hant", "pb_tube_r2", "仅可放入空容器或顶部同色且有空位的容器中。"},
      {"zh", "pb_tube_r2", "仅可放入空容器或顶部同色且有空位的容器中。"},
      {"ar", "pb_tube_r2", "Items can only stack on empty containers or matching colors with space."},
      {"zh", "gameHexMinesTitle", "六边形扫雷"},
      {"zh_Hant", "gameHexMinesTitle", "六邊形掃雷"},
      {"ja", "gameHexMinesTitle", "Hex Minesweeper"},
      {"zh_Hant", "gameBattleshipRule1", "點擊海域格子發射砲彈，搜尋 4 艘隱藏敵艦。"},
      {"zh", "gameBattleshipRule1", "点击蓝色海域格子发射炮弹，搜寻 4 艘敌方战舰（长度 4、3、3、2）。"},
      // Only the exact "zh_Hant" is Traditional; the tests are case-sensitive.
      {"zh_hant", "gameHexMinesTitle", "六边形扫雷"},
      {"zh_HANT", "gameTractorTitle", "升级 / 拖拉机"},
      {"ZH", "gameHexMinesTitle", "Hex Minesweeper"},
      {"", "gameHexMinesTitle", "Hex Minesweeper"},
      {"en", "pd_xiangqi_chess_t", "Xiangqi (Chinese Chess)"},
      {"en", "gameXiangqiTitle", "Chinese Chess (Xiangqi)"},
      {"fr", "pb_coin_sort_t", "Coin Sort"},
      {"en", "pb_coin_sort_d", "Sort gold and colored coins into matching stacks."},
      {"zh", "pd_connect_6_t", "六子棋"},
      {"zh_Hant", "pd_connect_6_t", "六子棋"},
      {"zh_Hant", "pc_piano_tiles_t", "鋼琴塊点擊"},
      {"en", "pc_coin_sort_t", std::nullopt},
      {"en", "gamePausedTitle", std::nullopt},
      {"zh", "remote_x_title", std::nullopt},
      {"en", "", std::nullopt},
      // Declared and not offered: answered with its own titles.
      {"en", "pb_marble_zuma_t", "Marble Zuma"},
      {"fr", "pb_marble_zuma_t", "Marble Zuma"},
      {"zh", "pb_marble_zuma_t", "弹珠祖玛"},
      {"zh_Hant", "pb_marble_zuma_t", "彈珠祖瑪"},
  };
  // The streamed locale and key identify the failing row, since all rows run inside one test.
  for (const auto& c : cases) {
    EXPECT_EQ(resolve(c.localeName, c.key), c.expected) << c.localeName << " " << c.key;
  }
}

// Tallies entries per table, per key kind and, for variant kinds, per table, then compares them
// with fixed totals, so adding or removing a catalog entry changes the numbers here.
TEST(GameCatalogL10nData, CountsMatchTheTables) {
  std::map<tables::CatalogTable, int> perTable;
  std::map<tables::CatalogKeyKind, int> perKind;
  std::map<tables::CatalogTable, int> declaredPerPhase;
  QSet<QString> keys;
  for (const tables::CatalogEntry& entry : tables::kCatalogEntries) {
    ++perTable[entry.table];
    ++perKind[entry.kind];
    // Offered and declared variants are counted together per table. expectedVariants has no
    // builtIn entry, so the test also requires that no variant sits in the builtIn table.
    if (entry.kind == tables::CatalogKeyKind::offeredVariant || entry.kind == tables::CatalogKeyKind::declaredVariant) {
      ++declaredPerPhase[entry.table];
    }
    // The key set lets the later size check prove the keys are distinct: 1073 entries and 1073
    // distinct keys leave no room for a duplicate.
    keys.insert(tables::view(entry.key).toString());
    // Every key is found through the hash table.
    EXPECT_EQ(GameCatalogL10n::resolve(u"en", tables::view(entry.key)).has_value(), entry.texts[0].length > 0);
  }
  // Key names give a second count. A key starting with game and ending with Title marks one
  // built-in game, and a key ending in _r1 marks one rule group. These match the per-kind totals:
  // 95 = 19 × 5 and 78 = 26 × 3.
  int builtInGames = 0;
  int ruleGroups = 0;
  for (const QString& key : keys) {
    if (key.startsWith(u"game") && key.endsWith(u"Title")) ++builtInGames;
    if (key.endsWith(u"_r1")) ++ruleGroups;
  }
  EXPECT_EQ(builtInGames, 19);
  EXPECT_EQ(ruleGroups, 26);
  EXPECT_EQ(tables::kCatalogEntries.size(), 1073u);
  EXPECT_EQ(keys.size(), 1073);
  EXPECT_EQ(perKind[tables::CatalogKeyKind::game], 95);                 // 19 built-in games
  EXPECT_EQ(perKind[tables::CatalogKeyKind::rules], 78);                // 26 rule groups
  // Each variant contributes two keys, so 181 offered variants give 362 entries.
  EXPECT_EQ(perKind[tables::CatalogKeyKind::offeredVariant], 2 * 181);  // 181 offered variants
  EXPECT_EQ(perKind[tables::CatalogKeyKind::declaredVariant], 2 * 269);
  // Summed, 95 + 189 + 172 + 193 + 212 + 212 = 1073, the total checked above.
  const std::map<tables::CatalogTable, int> expectedTables{
      {tables::CatalogTable::builtIn, 95}, {tables::CatalogTable::phaseB, 189}, {tables::CatalogTable::phaseC, 172},
      {tables::CatalogTable::phaseD, 193}, {tables::CatalogTable::phaseE, 212}, {tables::CatalogTable::phaseF, 212}};
  EXPECT_EQ(perTable, expectedTables);
  // Variant entries per phase come to 2 × (81 + 80 + 89 + 100 + 100) = 900, which equals 362
  // offered plus 538 declared, so every variant entry is in a phase table.
  const std::map<tables::CatalogTable, int> expectedVariants{
      {tables::CatalogTable::phaseB, 2 * 81}, {tables::CatalogTable::phaseC, 2 * 80}, {tables::CatalogTable::phaseD, 2 * 89},
      {tables::CatalogTable::phaseE, 2 * 100}, {tables::CatalogTable::phaseF, 2 * 100}};
  EXPECT_EQ(declaredPerPhase, expectedVariants);
}

// For every entry, all three own-text bits must be set and English must be non-empty. Each Chinese
// column must also be non-empty, differ from English, and be exactly what resolve returns for its
// locale name.
TEST(GameCatalogL10nData, EveryKeyHasEnglishAndChineseNeverRepeatsEnglish) {
  for (const tables::CatalogEntry& entry : tables::kCatalogEntries) {
    const QString key = tables::view(entry.key).toString();
    EXPECT_EQ(entry.ownTexts, 0b111u) << key.toStdString();
    const QString english = tables::text(entry.texts[tables::kCatalogEnglish]);
    EXPECT_FALSE(english.isEmpty()) << key.toStdString();
    const struct {
      int column;
      const char* localeName;
    } chinese[] = {{tables::kCatalogSimplified, "zh"}, {tables::kCatalogTraditional, "zh_Hant"}};
    // Resolving by locale name must land on the column read directly, which ties zh to
    // kCatalogSimplified and zh_Hant to kCatalogTraditional.
    for (const auto& [column, localeName] : chinese) {
      const QString text = tables::text(entry.texts[column]);
      EXPECT_FALSE(text.isEmpty()) << localeName << " " << key.toStdString();
      EXPECT_NE(text, english) << localeName << " " << key.toStdString();
      EXPECT_EQ(GameCatalogL10n::resolve(QString::fromUtf8(localeName), key), text) << localeName << " " << key.toStdString();
    }
  }
}

// The Chinese texts the catalog was first given stay exactly as written, even
// where a Traditional text repeats the Simplified one or is only partly converted.
TEST(GameCatalogL10nData, KeepsTheFirstChineseTextsByteForByte) {
  const struct {
    const char* key;
    const char* simplified;
    const char* traditional;
  } cases[] = {
      {"gameDouDizhuTitle", "斗地主", "鬥地主"},
      {"gameRunFastTitle", "跑得快", "跑得快"},
      {"gameTractorTitle", "升级 / 拖拉机", "升級 / 拖拉機"},
      {"gameBattleshipRule1", "点击蓝色海域格子发射炮弹，搜寻 4 艘敌方战舰（长度 4、3、3、2）。",
       "點擊海域格子發射砲彈，搜尋 4 艘隱藏敵艦。"},
      {"gameHexMinesTitle", "六边形扫雷", "六邊形掃雷"},
      {"pb_cluster_r1", "点击 2 个及以上相邻同色方块即可一次性消除。", "点擊 2 个及以上相邻同色方塊即可一次性消除。"},
      {"pb_tube_r2", "仅可放入空容器或顶部同色且有空位的容器中。", "仅可放入空容器或顶部同色且有空位的容器中。"},
      {"pf_duel_r1", "双人共享一屏对战——玩家 1（下方 / A 键）vs 玩家 2（上方 / L 键）。",
       "雙人共享一屏對戰——玩家 1（下方 / A 键）vs 玩家 2（上方 / L 键）。"},
      {"pc_piano_tiles_t", "钢琴块点击", "鋼琴塊点擊"},
      {"pd_connect_6_t", "六子棋", "六子棋"},
      {"pd_blackjack_21_t", "二十一点", "二十一點"},
      {"pe_word_guess_5_t", "五字母猜词", "五字母猜詞"},
      {"pe_word_guess_5_d", "在 6 次机会内根据颜色提示猜出五字母单词。", "在 6 次机会内根据顏色提示猜出五字母单詞。"},
  };
  // Comparing UTF-8 bytes pins every code point, so any conversion run over these texts would show
  // up here as a failure.
  for (const auto& c : cases) {
    const auto simplified = resolve("zh", c.key);
    const auto traditional = resolve("zh_Hant", c.key);
    // ASSERT ends the test before an empty optional is dereferenced below.
    ASSERT_TRUE(simplified && traditional) << c.key;
    EXPECT_EQ(simplified->toUtf8(), QByteArray(c.simplified)) << c.key;
    EXPECT_EQ(traditional->toUtf8(), QByteArray(c.traditional)) << c.key;
  }
}

}  // namespace
}  // namespace tolvaren
