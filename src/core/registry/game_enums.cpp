/*
 * Converts the game enums to their stored and text forms. enumName finds the value name by the
 * enumerator's index in a per-type name table; difficulty instead reuses gameDifficultyName, so
 * its names have a single source. enumText builds on enumName by putting the type name and a full
 * stop in front.
 */
#include "core/registry/game_enums.h"

#include <array>
#include <cstddef>

namespace tolvaren {
namespace {

// Each table lists names in enumerator order, because the enum value cast to size_t is the index;
// reordering an enum or a table pairs values with the wrong names.
constexpr std::array<const char*, 10> kCategoryNames = {
    "casual", "puzzle", "arcade", "board", "card", "sports", "word", "brain", "action", "party"};
constexpr std::array<const char*, 3> kTierNames = {"plainCanvas", "gameLoop", "physicsLoop"};
constexpr std::array<const char*, 3> kModeNames = {"singlePlayer", "vsAi", "localMultiplayer"};
constexpr std::array<const char*, 5> kStatusNames = {"playing", "paused", "won", "lost", "draw"};

template <typename Enum, std::size_t N>
QString nameOf(const std::array<const char*, N>& names, Enum value) {
    // array::at throws std::out_of_range for a value beyond the table rather than reading past its
    // end.
    return QString::fromLatin1(names.at(static_cast<std::size_t>(value)));
}

QString qualified(const char* typeName, const QString& valueName) {
    return QString::fromLatin1(typeName) + QLatin1Char('.') + valueName;
}

}  // namespace

QString enumName(GameCategory value) { return nameOf(kCategoryNames, value); }
QString enumName(GameEngineTier value) { return nameOf(kTierNames, value); }
QString enumName(GameMode value) { return nameOf(kModeNames, value); }
QString enumName(GameDifficulty value) {
    const std::string_view name = gameDifficultyName(value);
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
QString enumName(GameSessionStatus value) { return nameOf(kStatusNames, value); }

QString enumText(GameCategory value) { return qualified("GameCategory", enumName(value)); }
QString enumText(GameEngineTier value) { return qualified("GameEngineTier", enumName(value)); }
QString enumText(GameMode value) { return qualified("GameMode", enumName(value)); }
QString enumText(GameDifficulty value) { return qualified("GameDifficulty", enumName(value)); }
QString enumText(GameSessionStatus value) { return qualified("GameSessionStatus", enumName(value)); }

}  // namespace tolvaren
