#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "game/account/api/ISignUpService.h"

namespace Game::Account::Testing {

// The sign-up service as a test sets it: each call is recorded and answered from the
// fields below; nothing is announced on a bus.
class FakeSignUpService final : public ISignUpService {
public:
    struct Notification {
        std::optional<std::string> ReferredByUsername;
        std::exception_ptr Error;
        std::string Email;
        std::string Password;
        Game::Auth::SignUpEventType Type = Game::Auth::SignUpEventType::SignUp;
    };

    std::vector<Notification> Notifications;
    std::vector<Game::PlatformData::LumenspireSignUpInput> SignUps;
    Base::Results::APIResponse<> SignUpAnswer = Base::Results::APIResponse<>::FromSuccess();
    // The preferred names a user name was asked for; each is answered with UsernameAnswer.
    std::vector<std::string> UsernameRequests;
    GeneratedUsername UsernameAnswer{"generated#0001", ""};

    void NotifySignUp(std::optional<std::string> referredByUsername, std::exception_ptr error, std::string email,
                      std::string password, Game::Auth::SignUpEventType type) override {
        Notifications.push_back(
            {std::move(referredByUsername), std::move(error), std::move(email), std::move(password), type});
    }
    Platform::Async::Task<Base::Results::APIResponse<>> SignUpAsync(Game::PlatformData::LumenspireSignUpInput input,
                                                                    Platform::Async::CancellationToken) override {
        SignUps.push_back(std::move(input));
        return Platform::Async::FromResult(SignUpAnswer);
    }
    Platform::Async::Task<GeneratedUsername> GenerateUsernameAsync(std::string preferredName,
                                                                   Platform::Async::CancellationToken) override {
        UsernameRequests.push_back(std::move(preferredName));
        return Platform::Async::FromResult(UsernameAnswer);
    }
};

}  // namespace Game::Account::Testing
