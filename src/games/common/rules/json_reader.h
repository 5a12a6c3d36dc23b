#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tolvaren {

// Why a read gave no value.
enum class JsonReadStatus {
    ok,
    absent,      // the object has no such member
    wrongType,   // the value is there but of another JSON type
    outOfRange,  // an integer that does not fit the requested type (64 bits at most)
};

// The outcome of one typed read: a value, or the reason there is none.
template <typename T>
class JsonRead {
public:
    static JsonRead success(T value) { return JsonRead(JsonReadStatus::ok, std::move(value)); }
    static JsonRead failure(JsonReadStatus status) { return JsonRead(status, std::nullopt); }

    bool ok() const { return status_ == JsonReadStatus::ok; }
    JsonReadStatus status() const { return status_; }
    // Only meaningful when ok().
    const T& value() const { return *value_; }
    T take() { return std::move(*value_); }

private:
    JsonRead(JsonReadStatus status, std::optional<T> value) : status_(status), value_(std::move(value)) {}

    JsonReadStatus status_;
    std::optional<T> value_;
};

// Typed reads of JSON values that never throw. The supported value types are
// bool, std::int64_t, int, double (any JSON number), std::string, and,
// nested to any depth, std::optional<U> (JSON null reads as empty) and
// std::vector<U> (a JSON array whose every element reads as U).
//
// Integers: a JSON integer reads as std::int64_t when it fits; an unsigned
// integer above the signed 64-bit range is outOfRange. A number written with
// a fraction or an exponent is a float: a whole float outside the 64-bit
// range (the parser turns integers too large for 64 bits into floats) is
// outOfRange, any other float is wrongType. `int` narrows further and gives
// outOfRange beyond its own range.
class JsonReader {
public:
    template <typename T, typename Json>
    static JsonRead<T> read(const Json& value);

    // A member of an object: absent when the key is missing, wrongType when
    // `object` is not an object.
    template <typename T, typename Json>
    static JsonRead<T> member(const Json& object, std::string_view key);

    // Parses text without throwing; nothing when it is not valid JSON.
    static std::optional<nlohmann::ordered_json> parse(std::string_view text) noexcept;

    // The status of reading a JSON float as a 64-bit integer.
    static JsonReadStatus floatAsIntegerStatus(double value);

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename U>
    struct IsOptional<std::optional<U>> : std::true_type {};
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename U, typename A>
    struct IsVector<std::vector<U, A>> : std::true_type {};
    template <typename T>
    struct Unsupported : std::false_type {};
};

template <typename T, typename Json>
JsonRead<T> JsonReader::read(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return JsonRead<T>::failure(JsonReadStatus::wrongType);
        return JsonRead<T>::success(value.template get<bool>());
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (value.is_number_unsigned()) {
            const auto unsignedValue = value.template get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return JsonRead<T>::failure(JsonReadStatus::outOfRange);
            }
            return JsonRead<T>::success(static_cast<std::int64_t>(unsignedValue));
        }
        if (value.is_number_integer()) return JsonRead<T>::success(value.template get<std::int64_t>());
        if (value.is_number_float()) return JsonRead<T>::failure(floatAsIntegerStatus(value.template get<double>()));
        return JsonRead<T>::failure(JsonReadStatus::wrongType);
    } else if constexpr (std::is_same_v<T, int>) {
        const auto wide = read<std::int64_t>(value);
        if (!wide.ok()) return JsonRead<T>::failure(wide.status());
        if (wide.value() < std::numeric_limits<int>::min() || wide.value() > std::numeric_limits<int>::max()) {
            return JsonRead<T>::failure(JsonReadStatus::outOfRange);
        }
        return JsonRead<T>::success(static_cast<int>(wide.value()));
    } else if constexpr (std::is_same_v<T, double>) {
        if (!value.is_number()) return JsonRead<T>::failure(JsonReadStatus::wrongType);
        return JsonRead<T>::success(value.template get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return JsonRead<T>::failure(JsonReadStatus::wrongType);
        return JsonRead<T>::success(value.template get_ref<const std::string&>());
    } else if constexpr (IsOptional<T>::value) {
        using Inner = typename T::value_type;
        if (value.is_null()) return JsonRead<T>::success(std::nullopt);
        auto inner = read<Inner>(value);
        if (!inner.ok()) return JsonRead<T>::failure(inner.status());
        return JsonRead<T>::success(T(inner.take()));
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!value.is_array()) return JsonRead<T>::failure(JsonReadStatus::wrongType);
        T list;
        list.reserve(value.size());
        for (const auto& element : value) {
            auto item = read<Element>(element);
            if (!item.ok()) return JsonRead<T>::failure(item.status());
            list.push_back(item.take());
        }
        return JsonRead<T>::success(std::move(list));
    } else {
        static_assert(Unsupported<T>::value, "JsonReader cannot read this type");
    }
}

template <typename T, typename Json>
JsonRead<T> JsonReader::member(const Json& object, std::string_view key) {
    if (!object.is_object()) return JsonRead<T>::failure(JsonReadStatus::wrongType);
    const auto found = object.find(std::string(key));
    if (found == object.end()) return JsonRead<T>::failure(JsonReadStatus::absent);
    return read<T>(*found);
}

}  // namespace tolvaren
