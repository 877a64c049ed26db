#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// The tower view's share of the world scene: the point the tower virtual camera follows
// (at the own tower's foot), that virtual camera looking at it from the default zoom, and
// on the rig's object the camera rig, the listener that turns tower events into camera
// requests, and the tower input.
class TowerCameraContent final {
public:
    static constexpr const char* RigObjectName = "TowerCameraRig";
    static constexpr const char* FocusObjectName = "TowerCameraFocus";
    static constexpr const char* VirtualCameraObjectName = "TowerVirtualCamera";
    // The default view's distance behind the focus point: a grade of blocks fills the view.
    static constexpr float InitialZoom = -12.0f;
    // Above the focus point, so the camera looks a little down the tower.
    static constexpr float CameraHeight = 2.0f;

    // The rig's object, which takes injection from the root container.
    static Platform::Engine::GameObject& BuildTowerCameraRig(Platform::Engine::Scene& scene,
                                                             Platform::Engine::Vector3 ownTowerPosition);
};

}  // namespace Game::Tower
