#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Input/OnScreenButton.h"
#include "game/input/api/Character/IOnScreenStick.h"
#include "game/input/api/IInputManager.h"

namespace Game::Input {

// Presses its control (sprinting) by itself once the on-screen stick has been pushed at
// least minimumAxisThreshold far (the stick's scaled value) for accelerationTime seconds
// of game time.
//
// Each frame once injected with the stick and the input manager: while mobile input is
// enabled, the held time grows by the frame's time when the stick reaches the threshold
// and starts again from 0 when it does not, and the control is sent 1 once the held time
// reaches accelerationTime, else 0, every frame. While mobile input is off nothing is
// sent, but a control left at 1 when it turned off is sent 0 once, so the character
// does not sprint on without a stick.
class OnScreenSprintControl final : public Platform::Input::OnScreenButton, public Platform::Di::IInjectable {
public:
    float minimumAxisThreshold = 0.9f;
    float accelerationTime = 1.0f;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    float HeldTime() const { return _timeSinceMinAxisReached; }
    float Magnitude() const { return _magnitude; }

protected:
    void Update() override;

private:
    std::shared_ptr<IInputManager> _inputManager;
    float _timeSinceMinAxisReached = 0.0f;
    float _magnitude = 0.0f;
    std::shared_ptr<IOnScreenStick> _onScreenStick;
    bool _isInitialized = false;
};

}  // namespace Game::Input
