#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Character/Ability.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/PlayerRef.h"
#include "game/multiplayer/Character/CharacterReplicationLog.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// Carries a character's abilities from its owner to every other copy: each start and stop
// goes to all other peers as it happens, and the abilities active when another player's
// character settles on the owner's peer go to that player with their start data. Copies
// start a received ability with its priority respected but without asking whether it may
// start (the fall ability is still asked: a standing copy does not fall), and force the
// stops. The server and the owner's peer listen; only the owner sends.
class NetworkCharacterAbilitySyncer final : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* OnAbilityActiveCall = "RPC_OnAbilityActive";
    static constexpr const char* StartAbilityCall = "RPC_StartAbility";
    // Start data elements: a tag float, then the element's floats.
    static constexpr float VectorTag = 1.0f;
    static constexpr float RotationTag = 2.0f;

    // What the character's object type declares, in this order.
    static std::vector<Platform::Net::NetworkRpcInfo> NetworkCalls();

    // Start data as the flat array of floats that travels: each element its tag and its
    // floats (a vector x, y, z; a rotation x, y, z, w), in order; none gives an empty
    // array.
    static std::vector<float> SerializeStartData(const Platform::Character::AbilityStartData& data);
    // The elements back, or none when the array does not decode whole: an unknown tag, an
    // element cut short, a value that is not finite, a rotation of near-zero length (the
    // others come back normalised).
    static std::optional<Platform::Character::AbilityStartData> DeserializeStartData(std::span<const float> raw);
    // The calls' encoded arguments.
    static std::vector<std::uint8_t> EncodeAbilityActive(bool isItemAbility, int abilityIndex, bool active);
    static std::vector<std::uint8_t> EncodeStartAbility(bool isItemAbility, int abilityIndex,
                                                        std::span<const float> startData);

    // The first ability of the chosen list with that index; null without a locomotion or
    // such an ability.
    Platform::Character::Ability* TryGetAbility(bool isItemAbility, int index) const;
    // Whether the copy's locomotion started (stopped, forcing it) the ability; an exception
    // is logged and gives false.
    bool StartNetworkedAbility(Platform::Character::Ability& ability);
    bool StopNetworkedAbility(Platform::Character::Ability& ability);
    // On the owner's peer: the active abilities, then the active item abilities, each in
    // its start order, to the player (never to the character's own).
    void SyncStartedAbilitiesToPlayer(Platform::Net::PlayerRef player);
    void SyncStartedAbilityToPlayer(Platform::Net::PlayerRef player, Platform::Character::Ability* ability);

    void Spawned() override;
    void Despawned() override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;

protected:
    void Awake() override;
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    void FindParts();
    bool HasAuthority() const;
    bool IsLocalPlayer() const;
    void OnAbilityActive(Platform::Character::Ability* ability, bool active);
    void ReceiveAbilityActive(const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args);
    void ReceiveStartAbility(const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args);
    void Refuse(const std::string& operation, Platform::Net::PlayerRef sender, const std::string& why);
    void Replay(const std::string& operation) const;

    Platform::Engine::ObjectHandle<Platform::Character::CharacterLocomotion> _characterLocomotion;
    Platform::Character::INetworkInfo* _networkInfo = nullptr;
    Platform::Engine::GameObject* _sceneObject = nullptr;
    Platform::Engine::EventConnection _playerEnteredRoom;
    Platform::Engine::EventConnection _abilityActive;
    Platform::Engine::EventConnection _itemAbilityActive;
    CharacterReplicationLog _log{"NetworkCharacterAbilitySyncer"};
};

}  // namespace Game::Multiplayer
