#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Platform/Input/InputSystem.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WindowedLoop.h"
#include "game/tower/benchmarks/BuiltTowerWorld.h"
#include "platform/render/tests/RenderFixture.h"

namespace Game::Tower::Testing {
namespace {

// The window of the game's default size; no vertical sync and no pacing, so a frame takes
// what its work takes.
Platform::Render::WindowedLoopOptions WindowOptions() {
    Platform::Render::WindowedLoopOptions options;
    options.Window.Width = 1280;
    options.Window.Height = 720;
    options.Window.Vsync = false;
    options.Window.Resizable = false;
    options.Window.HighDpi = false;
    options.RegularFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans.ttf";
    options.BoldFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans-Bold.ttf";
    options.Uncapped = true;
    return options;
}

// One windowed frame of a world of towers (0: the empty world) on Mesa's software
// renderer: the engine's frame, the towers drawn through their instanced batches, and the
// swap. The rasterizer's work hides the renderer's own: run with GALLIUM_NOOP=1 (Mesa's
// driver that draws nothing) to time the CPU side alone.
void BM_TowerWorldWindowFrame(benchmark::State& state) {
    const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
    if (!display.Ok()) {
        state.SkipWithError(display.Error().c_str());
        return;
    }
    BuiltTowerWorld bench(static_cast<int>(state.range(0)));
    Platform::Input::InputSystem input;
    auto opened = Platform::Render::WindowedLoop::Open(&input, WindowOptions());
    if (!opened.loop) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!opened.loop->Frame(bench.world.engine.Get())) {
            state.SkipWithError("the application quit");
            break;
        }
    }
    const auto& last = opened.loop->GetRenderer().LastFrame();
    state.counters["world draw calls"] = last.worldDrawCalls;
    state.counters["instances written"] = last.worldInstancesWritten;
    state.counters["blocks"] = static_cast<double>(state.range(0)) * BenchGrades * BenchStandardsPerGrade;
}
BENCHMARK(BM_TowerWorldWindowFrame)->ArgName("towers")->Arg(0)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game::Tower::Testing
