/*
 * Routes GraphQL work to one of two transports resolved at construction: queries go to the HTTP
 * client, subscriptions to the WebSocket client. The second may be missing, and the subscription
 * methods check for that on each call.
 */
#include "game/platformdata/api/GraphQl/GraphQlClient.h"

#include <stdexcept>
#include <utility>

namespace Game::PlatformData {

GraphQlClient::GraphQlClient(Platform::Di::IObjectResolver& resolver)
    : _graphQlHttpClient(resolver.Resolve<IGraphQlHttpClient>()),
      _graphQlWebSocketClient(resolver.TryResolve<IGraphQlWebSocketClient>()) {}

Platform::Async::Task<GraphQlAnyResponse> GraphQlClient::SendQueryAsync(
    GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) {
    return _graphQlHttpClient->SendQueryAsync(std::move(request), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> GraphQlClient::SubscribeRequestAsync(
    GraphQlSubscriptionRequest request, Platform::Async::CancellationToken cancellationToken) {
    if (!_graphQlWebSocketClient) {
        // The error is carried by the returned task, so a caller meets it when awaiting, as with a
        // failure during the subscription itself.
        return Platform::Async::FromException<std::shared_ptr<SubscriptionDetails>>(
            std::make_exception_ptr(std::logic_error("No GraphQl WebSocket client is registered")));
    }
    return _graphQlWebSocketClient->SubscribeRequestAsync(std::move(request), std::move(cancellationToken));
}

Platform::Async::Task<void> GraphQlClient::UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                            Platform::Async::CancellationToken cancellationToken) {
    // Without a WebSocket client no subscription can have been made through this object, so there
    // is nothing to end and cleanup code can call this freely.
    if (!_graphQlWebSocketClient) return Platform::Async::CompletedTask();
    return _graphQlWebSocketClient->UnsubscribeAsync(std::move(subscriptionDetails), std::move(cancellationToken));
}

}  // namespace Game::PlatformData
