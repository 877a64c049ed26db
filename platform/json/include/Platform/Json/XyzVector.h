#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/RepeatedMembers.h"
#include "Platform/Json/Scalars.h"

namespace Platform::Json {

// Any vector type with float members x, y and z (the engine's Vector3, for one).
template <typename V>
concept XyzVector = requires(V vector) {
    requires std::same_as<decltype(vector.x), float>;
    requires std::same_as<decltype(vector.y), float>;
    requires std::same_as<decltype(vector.z), float>;
};

namespace Detail {

// The reader's token name and value text, as the error of a misplaced vector shows them.
template <typename BasicJson>
std::string DescribeToken(const BasicJson& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::array:
            return "'StartArray' <>";
        case nlohmann::json::value_t::string:
            return "'String' <" + json.template get<std::string>() + ">";
        case nlohmann::json::value_t::boolean:
            return json.template get<bool>() ? "'Boolean' <True>" : "'Boolean' <False>";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "'Integer' <" + json.dump() + ">";
        case nlohmann::json::value_t::number_float:
            return "'Float' <" + json.dump() + ">";
        case nlohmann::json::value_t::binary:
            return "'Bytes' <>";
        case nlohmann::json::value_t::null:
            return "'Null' <>";
        case nlohmann::json::value_t::object:
            return "'StartObject' <>";
        case nlohmann::json::value_t::discarded:
            break;
    }
    return "'Undefined' <>";
}

// A coordinate: a number as it is, a string through the tolerant parse (unreadable is 0);
// null, an empty string and any other token count as 0.
template <typename BasicJson>
float ReadCoordinate(const BasicJson& json) {
    if (json.is_number()) return NumberToFloat(json.template get<double>());
    if (json.is_string()) return ParseTolerantFloat(json.template get_ref<const std::string&>()).value_or(0.0f);
    return 0.0f;
}

}  // namespace Detail

// Writes {"x": .., "y": .., "z": ..} in this order, each a single-precision number.
template <typename BasicJson, XyzVector V>
void WriteXyz(BasicJson& json, const V& vector) {
    json = BasicJson::object();
    json["x"] = FloatToNumber(vector.x);
    json["y"] = FloatToNumber(vector.y);
    json["z"] = FloatToNumber(vector.z);
}

// Reads into the vector it is given, so coordinates absent from the object keep their
// values; JSON null gives the zero vector; members other than x, y, z are skipped.
// Anything but an object throws JsonError "Failed to read type '<type>'. Expected object
// start, got '<token>' <<value>>"; a member the object names twice throws the
// possible-loop error (RepeatedMembers.h).
template <typename BasicJson, XyzVector V>
void ReadXyz(const BasicJson& json, V& vector, std::string_view typeName) {
    if (json.is_null()) {
        vector = V{};
        return;
    }
    if (!json.is_object()) {
        throw JsonError("Failed to read type '" + std::string(ShortTypeName(typeName)) +
                        "'. Expected object start, got " + Detail::DescribeToken(json));
    }
    ThrowIfRepeatedMember(json, typeName);
    if (const auto x = json.find("x"); x != json.end()) vector.x = Detail::ReadCoordinate(*x);
    if (const auto y = json.find("y"); y != json.end()) vector.y = Detail::ReadCoordinate(*y);
    if (const auto z = json.find("z"); z != json.end()) vector.z = Detail::ReadCoordinate(*z);
}

}  // namespace Platform::Json

// Makes nlohmann-json read and write VectorType as {"x","y","z"}; use at global scope,
// once, in a header every user of the type's JSON form includes.
#define KORVO_JSON_XYZ(VectorType)                                         \
    template <>                                                            \
    struct nlohmann::adl_serializer<VectorType> {                          \
        template <typename BasicJson>                                      \
        static void to_json(BasicJson& json, const VectorType& vector) {   \
            ::Platform::Json::WriteXyz(json, vector);                      \
        }                                                                  \
        template <typename BasicJson>                                      \
        static void from_json(const BasicJson& json, VectorType& vector) { \
            ::Platform::Json::ReadXyz(json, vector, #VectorType);          \
        }                                                                  \
    };
