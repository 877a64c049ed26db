#include "game/multiplayer/Spawning/SceneNetworkObjectRegistry.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkSceneObject.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Engine::GameObject;
using Platform::Log::Debug;

namespace {

// Binds a scene's game object to its session object when that object starts, and hands
// it this first call-back; the binding's own forwarder takes the later ones.
class SceneObjectBinder final : public Platform::Net::INetworkBehaviour {
public:
    explicit SceneObjectBinder(NetworkObjectComponent& binding) : _binding(&binding) {}

    void Spawned(Platform::Net::NetworkObject& object) override {
        NetworkObjectComponent* binding = _binding.Get();
        if (!binding || binding->Object()) return;
        binding->Bind(object);
        for (auto* component : binding->GetGameObject().GetComponents<CompositeSubscriberNetworkComponent>()) {
            component->Spawned();
        }
    }

private:
    Platform::Engine::ObjectHandle<NetworkObjectComponent> _binding;
};

}  // namespace

SceneNetworkObjectRegistry::SceneNetworkObjectRegistry(
    std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> runnerReady) {
    if (runnerReady) {
        _runnerReady = runnerReady->Subscribe(
            [this](const NetworkRunnerReadyEventArgs& args) { RegisterWithRunner(args.Runner()); });
    }
}

std::string SceneNetworkObjectRegistry::ScenePathOf(INetworkRegistrable& registrable) {
    const Platform::Engine::Scene* scene = registrable.SceneObject().GetScene();
    return scene ? scene->GetPath() : std::string();
}

void SceneNetworkObjectRegistry::Register(INetworkRegistrable& networkRegistrable) {
    const std::string path = ScenePathOf(networkRegistrable);
    auto& list = _scenes[path];
    GameObject& object = networkRegistrable.SceneObject();
    if (!object.GetComponent<NetworkObjectComponent>()) {
        Debug::LogWarning("NetworkObjectRegistry Register requires a NetworkObject component.");
        return;
    }
    list.emplace_back(&object);
    Debug::Log("SceneNetworkObjectRegistrationService: registered " + object.GetName() + " for scene '" + path + "'");
}

void SceneNetworkObjectRegistry::Unregister(INetworkRegistrable& networkRegistrable) {
    const std::string path = ScenePathOf(networkRegistrable);
    auto found = _scenes.find(path);
    if (found == _scenes.end()) {
        Debug::LogWarning("SceneNetworkObjectRegistrationService: No NetworkObjects registered for scene '" + path +
                          "' to unregister.");
        return;
    }
    GameObject& object = networkRegistrable.SceneObject();
    if (!object.GetComponent<NetworkObjectComponent>()) {
        Debug::LogWarning("NetworkObjectRegistry Unregister requires a NetworkObject component.");
        return;
    }
    std::erase_if(found->second, [&object](const auto& handle) { return handle.Refers(&object) || !handle; });
    for (auto id = _sessionIds.begin(); id != _sessionIds.end();) {
        id = id->second.Refers(&object) ? _sessionIds.erase(id) : std::next(id);
    }
    Debug::Log("SceneNetworkObjectRegistrationService: unregistered " + object.GetName() + " for scene '" + path + "'");
    if (found->second.empty()) _scenes.erase(found);
}

std::vector<GameObject*> SceneNetworkObjectRegistry::ObjectsOf(const std::string& scenePath) const {
    std::vector<GameObject*> objects;
    auto found = _scenes.find(scenePath);
    if (found == _scenes.end()) return objects;
    for (const auto& handle : found->second) {
        if (GameObject* object = handle.Get()) objects.push_back(object);
    }
    return objects;
}

GameObject* SceneNetworkObjectRegistry::FindSceneObject(std::uint32_t sceneObjectId) const {
    auto found = _sessionIds.find(sceneObjectId);
    return found == _sessionIds.end() ? nullptr : found->second.Get();
}

void SceneNetworkObjectRegistry::RegisterWithRunner(Platform::Net::NetworkRunner& runner) {
    for (const auto& [path, list] : _scenes) {
        std::vector<Platform::Net::NetworkSceneObject> objects;
        std::vector<GameObject*> placed;
        for (const auto& handle : list) {
            GameObject* object = handle.Get();
            auto* binding = object ? object->GetComponent<NetworkObjectComponent>() : nullptr;
            if (!binding) continue;
            objects.push_back({binding->typeName, {std::make_shared<SceneObjectBinder>(*binding)}});
            placed.push_back(object);
        }
        if (objects.empty()) {
            Debug::Log("SceneNetworkObjectRegistrationService: no NetworkObjects to register for scene '" + path + "'");
            continue;
        }
        const std::size_t count = objects.size();
        if (!runner.RegisterSceneObjects(path, std::move(objects))) continue;
        for (std::size_t place = 0; place < placed.size(); ++place) {
            _sessionIds[Platform::Net::SceneObjectId(path, static_cast<int>(place))] = placed[place];
        }
        Debug::Log("SceneNetworkObjectRegistrationService: registered " + std::to_string(count) +
                   " NetworkObjects for scene '" + path + "'");
    }
}

}  // namespace Game::Multiplayer
