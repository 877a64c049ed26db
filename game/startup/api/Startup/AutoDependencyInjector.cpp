/*
 * Stores the container before injecting, so Container() already returns it inside
 * OnDependenciesInjected, and passes over null entries in the list.
 */
#include "game/startup/api/Startup/AutoDependencyInjector.h"

namespace Game::Startup {

void AutoDependencyInjector::InjectDependencies(std::shared_ptr<Platform::Di::IObjectResolver> container) {
    _container = std::move(container);
    for (Platform::Engine::GameObject* sceneObject : autoInjectSceneObjects) {
        if (sceneObject) _container->InjectGameObject(*sceneObject);
    }
    OnDependenciesInjected();
}

}  // namespace Game::Startup
