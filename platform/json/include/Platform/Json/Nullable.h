#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Platform/Json/Document.h"
#include "Platform/Json/EnumNames.h"
#include "Platform/Json/JsonCreationConverter.h"
#include "Platform/Json/Scalars.h"
#include "Platform/Json/TypeRegistry.h"

namespace Platform::Json {

template <typename T>
struct IsNullableType : std::false_type {};
template <typename T>
struct IsNullableType<std::optional<T>> : std::true_type {};
template <typename T>
struct IsNullableType<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullableType<std::unique_ptr<T>> : std::true_type {};

// A member type that can hold "no value", written as JSON null (or omitted).
template <typename T>
concept Nullable = IsNullableType<T>::value;

// Assigns a value to a JSON node; single-precision floats keep their short decimal form.
template <typename BasicJson, typename T>
void AssignValue(BasicJson& json, const T& value) {
    if constexpr (std::is_same_v<T, float>) json = FloatToNumber(value);
    else json = value;
}

// Reads a JSON node; a float is narrowed without undefined behaviour (NumberToFloat).
template <typename BasicJson, typename T>
void ReadValue(const BasicJson& json, T& value) {
    if constexpr (std::is_same_v<T, float>) value = NumberToFloat(json.template get<double>());
    else json.get_to(value);
}

namespace Detail {

template <typename T>
inline constexpr bool OneReadingOfPointee = !(Polymorphic<T> && CreationConverted<T>);

template <typename BasicJson, typename T>
void WritePointee(BasicJson& json, const T* value) {
    static_assert(OneReadingOfPointee<T>, "a type reads either by its \"$type\" or by its creation converter");
    if (!value) {
        json = nullptr;
    } else if constexpr (CreationConverted<T>) {
        Document written;
        KorvoJsonCreationConverter(static_cast<const T*>(nullptr)).WriteJson(written, *value);
    } else if constexpr (Polymorphic<T>) {
        json = BasicJson(KorvoTypeRegistry(static_cast<const T*>(nullptr)).Write(*value));
    } else {
        AssignValue(json, *value);
    }
}

template <typename BasicJson, typename T>
std::unique_ptr<T> ReadPointee(const BasicJson& json) {
    static_assert(OneReadingOfPointee<T>, "a type reads either by its \"$type\" or by its creation converter");
    if (json.is_null()) return nullptr;
    if constexpr (CreationConverted<T>) {
        const auto& converter = KorvoJsonCreationConverter(static_cast<const T*>(nullptr));
        if constexpr (std::is_same_v<BasicJson, Document>) return converter.ReadJson(json);
        else return converter.ReadJson(Document(json));
    } else if constexpr (Polymorphic<T>) {
        const auto& registry = KorvoTypeRegistry(static_cast<const T*>(nullptr));
        if constexpr (std::is_same_v<BasicJson, Document>) return registry.Read(json);
        else return registry.Read(Document(json));
    } else {
        auto value = std::make_unique<T>();
        ReadValue(json, *value);
        return value;
    }
}

}  // namespace Detail

}  // namespace Platform::Json

namespace nlohmann {

// No value is JSON null; JSON null reads as no value. A wire enumeration also reads a
// blank text (or any non-string) as no value. A present value is read in place, so a
// partial object keeps the members it does not mention.
template <typename T>
struct adl_serializer<std::optional<T>> {
    template <typename BasicJson>
    static void to_json(BasicJson& json, const std::optional<T>& value) {
        if (value) ::Platform::Json::AssignValue(json, *value);
        else json = nullptr;
    }

    template <typename BasicJson>
    static void from_json(const BasicJson& json, std::optional<T>& value) {
        if constexpr (::Platform::Json::WireEnum<T>) {
            value = ::Platform::Json::WireNames<T>().FromJson(json);
        } else {
            if (json.is_null()) {
                value.reset();
                return;
            }
            if (!value) value.emplace();
            ::Platform::Json::ReadValue(json, *value);
        }
    }
};

// A record held by pointer; a root that opted in to TypeRegistry carries "$type"; one
// with a creation converter is read through it (and never written).
template <typename T>
struct adl_serializer<std::shared_ptr<T>> {
    template <typename BasicJson>
    static void to_json(BasicJson& json, const std::shared_ptr<T>& value) {
        ::Platform::Json::Detail::WritePointee(json, value.get());
    }

    template <typename BasicJson>
    static void from_json(const BasicJson& json, std::shared_ptr<T>& value) {
        value = ::Platform::Json::Detail::ReadPointee<BasicJson, T>(json);
    }
};

template <typename T>
struct adl_serializer<std::unique_ptr<T>> {
    template <typename BasicJson>
    static void to_json(BasicJson& json, const std::unique_ptr<T>& value) {
        ::Platform::Json::Detail::WritePointee(json, value.get());
    }

    template <typename BasicJson>
    static void from_json(const BasicJson& json, std::unique_ptr<T>& value) {
        value = ::Platform::Json::Detail::ReadPointee<BasicJson, T>(json);
    }
};

}  // namespace nlohmann
