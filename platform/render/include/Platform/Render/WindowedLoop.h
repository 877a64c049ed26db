#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Fwd.h"
#include "Platform/Input/Fwd.h"
#include "Platform/Render/Fwd.h"
#include "Platform/Render/Window.h"

namespace Platform::Render {

struct WindowedLoopOptions {
    WindowOptions Window;
    std::filesystem::path RegularFont;
    std::filesystem::path BoldFont;
    // Where the cursor's pictures (content paths) are read from.
    std::filesystem::path ContentDirectory = ".";
    // After this many frames the last one is written to Screenshot (when set and the
    // window shows) and the program quits; 0 runs until it quits.
    int Frames = 0;
    std::optional<std::filesystem::path> Screenshot;
    // Where F12 writes its numbered screenshots (korvo-<n>.png, the first number not
    // taken there yet); made when the first one is written.
    std::filesystem::path ScreenshotFolder = ".";
    // Frames as fast as they can be drawn, whatever Application::TargetFrameRate says:
    // for benchmarks and runs that end by themselves.
    bool Uncapped = false;
    // Frames per second at most while the window is minimised or hidden (uncapped or
    // not): the game goes on, nothing is drawn, and the machine is spared.
    double HiddenFrameRate = 10;
};

// The desktop client's frame: SDL's events (into the input devices and the UI's
// module), then one engine frame (input actions, UI events, update, the cameras'
// post-update, late update, tweens, layout, the main thread's queue, in the engine's
// order), then the draw of every camera and the UI, then the swap, then the engine's
// pacer sleeps out the rest of the frame at Application::TargetFrameRate: vertical sync
// alone does not hold the rate, since a driver may ignore it. A minimised or hidden
// window draws nothing and runs at HiddenFrameRate.
class WindowedLoop {
public:
    struct OpenResult {
        std::unique_ptr<WindowedLoop> loop;
        std::string error;
    };
    // Needs the running engine; no window (no display, no GL 3.3) is an error, not a
    // throw, so the caller can run headless instead.
    static OpenResult Open(Input::InputSystem* input, WindowedLoopOptions options);
    ~WindowedLoop();

    // Frames until the application quits; its exit code.
    int Run(Engine::Engine& engine);
    // One frame as Run does it; false once the application has quit.
    bool Frame(Engine::Engine& engine);

    // Frames whose picture was drawn (not those of a hidden window).
    long long FramesDrawn() const { return _framesDrawn; }

    Window& GetWindow() { return *_window; }
    Renderer& GetRenderer() { return *_renderer; }
    // The engine's cursor for the game: it outlives the window safely (it goes quiet
    // when the window closes), so the game's services may hold it.
    std::shared_ptr<SdlCursor> Cursor() const { return _cursor; }

private:
    WindowedLoop() = default;
    void Resized();
    void TakeScreenshot(const std::filesystem::path& file);
    // F12's: the next free number in the screenshot folder, which is made when missing.
    void TakeNumberedScreenshot();
    // The last frame of a run of Frames also writes the run's screenshot.
    void Draw(bool last);
    double FrameRate(bool visible) const;

    WindowedLoopOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SdlInput> _input;
    std::shared_ptr<SdlCursor> _cursor;
    long long _frames = 0;
    long long _framesDrawn = 0;
    int _screenshotNumber = 0;
    bool _screenshotRequested = false;
};

}  // namespace Platform::Render
