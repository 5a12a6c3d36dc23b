#pragma once

#include "core/registry/game_enums.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <string_view>

namespace tolvaren {

// Lenient readers of remote catalog JSON values. None of them throws; a value
// of the wrong type gives none (or an empty result) and the caller's default.

// The value stored under `key`, or under `twin` when `key` is absent or null;
// null when neither holds a non-null value or `object` is not an object.
const nlohmann::ordered_json* remoteMember(const nlohmann::ordered_json& object, std::string_view key,
                                           std::string_view twin = {});

// Text form: a string unchanged, an integer in decimal, any other number in
// its shortest round-trip form (see shortestNumberText), true/false, "null",
// and an array or object as its compact JSON text.
QString remoteTextForm(const nlohmann::ordered_json& value);

// The text form of a field value; none when it is missing or null.
std::optional<QString> remoteText(const nlohmann::ordered_json* value);

// A double in its shortest round-trip digits: plain decimal notation from
// 1e-6 up to below 1e21 with ".0" kept on whole values (100.0,
// 1000000000000000.0), otherwise an exponent without padding (1e-7, 1e+21).
QString shortestNumberText(double value);

// An integer literal: an optional sign, then decimal digits or "0x" and
// hexadecimal digits, nothing else. None when it does not parse or does
// not fit 64 bits.
std::optional<qint64> parseIntegerLiteral(QStringView text);

// Integer reading: an integer unchanged (clamped to 64 bits signed), any
// other number truncated toward zero and clamped, a string trimmed and read
// as an integer literal; none for everything else.
std::optional<qint64> remoteAsInt(const nlohmann::ordered_json& value);

// An array gives the trimmed text form of each element with empty texts
// dropped; anything else gives the empty list.
QStringList remoteAsStringList(const nlohmann::ordered_json& value);

// An array gives the (untrimmed) text form of each element with empty texts
// dropped; anything else gives the empty list.
QStringList remoteAsNonEmptyTexts(const nlohmann::ordered_json& value);

// The category whose name equals the trimmed, lower-cased text; casual when
// none does.
GameCategory parseGameCategory(const QString& text);

// A colour in ARGB order: an integer keeps its low 32 bits; a string is
// trimmed, loses its first "#" and then its first "0x", gains an "FF" alpha
// when six characters remain, and must then be exactly eight hexadecimal
// digits. None for anything else.
std::optional<quint32> parseHexColorInt(const nlohmann::ordered_json& value);

// The colour of parseHexColorInt, or the fallback when there is none.
quint32 parseColorOr(const nlohmann::ordered_json& value, quint32 fallback);

// A JSON array of the texts, for writing.
nlohmann::ordered_json remoteTextArray(const QStringList& texts);

}  // namespace tolvaren
