#include "game/auth/api/SignInFailure.h"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "game/auth/api/Cognito/CognitoApiException.h"
#include "game/auth/api/Cognito/CognitoRetryPolicy.h"
#include "game/startup/api/Startup/GameScenesLoader.h"

namespace Game::Auth {

namespace {

// The user pool's answers that refuse the account itself.
constexpr std::array<std::string_view, 4> RefusalTypes = {
    "NotAuthorizedException", "UserNotFoundException", "PasswordResetRequiredException", "UserNotConfirmedException"};

SignInFailure FromPool(const CognitoApiException& error) {
    const std::string& type = error.ErrorType();
    std::string reason = error.what();
    if (!type.empty() && reason != type) reason = type + ": " + reason;
    // No answer at all is a transfer that failed.
    if (error.StatusCode() == 0 || CognitoRetryPolicy::IsTransient(error.StatusCode(), "", type)) {
        return {SignInFailureKind::Unavailable, std::move(reason)};
    }
    if (std::find(RefusalTypes.begin(), RefusalTypes.end(), type) != RefusalTypes.end()) {
        return {SignInFailureKind::Refused, std::move(reason)};
    }
    return {SignInFailureKind::Failed, std::move(reason)};
}

}  // namespace

SignInFailure SignInFailure::Of(const Base::Results::APIResponse<>& response) {
    if (response.Success()) return {};
    if (response.Cancelled()) return {SignInFailureKind::Cancelled, response.Error().value_or("")};
    try {
        if (response.Exception()) std::rethrow_exception(response.Exception());
    } catch (const Platform::Async::OperationCanceledException& error) {
        return {SignInFailureKind::Cancelled, error.what()};
    } catch (const CognitoApiException& error) {
        return FromPool(error);
    } catch (...) {}
    return {SignInFailureKind::Failed, response.Error().value_or("unknown error")};
}

std::string SignInFailure::Describe(std::string_view who) const {
    if (Kind == SignInFailureKind::Refused) return fmt::format("{}'s sign-in was refused ({})", who, Reason);
    return fmt::format("{} cannot sign in ({})", who, Reason);
}

void EndProgramAtStartUp(const std::string& reason) {
    Platform::Log::Debug::LogError(fmt::format("{}; the program ends", reason));
    Platform::Engine::Application::Quit(Game::Startup::GameScenesLoader::StartUpFailedExitCode);
}

}  // namespace Game::Auth
