#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/Scalars.h"

namespace Platform::Json {

// One fixed wire text per enumeration member. A member missing from the table has no
// wire text: it is written as JSON null and never matches a text when reading.
//
//   enum class PlatformCurrency { Point = 0, LumenspireCoin = 1 };
//   KORVO_JSON_ENUM(PlatformCurrency, {PlatformCurrency::Point, "points"},
//                                     {PlatformCurrency::LumenspireCoin, "bm_coins"})
//
// The macro goes in the enumeration's own namespace; from then on nlohmann-json reads and
// writes the enumeration (and vectors and optionals of it) through the table.
template <typename E>
class EnumNames {
    static_assert(std::is_enum_v<E>);

public:
    struct Entry {
        E Value;
        std::string Wire;
    };

    EnumNames(std::string_view typeName, std::initializer_list<Entry> entries)
        : _typeName(typeName), _entries(entries) {
        // Reading walks the members in ascending numeric order: the lowest value of two
        // that share a text wins.
        std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
            return static_cast<std::underlying_type_t<E>>(a.Value) < static_cast<std::underlying_type_t<E>>(b.Value);
        });
    }

    const std::string& TypeName() const { return _typeName; }
    const std::vector<Entry>& Entries() const { return _entries; }

    // The member's wire text; none for a member without one.
    std::optional<std::string_view> ToWire(E value) const {
        for (const Entry& entry : _entries) {
            if (entry.Value == value) return std::string_view(entry.Wire);
        }
        return std::nullopt;
    }

    // Exact (ordinal) match. A blank text is no value; any other text that names no
    // member throws JsonError "Unknown <type> value: <text>".
    std::optional<E> FromWire(std::string_view text) const {
        if (IsBlank(text)) return std::nullopt;
        for (const Entry& entry : _entries) {
            if (entry.Wire == text) return entry.Value;
        }
        throw JsonError("Unknown " + _typeName + " value: " + std::string(text));
    }

    // Reads a JSON value: anything but a string (null included) is no value.
    template <typename BasicJson>
    std::optional<E> FromJson(const BasicJson& json) const {
        if (!json.is_string()) return std::nullopt;
        return FromWire(json.template get_ref<const typename BasicJson::string_t&>());
    }

private:
    std::string _typeName;
    std::vector<Entry> _entries;
};

// An enumeration with a KORVO_JSON_ENUM table (found by argument-dependent lookup).
template <typename E>
concept WireEnum = std::is_enum_v<E> && requires(E value) {
    { KorvoWireNames(value) } -> std::same_as<const EnumNames<E>&>;
};

template <WireEnum E>
const EnumNames<E>& WireNames() {
    return KorvoWireNames(E{});
}

}  // namespace Platform::Json

// Declares the wire table of EnumType; use in the enumeration's namespace.
#define KORVO_JSON_ENUM(EnumType, ...)                                                      \
    inline const ::Platform::Json::EnumNames<EnumType>& KorvoWireNames(EnumType) {          \
        static const ::Platform::Json::EnumNames<EnumType> names(#EnumType, {__VA_ARGS__}); \
        return names;                                                                       \
    }

namespace nlohmann {

// A plain (non-optional) wire enumeration that reads no value (null, blank or no string)
// keeps the value it had, like an absent member.
template <typename E>
struct adl_serializer<E, std::enable_if_t<::Platform::Json::WireEnum<E>>> {
    template <typename BasicJson>
    static void to_json(BasicJson& json, E value) {
        const auto wire = ::Platform::Json::WireNames<E>().ToWire(value);
        if (wire) json = typename BasicJson::string_t(*wire);
        else json = nullptr;
    }

    template <typename BasicJson>
    static void from_json(const BasicJson& json, E& value) {
        const auto read = ::Platform::Json::WireNames<E>().FromJson(json);
        if (read) value = *read;
    }
};

}  // namespace nlohmann
