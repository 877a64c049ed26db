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
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.Spawned(); });
    }
    void Despawned(Platform::Net::NetworkObject&) override {
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.Despawned(); });
        if (NetworkObjectComponent* owner = _owner.Get()) owner->_object = nullptr;
    }
    void FixedUpdateNetwork(Platform::Net::NetworkObject&) override {
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.FixedUpdateNetwork(); });
    }
    void Render(Platform::Net::NetworkObject&) override {
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.Render(); });
    }
    void OnRpc(Platform::Net::NetworkObject&, const Platform::Net::NetworkRpcInfo& call,
               const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) override {
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.OnRpc(call, info, args); });
    }
    bool AcceptRpc(Platform::Net::NetworkObject&, const Platform::Net::NetworkRpcInfo& call,
                   const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) override {
        bool accepted = true;
        ForEach([&](CompositeSubscriberNetworkComponent& component) {
            accepted = accepted && component.AcceptRpc(call, info, args);
        });
        return accepted;
    }
    void OnChanged(Platform::Net::NetworkObject&, std::string_view property) override {
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.OnChanged(property); });
    }
    void InterestEnter(Platform::Net::NetworkObject&, Platform::Net::PlayerRef player) override {
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.InterestEnter(player); });
    }
    void InterestExit(Platform::Net::NetworkObject&, Platform::Net::PlayerRef player) override {
        ForEach([&](CompositeSubscriberNetworkComponent& component) { component.InterestExit(player); });
    }

    NetworkObjectComponent* Owner() const { return _owner.Get(); }

private:
    // Every tick calls this for each networked object: it walks the object's own list by
    // place rather than making a list each time, and looks the object up again at each
    // step, so that a call-back that destroys it or changes its components at once leaves
    // no component called after it went.
    template <class Call>
    void ForEach(Call&& call) const {
        for (std::size_t index = 0;; ++index) {
            NetworkObjectComponent* owner = _owner.Get();
            if (!owner) return;
            const auto& components = owner->GetGameObject().Components();
            if (index >= components.size()) return;
            if (auto* component = dynamic_cast<CompositeSubscriberNetworkComponent*>(components[index].get()))
                call(*component);
        }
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
