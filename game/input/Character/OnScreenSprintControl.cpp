/*
 * Turns the stick's magnitude into a held time, and that time into a 1 or 0 for the control;
 * Update does nothing until Construct has found both services.
 */
#include "game/input/Character/OnScreenSprintControl.h"

#include "Platform/Engine/Time.h"

namespace Game::Input {

void OnScreenSprintControl::Construct(Platform::Di::IObjectResolver& resolver) {
    _onScreenStick = resolver.Resolve<IOnScreenStick>();
    _inputManager = resolver.Resolve<IInputManager>();
    _isInitialized = _onScreenStick && _inputManager;
}

void OnScreenSprintControl::Update() {
    if (!_isInitialized) return;
    if (!_inputManager->IsMobileInputEnabled()) {
        _timeSinceMinAxisReached = 0.0f;
        if (LastSentValue().value_or(0.0f) != 0.0f) SendValueToControl(0.0f);
        return;
    }
    _magnitude = _onScreenStick->GetInput().Magnitude();
    if (_magnitude >= minimumAxisThreshold) {
        _timeSinceMinAxisReached += Platform::Engine::Time::DeltaTime();
    } else {
        _timeSinceMinAxisReached = 0.0f;
    }
    // With the default accelerationTime of 1 and frames of 0.25 s, the fourth frame in a row at
    // 0.95 sends 1.
    SendValueToControl(_timeSinceMinAxisReached >= accelerationTime ? 1.0f : 0.0f);
}

}  // namespace Game::Input
