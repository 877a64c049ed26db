#pragma once

#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"

namespace Runtime::Components {

// The base of the game's scene components: the container hands it the resolver once,
// it resolves what it needs, and holds its event subscriptions as one bag that it drops
// when disabled (or only when removed, with unsubscribeOnRemovalOnly) and takes again
// when enabled. Subclasses that override the enable, disable or removal call-backs run
// the base first.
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

private:
    Platform::Di::IObjectResolver* _resolver = nullptr;
    Platform::Bus::SubscriptionBag _subscriptionsBag;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace Runtime::Components
