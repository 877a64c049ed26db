/*
 * Ties a list of scene objects to the testing mode by registering itself as a feature for as long
 * as it lives.
 */
#include "game/startup/Experimental/ExperimentalFeaturesSceneObjects.h"

#include "base/sceneobjects/SceneObjectUtils.h"

namespace Game::Startup {

ExperimentalFeaturesSceneObjects::~ExperimentalFeaturesSceneObjects() { Unregister(); }

void ExperimentalFeaturesSceneObjects::Construct(Platform::Di::IObjectResolver& resolver) {
    _manager = resolver.Resolve<IExperimentalFeatureManager>();
    // _manager is stored first, because this call already switches objects, and their callbacks
    // may lead to Unregister.
    _manager->RegisterFeature(*this);
}

void ExperimentalFeaturesSceneObjects::EnableFeature(bool featureEnabled) {
    // A copy: switching an object runs its callbacks, which may change this list.
    const std::vector<Platform::Engine::GameObject*> objects = disableIfFeatureIsDisabled;
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(objects, featureEnabled);
}

void ExperimentalFeaturesSceneObjects::OnDestroy() { Unregister(); }

void ExperimentalFeaturesSceneObjects::Unregister() {
    if (!_manager) return;
    _manager->UnregisterFeature(*this);
    // Clearing the pointer makes a second call, from the destructor after OnDestroy, do nothing.
    _manager.reset();
}

}  // namespace Game::Startup
