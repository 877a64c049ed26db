#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// Hands the object's call-backs to the networked components of the bound game object, in
// their order on it; once the game object went it hands them to nobody.
class NetworkObjectComponent::Forwarder final : public Platform::Net::INetworkBehaviour {
public:
    explicit Forwarder(NetworkObjectComponent& owner) : _owner(&owner) {}

    void Spawned(Platform::Net::NetworkObject&) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->Spawned();
    }
    void Despawned(Platform::Net::NetworkObject&) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->Despawned();
        if (NetworkObjectComponent* owner = _owner.Get()) owner->_object = nullptr;
    }
    void FixedUpdateNetwork(Platform::Net::NetworkObject&) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->FixedUpdateNetwork();
    }
    void Render(Platform::Net::NetworkObject&) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->Render();
    }
    void OnRpc(Platform::Net::NetworkObject&, const Platform::Net::NetworkRpcInfo& call,
               const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->OnRpc(call, info, args);
    }
    bool AcceptRpc(Platform::Net::NetworkObject&, const Platform::Net::NetworkRpcInfo& call,
                   const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) {
            if (!component->AcceptRpc(call, info, args)) return false;
        }
        return true;
    }
    void OnChanged(Platform::Net::NetworkObject&, std::string_view property) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->OnChanged(property);
    }
    void InterestEnter(Platform::Net::NetworkObject&, Platform::Net::PlayerRef player) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->InterestEnter(player);
    }
    void InterestExit(Platform::Net::NetworkObject&, Platform::Net::PlayerRef player) override {
        for (CompositeSubscriberNetworkComponent* component : Components()) component->InterestExit(player);
    }

    NetworkObjectComponent* Owner() const { return _owner.Get(); }

private:
    std::vector<CompositeSubscriberNetworkComponent*> Components() const {
        NetworkObjectComponent* owner = _owner.Get();
        if (!owner) return {};
        return owner->GetGameObject().GetComponents<CompositeSubscriberNetworkComponent>();
    }

    Platform::Engine::ObjectHandle<NetworkObjectComponent> _owner;
};

NetworkObjectComponent* NetworkObjectComponent::Of(const Platform::Net::NetworkObject& object) {
    for (const auto& behaviour : object.Behaviours()) {
        if (const auto* forwarder = dynamic_cast<const Forwarder*>(behaviour.get())) return forwarder->Owner();
    }
    return nullptr;
}

void NetworkObjectComponent::Bind(Platform::Net::NetworkObject& object) {
    if (_object) throw std::logic_error("NetworkObjectComponent: bound twice");
    _object = &object;
    object.AddBehaviour(std::make_shared<Forwarder>(*this));
}

}  // namespace Game::Multiplayer
