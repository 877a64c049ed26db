#include "Platform/Render/WindowedLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <system_error>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SdlCursor.h"
#include "Platform/Render/SdlInput.h"
#include "Platform/Render/Window.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Render {

WindowedLoop::OpenResult WindowedLoop::Open(Input::InputSystem* input, WindowedLoopOptions options) {
    auto opened = Window::Open(options.Window);
    if (!opened.window) return {nullptr, opened.error};
    std::unique_ptr<WindowedLoop> loop(new WindowedLoop());
    loop->_options = std::move(options);
    loop->_window = std::move(opened.window);
    try {
        loop->_renderer = std::make_unique<Renderer>(loop->_options.RegularFont, loop->_options.BoldFont);
    } catch (const std::exception& e) {
        return {nullptr, std::string("the renderer could not start: ") + e.what()};
    }
    loop->_input = std::make_unique<SdlInput>(input, *loop->_window);
    loop->_cursor = std::make_shared<SdlCursor>(loop->_options.ContentDirectory);
    loop->Resized();
    return {std::move(loop), {}};
}

WindowedLoop::~WindowedLoop() {
    // GL objects go while their context is current; the window last. The cursor may be
    // held on by the game: it lets go of SDL now.
    _cursor->Release();
    _cursor.reset();
    _input.reset();
    _renderer.reset();
    _window.reset();
}

void WindowedLoop::Resized() {
    const int width = _window->DrawableWidth();
    const int height = _window->DrawableHeight();
    if (width <= 0 || height <= 0) return;  // minimised: keep the last size
    Engine::Screen::SetResolution(width, height);
    if (Ui::UIRuntime* ui = Ui::UIRuntime::TryCurrent()) {
        ui->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
}

void WindowedLoop::TakeScreenshot(const std::filesystem::path& file) {
    const std::string error = Renderer::WriteScreenshot(file, _window->DrawableWidth(), _window->DrawableHeight());
    if (error.empty()) Log::Debug::Log("Screenshot written to " + file.string());
    else Log::Debug::LogError(error);
}

void WindowedLoop::TakeNumberedScreenshot() {
    const std::filesystem::path& folder = _options.ScreenshotFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Debug::LogError("No screenshot: the folder " + folder.string() + " cannot be made: " + error.message());
        return;
    }
    // Earlier runs' pictures are kept: numbering goes on after the last one there.
    std::filesystem::path file;
    do {
        file = folder / ("korvo-" + std::to_string(++_screenshotNumber) + ".png");
    } while (std::filesystem::exists(file, error));
    TakeScreenshot(file);
}

bool WindowedLoop::Frame(Engine::Engine& engine) {
    if (engine.HasQuit()) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (_input->Handle(event)) Engine::Application::Quit();
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)) {
            Resized();
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F12 && !event.key.repeat) {
            _screenshotRequested = true;
        }
    }
    engine.Step();
    if (engine.HasQuit()) return false;
    _input->UpdateTextInput();
    // Read after the frame: its work may have hidden or shown the window.
    const bool visible = _window->IsVisible();
    ++_frames;
    // A run of a set number of frames ends after that many, drawn or not: a window that
    // stays hidden must not keep it going for ever.
    const bool last = _options.Frames > 0 && _frames == _options.Frames;
    if (visible) Draw(last);
    else if (last && _options.Screenshot) Log::Debug::LogError("No screenshot: the window is hidden");
    if (last) Engine::Application::Quit();
    engine.Pacer().EndFrame(FrameRate(visible));
    return true;
}

void WindowedLoop::Draw(bool last) {
    _renderer->DrawFrame(_window->DrawableWidth(), _window->DrawableHeight(), Engine::Time::UnscaledTimeAsDouble());
    ++_framesDrawn;
    if (_screenshotRequested) {
        _screenshotRequested = false;
        TakeNumberedScreenshot();
    }
    if (last && _options.Screenshot) TakeScreenshot(*_options.Screenshot);
    _window->SwapBuffers();
}

double WindowedLoop::FrameRate(bool visible) const {
    const double target = _options.Uncapped ? 0.0 : Engine::Application::TargetFrameRate();
    if (visible) return target;
    // Hidden, the rate only goes down: a game capped below it stays there.
    return target > 0 ? std::min(target, _options.HiddenFrameRate) : _options.HiddenFrameRate;
}

int WindowedLoop::Run(Engine::Engine& engine) {
    while (Frame(engine)) {}
    return Engine::Application::ExitCode();
}

}  // namespace Platform::Render
