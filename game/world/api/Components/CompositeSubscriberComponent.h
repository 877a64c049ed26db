#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"

namespace Game::World {

// The base of the game's scene components: the container hands it the resolver once,
// it resolves what it needs, and holds its event subscriptions as one bag that it drops
// when disabled (or only when removed, with unsubscribeOnRemovalOnly) and takes again
// when enabled. Subclasses that override the enable, disable or removal call-backs run
// the base first. Asynchronous handlers subscribe through SubscribeAsync, so that their
// work ends with the component as well as with the publication.
class CompositeSubscriberComponent : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    bool unsubscribeOnRemovalOnly = false;
    bool ignoreDoubleInitialization = false;  // carried, read by nothing here

    // A second call is ignored: the first resolver stays.
    void Construct(Platform::Di::IObjectResolver& resolver) override;

    bool Initialized() const { return _initialized; }
    bool Subscribed() const { return _subscribed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnConstruct() = 0;
    virtual std::vector<Platform::Bus::Subscription> SubscribeToEvents() = 0;
    // After each disposal of the bag.
    virtual void OnUnsubscribed() {}

    // Only when initialised and not yet subscribed; it does not look at enabled.
    void Subscribe();
    // Disposes the bag if any and always calls OnUnsubscribed.
    void UnsubscribeFromEvents();

    Platform::Di::IObjectResolver& Resolver() const { return *_resolver; }

    // Subscribes an asynchronous handler whose token is cancelled when the publisher's
    // is or when this component is destroyed, whichever comes first: a handler still
    // waiting when its component goes ends cancelled instead of resuming into it.
    template <class T>
    [[nodiscard]] Platform::Bus::Subscription SubscribeAsync(
        Platform::Bus::IAsyncSubscriber<T>& subscriber, typename Platform::Bus::IAsyncSubscriber<T>::Handler handler);

private:
    template <class T>
    static Platform::Async::Task<void> RunWithLifeToken(
        std::shared_ptr<const typename Platform::Bus::IAsyncSubscriber<T>::Handler> handler,
        typename Platform::Bus::IAsyncSubscriber<T>::MessagePtr message, Platform::Async::CancellationToken publication,
        Platform::Async::CancellationToken life);

    Platform::Di::IObjectResolver* _resolver = nullptr;
    Platform::Bus::SubscriptionBag _subscriptionsBag;
    bool _initialized = false;
    bool _subscribed = false;
};

template <class T>
Platform::Bus::Subscription CompositeSubscriberComponent::SubscribeAsync(
    Platform::Bus::IAsyncSubscriber<T>& subscriber, typename Platform::Bus::IAsyncSubscriber<T>::Handler handler) {
    using Handler = typename Platform::Bus::IAsyncSubscriber<T>::Handler;
    using MessagePtr = typename Platform::Bus::IAsyncSubscriber<T>::MessagePtr;
    // Shared by every publication rather than copied into each.
    auto shared = std::make_shared<const Handler>(std::move(handler));
    return subscriber.Subscribe([shared, life = GetDestroyCancellationToken()](
                                    MessagePtr message, Platform::Async::CancellationToken publication) {
        return RunWithLifeToken<T>(shared, std::move(message), std::move(publication), life);
    });
}

template <class T>
Platform::Async::Task<void> CompositeSubscriberComponent::RunWithLifeToken(
    std::shared_ptr<const typename Platform::Bus::IAsyncSubscriber<T>::Handler> handler,
    typename Platform::Bus::IAsyncSubscriber<T>::MessagePtr message, Platform::Async::CancellationToken publication,
    Platform::Async::CancellationToken life) {
    // Lives in this frame until the handler completes, so that the link stays.
    Platform::Async::CancellationTokenSource linked =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({publication, life});
    Platform::Async::Task<void> work = (*handler)(std::move(message), linked.Token());
    if (!work.IsValid()) throw std::logic_error("CompositeSubscriberComponent: a subscriber returned no task");
    co_await work;
}

}  // namespace Game::World
