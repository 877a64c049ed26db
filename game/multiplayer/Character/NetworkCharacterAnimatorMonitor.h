#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/EventConnection.h"
#include "Platform/Net/PlayerRef.h"
#include "game/multiplayer/Character/CharacterReplicationLog.h"
#include "game/multiplayer/api/Character/INetworkCharacterDataMonitor.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Platform::Character {
class AnimatorMonitor;
}

namespace Game::Multiplayer {

class NetworkCharacterAuthorityInfo;

// Carries the owner's animator parameters: in the sync record each poll (applied on every
// other peer, the continuous ones smoothed by the animator's damping), and, when another
// player's character settles on the owner's peer ("OnPlayerEnteredRoom"), to that player
// at once by two targeted calls, so a late joiner shows the pose before any new record.
//
// After a snap the copy keeps the snapped ability index until a record carries it again,
// or until SnapHoldSeconds have passed (the owner's ability may have ended first). A
// call's slot outside the animator's item slots, or a float that is not finite, is
// refused with a log line.
class NetworkCharacterAnimatorMonitor final : public CompositeSubscriberNetworkComponent,
                                              public INetworkCharacterDataProvider,
                                              public INetworkCharacterDataProcessor {
public:
    static constexpr const char* SynchronizeParametersCall = "RPC_SynchronizeParameters";
    static constexpr const char* SynchronizeItemParametersCall = "RPC_SynchronizeItemParameters";
    static std::vector<Platform::Net::NetworkRpcInfo> NetworkCalls();

    // The animator monitor of the active model.
    Platform::Character::AnimatorMonitor* AnimatorMonitor() const { return m_AnimatorMonitor; }
    int SnappedAbilityIndex() const { return m_SnappedAbilityIndex; }
    // The animator was snapped with this ability index.
    void AnimatorSnapped(int abilityIndex);

    void PopulateData(NetworkCharacterSyncData& data) override;
    void ProcessData(NetworkCharacterSyncData& data) override;

    void Spawned() override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;
    // The server refuses a catch-up call that no receiver would take, so that no peer sees it.
    bool AcceptRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                   std::span<const std::uint8_t> args) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Found at each use: the template may add it after this component.
    NetworkCharacterAuthorityInfo* Authority() const;
    void Begin();
    bool IsLocalPlayer() const;
    void TakeAnimatorMonitor();
    void PlayerEntered(Platform::Net::PlayerRef player);
    // Why a catch-up call is refused (arguments that do not decode, a float that is not
    // finite, a slot outside the animator's); none for a sound one.
    std::optional<std::string> Unsound(std::string_view call, std::span<const std::uint8_t> args) const;
    void ReceiveParameters(std::span<const std::uint8_t> args);
    void ReceiveItemParameters(std::span<const std::uint8_t> args);
    void Snap();
    double Now() const;

    Platform::Character::AnimatorMonitor* m_AnimatorMonitor = nullptr;
    INetworkCharacterDataMonitor* _monitor = nullptr;
    int m_SnappedAbilityIndex = 0;
    double _snappedAt = 0;
    float _snapHoldSeconds = 1.0f;
    float m_NetworkHorizontalMovement = 0, m_NetworkForwardMovement = 0, m_NetworkPitch = 0, m_NetworkYaw = 0,
          m_NetworkSpeed = 0, m_NetworkAbilityFloatData = 0;
    Platform::Engine::EventConnection _modelsSwitched;
    Platform::Engine::EventConnection _playerEntered;
    CharacterReplicationLog _log{"NetworkCharacterAnimatorMonitor"};
    bool _started = false;
    bool _begun = false;
};

}  // namespace Game::Multiplayer
