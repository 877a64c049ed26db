#pragma once

#include "Platform/Character/ILookSource.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Vector3.h"
#include "game/multiplayer/api/Character/INetworkCharacterDataMonitor.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

class NetworkCharacterAuthorityInfo;

// Where a networked character looks. On its owner it reads the look source the character
// attached (the camera's) into the sync record each poll; on every other peer it is the
// character's look source itself, answering from the records: the first one at once, then
// each frame 4 % (1 / lerpRate x the multiplier) of what is left to the latest.
class NetworkLookSource final : public CompositeSubscriberNetworkComponent,
                                public Platform::Character::ILookSource,
                                public INetworkCharacterDataProvider,
                                public INetworkCharacterDataProcessor {
public:
    // A multiplier to apply to the networked values for remote players.
    float m_RemoteInterpolationMultiplayer = 1.2f;
    float lerpRate = 30.0f;

    Platform::Engine::Vector3 LookDirection() const override { return m_NetworkLookDirection; }
    float LookDirectionDistance() const override { return m_NetworkLookDirectionDistance; }
    float Pitch() const override { return m_NetworkPitch; }
    // The flag is ignored.
    Platform::Engine::Vector3 LookPosition(bool characterLookPosition) const override;
    // The transform's forward with the flag, else the current look direction.
    Platform::Engine::Vector3 LookDirection(bool characterLookDirection) const override;
    // The direction from lookPosition to what a ray from the look position along the look
    // direction, LookDirectionDistance long, meets on the mask's layers (triggers ignored,
    // the character's own colliders left out); the look direction when it meets nothing.
    Platform::Engine::Vector3 LookDirection(Platform::Engine::Vector3 lookPosition, bool characterLookDirection,
                                            int layerMask, bool includeRecoil,
                                            bool includeMovementSpread) const override;

    // The look source the character attached (the camera's on the owner).
    Platform::Character::ILookSource* AttachedLookSource() const { return m_LookSource; }
    Platform::Engine::Vector3 TargetLookPosition() const { return m_NetworkTargetLookPosition; }

    void PopulateData(NetworkCharacterSyncData& data) override;
    void ProcessData(NetworkCharacterSyncData& data) override;

    void Spawned() override;

protected:
    void OnConstruct() override {}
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
    // The start step, once both the component has started and its object spawned.
    void Begin();
    bool IsRemote() const;

    float m_NetworkLookDirectionDistance = 1.0f;
    float m_NetworkPitch = 0.0f;
    Platform::Engine::Vector3 m_NetworkLookPosition;
    Platform::Engine::Vector3 m_NetworkLookDirection = Platform::Engine::Vector3::Forward();
    float m_NetworkTargetLookDirectionDistance = 1.0f;
    float m_NetworkTargetPitch = 0.0f;
    Platform::Engine::Vector3 m_NetworkTargetLookPosition;
    Platform::Engine::Vector3 m_NetworkTargetLookDirection = Platform::Engine::Vector3::Forward();
    bool m_InitialSync = true;
    Platform::Character::ILookSource* m_LookSource = nullptr;
    Platform::Engine::EventConnection _attached;
    INetworkCharacterDataMonitor* _monitor = nullptr;
    bool _started = false;
    bool _begun = false;
};

}  // namespace Game::Multiplayer
