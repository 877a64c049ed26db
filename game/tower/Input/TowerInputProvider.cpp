/*
 * Presses, releases and wheel turns reach the controller straight from their events, while a drag
 * is worked out frame by frame. PressStarted records where the pointer went down, and Tick then
 * hands the current position to Step until PressCancelled clears the record. _pressPosition and
 * _isDragging are the state these steps share. Start makes the event connections and Dispose drops
 * them.
 */
#include "game/tower/Input/TowerInputProvider.h"

#include <string>

#include "Platform/Input/InputAction.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/EventSystem.h"
#include "game/input/api/InputManager.h"
#include "game/input/api/KorvoInput.h"

namespace Game::Tower {

using Platform::Engine::Vector2;

TowerInputProvider::TowerInputProvider(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver),
      _inputManager(resolver.TryResolve<Game::Input::InputManager>()),
      _pinch(resolver.TryResolve<Game::Input::IOnScreenPinch>()) {}

std::shared_ptr<ITowerInputController> TowerInputProvider::Controller() {
    // The controller is a scene component of the world scene, found once that scene is
    // loaded; input that comes before has nothing to move.
    try {
        return _resolver.TryResolve<ITowerInputController>();
    } catch (const Platform::Di::ResolveException& e) {
        // Step asks for the controller on every frame of a press, so the warning is given once
        // instead of flooding the log.
        if (!_warnedMissingController) {
            _warnedMissingController = true;
            Platform::Log::Debug::LogWarning(std::string("TowerInputProvider: ") + e.what());
        }
        return nullptr;
    }
}

void TowerInputProvider::Start() {
    if (!_inputManager) {
        Platform::Log::Debug::LogWarning("TowerInputProvider: no input manager; the tower takes no pointer input");
        return;
    }
    auto& map = _inputManager->KorvoInput().TowerModeInput();
    // The handlers capture this, so their connections are held in a member and must be dropped
    // before the provider goes away.
    _connections.push_back(map.PointerPress().Started().Subscribe(
        [this](const Platform::Input::CallbackContext&) { PressStarted(ReadPointerPosition()); }));
    _connections.push_back(
        map.PointerPress().Canceled().Subscribe([this](const Platform::Input::CallbackContext&) { PressCancelled(); }));
    _connections.push_back(map.DesktopZoom().Performed().Subscribe(
        [this](const Platform::Input::CallbackContext& context) { DesktopZoom(context.ReadValue<Vector2>()); }));
}

void TowerInputProvider::Dispose() { _connections.clear(); }

Vector2 TowerInputProvider::ReadPointerPosition() const {
    if (!_inputManager) return {};
    return _inputManager->KorvoInput().TowerModeInput().PointerPosition().ReadValue<Vector2>();
}

int TowerInputProvider::DragThreshold() const {
    const auto* eventSystem = Platform::Ui::EventSystem::GetCurrent();
    return eventSystem ? eventSystem->GetPixelDragThreshold() : DefaultDragThreshold;
}

void TowerInputProvider::PressStarted(Vector2 pointerPosition) {
    // Stored even with no controller, so a drag can still begin later in the same press once one
    // is found.
    _pressPosition = pointerPosition;
    if (const auto controller = Controller()) controller->OnInitializePotentialDrag(TowerPointerButton::Left);
}

void TowerInputProvider::PressCancelled() {
    // A press that never became a drag ends without OnEndDrag; the state below is reset even if
    // the controller is gone.
    if (_isDragging) {
        if (const auto controller = Controller()) controller->OnEndDrag(TowerPointerButton::Left);
    }
    _pressPosition.reset();
    _isDragging = false;
}

void TowerInputProvider::DesktopZoom(Vector2 scroll) {
    // A scroll.y of 40 becomes 40 / 20 = 2 lines, and sideways scroll is dropped. The flag is
    // false for the wheel and true for a pinch.
    if (const auto controller = Controller()) controller->OnScroll(scroll.y / PixelsPerLine, false);
}

void TowerInputProvider::Tick() {
    if (_inputManager && _inputManager->IsMobileInputEnabled() && _pinch) {
        const auto [result, value] = _pinch->GetInput();
        if (result == Game::Input::PinchInputResult::PinchInput) {
            if (const auto controller = Controller()) controller->OnScroll(value, true);
            // A frame with a pinch skips Step, so the pointer neither begins nor moves a drag
            // while zooming.
            return;
        }
    }
    if (_pressPosition) Step(ReadPointerPosition());
}

void TowerInputProvider::Step(Vector2 pointerPosition) {
    if (!_pressPosition) return;
    const auto controller = Controller();
    if (!controller) return;
    if (!_isDragging) {
        const float threshold = UseDragThreshold ? static_cast<float>(DragThreshold()) : 0.0f;
        // Comparing squares spares a root: with a threshold of 10, a move of (6, 8) gives 100 >=
        // 100 and begins the drag, while (6, 7) gives 85 and does not.
        if ((pointerPosition - *_pressPosition).SqrMagnitude() >= threshold * threshold) {
            // The drag begins at the press point, and OnDrag below follows in the same step with
            // the current position, so the controller gets both ends of the distance already
            // moved.
            controller->OnBeginDrag(TowerPointerButton::Left, *_pressPosition);
            _isDragging = true;
        }
    }
    if (!_isDragging) return;
    controller->OnDrag(TowerPointerButton::Left, pointerPosition);
}

}  // namespace Game::Tower
