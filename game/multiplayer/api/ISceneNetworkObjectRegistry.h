#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Multiplayer {

// A networked object placed in a scene, registered with the session once it is ready.
class INetworkRegistrable {
public:
    virtual ~INetworkRegistrable() = default;
    virtual Platform::Engine::GameObject& SceneObject() = 0;
};

// The networked objects placed in the loaded scenes, by scene path.
class ISceneNetworkObjectRegistry {
public:
    virtual ~ISceneNetworkObjectRegistry() = default;
    virtual void Register(INetworkRegistrable& networkRegistrable) = 0;
    virtual void Unregister(INetworkRegistrable& networkRegistrable) = 0;
};

}  // namespace Game::Multiplayer
