#pragma once

#include <string>

namespace Game::Profile {

// A per-student saved record of the profile store, kept under the student id, "_" and
// its save key. Every record type also has a public parameterless constructor, the
// static texts TypeName (its own simple name) and Key (its save key), and JSON
// conversions (to_json / from_json found by argument-dependent lookup).
class IUserProfileData {
public:
    virtual ~IUserProfileData() = default;

    // A constant of the record's type.
    virtual std::string SaveKey() const = 0;
    virtual bool IsFirstTimeUser() const = 0;
    virtual void SetIsFirstTimeUser(bool isFirstTimeUser) = 0;
};

}  // namespace Game::Profile
