#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Platform/Json/Document.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/RepeatedMembers.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Json {

// Type names for polymorphic saved data. A value held through a pointer to Base whose
// concrete type is not Base itself is written with a first member "$type" naming its
// concrete type; reading creates the type that "$type" names (Base when it is absent and
// Base was registered). Names are whatever the registering module chooses, by convention
// "Namespace.TypeName, Module".
//
// Opt in by declaring, in Base's namespace next to Base, the lookup function
//   const Platform::Json::TypeRegistry<Base>& KorvoTypeRegistry(const Base*);
// and defining it in one source file where the derived types are complete:
//   const Platform::Json::TypeRegistry<Base>& KorvoTypeRegistry(const Base*) {
//       static const auto registry = Platform::Json::TypeRegistry<Base>("Base")
//           .Add<Base>("Game.Base, Game").Add<Derived>("Game.Derived, Game");
//       return registry;
//   }
// std::shared_ptr<Base> and std::unique_ptr<Base> then read and write through it
// (Nullable.h). The registry is built once and only read afterwards, from any thread.
template <typename Base>
class TypeRegistry {
public:
    static constexpr const char* TypeMember = "$type";

    explicit TypeRegistry(std::string baseTypeName) : _baseTypeName(std::move(baseTypeName)) {}

    template <typename Derived>
    requires std::derived_from<Derived, Base> && std::default_initializable<Derived> TypeRegistry &&
        Add(std::string typeName) && {
        AddEntry<Derived>(std::move(typeName));
        return std::move(*this);
    }

    template <typename Derived>
    requires std::derived_from<Derived, Base> && std::default_initializable<Derived> TypeRegistry& Add(
        std::string typeName) & {
        AddEntry<Derived>(std::move(typeName));
        return *this;
    }

    const std::string& BaseTypeName() const { return _baseTypeName; }

    // The registered name of the value's concrete type, or nullptr.
    const std::string* NameOf(const Base& value) const {
        const Entry* entry = FindByType(typeid(value));
        return entry ? &entry->Name : nullptr;
    }

    Document Write(const Base& value) const {
        const Entry* entry = FindByType(typeid(value));
        if (!entry) {
            throw JsonError("Type not registered for " + _baseTypeName + ": " + Log::Demangle(typeid(value).name()));
        }
        Document members;
        entry->WriteMembers(members, value);
        if (std::type_index(typeid(value)) == std::type_index(typeid(Base))) return members;
        Document result = Document::object();
        result[TypeMember] = entry->Name;
        if (members.is_object()) {
            for (auto& [key, member] : members.items()) result[key] = std::move(member);
        }
        return result;
    }

    // Null reads as nullptr; "$type" chooses the type; anything else throws.
    std::unique_ptr<Base> Read(const Document& json) const {
        if (json.is_null()) return nullptr;
        if (!json.is_object()) throw JsonError("Expected an object for " + _baseTypeName);
        const auto typeMember = json.find(TypeMember);
        if (typeMember == json.end()) {
            const Entry* own = FindByType(typeid(Base));
            if (!own) throw JsonError("Missing " + std::string(TypeMember) + " for " + _baseTypeName);
            return Fill(*own, json);
        }
        // The other members are the concrete type's to check as it reads them.
        if (IsRepeatedMember(*typeMember)) throw RepeatedMemberError(_baseTypeName, TypeMember);
        if (!typeMember->is_string()) throw JsonError("Expected a text in " + std::string(TypeMember));
        return ReadAs(typeMember->template get_ref<const std::string&>(), json);
    }

    // Reads the object as the registered type of that name, whatever "$type" says.
    std::unique_ptr<Base> ReadAs(std::string_view typeName, const Document& json) const {
        for (const Entry& entry : _entries) {
            if (entry.Name == typeName) return Fill(entry, json);
        }
        throw JsonError("Unknown " + _baseTypeName + " type: " + std::string(typeName));
    }

private:
    struct Entry {
        std::string Name;
        std::type_index Type;
        std::function<void(Document&, const Base&)> WriteMembers;
        std::function<std::unique_ptr<Base>()> Create;
        std::function<void(const Document&, Base&)> ReadMembers;
    };

    template <typename Derived>
    void AddEntry(std::string typeName) {
        _entries.push_back(Entry{std::move(typeName), std::type_index(typeid(Derived)),
                                 [](Document& json, const Base& value) { json = static_cast<const Derived&>(value); },
                                 []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
                                 [](const Document& json, Base& value) { json.get_to(static_cast<Derived&>(value)); }});
    }

    const Entry* FindByType(const std::type_info& type) const {
        for (const Entry& entry : _entries) {
            if (entry.Type == std::type_index(type)) return &entry;
        }
        return nullptr;
    }

    static std::unique_ptr<Base> Fill(const Entry& entry, const Document& json) {
        std::unique_ptr<Base> value = entry.Create();
        entry.ReadMembers(json, *value);
        return value;
    }

    std::string _baseTypeName;
    std::vector<Entry> _entries;
};

// A class hierarchy whose root opted in to "$type" names.
template <typename T>
concept Polymorphic = requires(const T* pointer) {
    { KorvoTypeRegistry(pointer) } -> std::same_as<const TypeRegistry<T>&>;
};

}  // namespace Platform::Json
