#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Net/NetworkObject.h"

namespace Game::Multiplayer {

// The base of the shared world's scene components that carry networked state: injected
// once, it builds its state in OnConstruct and holds the subscriptions SubscribeToEvents
// returns as one bag, dropped when disabled (or only when its object is removed, with
// unsubscribeOnRemovalOnly) and taken again when enabled. Its networked object is the one
// its game object's NetworkObjectComponent binds; the session's call-backs (spawned,
// despawned, tick, render, remote calls, changes, interest) reach it through that component.
class CompositeSubscriberNetworkComponent : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    bool unsubscribeOnRemovalOnly = false;
    // A second injection returns silently instead of logging an error.
    bool ignoreDoubleInitialization = false;

    // A second call logs "Attempted to construct <type> twice." (unless
    // ignoreDoubleInitialization) and keeps the first injection's state.
    void Construct(Platform::Di::IObjectResolver& resolver) override;

    bool Initialized() const { return _initialized; }
    bool Subscribed() const { return _subscribed; }

    // The session's call-backs for the bound object.
    virtual void Spawned() {}
    virtual void Despawned() {}
    virtual void FixedUpdateNetwork() {}
    virtual void Render() {}
    // A remote call of the bound object reached this peer; info.Source is the layer's true
    // sender. At the render after a networked property changed.
    virtual void OnRpc(const Platform::Net::NetworkRpcInfo&, const Platform::Net::RpcInfo&,
                       std::span<const std::uint8_t> /*args*/) {}
    // Server: asked before a client's call of the bound object is relayed or run; false
    // refuses it (the component logs why) and no peer sees it.
    virtual bool AcceptRpc(const Platform::Net::NetworkRpcInfo&, const Platform::Net::RpcInfo&,
                           std::span<const std::uint8_t> /*args*/) {
        return true;
    }
    virtual void OnChanged(std::string_view /*property*/) {}
    // The bound object entered or left a player's interest: on the server for every
    // player, on a client for its own.
    virtual void InterestEnter(Platform::Net::PlayerRef /*player*/) {}
    virtual void InterestExit(Platform::Net::PlayerRef /*player*/) {}

    // The bound object; none before its instance was bound and after its despawn.
    Platform::Net::NetworkObject* Object() const;
    bool HasInputAuthority() const;
    bool HasStateAuthority() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnConstruct() = 0;
    virtual std::vector<Platform::Bus::Subscription> SubscribeToEvents() = 0;
    // After each disposal of the bag.
    virtual void OnUnsubscribed() {}

    Platform::Di::IObjectResolver& Resolver() const { return *_resolver; }

private:
    void Subscribe();
    void Unsubscribe();

    Platform::Di::IObjectResolver* _resolver = nullptr;
    Platform::Bus::SubscriptionBag _subscriptionsBag;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace Game::Multiplayer
