/*
 * Signs accounts up through the database service and finds free user names for them. SignUpAsync
 * turns the database's answer into one notification and one response that agree on the outcome.
 * GenerateUsernameAsync builds a base with CreateUsername, then tries it and its FormatUsername
 * variants against the availability check, and returns either a name or an error text.
 */
#include "game/account/Auth/SignUpService.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/account/Auth/UsernameText.h"
#include "game/platformdata/api/CheckUsernameAvailability.h"

namespace Game::Account {

using Base::Results::APIResponse;
using Game::Auth::SignUpEventType;
using Game::PlatformData::LumenspireSignUpResult;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

SignUpService::SignUpService(Platform::Di::IObjectResolver& resolver)
    : _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _signUpConfig(resolver.Resolve<Game::Auth::SignUpConfig>()),
      _usernameConfig(resolver.Resolve<Game::Auth::UsernameConfig>()),
      _texts(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _notifier(resolver) {}

void SignUpService::NotifySignUp(std::optional<std::string> referredByUsername, std::exception_ptr error,
                                 std::string email, std::string password, SignUpEventType type) {
    // A null error marks a success, as SignUpAsync uses it; a failure carries its exception.
    _notifier.NotifySignUp(std::move(referredByUsername), std::move(error), std::move(email), std::move(password),
                           type);
}

Task<APIResponse<>> SignUpService::SignUpAsync(Game::PlatformData::LumenspireSignUpInput input,
                                               CancellationToken cancellationToken) {
    // These three are copied before the input is moved into the request, because the notification
    // needs them after the answer is in.
    const std::optional<std::string> referrer = input.ReferredByUsername;
    std::string email = input.Email.value_or("");
    std::string password = input.Password.value_or("");
    const auto response = co_await _database->LumenspireSignUpAsync(std::move(input), cancellationToken);
    // The call itself failed, so its exception goes unchanged to both the listeners and the
    // caller. A refusal inside a successful answer is handled further down, with a localized
    // message.
    if (!response.Success()) {
        NotifySignUp(referrer, response.Exception(), std::move(email), std::move(password), SignUpEventType::SignUp);
        co_return APIResponse<>::FromException(response.Exception());
    }
    const auto& data = response.Data();
    // An answer without a result created nothing the game can sign in to: a failure.
    const std::optional<LumenspireSignUpResult> result = data && data->Output ? data->Output->Result : std::nullopt;
    if (result == LumenspireSignUpResult::Success) {
        NotifySignUp(referrer, nullptr, std::move(email), std::move(password), SignUpEventType::SignUp);
        co_return APIResponse<>::FromSuccess();
    }
    const std::string message = GetSignUpErrorMessage(result);
    NotifySignUp(referrer, std::make_exception_ptr(std::runtime_error(message)), std::move(email), std::move(password),
                 SignUpEventType::SignUp);
    co_return APIResponse<>::FromError(message);
}

const std::string& SignUpService::GetSignUpErrorMessage(std::optional<LumenspireSignUpResult> result) const {
    // An empty optional equals none of the values, so a missing result falls through to the
    // default text, as does any result not named here.
    if (result == LumenspireSignUpResult::EmailAlreadyExists) return _texts->EmailAlreadyExistsError.GetValue();
    if (result == LumenspireSignUpResult::Inappropriate) return _texts->InappropriatePreferredNameErrorMsg.GetValue();
    return _texts->DefaultSignUpError.GetValue();
}

std::string SignUpService::CreateUsername(std::string_view preferredName) const {
    // Spaces go before the cut, so they use up none of the length: with a maximum of 4, "Jo Ann"
    // becomes "joann" and then "joan".
    const std::string base = UsernameText::WithoutSpaces(UsernameText::ToLower(preferredName));
    const int maxLength = _usernameConfig->MaxUsernameLength;
    // A negative maximum is taken as 0; cast directly to size_t, it would become a huge limit and
    // cut nothing.
    return UsernameText::Truncate(base, maxLength < 0 ? 0 : static_cast<std::size_t>(maxLength));
}

std::string SignUpService::FormatUsername(std::string_view username, int suffix) const {
    std::string digits = std::to_string(suffix);
    const int width = _usernameConfig->UsernameSuffixLength;
    // Pads but never cuts: with a width of 4, 7 gives "#0007" and 12345 stays "#12345". The suffix
    // is added after the base was cut, so the full name can be longer than MaxUsernameLength.
    if (width > 0 && digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return std::string(username) + "#" + digits;
}

// Inputs: the preferred name and the configured limits. State: the number suffix, 0 for the
// bare base name (never tried when the base is short). Each round checks one candidate at
// the sign-up school, strictly one after another; the first free and appropriate candidate
// is the answer. Once the checks are used up, a random suffix makes the fallback, which is
// not checked: ten taken names in a row are rare enough that a collision is rarer still.
Task<GeneratedUsername> SignUpService::GenerateUsernameAsync(std::string preferredName,
                                                             CancellationToken cancellationToken) {
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(preferredName))
        co_return GeneratedUsername{"", _texts->NoPreferredNameErrorMsg.GetValue()};

    const std::string base = CreateUsername(preferredName);
    const auto minLength = static_cast<std::size_t>(std::max(_usernameConfig->MinUsernameLength, 0));
    // With a minimum of 3 and a suffix width of 4, "jo" is too short to stand alone and starts at
    // "jo#0001", while "joann" is tried bare first and then as "joann#0001".
    int suffix = UsernameText::Length(base) < minLength ? 1 : 0;
    // The limit counts checks, not suffixes: 3 attempts cover suffixes 0 to 2, or 1 to 3 for a
    // short base. A limit of 0 or less goes straight to the unchecked fallback.
    for (int attempt = 0; attempt < _usernameConfig->MaxUsernameGenerationAttempts; ++attempt) {
        std::string candidate = suffix == 0 ? base : FormatUsername(base, suffix);
        const auto response = co_await _database->CheckUsernameAvailabilityAsync(
            candidate, _signUpConfig->SignUpSchoolId, cancellationToken);
        // The caller stopped waiting: nothing went wrong, so nothing is reported.
        if (response.Cancelled()) co_return GeneratedUsername{"", response.Error().value_or("")};
        // A failed check ends the search instead of moving on to the next suffix, since it says
        // nothing about whether the name is taken.
        if (!response.Success()) {
            const std::string error = response.Error().value_or("");
            Platform::Log::Debug::LogError("Failed to check username availability: " + error);
            co_return GeneratedUsername{"", error};
        }
        const auto& data = response.Data();
        if (!data || !data->UsernameAvailability) {
            Platform::Log::Debug::LogError("Failed to check username availability: the answer held no availability");
            co_return GeneratedUsername{"", _texts->DefaultSignUpError.GetValue()};
        }
        // Tested before availability and final: every further candidate would carry the same base.
        if (!data->UsernameAvailability->IsAppropriate)
            co_return GeneratedUsername{"", _texts->InappropriatePreferredNameErrorMsg.GetValue()};
        if (data->UsernameAvailability->IsAvailable) co_return GeneratedUsername{std::move(candidate), ""};
        // Reached only when the candidate is appropriate but taken.
        ++suffix;
    }

    // Joined by hand because FormatUsername takes a number, while this suffix mixes letters and
    // digits. A negative configured length counts as 0.
    const std::string fallback =
        base + "#" +
        Base::Utils::StringUtils::GenerateRandom(std::max(_usernameConfig->UsernameSuffixLength, 0),
                                                 RandomUsernameSuffixCharacters);
    Platform::Log::Debug::LogWarning("Max attempts reached, using fallback username: " + fallback);
    co_return GeneratedUsername{fallback, ""};
}

}  // namespace Game::Account
