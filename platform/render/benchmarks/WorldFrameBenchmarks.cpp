#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "../demo/DemoScenes.h"
#include "../tests/RenderFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Outline.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WindowedLoop.h"

namespace Platform::Render {
namespace {

// A world of 30,000 boxes (150 x 200 of one mesh in two materials) and one more box that
// a case moves or recolours each frame; no UI, so the frame is the world's alone.
constexpr int Columns = 150;
constexpr int Rows = 200;

struct World {
    Engine::MeshRenderer* changing = nullptr;
    std::shared_ptr<Engine::Material> colours[2];
};

void BuildWorld(Engine::Scene& scene, World& world) {
    Demo::BuildCity(scene, Columns, Rows);
    Engine::GameObject& object = scene.CreateGameObject("Changing");
    object.GetTransform().SetPosition({0.0f, 10.0f, 20.0f});
    object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(
        Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube));
    world.colours[0] = std::make_shared<Engine::Material>();
    world.colours[0]->color = {0.2f, 0.8f, 0.3f, 1.0f};
    world.colours[1] = std::make_shared<Engine::Material>();
    world.colours[1]->color = {0.9f, 0.9f, 0.1f, 1.0f};
    world.changing = object.AddComponent<Engine::MeshRenderer>();
    world.changing->SetSharedMaterial(world.colours[0]);
}

// The world in a window of its own; none (the state says why) without a display or a window.
struct OpenedWorld {
    World world;
    Demo::DemoProgram program{[this](Engine::Scene& scene) { BuildWorld(scene, world); }};
    std::unique_ptr<WindowedLoop> loop;
};

std::unique_ptr<OpenedWorld> OpenWorld(benchmark::State& state) {
    const auto& display = Testing::VirtualDisplay::Require();
    if (!display.Ok()) {
        state.SkipWithError(display.Error().c_str());
        return nullptr;
    }
    auto opened = std::make_unique<OpenedWorld>();
    auto window = WindowedLoop::Open(&opened->program.Input(), Demo::LoopOptions());
    if (!window.loop) {
        state.SkipWithError(window.error.c_str());
        return nullptr;
    }
    opened->loop = std::move(window.loop);
    return opened;
}

enum class Change { None, Move, Recolour };

// One windowed frame on Mesa's software renderer: the engine's frame, the world drawn
// and the swap, while nothing changes, while one box moves, or while one box changes
// its material each frame. The software rasterizer's work hides the renderer's own:
// run with GALLIUM_NOOP=1 (Mesa's driver that draws nothing) to time the CPU side alone.
void BM_WorldFrame(benchmark::State& state, Change change) {
    const std::unique_ptr<OpenedWorld> opened = OpenWorld(state);
    if (!opened) return;
    World& world = opened->world;
    long long frame = 0;
    for (auto _ : state) {
        ++frame;
        if (change == Change::Move) {
            world.changing->GetTransform().SetPosition({static_cast<float>(frame % 20), 10.0f, 20.0f});
        } else if (change == Change::Recolour) {
            world.changing->SetSharedMaterial(world.colours[frame % 2]);
        }
        if (!opened->loop->Frame(opened->program.Get())) {
            state.SkipWithError("the application quit");
            break;
        }
    }
    state.counters["world draw calls"] = opened->loop->GetRenderer().LastFrame().worldDrawCalls;
}
BENCHMARK_CAPTURE(BM_WorldFrame, Still, Change::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldFrame, OneBoxMoving, Change::Move)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldFrame, OneBoxRecoloured, Change::Recolour)->Unit(benchmark::kMillisecond);

enum class Outlined { None, Disabled, Line, LineAndSilhouette };

// The same still world with the one box outlined, as a hovered element is: no outline, a
// disabled one (which must cost nothing), a line, and a line with the hidden fill.
void BM_OutlinedFrame(benchmark::State& state, Outlined outlined) {
    const std::unique_ptr<OpenedWorld> opened = OpenWorld(state);
    if (!opened) return;
    World& world = opened->world;
    if (outlined != Outlined::None) {
        auto* outline = world.changing->GetGameObject().AddComponent<Engine::Outline>();
        outline->OutlineWidth = 4.0f;
        outline->OutlineMode = outlined == Outlined::LineAndSilhouette ? Engine::Outline::Mode::OutlineAndSilhouette
                                                                       : Engine::Outline::Mode::OutlineAll;
        outline->SetEnabled(outlined != Outlined::Disabled);
    }
    for (auto _ : state) {
        if (!opened->loop->Frame(opened->program.Get())) {
            state.SkipWithError("the application quit");
            break;
        }
    }
    state.counters["world draw calls"] = opened->loop->GetRenderer().LastFrame().worldDrawCalls;
    state.counters["outline draw calls"] = opened->loop->GetRenderer().LastFrame().outlineDrawCalls;
}
BENCHMARK_CAPTURE(BM_OutlinedFrame, NoOutline, Outlined::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OutlinedFrame, DisabledOutline, Outlined::Disabled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OutlinedFrame, OneOutline, Outlined::Line)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OutlinedFrame, OneOutlineAndSilhouette, Outlined::LineAndSilhouette)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Platform::Render
