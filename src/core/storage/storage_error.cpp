/*
 * Builds the storage error, keeping its kind and SQLite code beside the runtime_error message.
 */
#include "core/storage/storage_error.h"

namespace tolvaren {

StorageError::StorageError(Kind kind, const std::string& message, int sqliteCode)
    : std::runtime_error(message), kind_(kind), sqliteCode_(sqliteCode) {}

}  // namespace tolvaren
