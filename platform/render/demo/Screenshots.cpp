// Writes the README's pictures of the renderer: korvo-render-screenshots FOLDER. Each
// scene is drawn through the real windowed loop on an X server of the program's own.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "../tests/RenderFixture.h"
#include "DemoScenes.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Render/WindowedLoop.h"

namespace {

using namespace Platform::Render;

// A few frames let the font atlas and the layout settle before the picture is taken.
constexpr int FramesBeforeShot = 3;

bool Shoot(const std::filesystem::path& file, const std::function<void(Platform::Engine::Scene&)>& build) {
    Demo::DemoProgram program(build);
    auto opened = WindowedLoop::Open(&program.Input(), Demo::LoopOptions());
    if (!opened.loop) {
        std::fprintf(stderr, "no window: %s\n", opened.error.c_str());
        return false;
    }
    for (int i = 0; i < FramesBeforeShot; ++i) opened.loop->Frame(program.Get());
    // The last frame is drawn again so that it is the one read back, before any swap.
    opened.loop->GetRenderer().DrawFrame(Demo::Width, Demo::Height, 0.0);
    const std::string error = Renderer::WriteScreenshot(file, Demo::Width, Demo::Height);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const auto& display = Testing::VirtualDisplay::Require();
    if (!display.Ok()) {
        std::fprintf(stderr, "no X server: %s\n", display.Error().c_str());
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool ok =
        Shoot(folder / "world-of-boxes.png", [](Platform::Engine::Scene& scene) { Demo::BuildCity(scene, 60, 80); });
    ok = Shoot(folder / "dialog.png",
               [](Platform::Engine::Scene& scene) {
                   Demo::BuildCity(scene, 60, 80);
                   Demo::BuildDialog(Demo::BuildCanvas(scene));
               }) &&
         ok;
    ok = Shoot(folder / "notification.png",
               [](Platform::Engine::Scene& scene) {
                   Demo::BuildCity(scene, 60, 80);
                   Demo::BuildNotification(Demo::BuildCanvas(scene));
               }) &&
         ok;
    return ok ? 0 : 1;
}
