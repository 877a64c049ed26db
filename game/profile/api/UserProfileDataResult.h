#pragma once

#include <memory>

#include "game/profile/api/IUserProfileData.h"

namespace Game::Profile {

// The (found, record) answer of the store's reads. Found with no record only where a
// caller's own null default was handed back.
template <typename T = IUserProfileData>
struct UserProfileDataResult {
    bool Found = false;
    std::shared_ptr<T> Data;
};

}  // namespace Game::Profile
