/*
 * Reads and writes one remote catalog game. fromJson pulls each field through remoteMember, and a
 * missing or unreadable value keeps the struct's default. The accent colours, icon and badge also
 * accept a camelCase twin key. toJson writes snake_case keys only, turns colours into "#AARRGGBB"
 * text and leaves out badge_text when there is none.
 */
#include "core/remote/remote_game_spec.h"

#include "core/remote/remote_json_reading.h"

#include <string>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

// Alpha first, zero-padded to eight upper-case hex digits: 0xFF3B82F6 gives "#FF3B82F6", and
// 0x00ABCDEF gives "#00ABCDEF".
QString colourText(quint32 colour) {
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

// Only a JSON boolean true counts. The string "true" or the number 1 reads as false.
bool isTrue(const Json& object, std::string_view key) {
    const Json* value = remoteMember(object, key);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

}  // namespace

QStringList RemoteGameSpec::ruleKeys() const {
    const QString prefix = QStringLiteral("remote_") + id;
    return {prefix + QStringLiteral("_r1"), prefix + QStringLiteral("_r2"), prefix + QStringLiteral("_r3")};
}

RemoteGameSpec RemoteGameSpec::fromJson(const Json& object) {
    RemoteGameSpec spec;
    if (const Json* i18n = remoteMember(object, "i18n"); i18n != nullptr && i18n->is_object()) {
        for (const auto& [locale, texts] : i18n->items()) {
            if (!texts.is_object()) continue;
            // Locale keys are lower-cased, so "EN" and "en" meet in one entry. The later texts
            // replace the earlier ones, and the entry keeps the position where the locale first
            // appeared.
            spec.i18n.insertOrAssign(QString::fromStdString(locale).toLower(), RemoteGameI18n::fromJson(texts));
        }
    }
    if (const Json* colours = remoteMember(object, "accent_colors", "accentColors");
        colours != nullptr && colours->is_array()) {
        QList<quint32> parsed;
        for (const Json& element : *colours) {
            if (const auto colour = parseHexColorInt(element)) parsed.append(*colour);
        }
        // A partial list is discarded. For example, ["#112233", "bad"] parses to one colour, so
        // both default accents stay.
        if (parsed.size() >= 2) spec.accentColors = std::move(parsed);
    }
    spec.id = remoteText(remoteMember(object, "id")).value_or(QString()).trimmed();
    spec.family = remoteText(remoteMember(object, "family")).value_or(QString()).trimmed().toLower();
    // An unrecognised or missing category reads as casual.
    spec.category = parseGameCategory(remoteText(remoteMember(object, "category")).value_or(QString()));
    if (const Json* config = remoteMember(object, "config"); config != nullptr && config->is_object()) {
        spec.config = *config;
    }
    // Falls back to "star" only when the member is missing or null. A number here becomes its text
    // form.
    spec.iconKey = remoteText(remoteMember(object, "icon", "iconKey")).value_or(QStringLiteral("star"));
    spec.badgeText = remoteText(remoteMember(object, "badge_text", "badgeText"));
    // Either spelling being true sets the flag.
    spec.isFeatured = object.is_object() && (isTrue(object, "is_featured") || isTrue(object, "isFeatured"));
    if (const Json* tags = remoteMember(object, "tags")) spec.tags = remoteAsNonEmptyTexts(*tags);
    return spec;
}

Json RemoteGameSpec::toJson() const {
    Json i18nJson = Json::object();
    for (const auto& [locale, texts] : i18n) i18nJson[locale.toStdString()] = texts.toJson();
    Json colours = Json::array();
    for (quint32 colour : accentColors) colours.push_back(colourText(colour).toStdString());

    Json object = Json::object();
    object["id"] = id.toStdString();
    object["family"] = family.toStdString();
    object["category"] = enumName(category).toStdString();
    object["i18n"] = std::move(i18nJson);
    object["config"] = config;
    object["accent_colors"] = std::move(colours);
    object["icon"] = iconKey.toStdString();
    // An absent badge writes no key at all, rather than null or empty text.
    if (badgeText) object["badge_text"] = badgeText->toStdString();
    object["is_featured"] = isFeatured;
    object["tags"] = remoteTextArray(tags);
    return object;
}

}  // namespace tolvaren
