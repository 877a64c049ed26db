#pragma once

#include <memory>
#include <utility>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "game/input/api/Character/IOnScreenPinch.h"
#include "game/input/api/IInputManager.h"

namespace Game::Input {

// Measures the two-finger pinch once a frame. Over the current touchscreen's first two
// touches (in slot order, those on the screen or lifted this frame): both must have come
// down or moved this frame, and neither may have started over a UI element (not checked
// without an input manager). The value is how much the fingers' distance grew in this
// frame, |p0 - p1| - |(p0 - d0) - (p1 - d1)| in screen pixels, times inputMultiplier.
class OnScreenPinchControl final : public Platform::Engine::Component,
                                   public IOnScreenPinch,
                                   public Platform::Di::IInjectable {
public:
    float inputMultiplier = 1.0f;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    std::pair<PinchInputResult, float> GetInput() const override { return {_currentPinchInputResult, _currentInput}; }
    // Measures again at once.
    void UpdateInputValues();

protected:
    void Update() override { UpdateInputValues(); }

private:
    std::pair<PinchInputResult, float> Measure() const;

    PinchInputResult _currentPinchInputResult = PinchInputResult::NoInput;
    float _currentInput = 0.0f;
    std::shared_ptr<IInputManager> _inputManager;
};

}  // namespace Game::Input
