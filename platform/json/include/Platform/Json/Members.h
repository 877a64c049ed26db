#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/Nullable.h"
#include "Platform/Json/RepeatedMembers.h"
#include "Platform/Json/XyzVector.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Json {

// How a member with no value (an empty std::optional, a null pointer) is written.
enum class Nulls {
    Write,  // as JSON null, the writer's default
    Omit,   // left out of the object
};

struct MemberOptions {
    Nulls NullValues = Nulls::Write;
    bool WriteOnly = false;    // written, ignored when read (a derived or constant member)
    bool AppendItems = false;  // a list read from JSON is appended to the list already held
};

template <typename Class, typename Field>
struct MemberInfo {
    const char* Name;
    Field Class::*Pointer;
    MemberOptions Options;
};

// A computed value (a const member function), written only.
template <typename Class, typename Result>
struct GetterInfo {
    const char* Name;
    Result (Class::*Getter)() const;
};

// One JSON member, with its explicit name:
//   Member("count", &Record::Count)
//   Member("name", &Record::Name, {.NullValues = Nulls::Omit})
template <typename Class, typename Field>
constexpr MemberInfo<Class, Field> Member(const char* name, Field Class::*pointer, MemberOptions options = {}) {
    return {name, pointer, options};
}

template <typename Class, typename Result>
constexpr GetterInfo<Class, Result> Member(const char* name, Result (Class::*getter)() const) {
    return {name, getter};
}

namespace Detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename BasicJson, typename Object, typename Class, typename Field>
void WriteMember(BasicJson& json, const Object& object, const MemberInfo<Class, Field>& member) {
    const Field& value = object.*(member.Pointer);
    if constexpr (Nullable<Field>) {
        if (!value && member.Options.NullValues == Nulls::Omit) return;
    }
    AssignValue(json[member.Name], value);
}

template <typename BasicJson, typename Object, typename Class, typename Result>
void WriteMember(BasicJson& json, const Object& object, const GetterInfo<Class, Result>& member) {
    AssignValue(json[member.Name], (object.*(member.Getter))());
}

template <typename BasicJson, typename Object, typename Class, typename Field>
void ReadMember(const BasicJson& json, Object& object, const MemberInfo<Class, Field>& member) {
    if (member.Options.WriteOnly) return;
    const auto found = json.find(member.Name);
    if (found == json.end()) return;
    Field& value = object.*(member.Pointer);
    if constexpr (!Nullable<Field> && !XyzVector<Field>) {
        if (found->is_null()) return;
    }
    if constexpr (IsVector<Field>::value) {
        if (member.Options.AppendItems) {
            Field items;
            ReadValue(*found, items);
            for (auto& item : items) value.push_back(std::move(item));
            return;
        }
    }
    ReadValue(*found, value);
}

template <typename BasicJson, typename Object, typename Class, typename Result>
void ReadMember(const BasicJson&, Object&, const GetterInfo<Class, Result>&) {}

}  // namespace Detail

// Writes the members in table order into a JSON object. The object is built aside and
// handed over whole: the target is often a document still being constructed from the
// record, which frees nothing it holds when a member's conversion throws.
template <typename BasicJson, typename Object, typename... Members>
void WriteMembers(BasicJson& json, const Object& object, const std::tuple<Members...>& members) {
    BasicJson written = BasicJson::object();
    std::apply([&](const auto&... member) { (Detail::WriteMember(written, object, member), ...); }, members);
    json = std::move(written);
}

// Reads the members present in a JSON object; absent members, members the table does not
// name and JSON null on a member that cannot hold "no value" leave the object unchanged
// (a vector is the exception: null reads as the zero vector).
// Anything but an object is a type error; a member the object names twice, whether the
// table names it or not, is the possible-loop error (RepeatedMembers.h) for the type.
template <typename BasicJson, typename Object, typename... Members>
void ReadMembers(const BasicJson& json, Object& object, const std::tuple<Members...>& members) {
    if (!json.is_object()) {
        throw JsonError(std::string("Expected an object, got ") + json.type_name());
    }
    ThrowIfRepeatedMember(json, Log::Demangle(typeid(Object).name()));
    std::apply([&](const auto&... member) { (Detail::ReadMember(json, object, member), ...); }, members);
}

}  // namespace Platform::Json

// Declares how a record reads and writes, in the record's namespace:
//   KORVO_JSON_MEMBERS(Record,
//       Platform::Json::Member("count", &Record::Count),
//       Platform::Json::Member("name", &Record::Name, {.NullValues = Platform::Json::Nulls::Omit}))
// A derived record lists its base's members too (&Derived::BaseMember works).
#define KORVO_JSON_MEMBERS(Type, ...)                                                                     \
    inline auto KorvoJsonMembers(const Type*) { return std::make_tuple(__VA_ARGS__); }                    \
    template <typename BasicJson>                                                                         \
    void to_json(BasicJson& json, const Type& value) {                                                    \
        ::Platform::Json::WriteMembers(json, value, KorvoJsonMembers(static_cast<const Type*>(nullptr))); \
    }                                                                                                     \
    template <typename BasicJson>                                                                         \
    void from_json(const BasicJson& json, Type& value) {                                                  \
        ::Platform::Json::ReadMembers(json, value, KorvoJsonMembers(static_cast<const Type*>(nullptr)));  \
    }
