#include <benchmark/benchmark.h>

#include <string>

#include "../demo/DemoScenes.h"
#include "../tests/RenderFixture.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WindowedLoop.h"

namespace Platform::Render {
namespace {

// A city of tower blocks: 150 x 200 boxes of one mesh, in two materials, with a dialog
// over it.
constexpr int Columns = 150;
constexpr int Rows = 200;

void BuildFrame(Engine::Scene& scene) {
    Demo::BuildCity(scene, Columns, Rows);
    Demo::BuildDialog(Demo::BuildCanvas(scene));
}

// The whole windowed frame on Mesa's software renderer: SDL's events, the engine's
// frame, the world and the UI drawn, the swap.
void BM_WindowedFrame(benchmark::State& state) {
    const auto& display = Testing::VirtualDisplay::Require();
    if (!display.Ok()) {
        state.SkipWithError(display.Error().c_str());
        return;
    }
    Demo::DemoProgram program(BuildFrame);
    auto opened = WindowedLoop::Open(&program.Input(), Demo::LoopOptions());
    if (!opened.loop) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!opened.loop->Frame(program.Get())) {
            state.SkipWithError("the application quit");
            break;
        }
    }
    state.counters["world draw calls"] = opened.loop->GetRenderer().LastFrame().worldDrawCalls;
    state.counters["ui draw calls"] = opened.loop->GetRenderer().LastFrame().uiDrawCalls;
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond);

// The same frame headless: the engine's frame alone, as the server and the tests run it.
void BM_HeadlessFrame(benchmark::State& state) {
    Demo::DemoProgram program(BuildFrame);
    for (auto _ : state) program.Get().Step(0.02);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Platform::Render
