#pragma once

#include <memory>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Render/WindowedLoop.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Render::Demo {

// Scenes the renderer's benchmark and the README's pictures draw: what the game shows
// most (a city of tower blocks, a dialog, a notification), built from the engine's and
// the UI's parts alone.
inline constexpr int Width = 1024;
inline constexpr int Height = 576;

// A camera over Columns x Rows boxes of one mesh in two materials, under a light.
void BuildCity(Engine::Scene& scene, int columns, int rows);
// An overlay canvas with an event system; its rectangle.
Ui::RectTransform& BuildCanvas(Engine::Scene& scene);
// A shaded screen with a dialog: a title, a body text and two buttons.
void BuildDialog(Ui::RectTransform& canvas);
// A toast at the top of the screen: an icon, a title and a line of text.
void BuildNotification(Ui::RectTransform& canvas);

// A fixed window of the demo's size, drawing as fast as it can, with the shipped fonts.
WindowedLoopOptions LoopOptions();

// One engine on a stepped clock with its input devices, a scene built by `build` and
// the UI's screen and font set to the demo's size.
class DemoProgram {
public:
    template <class Build>
    explicit DemoProgram(Build build) : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Demo/Frame.scene", [build](Engine::Scene& scene) { build(scene); });
        Start();
    }

    Engine::Engine& Get() { return _engine; }
    Input::InputSystem& Input() { return _input; }

private:
    static Engine::EngineOptions Options(Engine::SteppedClock& clock);
    void Start();

    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    Input::InputSystem _input;
};

}  // namespace Platform::Render::Demo
