#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "game/auth/api/AuthenticationServiceBase.h"
#include "game/auth/api/IAuthUser.h"

namespace Game::Auth {

// The base of every sign-in service, typed by the service's own user class.
template <typename TAuthUser>
class BaseAuthenticationService : public AuthenticationServiceBase {
    static_assert(std::is_base_of_v<IAuthUser, TAuthUser>, "a service's user class is an IAuthUser");

public:
    using AuthenticationServiceBase::AuthenticationServiceBase;

    // CurrentUser as the service's own class; null without a user. A user of another
    // class is a programming error (std::logic_error).
    std::shared_ptr<TAuthUser> CurrentAuthUser() const {
        const std::shared_ptr<IAuthUser> user = CurrentUser();
        if (!user) return nullptr;
        auto typed = std::dynamic_pointer_cast<TAuthUser>(user);
        if (!typed) throw std::logic_error("The current user is not of the service's user class.");
        return typed;
    }

protected:
    void SetCurrentAuthUser(std::shared_ptr<TAuthUser> user) { SetCurrentUser(std::move(user)); }
};

}  // namespace Game::Auth
