#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "game/multiplayer/api/ISceneNetworkObjectRegistry.h"

namespace Game::Multiplayer {

// Marks a networked object placed in a scene: it registers itself with the scene registry
// when injected, so the session takes it over once ready, and unregisters when it goes, so
// the registry never holds an object that is gone.
class SceneNetworkObjectRegistrable final : public Platform::Engine::Component,
                                            public Platform::Di::IInjectable,
                                            public INetworkRegistrable {
public:
    // Resolves ISceneNetworkObjectRegistry.
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<ISceneNetworkObjectRegistry> registry);

    Platform::Engine::GameObject& SceneObject() override { return GetGameObject(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ISceneNetworkObjectRegistry> _registry;
};

// Kept when the session destroys the networked objects placed in a scene: a marker only.
class DontDestroyNetworkSceneObject final : public Platform::Engine::Component {};

}  // namespace Game::Multiplayer
