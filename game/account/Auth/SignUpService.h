#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Di/IObjectResolver.h"
#include "game/account/api/ISignUpService.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/SignUpNotifier.h"
#include "game/auth/api/UsernameConfig.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Account {

// Creates learning-platform accounts, announces every sign-up and profile completion
// (through the sign-in area's notifier) and generates school user names. Nothing it is
// given of a form (the e-mail, the password, the names typed) goes into a log line: only
// the generated user name does.
class SignUpService final : public ISignUpService {
public:
    // The alphabet of the fallback name's random suffix.
    static constexpr std::string_view RandomUsernameSuffixCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";

    explicit SignUpService(Platform::Di::IObjectResolver& resolver);

    void NotifySignUp(std::optional<std::string> referredByUsername, std::exception_ptr error, std::string email,
                      std::string password, Game::Auth::SignUpEventType type) override;
    Platform::Async::Task<Base::Results::APIResponse<>> SignUpAsync(
        Game::PlatformData::LumenspireSignUpInput input, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<GeneratedUsername> GenerateUsernameAsync(
        std::string preferredName, Platform::Async::CancellationToken cancellationToken) override;

private:
    const std::string& GetSignUpErrorMessage(std::optional<Game::PlatformData::LumenspireSignUpResult> result) const;
    // Lower case, without spaces, cut to the longest base a user name may have.
    std::string CreateUsername(std::string_view preferredName) const;
    // The base, "#" and the suffix zero-padded to the configured digits: "jo#0001".
    std::string FormatUsername(std::string_view username, int suffix) const;

    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::Auth::SignUpConfig> _signUpConfig;
    std::shared_ptr<Game::Auth::UsernameConfig> _usernameConfig;
    std::shared_ptr<Game::UI::LocalizationDatabase> _texts;
    Game::Auth::SignUpNotifier _notifier;
};

}  // namespace Game::Account
