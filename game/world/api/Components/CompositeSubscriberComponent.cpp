/*
 * Ties a bag of subscriptions to the component's life. Construct and OnEnable both end in
 * Subscribe, whose flags make it take the bag once, whichever of the two comes first.
 */
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::World {

void CompositeSubscriberComponent::Construct(Platform::Di::IObjectResolver& resolver) {
    if (_initialized) return;
    _resolver = &resolver;
    OnConstruct();
    // Set before Subscribe, which returns at once while this is false.
    _initialized = true;
    Subscribe();
}

void CompositeSubscriberComponent::Subscribe() {
    if (!_initialized || _subscribed) return;
    _subscriptionsBag = Platform::Bus::SubscriptionBag(SubscribeToEvents());
    _subscribed = true;
}

void CompositeSubscriberComponent::UnsubscribeFromEvents() {
    _subscriptionsBag.Dispose();
    OnUnsubscribed();
    _subscribed = false;
}

void CompositeSubscriberComponent::OnEnable() { Subscribe(); }

void CompositeSubscriberComponent::OnDisable() {
    if (!unsubscribeOnRemovalOnly) UnsubscribeFromEvents();
}

void CompositeSubscriberComponent::OnDestroy() {
    if (unsubscribeOnRemovalOnly) UnsubscribeFromEvents();
}

}  // namespace Game::World
