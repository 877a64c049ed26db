#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"

#include <exception>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/character/api/CharacterReferences.h"
#include "game/multiplayer/Gameplay/SceneNetworkObjectRegistrable.h"
#include "game/multiplayer/Gameplay/TowerBaseController.h"
#include "game/multiplayer/Spawning/SceneNetworkObjectRegistry.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Engine::GameObject;
using Platform::Log::Debug;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkObjectAcquireResult;
using Platform::Net::NetworkRunner;

void NetworkInstanceProvider::OnConstruct() {
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _stateSubscriber =
        Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    // Taken now: a session's end can come after the container is gone (the program's quit).
    _sceneObjects =
        std::dynamic_pointer_cast<SceneNetworkObjectRegistry>(Resolver().TryResolve<ISceneNetworkObjectRegistry>());
}

std::vector<Platform::Bus::Subscription> NetworkInstanceProvider::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_stateSubscriber,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
               Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
            if (args && args->GameState() == Game::Startup::GameState::GameReady) {
                _lastGameReadyTime = Platform::Engine::Time::RealtimeSinceStartupAsDouble();
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void NetworkInstanceProvider::RegisterTemplate(std::string typeName, Template build) {
    _templates[std::move(typeName)] = Entry{std::move(build), std::nullopt};
}

Platform::Engine::Transform& NetworkInstanceProvider::TemplateShelf() {
    if (GameObject* shelf = _shelf.Get()) return shelf->GetTransform();
    GameObject& shelf = GetGameObject().GetScene()->CreateGameObject("Templates", &GetGameObject().GetTransform());
    shelf.SetActive(false);
    _shelf = &shelf;
    return shelf.GetTransform();
}

bool NetworkInstanceProvider::IsPlayerEntity(const std::string& typeName) {
    auto found = _templates.find(typeName);
    if (found == _templates.end() || !found->second.Build) return false;
    Entry& entry = found->second;
    if (!entry.PlayerEntity) {
        // Looked at once, built on the inactive shelf and taken down again.
        GameObject& looked = entry.Build(TemplateShelf());
        entry.PlayerEntity = looked.GetComponentInChildren<Game::Character::CharacterReferences>(true) != nullptr ||
                             looked.GetComponentInChildren<TowerBaseController>(true) != nullptr;
        GameObject::DestroyImmediate(looked);
    }
    return *entry.PlayerEntity;
}

bool NetworkInstanceProvider::CanSpawnTemplateNow(NetworkRunner& runner, const NetworkObject& object) {
    if (!runner.IsRunning() && !runner.IsStarting()) return false;
    const SpawnRules rules = runner.IsServer() ? ServerSpawnRules : ClientSpawnRules;
    return AreSpawnRulesMet(rules, runner, object);
}

bool NetworkInstanceProvider::AreSpawnRulesMet(SpawnRules rules, NetworkRunner&, const NetworkObject& object) {
    if (IsPlayerEntity(object.TypeName()) && !HasFlag(rules, SpawnRules::RulesApplyToPlayerEntities)) return true;
    const bool gameReady = _stateContainer && _stateContainer->GameState() == Game::Startup::GameState::GameReady;
    if (HasFlag(rules, SpawnRules::WaitGameReady) && !gameReady) return false;
    if (HasFlag(rules, SpawnRules::WaitGameReadyDelay) && !gameReady &&
        Platform::Engine::Time::RealtimeSinceStartupAsDouble() - _lastGameReadyTime <
            SecondsToWaitAfterGameReadyToSpawnNonPlayerEntities) {
        return false;
    }
    if (HasFlag(rules, SpawnRules::ApplySpawnInterval) &&
        Platform::Engine::Time::FrameCount() - _lastAcquisitionFrame < SpawnInterval) {
        return false;
    }
    return true;
}

GameObject& NetworkInstanceProvider::InstantiateTemplate(NetworkRunner&, const Template& build) {
    GameObject& instance = build(GetGameObject().GetTransform());
    Resolver().InjectGameObject(instance);
    return instance;
}

// Inputs: the object to acquire, the rules of this peer. Output: Retry while a rule
// refuses; otherwise the instance built, bound and recorded, with the frame counted.
NetworkObjectAcquireResult NetworkInstanceProvider::AcquireInstance(NetworkRunner& runner, NetworkObject& object) {
    try {
        if (!CanSpawnTemplateNow(runner, object)) return NetworkObjectAcquireResult::Retry;
        auto found = _templates.find(object.TypeName());
        if (found == _templates.end() || !found->second.Build) {
            Debug::LogError("NetworkInstanceProvider: no template for " + object.TypeName());
            return NetworkObjectAcquireResult::Failed;
        }
        GameObject& instance = InstantiateTemplate(runner, found->second.Build);
        auto* binding = instance.GetComponent<NetworkObjectComponent>();
        if (!binding) binding = instance.AddComponent<NetworkObjectComponent>();
        binding->Bind(object);
        _instances[&object] = &instance;
        _lastAcquisitionFrame = Platform::Engine::Time::FrameCount();
        return NetworkObjectAcquireResult::Success;
    } catch (...) {
        Debug::LogException(std::current_exception());
        return NetworkObjectAcquireResult::Failed;
    }
}

void NetworkInstanceProvider::ReleaseInstance(NetworkRunner&, NetworkObject& object) {
    auto found = _instances.find(&object);
    if (found == _instances.end()) return;
    if (GameObject* instance = found->second.Get()) GameObject::Destroy(*instance);
    _instances.erase(found);
}

bool NetworkInstanceProvider::DestroySceneObject(NetworkRunner&, std::uint32_t sceneObjectId, NetworkObject& object) {
    GameObject* instance = InstanceOf(object);
    if (!instance && _sceneObjects) instance = _sceneObjects->FindSceneObject(sceneObjectId);
    if (instance && instance->GetComponent<DontDestroyNetworkSceneObject>()) return false;
    // Its registrable leaves the registry as it goes, so no later session is given it.
    if (instance) GameObject::Destroy(*instance);
    return true;
}

GameObject* NetworkInstanceProvider::InstanceOf(const NetworkObject& object) const {
    auto found = _instances.find(&object);
    return found == _instances.end() ? nullptr : found->second.Get();
}

}  // namespace Game::Multiplayer
