#pragma once

#include <memory>
#include <utility>

#include "Platform/Engine/Component.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"

namespace Game::Tower::Testing {

// Raises the camera update bracket once a frame, pre-update then post-update, in the late
// step (after every component's per-frame update has read its input), as the camera
// updater does with no brain to move in between.
class CameraUpdateBracketStandIn final : public Platform::Engine::Component {
public:
    std::shared_ptr<Game::World::CameraUpdateEvents> events;

protected:
    void LateUpdate() override {
        if (!events) return;
        events->OnPreUpdate.Raise();
        events->OnPostUpdate.Raise();
    }
};

}  // namespace Game::Tower::Testing
