#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Http/IHttpClient.h"
#include "game/auth/api/Fwd.h"
#include "game/platformdata/api/Fwd.h"
#include "game/platformdata/api/GraphQl/IGraphQlHttpClient.h"

namespace Game::PlatformData {

// GraphQL over HTTPS POST to CloudConfig.Database.GraphQlEndpoint.
//
// Each call makes up to QueryRetryTimes + 1 attempts with automatic retry (one without,
// or when the operation is not retryable). The first success or cancellation ends it;
// every failure goes to onRetry, and only a transient one (GraphQlRetryPolicy) is tried
// again, after a pause that grows from attempt to attempt. Every exchange carries the
// configured connect timeout, stall limit and limit on the whole exchange, so a server
// that holds a request or trickles its answer fails the attempt instead of keeping the
// call pending, and an answer is taken up to the configured length only. The response
// body is read on a worker thread; the result is delivered on the main thread.
//
// Resolves CloudConfig, IAuthenticationServiceCollection (for its GraphQL sign-in
// service, chosen once here) and Platform::Http::IHttpClient.
class GraphQlHttpClient final : public IGraphQlHttpClient {
public:
    explicit GraphQlHttpClient(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<GraphQlAnyResponse> SendQueryAsync(
        GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) override;

private:
    // One attempt's result, and whether another attempt could end differently.
    struct Attempt {
        GraphQlAnyResponse Response;
        bool Transient = false;
    };

    Platform::Async::Task<Attempt> SendGraphQlRequestAsync(std::shared_ptr<const GraphQlQueryRequest> request,
                                                           std::string url,
                                                           Platform::Async::CancellationToken cancellationToken);
    void AddAuthorization(Platform::Http::HttpRequest& request, GraphQlAuthType authType) const;
    const DatabaseConfig& Database() const;

    std::shared_ptr<CloudConfig> _cloudConfig;
    std::shared_ptr<Auth::IAuthenticationService> _authService;
    std::shared_ptr<Platform::Http::IHttpClient> _httpClient;
};

}  // namespace Game::PlatformData
