#include "game/platformdata/api/GraphQl/GraphQlHttpClient.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Json/Scalars.h"
#include "base/retry/RetryLoop.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/GraphQl/GraphQlErrorUtils.h"
#include "game/platformdata/api/GraphQl/GraphQlRetryPolicy.h"
#include "game/platformdata/api/GraphQl/WebRequestException.h"

namespace Game::PlatformData {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using ParsedBody = Base::Results::APIResponse<std::shared_ptr<const GraphQlResponseBody>>;

bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// An endpoint that is no absolute http(s) address is a configuration error the caller
// must see as such, not a failed exchange to retry.
void RequireEndpoint(const std::string& url) {
    std::size_t hostStart = 0;
    if (StartsWithIgnoreCase(url, "https://")) hostStart = 8;
    else if (StartsWithIgnoreCase(url, "http://")) hostStart = 7;
    const bool hasHost = hostStart > 0 && hostStart < url.size() && url[hostStart] != '/';
    bool printable = true;
    for (const char c : url) printable = printable && static_cast<unsigned char>(c) > ' ' && c != 0x7f;
    if (!hasHost || !printable) throw std::invalid_argument("Invalid GraphQL endpoint address: \"" + url + "\"");
}

Platform::Http::HttpRequest CreateRequest(const std::string& url, const std::string& payload,
                                          const DatabaseConfig& database) {
    RequireEndpoint(url);
    Platform::Http::HttpRequest request;
    request.Method = "POST";
    request.Url = url;
    request.Body = payload;
    request.Headers.push_back({"Content-Type", "application/json"});
    request.ConnectTimeoutSeconds = database.ConnectTimeoutSeconds;
    request.StalledTransferSeconds = database.StalledTransferSeconds;
    request.TimeoutSeconds = database.RequestTimeoutSeconds;
    request.MaxResponseBytes = database.MaxResponseBytes;
    return request;
}

// Worker thread: the response read as the call's data type. Cancellation is observed
// before and after the read; every exception becomes the result.
ParsedBody ReadResponseBody(const GraphQlQueryRequest& request, const std::string& body,
                            const CancellationToken& token) {
    try {
        token.ThrowIfCancellationRequested();
        auto read = std::make_shared<const GraphQlResponseBody>(request.ReadResponse(body));
        token.ThrowIfCancellationRequested();
        return ParsedBody::FromResult(std::move(read));
    } catch (const Platform::Async::OperationCanceledException&) {
        return ParsedBody::FromCancelled();
    } catch (...) {
        return ParsedBody::FromException(std::current_exception());
    }
}

}  // namespace

GraphQlHttpClient::GraphQlHttpClient(Platform::Di::IObjectResolver& resolver)
    : _cloudConfig(resolver.Resolve<CloudConfig>()),
      _authService(resolver.Resolve<Auth::IAuthenticationServiceCollection>()->GetGraphQLAuthService()),
      _httpClient(resolver.Resolve<Platform::Http::IHttpClient>()) {}

const DatabaseConfig& GraphQlHttpClient::Database() const {
    if (!_cloudConfig->Database) throw std::logic_error("CloudConfig has no Database settings");
    return *_cloudConfig->Database;
}

// The request on the shared retry loop.
//   inputs: the request (body made once), the endpoint, retry count and pause settings
//           read now, the operation's IsRetryable and the caller's AutoRetry;
//   output: the first success or cancellation; else the failure that was not transient
//           or the last one, after onRetry has seen every failure (the last one too).
// The count is unsigned 32-bit like the setting: QueryRetryTimes 4294967295 wraps to
// no attempt at all. Operations that spend or create something on the server are
// configured not retryable, because a failed answer does not prove the server did
// nothing. The pause between attempts runs on the frame loop in real time, so a paused
// game still retries, and the token ends it at once.
Task<GraphQlAnyResponse> GraphQlHttpClient::SendQueryAsync(GraphQlQueryRequest request,
                                                           CancellationToken cancellationToken) {
    const DatabaseConfig& database = Database();
    std::string url = database.GraphQlEndpoint;
    const bool retry = request.AutoRetry && request.Query.IsRetryable;
    const std::uint32_t attempts = retry ? static_cast<std::uint32_t>(database.QueryRetryTimes + 1u) : 1u;
    if (attempts == 0) co_return GraphQlAnyResponse::FromError("Query failed after all retries");
    const GraphQlRetryPolicy pauses(database);

    const auto shared = std::make_shared<const GraphQlQueryRequest>(std::move(request));
    Base::Retry::RetryOperation<Attempt> operation = [this, shared, url](std::uint32_t, CancellationToken token) {
        return SendGraphQlRequestAsync(shared, url, std::move(token));
    };
    Base::Retry::RetryPolicy<Attempt> policy;
    policy.MaxAttempts = attempts;
    // Without a frame loop there is no clock to pause on (the exchange failed for that
    // very reason): the failure stands.
    policy.IsRetryable = [](const Attempt& outcome) {
        return !outcome.Response.Success() && !outcome.Response.Cancelled() && outcome.Transient &&
               Platform::Async::PlayerLoop::Current() != nullptr;
    };
    policy.DelayAfter = [pauses](std::uint32_t attempt, const Attempt&) {
        return pauses.DelayBeforeRetry(attempt - 1);
    };
    policy.OnCancelled = [](std::exception_ptr) { return Attempt{GraphQlAnyResponse::FromCancelled()}; };
    Task<Attempt> retrying = Base::Retry::RetryLoopAsync<Attempt>(
        std::move(operation), std::move(policy), cancellationToken,
        Base::Retry::RetryWait{Platform::Async::DelayType::Realtime, Platform::Async::PlayerLoopTiming::Update});
    Attempt last = co_await retrying;
    co_return std::move(last.Response);
}

void GraphQlHttpClient::AddAuthorization(Platform::Http::HttpRequest& request, GraphQlAuthType authType) const {
    switch (authType) {
        case GraphQlAuthType::ApiKey:
            request.Headers.push_back({"x-api-key", Database().AppSyncAPIKey});
            return;
        case GraphQlAuthType::AuthorizationBearer: {
            // The raw token: AppSync reads the Cognito token without a scheme word. With no
            // user signed in the value is empty and the HTTP layer refuses the header.
            std::optional<std::string> token;
            if (_authService) token = _authService->IdToken();
            request.Headers.push_back({"Authorization", token.value_or("")});
            return;
        }
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'authType')");
}

// One attempt. Making the request is outside the guarded block (a malformed endpoint
// reaches the caller); everything after it becomes the attempt's result, and a failure
// goes to onRetry. Only a failed
// exchange can be transient: an answer that was read, or a request that could not be
// made, would be the same the next time.
Task<GraphQlHttpClient::Attempt> GraphQlHttpClient::SendGraphQlRequestAsync(
    std::shared_ptr<const GraphQlQueryRequest> request, std::string url, CancellationToken cancellationToken) {
    Platform::Http::HttpRequest http = CreateRequest(url, request->Payload, Database());
    // Each attempt reports its own transfer from 0 again.
    http.Progress = request->Progress;
    std::optional<GraphQlAnyResponse> result;
    bool transient = false;
    bool tooLarge = false;
    try {
        AddAuthorization(http, request->Query.AuthType);
        Task<Platform::Http::HttpResponse> sending = _httpClient->SendAsync(std::move(http), cancellationToken);
        Platform::Http::HttpResponse response = co_await sending;
        if (cancellationToken.IsCancellationRequested() || response.Cancelled) {
            throw Platform::Async::OperationCanceledException();
        }
        // Only 200 carries a GraphQL answer; AppSync never answers a query with 204. A
        // redirect is a failure as well: the HTTP layer does not follow one for a POST.
        if (!response.Error.empty() || response.StatusCode != 200) {
            tooLarge = response.TooLarge;
            throw WebRequestException(response.StatusCode, std::move(response.Error), std::move(response.Body));
        }

        // Large answers (the learning stack) are read off the main thread.
        const std::string body = std::move(response.Body);
        co_await Platform::Async::SwitchToThreadPool();
        const ParsedBody parsed = ReadResponseBody(*request, body, cancellationToken);
        co_await Platform::Async::SwitchToMainThread();

        if (!parsed.Success()) {
            result.emplace(GraphQlAnyResponse::FromError(parsed.Error().value_or("")));
        } else if (const std::string& errors = parsed.Data()->FormattedErrors; !Platform::Json::IsBlank(errors)) {
            // Data next to errors is partial at best: the call failed.
            result.emplace(GraphQlAnyResponse::FromError(errors));
        } else {
            result.emplace(GraphQlAnyResponse::FromResult(parsed.Data()->Data));
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        result.emplace(GraphQlAnyResponse::FromCancelled());
    } catch (const WebRequestException& error) {
        const GraphQlResponseReader read = request->ReadResponse;
        const Base::Results::APIResponse<> failure = GraphQlErrorUtils::WebRequestExceptionToResponseError(
            error, [read](const std::string& body) { return read(body).FormattedErrors; });
        result.emplace(GraphQlAnyResponse::FromException(failure.Exception()));
        // An answer too long to take would be as long the next time.
        transient = !tooLarge && GraphQlRetryPolicy::IsTransient(error.StatusCode(), error.TransportError());
    } catch (...) {
        result.emplace(GraphQlAnyResponse::FromException(std::current_exception()));
    }
    if (!result->Success() && !result->Cancelled() && request->OnRetry) request->OnRetry(*result);
    co_return Attempt{std::move(*result), transient};
}

}  // namespace Game::PlatformData
