#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/multiplayer/api/ISceneNetworkObjectRegistry.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"

namespace Game::Multiplayer {

// The networked objects placed in the loaded scenes, by scene path, in the order they
// registered. At each session's ready event it hands every scene's list to the session as
// that scene's objects; what registers later waits for the next session.
// inputs: registrations, unregistrations, the ready event;
// state:  the lists by scene path, the ids each registered object had in its session;
// output: the session's scene objects.
class SceneNetworkObjectRegistry final : public ISceneNetworkObjectRegistry {
public:
    explicit SceneNetworkObjectRegistry(
        std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> runnerReady = nullptr);

    void Register(INetworkRegistrable& networkRegistrable) override;
    void Unregister(INetworkRegistrable& networkRegistrable) override;

    // The objects registered for a scene path, in order.
    std::vector<Platform::Engine::GameObject*> ObjectsOf(const std::string& scenePath) const;
    // The game object registered with a session under that scene-object id.
    Platform::Engine::GameObject* FindSceneObject(std::uint32_t sceneObjectId) const;
    // Registers every scene's list with the runner.
    void RegisterWithRunner(Platform::Net::NetworkRunner& runner);

private:
    static std::string ScenePathOf(INetworkRegistrable& registrable);

    std::map<std::string, std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>>> _scenes;
    std::map<std::uint32_t, Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> _sessionIds;
    Platform::Bus::Subscription _runnerReady;
};

}  // namespace Game::Multiplayer
