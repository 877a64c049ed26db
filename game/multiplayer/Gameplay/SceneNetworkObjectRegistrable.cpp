/*
 * Ties a scene object's place in the registry to its life, from injection to destruction.
 */
#include "game/multiplayer/Gameplay/SceneNetworkObjectRegistrable.h"

namespace Game::Multiplayer {

void SceneNetworkObjectRegistrable::Construct(Platform::Di::IObjectResolver& resolver) {
    Construct(resolver.Resolve<ISceneNetworkObjectRegistry>());
}

void SceneNetworkObjectRegistrable::Construct(std::shared_ptr<ISceneNetworkObjectRegistry> registry) {
    // Once a registry is held, a further injection changes nothing, so OnDestroy unregisters from
    // the one that registered it.
    if (_registry) return;
    _registry = std::move(registry);
    if (_registry) _registry->Register(*this);
}

void SceneNetworkObjectRegistrable::OnDestroy() {
    if (_registry) _registry->Unregister(*this);
    _registry.reset();
}

}  // namespace Game::Multiplayer
