/*
 * Moves the remote catalog between JSON and RemoteCatalogSnapshot. Decoding runs bytes through
 * isBlank, parseOrderedJson and fromJson. fromJson asks remoteMember for each snake_case key and,
 * for most keys, a camelCase twin. Encoding writes toJson's snake_case object as compact text, the
 * form the service caches and tryDecode reads back.
 */
#include "core/remote/remote_catalog_snapshot.h"

#include "core/remote/ordered_json_parser.h"
#include "core/remote/remote_json_reading.h"

#include <algorithm>
#include <exception>
#include <string>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

QStringList textList(const Json& object, std::string_view key, std::string_view twin) {
    const Json* value = remoteMember(object, key, twin);
    // An absent key gives an empty list.
    return value == nullptr ? QStringList() : remoteAsStringList(*value);
}

// Skips games and levels that are not objects, and level keys that parseIntegerLiteral rejects;
// keys that parse to the same number keep the later override.
RemoteOrderedMap<QString, RemoteCatalogSnapshot::LevelMap> readLevelOverrides(const Json* value) {
    RemoteOrderedMap<QString, RemoteCatalogSnapshot::LevelMap> result;
    if (value == nullptr || !value->is_object()) return result;
    for (const auto& [gameId, levels] : value->items()) {
        if (!levels.is_object()) continue;
        RemoteCatalogSnapshot::LevelMap levelMap;
        for (const auto& [levelKey, levelOverride] : levels.items()) {
            if (!levelOverride.is_object()) continue;
            const auto level = parseIntegerLiteral(QString::fromStdString(levelKey));
            if (!level) continue;
            levelMap.insertOrAssign(*level, RemoteLevelOverride::fromJson(levelOverride));
        }
        // A game whose levels were all skipped leaves no entry.
        if (!levelMap.isEmpty()) result.insertOrAssign(QString::fromStdString(gameId), std::move(levelMap));
    }
    return result;
}

bool isBlank(std::string_view bytes) {
    // Also true for an empty view, so empty text is turned away before parsing.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; });
}

}  // namespace

const RemoteCatalogSnapshot& RemoteCatalogSnapshot::empty() {
    // Built once on the first call; every caller shares this one instance.
    static const RemoteCatalogSnapshot kEmpty;
    return kEmpty;
}

RemoteCatalogSnapshot RemoteCatalogSnapshot::fromJson(const Json& object) {
    RemoteCatalogSnapshot snapshot;
    if (const Json* games = remoteMember(object, "games"); games != nullptr && games->is_array()) {
        for (const Json& element : *games) {
            if (!element.is_object()) continue;
            RemoteGameSpec spec = RemoteGameSpec::fromJson(element);
            // Games without an id or a family are dropped; repeated ids are kept.
            if (!spec.id.isEmpty() && !spec.family.isEmpty()) snapshot.games.append(std::move(spec));
        }
    }
    snapshot.levelOverrides = readLevelOverrides(remoteMember(object, "level_overrides", "levelOverrides"));
    // A version that remoteAsInt rejects reads as 0, the same as no version at all.
    if (const Json* version = remoteMember(object, "version")) snapshot.version = remoteAsInt(*version).value_or(0);
    snapshot.updatedAt = remoteText(remoteMember(object, "updated_at", "updatedAt")).value_or(QString());
    snapshot.minAppVersion =
        remoteText(remoteMember(object, "min_app_version", "minAppVersion")).value_or(QStringLiteral("1.0.0"));
    snapshot.featuredIds = textList(object, "featured_ids", "featuredIds");
    snapshot.disabledIds = textList(object, "disabled_ids", "disabledIds");
    return snapshot;
}

Json RemoteCatalogSnapshot::toJson() const {
    Json overrides = Json::object();
    for (const auto& [gameId, levels] : levelOverrides) {
        Json levelsJson = Json::object();
        // Level 12 is written under the key "12", since object keys must be strings.
        for (const auto& [level, levelOverride] : levels) levelsJson[std::to_string(level)] = levelOverride.toJson();
        overrides[gameId.toStdString()] = std::move(levelsJson);
    }
    Json gamesJson = Json::array();
    for (const RemoteGameSpec& spec : games) gamesJson.push_back(spec.toJson());

    Json object = Json::object();
    // ordered_json keeps insertion order, so the cache text lists these keys in this order.
    object["version"] = version;
    object["updated_at"] = updatedAt.toStdString();
    object["min_app_version"] = minAppVersion.toStdString();
    object["featured_ids"] = remoteTextArray(featuredIds);
    object["disabled_ids"] = remoteTextArray(disabledIds);
    object["level_overrides"] = std::move(overrides);
    object["games"] = std::move(gamesJson);
    return object;
}

QString RemoteCatalogSnapshot::encode() const {
    // Compact output; invalid UTF-8 in a string is replaced rather than throwing.
    return QString::fromStdString(toJson().dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<RemoteCatalogSnapshot> RemoteCatalogSnapshot::tryDecode(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // Goes through UTF-8 so cached text and network bytes share one decoding path.
    const QByteArray bytes = text->toUtf8();
    return tryDecodeUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<RemoteCatalogSnapshot> RemoteCatalogSnapshot::tryDecodeUtf8(std::string_view bytes) {
    try {
        if (isBlank(bytes)) return std::nullopt;
        const std::optional<Json> document = parseOrderedJson(bytes);
        // An array or a scalar at the top level is not a catalog.
        if (!document || !document->is_object()) return std::nullopt;
        return fromJson(*document);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<RemoteLevelOverride> RemoteCatalogSnapshot::levelOverrideFor(const QString& gameId,
                                                                           qint64 level) const {
    const LevelMap* levels = levelOverrides.find(gameId);
    if (levels == nullptr) return std::nullopt;
    const RemoteLevelOverride* levelOverride = levels->find(level);
    if (levelOverride == nullptr) return std::nullopt;
    // Returns a copy of the stored override.
    return *levelOverride;
}

}  // namespace tolvaren
