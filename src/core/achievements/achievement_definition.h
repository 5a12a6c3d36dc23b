#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvaren {

// One achievement: its id (also the achievement_id of its row), the text keys
// of its title and description, the progress at which it unlocks, and the
// game it is tied to, if any.
struct AchievementDefinition {
    std::string_view id;
    std::string_view titleKey;
    std::string_view descriptionKey;
    std::int64_t target = 0;
    std::optional<std::string_view> gameId;
};

}  // namespace tolvaren
