/*
 * Converts one language's texts of a remote game between JSON and this struct. Missing or null
 * title and description read as empty text, and toJson always writes all three keys back.
 */
#include "core/remote/remote_game_i18n.h"

#include "core/remote/remote_json_reading.h"

namespace tolvaren {

RemoteGameI18n RemoteGameI18n::fromJson(const nlohmann::ordered_json& object) {
    RemoteGameI18n result;
    result.title = remoteText(remoteMember(object, "title")).value_or(QString());
    result.description = remoteText(remoteMember(object, "description")).value_or(QString());
    // A missing or null rules member leaves the list empty. Numeric or object elements are kept as
    // their text form.
    if (const auto* rules = remoteMember(object, "rules")) result.rules = remoteAsNonEmptyTexts(*rules);
    return result;
}

nlohmann::ordered_json RemoteGameI18n::toJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["title"] = title.toStdString();
    object["description"] = description.toStdString();
    object["rules"] = remoteTextArray(rules);
    return object;
}

}  // namespace tolvaren
