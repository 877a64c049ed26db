#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "base/utils/EnumFlags.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Multiplayer {

class SceneNetworkObjectRegistry;

// Builds what stands behind every networked object on this peer, from the template its
// type is registered with, and injects it through the container. It holds instances back
// (the runner asks again at a later tick) while the game state or the spawn pacing does
// not allow them yet: a client takes no world entity before the game is ready, and no
// peer takes two entities within SpawnInterval frames. A player character or a tower
// base is never held back.
// inputs: the runner's requests, the game state and its changes, the frame count;
// state:  the templates, the frame of the last acquisition, the time of the last GameReady;
// output: Success, Retry or Failed per request; instances built, injected and destroyed.
class NetworkInstanceProvider final : public Game::World::CompositeSubscriberComponent,
                                      public Platform::Net::INetworkObjectProvider {
public:
    enum class SpawnRules {
        None = 0,
        WaitGameReady = 1,
        WaitGameReadyDelay = 2,
        ApplySpawnInterval = 4,
        RulesApplyToPlayerEntities = 8,
    };
    // Frames between two acquisitions of non-player entities.
    static constexpr long long SpawnInterval = 2;
    static constexpr double SecondsToWaitAfterGameReadyToSpawnNonPlayerEntities = 60.0;
    static constexpr SpawnRules ServerSpawnRules = SpawnRules::ApplySpawnInterval;
    static constexpr SpawnRules ClientSpawnRules = static_cast<SpawnRules>(5);

    // Builds a fresh object tree of one networked type under the parent; its components
    // are injected by the provider.
    using Template = std::function<Platform::Engine::GameObject&(Platform::Engine::Transform&)>;
    // The template table: one template per registered networked type.
    void RegisterTemplate(std::string typeName, Template build);

    Platform::Net::NetworkObjectAcquireResult AcquireInstance(Platform::Net::NetworkRunner& runner,
                                                              Platform::Net::NetworkObject& object) override;
    void ReleaseInstance(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkObject& object) override;
    // Keeps a scene object whose game object carries DontDestroyNetworkSceneObject.
    bool DestroySceneObject(Platform::Net::NetworkRunner& runner, std::uint32_t sceneObjectId,
                            Platform::Net::NetworkObject& object) override;

    bool CanSpawnTemplateNow(Platform::Net::NetworkRunner& runner, const Platform::Net::NetworkObject& object);
    bool AreSpawnRulesMet(SpawnRules rules, Platform::Net::NetworkRunner& runner,
                          const Platform::Net::NetworkObject& object);
    // Builds the template and injects its components.
    Platform::Engine::GameObject& InstantiateTemplate(Platform::Net::NetworkRunner& runner, const Template& build);

    // The instance behind an object acquired here; none for another.
    Platform::Engine::GameObject* InstanceOf(const Platform::Net::NetworkObject& object) const;
    // Whether a type's template is a player character or a tower base.
    bool IsPlayerEntity(const std::string& typeName);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    struct Entry {
        Template Build;
        std::optional<bool> PlayerEntity;  // known once the template was first looked at
    };

    // Where looked-at templates are built: an inactive child, so that nothing of them wakes.
    Platform::Engine::Transform& TemplateShelf();

    std::map<std::string, Entry> _templates;
    std::map<const Platform::Net::NetworkObject*, Platform::Engine::ObjectHandle<Platform::Engine::GameObject>>
        _instances;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<SceneNetworkObjectRegistry> _sceneObjects;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _stateSubscriber;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _shelf;
    long long _lastAcquisitionFrame = 0;
    double _lastGameReadyTime = 0.0;
};

KORVO_ENUM_FLAGS(NetworkInstanceProvider::SpawnRules)

}  // namespace Game::Multiplayer
