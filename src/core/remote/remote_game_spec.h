#pragma once

#include "core/registry/game_enums.h"
#include "core/remote/remote_game_i18n.h"
#include "core/remote/remote_ordered_map.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace tolvaren {

// Accent colours of a remote game that names fewer than two usable ones.
inline constexpr quint32 kRemoteDefaultAccentA = 0xFF3B82F6u;
inline constexpr quint32 kRemoteDefaultAccentB = 0xFF6366F1u;

// One game of the remote catalog: a family game built from settings.
struct RemoteGameSpec {
    QString id;      // trimmed, never empty in a snapshot
    QString family;  // trimmed, lower-cased, never empty in a snapshot
    GameCategory category = GameCategory::casual;
    RemoteOrderedMap<QString, RemoteGameI18n> i18n;  // lower-cased locale key, document order
    nlohmann::ordered_json config = nlohmann::ordered_json::object();  // family settings, as sent
    QList<quint32> accentColors{kRemoteDefaultAccentA, kRemoteDefaultAccentB};  // ARGB, two or more
    QString iconKey = QStringLiteral("star");
    std::optional<QString> badgeText;
    bool isFeatured = false;
    QStringList tags;

    // "remote_<id>_r1", "_r2", "_r3".
    QStringList ruleKeys() const;

    // Never rejects: unreadable values take their defaults. The caller drops
    // a spec whose id or family is empty.
    static RemoteGameSpec fromJson(const nlohmann::ordered_json& object);
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const RemoteGameSpec&, const RemoteGameSpec&) = default;
};

}  // namespace tolvaren
