#include "app/Windowed/WindowedGame.h"

#include <algorithm>
#include <charconv>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"
#include "Platform/Render/SdlCursor.h"
#include "Platform/Render/WindowedLoop.h"
#include "app/ClientLaunchOptions.h"
#include "app/GameProgram.h"

namespace Runtime::App {

namespace {

// The value after a flag, empty when the flag is absent or last.
std::string ValueOf(const std::vector<std::string>& arguments, const std::string& flag) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == flag) return arguments[i + 1];
    }
    return {};
}

}  // namespace

int RunGame(GameProgram& program, const std::vector<std::string>& arguments) {
    const bool headless =
        std::find(arguments.begin(), arguments.end(), ClientLaunchOptions::HeadlessFlag) != arguments.end();
    if (program.HandedOff() || headless || Platform::Engine::Application::IsBatchMode()) return program.Run();
    Platform::Render::WindowedLoopOptions options;
    const std::string fonts = program.Content().Directory.string() + "/fonts/";
    options.RegularFont = fonts + "DejaVuSans.ttf";
    options.BoldFont = fonts + "DejaVuSans-Bold.ttf";
    options.ContentDirectory = program.Content().Directory;
    if (const std::string shot = ValueOf(arguments, "--screenshot"); !shot.empty()) options.Screenshot = shot;
    if (const std::string frames = ValueOf(arguments, "--frames"); !frames.empty()) {
        int count = 0;
        const auto [end, error] = std::from_chars(frames.data(), frames.data() + frames.size(), count);
        if (error != std::errc() || end != frames.data() + frames.size() || count <= 0) {
            Platform::Log::Debug::LogError("--frames needs a positive whole number, not " + frames);
            return 2;
        }
        options.Frames = count;
    } else if (options.Screenshot) {
        options.Frames = 1;
    }
    if (options.Frames > 0) options.Window.Vsync = false;
    auto opened = Platform::Render::WindowedLoop::Open(Platform::Input::InputSystem::TryCurrent(), options);
    if (!opened.loop) {
        Platform::Log::Debug::LogWarning("No window (" + opened.error + "): running headless");
        return program.Run();
    }
    program.SetPlatformCursor(opened.loop->Cursor());
    return opened.loop->Run(program.Engine());
}

}  // namespace Runtime::App
