/*
 * Poses the world camera from whichever view is active and links it to the character it serves.
 * Input stored through SetRotationInput waits until LateUpdate, which asks the active view for
 * rotation, then position, and writes both to the camera's transform. Look queries from the
 * character's locomotion go to the same view, or to the camera's own transform while there is
 * none. Changing the character moves the look source first and tells the attach listeners last.
 */
#include "game/world/Cameras/CameraController.h"

#include <algorithm>
#include <cmath>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::World {

using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

// These defaults read the camera's present pose back, so a view that overrides neither Rotate nor
// Move leaves the camera where it stands.
Quaternion ViewType::Rotate(float, float, bool) { return CameraObject().GetTransform().GetRotation(); }
Vector3 ViewType::Move(bool) { return CameraObject().GetTransform().GetPosition(); }
Vector3 ViewType::LookPosition() const { return CameraObject().GetTransform().GetPosition(); }
Vector3 ViewType::LookDirection() const { return CameraObject().GetTransform().GetForward(); }
GameObject* ViewType::Character() const { return _controller ? _controller->Character() : nullptr; }
// Needs a controller, unlike Character(), so it may be called only once Adopt has taken the view.
GameObject& ViewType::CameraObject() const { return _controller->GetGameObject(); }

// The locomotion holds a plain pointer to this controller, so it must be released before the
// controller goes.
CameraController::~CameraController() { SetLookSourceOf(_character.Get(), false); }

void CameraController::SetCharacter(GameObject* character) {
    // Released while _character still names the previous one; after the next line the old
    // locomotion could no longer be found.
    SetLookSourceOf(_character.Get(), false);
    _character = Platform::Engine::ObjectHandle<GameObject>(character);
    _initialized = character != nullptr;
    SetLookSourceOf(character, true);
    if (character && _active) _active->Reset(character->GetTransform().GetRotation());
    // Raised last, so listeners already see the new character, its look source and the reset view.
    // Null is passed on a detach.
    _attached.Raise(character);
}

void CameraController::SetLookSourceOf(GameObject* character, bool attach) {
    if (!character) return;
    auto* locomotion = character->GetComponent<Platform::Character::CharacterLocomotion>();
    if (!locomotion) return;
    if (attach) {
        // Attaching takes over whatever look source was set before, while detaching clears it only
        // if it is still this controller, so another source's claim survives.
        locomotion->SetLookSource(this);
    } else if (locomotion->GetLookSource() == this) {
        locomotion->SetLookSource(nullptr);
    }
}

void CameraController::Adopt(std::unique_ptr<ViewType> view) {
    // Set before Awake, because a view reaches the camera object through its controller.
    view->_controller = this;
    // The reference stays good after the move: the vector owns the views through pointers, so its
    // growth never relocates a view that _active points to.
    ViewType& adopted = *view;
    _viewTypes.push_back(std::move(view));
    adopted.Awake();
    if (!_active) {
        _active = &adopted;
        adopted.ChangeViewType(true);
    }
}

bool CameraController::SetViewType(ViewType& view) {
    if (view._controller != this) {
        Platform::Log::Debug::LogError("CameraController: the view type is not one of this controller's");
        return false;
    }
    // Setting the active view again succeeds without a second ChangeViewType call.
    if (_active == &view) return true;
    // The old view is told it is inactive before the new one is told it is active.
    if (_active) _active->ChangeViewType(false);
    _active = &view;
    view.ChangeViewType(true);
    return true;
}

Vector3 CameraController::LookDirection() const {
    return _active ? _active->LookDirection() : GetTransform().GetForward();
}

float CameraController::Pitch() const {
    const Vector3 forward = LookDirection().Normalized();
    // A direction with y = -0.5 gives asin = -30 degrees and so a pitch of 30, looking down. The
    // clamp keeps rounding just past 1 from turning asin into NaN.
    return -std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * Platform::Engine::Mathf::Rad2Deg;
}

Vector3 CameraController::LookPosition(bool) const {
    return _active ? _active->LookPosition() : GetTransform().GetPosition();
}

void CameraController::LateUpdate() {
    if (!_active) return;
    // Taken and zeroed in one step, so a frame that brings no new input does not turn the view by
    // the last one again.
    const auto [horizontal, vertical] = std::exchange(_rotationInput, {0.0f, 0.0f});
    const Quaternion rotation = _active->Rotate(horizontal, vertical, false);
    const Vector3 position = _active->Move(false);
    GetTransform().SetPositionAndRotation(position, rotation);
    _active->UpdateFieldOfView(false);
}

Platform::Engine::EventConnection CameraController::SubscribeEvent(const std::string& name,
                                                                   std::function<void(float)> handler) {
    return _events[name].Connect(std::move(handler));
}

void CameraController::RaiseEvent(const std::string& name, float amount) const {
    // Looked up with find, so raising a name nobody subscribed to does nothing and adds no entry.
    const auto found = _events.find(name);
    if (found != _events.end()) found->second.Raise(amount);
}

bool CameraController::HasEventSubscribers(const std::string& name) const {
    const auto found = _events.find(name);
    // An entry remains in the map after its handlers are gone, so finding the name is not enough.
    return found != _events.end() && found->second.HasHandlers();
}

ActiveInputEvent* CameraController::GetPooledInputEvent() {
    // Grows only when nothing is free. The event moves to _lent, so the controller owns it
    // throughout and the borrower gets a bare pointer.
    if (_pool.empty()) _pool.push_back(std::make_unique<ActiveInputEvent>());
    _lent.push_back(std::move(_pool.back()));
    _pool.pop_back();
    return _lent.back().get();
}

void CameraController::ReturnPooledInputEvent(ActiveInputEvent* inputEvent) {
    const auto found =
        std::find_if(_lent.begin(), _lent.end(), [inputEvent](const auto& e) { return e.get() == inputEvent; });
    // Null, a foreign pointer or a second return of the same event finds no match and is ignored.
    if (found == _lent.end()) return;
    **found = ActiveInputEvent{};
    _pool.push_back(std::move(*found));
    _lent.erase(found);
}

}  // namespace Game::World
