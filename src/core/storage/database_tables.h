#pragma once

#include "core/storage/sql_table.h"

#include <vector>

namespace tolvaren::database_tables {

// The seven tables of the application database, in creation order.
const SqlTable& gameSaves();
const SqlTable& gameRecords();
const SqlTable& gameStats();
const SqlTable& favorites();
const SqlTable& achievements();
const SqlTable& dailyChallenges();
const SqlTable& gameLevelProgress();

// All seven, in creation order.
const std::vector<const SqlTable*>& allSchemaEntities();

}  // namespace tolvaren::database_tables
