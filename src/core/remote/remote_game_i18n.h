#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

namespace tolvaren {

// The texts of one remote game in one language.
struct RemoteGameI18n {
    QString title;
    QString description;
    QStringList rules;  // empty lines dropped; the first three are used

    static RemoteGameI18n fromJson(const nlohmann::ordered_json& object);
    // Always all three keys.
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const RemoteGameI18n&, const RemoteGameI18n&) = default;
};

}  // namespace tolvaren
