#pragma once

#include <functional>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/Realtime/GraphQlSubscriptionRequest.h"
#include "game/platformdata/api/Realtime/SubscriptionDetails.h"

namespace Game::PlatformData {

// The subscription side shared by the GraphQL client and the real-time client.
// SubscribeAsync is the typed call; SubscribeRequestAsync is what an implementation
// provides.
class IGraphQlSubscriber {
public:
    virtual ~IGraphQlSubscriber() = default;

    // Starts the subscription and returns its handle at once; the call-back receives the
    // data of every message pushed for it, on the main thread. Connection problems never
    // reach the subscriber. The task fails only for a cancellation (requested before or
    // after the subscription was registered) and for an auth type that is neither 0 nor 1.
    template <GraphQlDataHolder TDataHolder, GraphQlVariables TParameters>
    Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> SubscribeAsync(
        GraphQlRequestInfo subscription, TParameters variables,
        std::function<void(std::shared_ptr<TDataHolder>)> callback,
        Platform::Async::CancellationToken cancellationToken = Platform::Async::CancellationToken::None()) {
        return SubscribeRequestAsync(
            GraphQlSubscriptionRequest::Create<TDataHolder>(std::move(subscription), variables, std::move(callback)),
            std::move(cancellationToken));
    }

    virtual Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> SubscribeRequestAsync(
        GraphQlSubscriptionRequest request, Platform::Async::CancellationToken cancellationToken) = 0;
    // Stops a subscription this client knows; completes at once. The token is not used.
    virtual Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                         Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::PlatformData
