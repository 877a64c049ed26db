#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/platformdata/api/GraphQl/IGraphQlClient.h"
#include "game/platformdata/api/GraphQl/IGraphQlHttpClient.h"
#include "game/platformdata/api/Realtime/IGraphQlWebSocketClient.h"

namespace Game::PlatformData {

// Forwards queries to the HTTP transport and subscriptions to the real-time client,
// unchanged. A container without a real-time client gives a client whose subscribe
// calls fail with std::logic_error.
class GraphQlClient final : public IGraphQlClient {
public:
    explicit GraphQlClient(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<GraphQlAnyResponse> SendQueryAsync(
        GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> SubscribeRequestAsync(
        GraphQlSubscriptionRequest request, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                 Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<IGraphQlHttpClient> _graphQlHttpClient;
    std::shared_ptr<IGraphQlWebSocketClient> _graphQlWebSocketClient;
};

}  // namespace Game::PlatformData
