#pragma once

#include <filesystem>
#include <optional>

#include "Platform/Engine/Fwd.h"
#include "Platform/Render/Fwd.h"
#include "app/Fwd.h"

namespace App {

// The screenshots a windowed run was asked for on its command line, written as its frames
// pass: frame N's ("--screenshot" with "--frames"), and the first frame that shows the
// game ready ("--ready-screenshot"): the game state is GameReady and the loading screen
// has faded out, so the picture is what the player sees, not the fade.
class GameScreenshots {
public:
    explicit GameScreenshots(const ClientLaunchOptions& options);

    // Whether the run ends by itself: a frame count or a ready screenshot was asked for.
    bool EndsTheRun() const { return _frames > 0 || _readyShot.has_value(); }

    // After each frame has been drawn and shown: writes what is due; false once every
    // screenshot (and frame) asked for is done, when the run is to end.
    bool AfterFrame(Platform::Engine::Engine& engine, Platform::Render::WindowedLoop& loop);
    // A screenshot could not be written (the reason is logged): the run ends with 1.
    bool Failed() const { return _failed; }

private:
    std::optional<std::filesystem::path> _frameShot;
    int _frames = 0;
    std::optional<std::filesystem::path> _readyShot;
    int _frame = 0;
    bool _readyWritten = false;
    bool _failed = false;
};

}  // namespace App
