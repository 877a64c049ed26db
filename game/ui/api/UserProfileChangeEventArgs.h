#pragma once

#include <memory>
#include <utility>

#include "game/platformdata/api/LumenspireStudent.h"

namespace Game::UI {

// A student's profile changed; the kind of change is told by the subclass. `User` is
// the record after the change (none when the publisher had none).
class UserProfileChangeEventArgs {
public:
    explicit UserProfileChangeEventArgs(std::shared_ptr<const Game::PlatformData::LumenspireStudent> user)
        : _user(std::move(user)) {}
    virtual ~UserProfileChangeEventArgs() = default;

    const std::shared_ptr<const Game::PlatformData::LumenspireStudent>& User() const { return _user; }

private:
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> _user;
};

// The display name changed.
class UserProfileInfoChangeEventArgs final : public UserProfileChangeEventArgs {
public:
    using UserProfileChangeEventArgs::UserProfileChangeEventArgs;
};

// A new profile picture was uploaded and saved; User.ProfileImage is its address.
class UserProfilePictureChangeEventArgs final : public UserProfileChangeEventArgs {
public:
    using UserProfileChangeEventArgs::UserProfileChangeEventArgs;
};

}  // namespace Game::UI
