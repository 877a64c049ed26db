/*
 * Sends user pool commands as JSON over HTTP and turns the answers into records, session tokens or
 * exceptions. Each public call builds a command and awaits ExecuteCommandOrThrowAsync, which wraps
 * ExecuteCommandAsync; that one serialises the request and lets the retry loop call
 * SendRequestAsync for each attempt. A failed exchange travels up through these layers as a result
 * and becomes an exception again only at the top. The two InitiateAuth calls also write the new
 * tokens into the shared CognitoUser, as their last step, so a failure before it leaves the user's
 * tokens as they were.
 */
#include "game/auth/Cognito/CognitoHttpApiService.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Json/ParseResult.h"
#include "Platform/Json/Scalars.h"
#include "Platform/Log/Debug.h"
#include "base/retry/RetryLoop.h"
#include "game/auth/Cognito/BaseCognitoCommand.h"
#include "game/auth/Cognito/ChangePasswordCommand.h"
#include "game/auth/Cognito/CognitoApiErrorResponse.h"
#include "game/auth/Cognito/CognitoEndpoint.h"
#include "game/auth/Cognito/ForgotPasswordCommand.h"
#include "game/auth/Cognito/GetUserCommand.h"
#include "game/auth/Cognito/InitiateAuthCommand.h"
#include "game/auth/Cognito/SystemSessionClock.h"
#include "game/auth/Cognito/UserPoolSession.h"
#include "game/auth/api/Cognito/CognitoApiException.h"
#include "game/auth/api/Cognito/CognitoRetryPolicy.h"
#include "game/platformdata/api/CloudConfig.h"

namespace Game::Auth {

using Base::Results::APIResponse;
using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;

template <typename TResponse>
struct CognitoHttpApiService::Attempt {
    // The record sits behind a shared pointer to const, so copies of an outcome share one record.
    APIResponse<std::shared_ptr<const TResponse>> Response;
    // Another attempt could end differently (CognitoRetryPolicy).
    bool Transient = false;
};

namespace {

constexpr const char* ContentType = "application/x-amz-json-1.1";
constexpr const char* TargetPrefix = "AWSCognitoIdentityProviderService.";

// The error type an answer names: the body's "__type", else the header, whose value may
// carry a ":" and an address after the name.
std::string ErrorTypeOf(const Platform::Http::HttpResponse& response, const CognitoApiErrorResponse* body) {
    if (body && !body->ErrorType().empty()) return body->ErrorType();
    const std::string* header = Platform::Http::FindHeader(response.Headers, "x-amzn-ErrorType");
    if (!header) return {};
    // Without a ":" find returns npos and substr keeps the whole value;
    // "UserNotFoundException:more" gives "UserNotFoundException".
    return header->substr(0, header->find(':'));
}

template <typename TResponse>
using ParsedBody = APIResponse<std::shared_ptr<const TResponse>>;

// Worker thread: the answer read as the command's response record.
template <typename TResponse>
ParsedBody<TResponse> ReadBody(const std::string& body, const CancellationToken& token) {
    // Nothing may escape from here: SendRequestAsync switches back to the main thread only after
    // this returns, so an exception would leave the rest of that coroutine running on the worker
    // thread.
    try {
        token.ThrowIfCancellationRequested();
        auto parsed = Platform::Json::Parse<TResponse>(body);
        if (!parsed)
            return ParsedBody<TResponse>::FromError("The user pool's answer could not be read: " + parsed.Error());
        return ParsedBody<TResponse>::FromResult(std::make_shared<const TResponse>(std::move(parsed).Value()));
    } catch (const OperationCanceledException&) {
        return ParsedBody<TResponse>::FromCancelled();
    } catch (...) {
        return ParsedBody<TResponse>::FromException(std::current_exception());
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so _cloudConfig has to be declared
// before _endpoint, whose initialiser reads it through Authentication(). An unknown region or a
// refused address makes the constructor throw, and the address then stays fixed for the life of
// the service.
CognitoHttpApiService::CognitoHttpApiService(Platform::Di::IObjectResolver& resolver)
    : _cloudConfig(resolver.Resolve<Game::PlatformData::CloudConfig>()),
      _httpClient(resolver.Resolve<Platform::Http::IHttpClient>()),
      _clock(SystemSessionClock::Resolve(resolver)),
      _endpoint(CognitoEndpoint::UserPoolUrl(Authentication())) {}

const AuthenticationConfig& CognitoHttpApiService::Authentication() const {
    if (!_cloudConfig->Authentication) throw std::logic_error("CloudConfig has no Authentication settings");
    return *_cloudConfig->Authentication;
}

Task<void> CognitoHttpApiService::ChangePasswordAsync(std::shared_ptr<CognitoUser> user, std::string oldPassword,
                                                      std::string newPassword, CancellationToken cancellationToken) {
    ChangePasswordCommand command(std::move(user), std::move(oldPassword), std::move(newPassword));
    // This command's MaySendAgain() is false, so it goes out at most once whatever the retry
    // setting says.
    Task<EmptyResponse> sending = ExecuteCommandOrThrowAsync<EmptyResponse>(std::move(command), cancellationToken);
    co_await sending;
}

Task<void> CognitoHttpApiService::ForgotPasswordAsync(std::shared_ptr<CognitoUser> user,
                                                      CancellationToken cancellationToken) {
    Task<EmptyResponse> sending =
        ExecuteCommandOrThrowAsync<EmptyResponse>(ForgotPasswordCommand(std::move(user)), cancellationToken);
    co_await sending;
}

Task<GetUserResponse> CognitoHttpApiService::GetUserAsync(std::shared_ptr<CognitoUser> user,
                                                          CancellationToken cancellationToken) {
    Task<GetUserResponse> sending =
        ExecuteCommandOrThrowAsync<GetUserResponse>(GetUserCommand(std::move(user)), cancellationToken);
    GetUserResponse response = co_await sending;
    co_return response;
}

// A challenge (a new password required, a second factor) is an answer without tokens:
// the sign-in fails and the user keeps what it had.
Task<void> CognitoHttpApiService::InitiateUserSrpAuthAsync(std::shared_ptr<CognitoUser> user,
                                                           InitiateSrpAuthRequest initiateSrpAuthRequest,
                                                           CancellationToken cancellationToken) {
    // The password itself is sent, under USER_PASSWORD_AUTH; no SRP exchange takes place despite
    // the method's name. The user is copied into the command, not moved, because its tokens are
    // set at the end.
    InitiateAuthCommand command(
        user, AuthFlowType::UserPasswordAuth(),
        {{"USERNAME", user->UserName().value_or("")}, {"PASSWORD", std::move(initiateSrpAuthRequest.Password)}});
    Task<InitiateAuthResponse> sending =
        ExecuteCommandOrThrowAsync<InitiateAuthResponse>(std::move(command), cancellationToken);
    const InitiateAuthResponse response = co_await sending;
    if (!response.AuthenticationResult) {
        // The exchange itself succeeded, hence status 200 and an empty error type in the
        // exception.
        throw CognitoApiException("The user pool asks for the " + response.ChallengeName.value_or("unnamed") +
                                      " challenge, which this game cannot answer.",
                                  "", 200);
    }
    // The empty override makes the session take the refresh token from the answer. If the tokens
    // are refused, the throw comes before SetSessionTokens runs.
    user->SetSessionTokens(GetCognitoUserSession(*response.AuthenticationResult, ""));
}

Task<void> CognitoHttpApiService::InitiateRefreshTokenAuthAsync(std::shared_ptr<CognitoUser> user,
                                                                CancellationToken cancellationToken) {
    // Copied before the first suspension, so the token stored again at the end is the one that was
    // sent, even if the user's tokens are replaced in the meantime.
    const std::string refreshToken = user->SessionTokens() ? user->SessionTokens()->RefreshToken : std::string();
    // Status 0 marks a failure for which no request was made.
    if (refreshToken.empty()) throw CognitoApiException("The session has no refresh token.", "", 0);
    InitiateAuthCommand command(user, AuthFlowType::RefreshToken(), {{"REFRESH_TOKEN", refreshToken}});
    Task<InitiateAuthResponse> sending =
        ExecuteCommandOrThrowAsync<InitiateAuthResponse>(std::move(command), cancellationToken);
    const InitiateAuthResponse response = co_await sending;
    if (!response.AuthenticationResult) {
        throw CognitoApiException("The user pool answered the refresh without tokens.", "", 200);
    }
    // The answer to a refresh brings no refresh token, so the old one is handed on; otherwise the
    // new session would have none and the next refresh would stop at the empty check above.
    user->SetSessionTokens(GetCognitoUserSession(*response.AuthenticationResult, refreshToken));
}

UserSessionTokens CognitoHttpApiService::GetCognitoUserSession(const AuthenticationResultType& authResult,
                                                               const std::string& refreshTokenOverride) const {
    if (!authResult.IdToken || !authResult.AccessToken) {
        throw CognitoApiException("The user pool's answer holds no ID or access token.", "", 200);
    }
    // A given override wins even when the answer holds a refresh token: "r1" against "r2" keeps
    // "r1". With neither, the session gets an empty one.
    std::string refreshToken =
        refreshTokenOverride.empty() ? authResult.RefreshToken.value_or("") : refreshTokenOverride;
    try {
        return UserPoolSession::From(*authResult.IdToken, *authResult.AccessToken, std::move(refreshToken),
                                     authResult.ExpiresIn, _clock->UtcNow());
    } catch (const std::runtime_error& refused) {
        // Rewrapped so that callers meet refused tokens as the same exception type as a failed
        // exchange.
        throw CognitoApiException(refused.what(), "", 200);
    }
}

APIResponse<> CognitoHttpApiService::WebRequestExceptionToResponseError(const Platform::Http::HttpResponse& response) {
    std::optional<CognitoApiErrorResponse> body;
    if (!Platform::Json::IsBlank(response.Body)) {
        auto parsed = Platform::Json::Parse<CognitoApiErrorResponse>(response.Body);
        // A body that is not the expected JSON is ignored rather than raised, and the message then
        // comes from the later choices.
        if (parsed) body = std::move(parsed).Value();
    }
    const std::string errorType = ErrorTypeOf(response, body ? &*body : nullptr);
    std::string message;
    // The most specific text wins: the body's, then the transport's, then the error type, then the
    // status. A 500 with a blank body, no transport error and no type header reads "The user pool
    // answered with HTTP 500".
    if (body && !body->Text().empty()) {
        message = body->Text();
    } else if (!Platform::Json::IsBlank(response.Error)) {
        message = response.Error;
    } else if (!errorType.empty()) {
        message = errorType;
    } else {
        message = "The user pool answered with HTTP " + std::to_string(response.StatusCode);
    }
    return APIResponse<>::FromException(
        std::make_exception_ptr(CognitoApiException(message, errorType, response.StatusCode)));
}

// Runs the command and hands back its response record, or raises: the cancellation when
// the token was cancelled, else the failure's own exception (a CognitoApiException for
// every failed exchange).
template <typename TResponse, typename TCommand>
Task<TResponse> CognitoHttpApiService::ExecuteCommandOrThrowAsync(TCommand command,
                                                                  CancellationToken cancellationToken) {
    Task<APIResponse<TResponse>> executing = ExecuteCommandAsync<TResponse>(std::move(command), cancellationToken);
    APIResponse<TResponse> result = co_await executing;
    // The token is checked even after a success, so a late cancellation discards an answer that
    // did arrive. For a command that changes the pool, a cancellation therefore does not prove
    // that nothing was changed.
    if (cancellationToken.IsCancellationRequested() || result.Cancelled()) throw OperationCanceledException();
    if (!result.Success()) std::rethrow_exception(result.Exception());
    co_return result.Data();
}

// The command on the shared retry loop.
//   inputs: the command (its request serialised once), QueryRetryTimes and the pause
//           settings read now, the caller's token;
//   output: the first success or cancellation; else the first failure that another
//           attempt cannot mend, or the last one.
// The count is unsigned 32-bit like the setting: QueryRetryTimes 4294967295 wraps to no
// attempt at all. A command that must not go out twice gets one attempt. Without a frame
// loop there is no clock to pause on: the failure stands. The pauses run on the frame
// loop in real time, so a paused game still retries, and the token ends them at once.
template <typename TResponse, typename TCommand>
Task<APIResponse<TResponse>> CognitoHttpApiService::ExecuteCommandAsync(TCommand command,
                                                                        CancellationToken cancellationToken) {
    using Outcome = Attempt<TResponse>;
    std::string payload;
    try {
        // CreateRequest throws for a user without a session; caught here, that becomes a failed
        // result before anything is sent. Later attempts reuse this text, including the access
        // token it was built with.
        payload = Platform::Json::Serialize(command.CreateRequest());
    } catch (...) {
        co_return APIResponse<TResponse>::FromException(std::current_exception());
    }
    // Without a Database section the default of DatabaseConfig applies.
    const std::uint32_t retryTimes = _cloudConfig->Database ? _cloudConfig->Database->QueryRetryTimes
                                                            : Game::PlatformData::DatabaseConfig().QueryRetryTimes;
    // The setting counts repeats, not attempts: 2 allows three requests, 0 allows one.
    const std::uint32_t attempts = command.MaySendAgain() ? static_cast<std::uint32_t>(retryTimes + 1u) : 1u;
    if (attempts == 0) co_return APIResponse<TResponse>::FromError("Cognito failed after all retries");
    const CognitoRetryPolicy pauses(Authentication());
    const std::string name = command.Name();

    // The name and payload are captured by value and copied for each attempt, as SendRequestAsync
    // consumes its payload. The service is captured as a bare pointer and must outlive the running
    // task.
    Base::Retry::RetryOperation<Outcome> operation = [this, name, payload](std::uint32_t, CancellationToken token) {
        return SendRequestAsync<TResponse>(name, payload, std::move(token));
    };
    Base::Retry::RetryPolicy<Outcome> policy;
    policy.MaxAttempts = attempts;
    policy.IsRetryable = [](const Outcome& outcome) {
        return !outcome.Response.Cancelled() && !outcome.Response.Success() && outcome.Transient &&
               Platform::Async::PlayerLoop::Current() != nullptr;
    };
    policy.DelayAfter = [pauses](std::uint32_t attempt, const Outcome&) {
        // Asks for one less than the number of the attempt that failed: attempt 1 asks for 0,
        // attempt 3 for 2. The type is unsigned, so an attempt of 0 would wrap round.
        return pauses.DelayBeforeRetry(attempt - 1);
    };
    policy.OnRetrying = [name](std::uint32_t, const Outcome& outcome, double pause) {
        // Logs the command's name and the error text but not the payload, which can hold passwords
        // or tokens.
        Platform::Log::Debug::LogWarning(fmt::format("User pool {} failed ({}); retrying in {:.6f} s", name,
                                                     outcome.Response.Error().value_or(""), pause));
    };
    // Turns a cancellation inside the loop into a cancelled outcome, so the code after the await
    // has one way to see it.
    policy.OnCancelled = [](std::exception_ptr) { return Outcome{ParsedBody<TResponse>::FromCancelled()}; };
    Task<Outcome> retrying = Base::Retry::RetryLoopAsync<Outcome>(
        std::move(operation), std::move(policy), cancellationToken,
        Base::Retry::RetryWait{Platform::Async::DelayType::Realtime, Platform::Async::PlayerLoopTiming::Update});
    Outcome last = co_await retrying;
    if (last.Response.Cancelled()) co_return APIResponse<TResponse>::FromCancelled();
    // A successful outcome holds a record made by ReadBody, so the pointer can be dereferenced;
    // the record is copied out of it.
    if (last.Response.Success()) co_return APIResponse<TResponse>::FromResult(*last.Response.Data());
    co_return APIResponse<TResponse>::FromException(last.Response.Exception());
}

// One exchange. Everything after the request is made becomes the attempt's result; only a
// failed exchange can be transient, an answer that was read would be read the same again.
template <typename TResponse>
Task<CognitoHttpApiService::Attempt<TResponse>> CognitoHttpApiService::SendRequestAsync(
    std::string commandName, std::string payload, CancellationToken cancellationToken) {
    using Result = ParsedBody<TResponse>;
    const AuthenticationConfig& config = Authentication();
    Platform::Http::HttpRequest http;
    http.Method = "POST";
    http.Url = _endpoint;
    http.Body = std::move(payload);
    http.Headers.push_back({"Content-Type", ContentType});
    // The command is chosen by this header and not by the address, for example
    // "AWSCognitoIdentityProviderService.GetUser".
    http.Headers.push_back({"X-Amz-Target", TargetPrefix + commandName});
    http.ConnectTimeoutSeconds = config.UserPoolConnectTimeout;
    http.StalledTransferSeconds = config.UserPoolStalledTransferTimeout;

    // Filled on every path below, by one of the two branches or by a handler, before it is
    // dereferenced at the end.
    std::optional<Result> result;
    bool transient = false;
    try {
        Task<Platform::Http::HttpResponse> sending = _httpClient->SendAsync(std::move(http), cancellationToken);
        Platform::Http::HttpResponse response = co_await sending;
        // Comes before the error check, since an aborted transfer may also carry an error text and
        // would otherwise be judged as a failed exchange and perhaps retried.
        if (cancellationToken.IsCancellationRequested() || response.Cancelled) throw OperationCanceledException();
        if (!response.Error.empty() || response.StatusCode != 200) {
            const APIResponse<> failure = WebRequestExceptionToResponseError(response);
            std::string errorType;
            try {
                // The failure holds a CognitoApiException made just above; rethrowing it is how
                // its error type is read back for the retry decision.
                std::rethrow_exception(failure.Exception());
            } catch (const CognitoApiException& error) {
                errorType = error.ErrorType();
            }
            transient = CognitoRetryPolicy::IsTransient(response.StatusCode, response.Error, errorType);
            result.emplace(Result::FromException(failure.Exception()));
        } else {
            const std::string body = std::move(response.Body);
            // Parsing runs on a worker thread so that a large answer does not hold up the frame.
            // The body is a local of the coroutine and so stays alive across both switches.
            co_await Platform::Async::SwitchToThreadPool();
            Result parsed = ReadBody<TResponse>(body, cancellationToken);
            // The switch back has to stand here in the try body, because C++ does not allow
            // co_await in a catch handler. Callers then resume on the main thread.
            co_await Platform::Async::SwitchToMainThread();
            result.emplace(std::move(parsed));
        }
    } catch (const OperationCanceledException&) {
        result.emplace(Result::FromCancelled());
    } catch (...) {
        // The transient flag is still false here, so an unexpected exception ends the retry loop
        // at once.
        result.emplace(Result::FromException(std::current_exception()));
    }
    co_return Attempt<TResponse>{std::move(*result), transient};
}

}  // namespace Game::Auth
