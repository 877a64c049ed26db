#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Vector2.h"
#include "game/input/api/Character/IOnScreenPinch.h"
#include "game/input/api/Fwd.h"
#include "game/tower/api/ITowerInputController.h"

namespace Game::Tower {

// Feeds the tower input from the tower-mode action map and the pinch control: a press
// may become a drag once the pointer has moved the UI's drag threshold from where it
// went down, its release ends the drag, the wheel scrolls, and on mobile a pinch zooms.
//   inputs: PointerPress (started, cancelled), DesktopZoom (performed), PointerPosition
//           read each frame, the pinch control's last result;
//   state:  the press position while pressed, whether the press became a drag;
//   output: the tower input controller's drag and scroll calls.
class TowerInputProvider final : public Platform::Di::IStartable,
                                 public Platform::Di::ITickable,
                                 public Platform::Di::IDisposable {
public:
    // Scroll units per wheel line.
    static constexpr float PixelsPerLine = 20.0f;
    static constexpr bool UseDragThreshold = true;
    // The drag threshold in pixels when no UI event system runs.
    static constexpr int DefaultDragThreshold = 10;

    explicit TowerInputProvider(Platform::Di::IObjectResolver& resolver);

    void Start() override;
    void Tick() override;
    void Dispose() override;

    // The steps of the action handlers and of a frame, with the values read.
    void PressStarted(Platform::Engine::Vector2 pointerPosition);
    void PressCancelled();
    void DesktopZoom(Platform::Engine::Vector2 scroll);
    void Step(Platform::Engine::Vector2 pointerPosition);

    bool IsDragging() const { return _isDragging; }

private:
    int DragThreshold() const;
    Platform::Engine::Vector2 ReadPointerPosition() const;
    std::shared_ptr<ITowerInputController> Controller();

    Platform::Di::IObjectResolver& _resolver;
    std::shared_ptr<Game::Input::InputManager> _inputManager;
    std::shared_ptr<Game::Input::IOnScreenPinch> _pinch;
    std::vector<Platform::Engine::EventConnection> _connections;
    std::optional<Platform::Engine::Vector2> _pressPosition;
    bool _isDragging = false;
    bool _warnedMissingController = false;
};

}  // namespace Game::Tower
