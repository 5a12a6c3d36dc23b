#include "l10n/game_catalog_l10n.h"
#include "l10n/l10n_tables.h"

#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace tolvaren {
namespace {

namespace tables = l10n_tables;

std::optional<QString> resolve(const char* localeName, const char* key) {
  return GameCatalogL10n::resolve(QString::fromUtf8(localeName), QString::fromUtf8(key));
}

TEST(GameCatalogL10n, ChoosesTheTableByLocaleName) {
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
      {"zh", "pb_marble_zuma_t", "弹珠祖玛"},
      {"zh_Hant", "pb_marble_zuma_t", "彈珠祖瑪"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolve(c.localeName, c.key), c.expected) << c.localeName << " " << c.key;
  }
}

TEST(GameCatalogL10nData, CountsMatchTheTables) {
  std::map<tables::CatalogTable, int> perTable;
  std::map<tables::CatalogKeyKind, int> perKind;
  std::map<tables::CatalogTable, int> declaredPerPhase;
  QSet<QString> keys;
  for (const tables::CatalogEntry& entry : tables::kCatalogEntries) {
    ++perTable[entry.table];
    ++perKind[entry.kind];
    if (entry.kind == tables::CatalogKeyKind::offeredVariant || entry.kind == tables::CatalogKeyKind::declaredVariant) {
      ++declaredPerPhase[entry.table];
    }
    keys.insert(tables::view(entry.key).toString());
    // Every key is found through the hash table.
    EXPECT_EQ(GameCatalogL10n::resolve(u"en", tables::view(entry.key)).has_value(), entry.texts[0].length > 0);
  }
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
  EXPECT_EQ(perKind[tables::CatalogKeyKind::offeredVariant], 2 * 181);  // 181 offered variants
  EXPECT_EQ(perKind[tables::CatalogKeyKind::declaredVariant], 2 * 269);
  const std::map<tables::CatalogTable, int> expectedTables{
      {tables::CatalogTable::builtIn, 95}, {tables::CatalogTable::phaseB, 189}, {tables::CatalogTable::phaseC, 172},
      {tables::CatalogTable::phaseD, 193}, {tables::CatalogTable::phaseE, 212}, {tables::CatalogTable::phaseF, 212}};
  EXPECT_EQ(perTable, expectedTables);
  const std::map<tables::CatalogTable, int> expectedVariants{
      {tables::CatalogTable::phaseB, 2 * 81}, {tables::CatalogTable::phaseC, 2 * 80}, {tables::CatalogTable::phaseD, 2 * 89},
      {tables::CatalogTable::phaseE, 2 * 100}, {tables::CatalogTable::phaseF, 2 * 100}};
  EXPECT_EQ(declaredPerPhase, expectedVariants);
}

TEST(GameCatalogL10nData, EveryKeyHasEnglishAndChineseNeverRepeatsEnglish) {
  for (const tables::CatalogEntry& entry : tables::kCatalogEntries) {
    const QString key = tables::view(entry.key).toString();
    EXPECT_TRUE(entry.ownTexts & 1u) << key.toStdString();
    for (int column : {tables::kCatalogSimplified, tables::kCatalogTraditional}) {
      if (entry.ownTexts & (1u << column)) {
        EXPECT_NE(tables::text(entry.texts[column]), tables::text(entry.texts[0])) << key.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace tolvaren
