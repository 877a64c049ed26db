#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::Account {

// Whether a change of the student's details took, and the text to show when not.
struct UserDetailsChangeResult {
    bool Success = false;
    std::string Error;
};

// Changes the signed-in student's display name; every change also gives the student a
// freshly generated user name.
class IUserDetailsService {
public:
    virtual ~IUserDetailsService() = default;
    // The name is taken as given (the caller trims it). Backend failures come back in the
    // result, never as an exception.
    virtual Platform::Async::Task<UserDetailsChangeResult> ChangeUsernameAsync(
        std::string preferredName, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Account
