#include "app/Windowed/WindowedGame.h"

#include <filesystem>

#include <fmt/format.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"
#include "Platform/Render/SdlClipboard.h"
#include "Platform/Render/SdlCursor.h"
#include "Platform/Render/WindowedLoop.h"
#include "app/ClientLaunchOptions.h"
#include "app/GameContent.h"
#include "app/GameProgram.h"
#include "app/Windowed/GameScreenshots.h"

namespace App {

int RunGame(GameProgram& program, const std::vector<std::string>& arguments) {
    // The program has parsed (and so checked) the same arguments already.
    const ClientLaunchOptions launch = ClientLaunchOptions::Parse(arguments);
    if (program.HandedOff()) return program.Run();
    GameScreenshots screenshots(launch);
    // A run asked for pictures ends once they are written; without a window it would run
    // on for ever instead, so it ends at once, saying why.
    if (launch.Headless || Platform::Engine::Application::IsBatchMode()) {
        if (!screenshots.EndsTheRun()) return program.Run();
        Platform::Log::Debug::LogError(
            "--screenshot, --ready-screenshot and --frames need a window: this run has none (-batchmode, --headless or "
            "no display)");
        return 1;
    }
    Platform::Render::WindowedLoopOptions options;
    const std::string fonts = program.Content().Directory.string() + "/fonts/";
    options.RegularFont = fonts + "DejaVuSans.ttf";
    options.BoldFont = fonts + "DejaVuSans-Bold.ttf";
    options.ContentDirectory = program.Content().Directory;
    // F12's pictures stay with the player's data, not in whatever folder the run began in.
    options.ScreenshotFolder =
        std::filesystem::path(Platform::Engine::Application::PersistentDataPath()) / "screenshots";
    // A run that ends by itself goes as fast as it can draw.
    if (screenshots.EndsTheRun()) options.Window.Vsync = false;
    options.Uncapped = screenshots.EndsTheRun();
    auto opened = Platform::Render::WindowedLoop::Open(Platform::Input::InputSystem::TryCurrent(), options);
    if (!opened.loop) {
        if (screenshots.EndsTheRun()) {
            Platform::Log::Debug::LogError(fmt::format("No window ({}): no screenshot can be taken", opened.error));
            return 1;
        }
        Platform::Log::Debug::LogWarning(fmt::format("No window ({}): running headless", opened.error));
        return program.Run();
    }
    program.SetPlatformCursor(opened.loop->Cursor());
    program.SetPlatformClipboard(std::make_shared<Platform::Render::SdlClipboard>());
    Platform::Engine::Engine& engine = program.Engine();
    while (opened.loop->Frame(engine)) {
        if (!screenshots.AfterFrame(engine, *opened.loop))
            Platform::Engine::Application::Quit(screenshots.Failed() ? 1 : 0);
    }
    return Platform::Engine::Application::ExitCode();
}

}  // namespace App
