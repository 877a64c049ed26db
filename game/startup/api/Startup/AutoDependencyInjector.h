#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Game::Startup {

// A scene component that, handed the root container after the build, injects the
// scene objects listed in it (the scopes of the sound system and the user interface
// derive from it).
class AutoDependencyInjector : public Platform::Engine::Component {
public:
    std::vector<Platform::Engine::GameObject*> autoInjectSceneObjects;

    void InjectDependencies(std::shared_ptr<Platform::Di::IObjectResolver> container);
    const std::shared_ptr<Platform::Di::IObjectResolver>& Container() const { return _container; }

protected:
    // After the listed objects are injected: a scope that held back work until its
    // container was known does it here.
    virtual void OnDependenciesInjected() {}

private:
    std::shared_ptr<Platform::Di::IObjectResolver> _container;
};

}  // namespace Game::Startup
