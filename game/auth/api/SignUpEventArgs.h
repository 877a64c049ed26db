#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Game::Auth {

enum class SignUpEventType : int { SignUp = 0, ProfileCompletion = 1 };

// A finished sign-up or profile completion. The e-mail and password are used at once to
// sign the new user in; the event is never logged or written anywhere.
struct SignUpEventArgs {
    std::optional<std::string> ReferrerUsername;
    std::string Email;
    std::string Password;
    std::exception_ptr Error;
    SignUpEventType EventType = SignUpEventType::SignUp;

    bool Success() const { return Error == nullptr; }
};

}  // namespace Game::Auth
