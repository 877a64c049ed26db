/*
 * Appends a ready-made hit on the target to the event system's results without casting a ray, and
 * wraps the engine camera for the UI when asked.
 */
#include "game/input/World/SceneObjectRaycaster.h"

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"

namespace Game::Input {

void SceneObjectRaycaster::Raycast(const Platform::Ui::PointerEventData& eventData,
                                   std::vector<Platform::Ui::RaycastResult>& results) {
    Platform::Engine::GameObject* target = targetSceneObject.Get();
    if (!target) return;
    const Platform::Ui::EventSystem* eventSystem = Platform::Ui::EventSystem::GetCurrent();
    // With no event system or no current input module the results stay as they came in.
    if (!eventSystem || !eventSystem->GetCurrentInputModule()) return;
    Platform::Ui::RaycastResult result;
    result.gameObject = target;
    result.module = this;
    result.distance = distance;
    result.screenPosition = eventData.position;
    result.displayIndex = 0;
    results.push_back(result);
}

Platform::Ui::ICanvasCamera* SceneObjectRaycaster::GetEventCamera() const {
    Platform::Engine::Camera* camera = raycastEventCamera.Get();
    if (!camera) return nullptr;
    // The wrapper is kept between calls and rebuilt when the handle names another camera or the
    // wrapper is no longer alive. This object owns it, so a returned pointer is good only until
    // the next rebuild.
    if (!_eventCamera || !_eventCamera->IsAlive() || _eventCameraOf != camera) {
        _eventCamera = std::make_unique<Platform::Ui::EngineCanvasCamera>(*camera);
        _eventCameraOf = camera;
    }
    return _eventCamera.get();
}

}  // namespace Game::Input
