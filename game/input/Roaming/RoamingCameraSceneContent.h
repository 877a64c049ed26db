#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Input {

// The roaming follow camera of the world scene: a virtual camera of the lowest priority
// that frames its follow target (the local character's follow point, once it spawned)
// from behind along the target's rotation, with the controller that turns and zooms it.
// The virtual camera starts switched off: the roaming play mode switches it on, and the
// controller keeps its target and distance up to date meanwhile.
class RoamingCameraSceneContent final {
public:
    static constexpr const char* RoamingCameraObjectName = "RoamingCamera";
    // Below every other view, so the tower camera outranks it while both are on.
    static constexpr int RoamingCameraPriority = 0;

    // The object to inject.
    static Platform::Engine::GameObject& Build(Platform::Engine::Scene& scene, Platform::Engine::Vector3 position,
                                               Platform::Engine::Quaternion rotation);
};

}  // namespace Game::Input
