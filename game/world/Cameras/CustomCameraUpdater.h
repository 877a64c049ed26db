#pragma once

#include <memory>
#include <vector>

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Camera/CameraBrainSettings.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::World {

// The step of the frame loop in which the camera updater runs its bracket.
enum class ManualUpdateType { PerFrame = 0, FixedStep = 1, LatePerFrame = 2 };

// Decides when the world camera's brain updates. In the step chosen by
// manualUpdateMethod it raises OnPreUpdate, then, while the brain is on its manual
// method, runs one manual update of it, then raises OnPostUpdate; the other two steps do
// nothing, and nothing happens before injection. The brain's method follows the play
// mode: towerModeUpdateMethod in the tower view, roamingModeUpdateMethod otherwise, set
// when the game becomes ready and at every change of view mode.
class CustomCameraUpdater final : public CompositeSubscriberComponent {
public:
    Platform::Camera::BrainUpdateMethod towerModeUpdateMethod = Platform::Camera::BrainUpdateMethod::ManualUpdate;
    Platform::Camera::BrainUpdateMethod roamingModeUpdateMethod = Platform::Camera::BrainUpdateMethod::ManualUpdate;
    ManualUpdateType manualUpdateMethod = ManualUpdateType::PerFrame;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void RunBracket(ManualUpdateType step);
    void ChooseBrainMethod();

    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Platform::Camera::CameraBrain> _brain;
    std::shared_ptr<CameraUpdateEvents> _events;
};

}  // namespace Game::World
