#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkObject.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/multiplayer/Character/CharacterReplicationLog.h"
#include "game/multiplayer/api/Character/ClientAuthoredAttributeLimits.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// The replicated attributes of a player character. The server publishes its copy's values
// in NetworkedAttributes at every tick; every peer applies the dictionary to its copy when
// it changes; the owner sends the changes it authored to the server, which checks them
// before it takes them.
class NetworkCharacterAttributesMonitor final : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* ComponentName = "NetworkCharacterAttributesMonitor";
    static constexpr const char* AttributesProperty = "NetworkedAttributes";
    static constexpr const char* SendAttributeCall = "RPC_SendAttributeToServer";
    // The dictionary's entries, and the code points of a name in it.
    static constexpr int AttributeCapacity = 3;
    static constexpr int NameCapacity = 32;

    // The attributes to replicate; none: the ICharacterAttributes of the character's object.
    const Game::Character::ICharacterAttributes* characterAttributes = nullptr;

    // Name -> compressed value (CompressedFloat's word).
    using AttributeMap = std::map<std::string, std::uint32_t>;

    // The networked property and the remote call, for the character's type.
    static void Declare(Platform::Net::NetworkObjectTypeInfo& type);

    // Server: the dictionary's entry for the name, replaced or added.
    void SetAttributeOnServer(const std::string& attributeName, float value);
    // Server, at every tick: the dictionary rebuilt from the copy's attributes.
    void TryUpdateServerAttributeValues();
    // The dictionary as this peer holds it; empty before the spawn.
    AttributeMap NetworkedAttributes() const;

    void Spawned() override;
    void Despawned() override;
    void FixedUpdateNetwork() override;
    void OnChanged(std::string_view property) override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnAttributeChange(const Game::Character::AttributeChangeEventArgs& args);
    void OnAttributesServerChange();
    void ReceiveAttribute(const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args);
    const Game::Character::ICharacterAttributes* Attributes();
    Platform::Net::NetworkRunner* RunningSession() const;
    double RefusalInterval() const;

    std::shared_ptr<Platform::Bus::ISubscriber<Game::Character::AttributeChangeEventArgs>> _attributeChangeSubscriber;
    const Game::Character::ICharacterAttributes* _characterAttributes = nullptr;
    ClientAuthoredAttributeLimits _limits;
    // Server: the attributes the owner has set since the spawn (its restore is its first).
    std::set<std::string, std::less<>> _clientSetAttributes;
    bool _loggedOverCapacity = false;
    CharacterReplicationLog _log{ComponentName};
};

}  // namespace Game::Multiplayer
