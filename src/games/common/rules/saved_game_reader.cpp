/*
 * Records the first failure while a fromJson reads a saved payload; later reads see !ok() and
 * change nothing.
 */
#include "games/common/rules/saved_game_reader.h"

namespace tolvaren {

SavedGameReader::SavedGameReader(const SavedGamePayload& payload) : payload_(payload) {
    if (!payload_.is_object()) fail(JsonReadStatus::wrongType, {});
}

void SavedGameReader::check(bool rule) {
    if (!rule && ok()) fail(JsonReadStatus::wrongType, {});
}

void SavedGameReader::fail(JsonReadStatus status, std::string_view key) {
    // The first failure wins: later failures keep the earlier status and key.
    if (!ok()) return;
    status_ = status;
    failedKey_ = std::string(key);
}

}  // namespace tolvaren
