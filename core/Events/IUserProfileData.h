#pragma once

#include <string>

namespace Runtime::Events {

// A per-student saved record of the profile store, kept under the student id, "_" and
// its save key. The store lives above the core; the contract sits here because records
// of the core implement it.
class IUserProfileData {
public:
    virtual ~IUserProfileData() = default;

    // A constant of the record's type.
    virtual std::string SaveKey() const = 0;
    virtual bool IsFirstTimeUser() const = 0;
    virtual void SetIsFirstTimeUser(bool isFirstTimeUser) = 0;
};

}  // namespace Runtime::Events
