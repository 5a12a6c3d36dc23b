#pragma once

#include <QString>

namespace tolvaren {

// What a share poster shows; selects the poster's corner tag.
enum class ShareContentType { page, game, liveBattle, result, favorites, achievements };

// The value's name as written in code ("liveBattle"); names a shared file.
QString shareContentTypeName(ShareContentType type);

}  // namespace tolvaren
