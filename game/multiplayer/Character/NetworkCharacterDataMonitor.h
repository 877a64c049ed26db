#pragma once

#include <vector>

#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "game/multiplayer/api/Character/INetworkCharacterDataMonitor.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// Moves a character's sync record: its owner fills one record per input poll from the
// registered providers and sends it as its input; the server takes it only from the
// character's input authority and stores it in CurrentData when it differs (IsEqual),
// which replicates; every peer, the server included, hands a changed CurrentData to the
// registered processors once a frame, and once at the spawn (a late joiner's first view;
// an all-zero record equals the first last-applied value and is skipped).
//
// Registered with the session's call-backs from spawn to despawn (for the input poll).
// Gathering, accepting and applying copy the fixed-size record by value.
class NetworkCharacterDataMonitor final : public CompositeSubscriberNetworkComponent,
                                          public INetworkCharacterDataMonitor,
                                          public Platform::Net::INetworkRunnerCallbacks {
public:
    static constexpr const char* CurrentDataProperty = "CurrentData";
    static void Declare(Platform::Net::NetworkObjectTypeInfo& type);

    // Throws the layer's InvalidOperationException before the object spawned.
    NetworkCharacterSyncData CurrentData() const;
    const NetworkCharacterSyncData& LastAppliedValue() const { return _lastAppliedValue; }

    void RegisterDataChangeHandler(INetworkCharacterDataProcessor* processor) override;
    void UnregisterDataChangeHandler(INetworkCharacterDataProcessor* processor) override;
    void RegisterDataProvider(INetworkCharacterDataProvider* provider) override;
    void UnregisterDataProvider(INetworkCharacterDataProvider* provider) override;

    void Spawned() override;
    void Despawned() override;
    void FixedUpdateNetwork() override;
    void OnChanged(std::string_view property) override;
    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

private:
    void Apply();
    void StopListening();

    std::vector<INetworkCharacterDataProcessor*> _dataProcessors;
    std::vector<INetworkCharacterDataProvider*> _dataProviders;
    NetworkCharacterSyncData _lastAppliedValue;
    Platform::Net::NetworkRunner* _listeningTo = nullptr;
};

}  // namespace Game::Multiplayer
