#pragma once

#include "core/remote/remote_game_spec.h"
#include "core/remote/remote_level_override.h"
#include "core/remote/remote_ordered_map.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <string_view>

namespace tolvaren {

// The remote catalog state. A default-constructed snapshot is the empty
// catalog (version 0, nothing disabled, no games).
struct RemoteCatalogSnapshot {
    using LevelMap = RemoteOrderedMap<qint64, RemoteLevelOverride>;

    qint64 version = 0;
    QString updatedAt;
    QString minAppVersion = QStringLiteral("1.0.0");
    QStringList featuredIds;
    QStringList disabledIds;                              // game ids the registry leaves out
    RemoteOrderedMap<QString, LevelMap> levelOverrides;  // game id -> level -> override, document order
    QList<RemoteGameSpec> games;                          // in document order, duplicates kept

    // The absence of a catalog.
    static const RemoteCatalogSnapshot& empty();

    // Reads a catalog object leniently: a missing key or a value of the wrong
    // type takes its default.
    static RemoteCatalogSnapshot fromJson(const nlohmann::ordered_json& object);
    // The cache form: snake_case keys in a fixed order.
    nlohmann::ordered_json toJson() const;
    // Compact JSON text of toJson().
    QString encode() const;

    // The snapshot held in a text (or UTF-8 bytes); none when the text is
    // absent, blank, not JSON or not a JSON object.
    static std::optional<RemoteCatalogSnapshot> tryDecode(const std::optional<QString>& text);
    static std::optional<RemoteCatalogSnapshot> tryDecodeUtf8(std::string_view bytes);

    // The override stored for that game and level, or none.
    std::optional<RemoteLevelOverride> levelOverrideFor(const QString& gameId, qint64 level) const;

    friend bool operator==(const RemoteCatalogSnapshot&, const RemoteCatalogSnapshot&) = default;
};

}  // namespace tolvaren
