/*
 * Ties a component's bus subscriptions to its injection and its enabled state. Construct and
 * OnEnable both lead to Subscribe, whose guards let either come first without subscribing twice.
 * Authority queries go through the object that the sibling NetworkObjectComponent binds.
 */
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/multiplayer/api/Gameplay/MultiplayerUtilities.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

void CompositeSubscriberNetworkComponent::Construct(Platform::Di::IObjectResolver& resolver) {
    if (_initialized) {
        if (ignoreDoubleInitialization) return;
        Platform::Log::Debug::LogError("Attempted to construct " + MultiplayerUtilities::TypeName(typeid(*this)) +
                                       " twice.");
        return;
    }
    // Set before OnConstruct, which may call Resolver() and so dereference it.
    _resolver = &resolver;
    OnConstruct();
    // Raised only once OnConstruct returns, so SubscribeToEvents never runs on half-built state,
    // and Subscribe would return early without it.
    _initialized = true;
    Subscribe();
}

// Looked up on each call rather than cached, so a later bind or despawn shows at once.
Platform::Net::NetworkObject* CompositeSubscriberNetworkComponent::Object() const {
    auto* binding = GetGameObject().GetComponent<NetworkObjectComponent>();
    return binding ? binding->Object() : nullptr;
}

bool CompositeSubscriberNetworkComponent::HasInputAuthority() const {
    const Platform::Net::NetworkObject* object = Object();
    return object && object->HasInputAuthority();
}

bool CompositeSubscriberNetworkComponent::HasStateAuthority() const {
    const Platform::Net::NetworkObject* object = Object();
    return object && object->HasStateAuthority();
}

void CompositeSubscriberNetworkComponent::Subscribe() {
    if (!_initialized || _subscribed) return;
    _subscriptionsBag = Platform::Bus::SubscriptionBag(SubscribeToEvents());
    _subscribed = true;
}

void CompositeSubscriberNetworkComponent::Unsubscribe() {
    _subscriptionsBag.Dispose();
    // Runs while Subscribed() may still be true, so a Subscribe made from this hook would do
    // nothing.
    OnUnsubscribed();
    _subscribed = false;
}

void CompositeSubscriberNetworkComponent::OnEnable() { Subscribe(); }

void CompositeSubscriberNetworkComponent::OnDisable() {
    if (!unsubscribeOnRemovalOnly) Unsubscribe();
}

// The disable before a removal has already unsubscribed unless only the removal does.
void CompositeSubscriberNetworkComponent::OnDestroy() {
    if (unsubscribeOnRemovalOnly) Unsubscribe();
}

}  // namespace Game::Multiplayer
