#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "Platform/Json/Document.h"
#include "Platform/Json/JsonError.h"
#include "game/profile/api/IUserProfileData.h"

namespace Game::Profile {

// What a record type must offer the store: the record contract, a public parameterless
// constructor, its own simple name and save key as static texts, and JSON conversions.
template <typename T>
concept UserProfileRecord = std::derived_from<T, IUserProfileData> && std::default_initializable<T> &&
    requires(const T& value, T& target, Platform::Json::Document& json) {
    { T::TypeName } -> std::convertible_to<const char*>;
    { T::Key } -> std::convertible_to<const char*>;
    json = value;
    json.get_to(target);
};

// A record type as the store handles it at run time: its names, how to make an instance
// and how one reads and writes. A small value (a pointer to one static description per
// type), copied freely; two values are equal when they name the same type.
class UserProfileDataType {
public:
    template <UserProfileRecord T>
    static UserProfileDataType Of() {
        static const Description description{
            T::TypeName,
            T::Key,
            std::type_index(typeid(T)),
            []() -> std::shared_ptr<IUserProfileData> { return std::make_shared<T>(); },
            [](const IUserProfileData& value) { return Platform::Json::Document(static_cast<const T&>(value)); },
            [](const Platform::Json::Document& json, IUserProfileData& value) { json.get_to(static_cast<T&>(value)); }};
        return UserProfileDataType(&description);
    }

    // The type's simple name ("BaseProfileData").
    const std::string& Name() const { return _description->Name; }
    // The save key every instance of the type returns.
    const std::string& SaveKey() const { return _description->SaveKey; }
    std::shared_ptr<IUserProfileData> Create() const { return _description->Create(); }
    // Whether the value's own type is exactly this type.
    bool Holds(const IUserProfileData& value) const { return std::type_index(typeid(value)) == _description->Type; }

    // The value's JSON object; JsonError for a value of another type.
    Platform::Json::Document Write(const IUserProfileData& value) const {
        RequireHeld(value);
        return _description->Write(value);
    }
    // A fresh instance with the members present in the JSON set; what the converters
    // throw for text that does not fit the type.
    std::shared_ptr<IUserProfileData> Read(const Platform::Json::Document& json) const {
        auto value = Create();
        _description->Read(json, *value);
        return value;
    }

    friend bool operator==(const UserProfileDataType& a, const UserProfileDataType& b) {
        return a._description == b._description;
    }

private:
    struct Description {
        std::string Name;
        std::string SaveKey;
        std::type_index Type;
        std::shared_ptr<IUserProfileData> (*Create)();
        Platform::Json::Document (*Write)(const IUserProfileData&);
        void (*Read)(const Platform::Json::Document&, IUserProfileData&);
    };

    explicit UserProfileDataType(const Description* description) : _description(description) {}

    void RequireHeld(const IUserProfileData& value) const {
        if (!Holds(value)) throw Platform::Json::JsonError("The value is no " + Name() + " record");
    }

    const Description* _description;
};

}  // namespace Game::Profile
