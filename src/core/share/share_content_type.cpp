/*
 * Maps each share content type to its enumerator's spelling, used to name shared files.
 */
#include "core/share/share_content_type.h"

namespace tolvaren {

QString shareContentTypeName(ShareContentType type) {
    switch (type) {
    case ShareContentType::page: return QStringLiteral("page");
    case ShareContentType::game: return QStringLiteral("game");
    case ShareContentType::liveBattle: return QStringLiteral("liveBattle");
    case ShareContentType::result: return QStringLiteral("result");
    case ShareContentType::favorites: return QStringLiteral("favorites");
    case ShareContentType::achievements: return QStringLiteral("achievements");
    }
    // Reached only for a value outside the enumerators, such as a cast integer; it falls back to
    // the page name.
    return QStringLiteral("page");
}

}  // namespace tolvaren
