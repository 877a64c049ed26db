#pragma once

#include <initializer_list>
#include <string_view>
#include <tuple>

#include "Platform/Json/Json.h"

namespace Game::PlatformData {

namespace Detail {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The key that a member reads from when its exact name is absent: the first key equal
// to the name without regard to case, or none.
template <typename BasicJson>
const typename BasicJson::string_t* CaseInsensitiveKey(const BasicJson& json, std::string_view name) {
    if (json.contains(name)) return nullptr;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) return &it.key();
    }
    return nullptr;
}

template <typename Member>
const char* NameOf(const Member& member) {
    return member.Name;
}

}  // namespace Detail

// The platform's records are read with their exact member names first; a member whose
// exact name is absent is read from the first key that matches it without regard to
// case. Returns the object with such keys copied under the exact names (or the object
// itself when nothing needs it).
template <typename BasicJson, typename... Members>
BasicJson WithExactKeys(const BasicJson& json, const std::tuple<Members...>& members) {
    if (!json.is_object()) return json;
    BasicJson result;
    bool copied = false;
    std::apply(
        [&](const auto&... member) {
            const auto addExact = [&](const char* name) {
                const auto* key = Detail::CaseInsensitiveKey(json, name);
                if (!key) return;
                if (!copied) {
                    result = json;
                    copied = true;
                }
                result[name] = json.at(*key);
            };
            (addExact(Detail::NameOf(member)), ...);
        },
        members);
    return copied ? result : json;
}

// Removes the named members that hold an empty text: members "omitted when empty".
template <typename BasicJson>
void OmitEmptyTexts(BasicJson& json, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const auto found = json.find(name);
        if (found != json.end() && found->is_string() &&
            found->template get_ref<const typename BasicJson::string_t&>().empty()) {
            json.erase(found);
        }
    }
}

}  // namespace Game::PlatformData

// KORVO_JSON_MEMBERS with the platform's case-insensitive fallback when reading, and with
// members left out of the written object when they hold an empty text (or no value):
// KORVO_RECORD_JSON_OMIT_EMPTY(Type, ({"email", "schoolId"}), members...).
#define KORVO_RECORD_JSON_OMIT_EMPTY(Type, OmittedNames, ...)                                              \
    inline auto KorvoJsonMembers(const Type*) { return std::make_tuple(__VA_ARGS__); }                     \
    template <typename BasicJson>                                                                          \
    void to_json(BasicJson& json, const Type& value) {                                                     \
        ::Platform::Json::WriteMembers(json, value, KorvoJsonMembers(static_cast<const Type*>(nullptr)));  \
        ::Game::PlatformData::OmitEmptyTexts(json, std::initializer_list<const char*> OmittedNames);       \
    }                                                                                                      \
    template <typename BasicJson>                                                                          \
    void from_json(const BasicJson& json, Type& value) {                                                   \
        const auto members = KorvoJsonMembers(static_cast<const Type*>(nullptr));                          \
        ::Platform::Json::ReadMembers(::Game::PlatformData::WithExactKeys(json, members), value, members); \
    }

// KORVO_JSON_MEMBERS with the platform's case-insensitive fallback when reading.
#define KORVO_RECORD_JSON(Type, ...) KORVO_RECORD_JSON_OMIT_EMPTY(Type, ({}), __VA_ARGS__)
