#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/Scalars.h"

namespace Platform::Json {

// A JSON object that names one member twice is not read as whichever came last. The
// document reader (ReadDocument) keeps the member but replaces its value with a marker, a
// binary value that JSON text itself can never hold; every reader of a typed object here
// checks for it and fails with the possible-loop error, which names the type being read.
// A reader that takes the marker for an ordinary value finds no number, text or object
// in it, so it fails too rather than picking one of the values.
inline constexpr std::uint8_t RepeatedMemberSubtype = 0x52;

template <typename BasicJson>
BasicJson RepeatedMemberMarker() {
    return BasicJson::binary({}, RepeatedMemberSubtype);
}

template <typename BasicJson>
bool IsRepeatedMember(const BasicJson& json) {
    if (!json.is_binary()) return false;
    const auto& binary = json.get_binary();
    return binary.has_subtype() && binary.subtype() == RepeatedMemberSubtype;
}

// The error of reading a type from an object that names `name` twice.
inline JsonError RepeatedMemberError(std::string_view typeName, std::string_view name) {
    return JsonError("Failed to read type '" + std::string(ShortTypeName(typeName)) +
                     "'. Possible loop when reading property '" + std::string(name) + "'");
}

// Throws JsonError "Failed to read type '<type>'. Possible loop when reading property
// '<name>'" for the first member of the object that was named more than once; anything
// but an object passes.
template <typename BasicJson>
void ThrowIfRepeatedMember(const BasicJson& json, std::string_view typeName) {
    if (!json.is_object()) return;
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (IsRepeatedMember(member.value())) throw RepeatedMemberError(typeName, member.key());
    }
}

}  // namespace Platform::Json
