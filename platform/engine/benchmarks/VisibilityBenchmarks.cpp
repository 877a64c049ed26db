#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/CullingGroup.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LODGroup.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {
namespace {

// 30,000 things in a 150 x 200 grid ahead of a main camera, as the blocks of many
// towers stand: frames of a culling group of their spheres, and of an LOD group on each.
constexpr int Columns = 150;
constexpr int Rows = 200;
constexpr int Count = Columns * Rows;

Vector3 PlaceOf(int i) {
    return {static_cast<float>(i % Columns - Columns / 2) * 2.0f, 0.0f, 10.0f + static_cast<float>(i / Columns) * 2.0f};
}

class VisibilityProgram {
public:
    explicit VisibilityProgram(bool lodGroups) : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Visibility.scene", [this, lodGroups](Scene& scene) {
            GameObject& eye = scene.CreateGameObject("Camera");
            eye.SetTag(Camera::MainCameraTag);
            camera = eye.AddComponent<Camera>();
            if (!lodGroups) return;
            for (int i = 0; i < Count; ++i) {
                GameObject& block = scene.CreateGameObject("Block");
                block.GetTransform().SetPosition(PlaceOf(i));
                block.AddComponent<LODGroup>()->SetLODs({{0.05f, 0.0f}, {0.01f, 0.0f}});
            }
        });
        _engine.Scenes().LoadScene("Bench/Visibility.scene");
        _engine.Step(0.02);
    }

    void Frame() { _engine.Step(0.02); }
    // Turns the camera a little each frame: everything is measured again.
    void TurnCamera() {
        _turn = _turn > 0.0f ? -0.5f : 0.5f;
        camera->GetTransform().SetRotation(Quaternion::Euler(0.0f, _turn, 0.0f));
    }

    Camera* camera = nullptr;

private:
    static EngineOptions Options(SteppedClock& clock) {
        EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    SteppedClock _clock;
    Engine _engine;
    float _turn = 0.0f;
};

std::vector<BoundingSphere> Spheres() {
    std::vector<BoundingSphere> spheres;
    spheres.reserve(Count);
    for (int i = 0; i < Count; ++i) spheres.push_back({PlaceOf(i), 1.0f});
    return spheres;
}

// Nothing moved: the group compares the camera's view and tests no sphere.
void BM_CullingGroupFrame_Still(benchmark::State& state) {
    VisibilityProgram program(false);
    CullingGroup group;
    group.SetTargetCamera(program.camera);
    group.SetBoundingDistances({20.0f, 60.0f});
    group.SetBoundingSpheres(Spheres());
    program.Frame();
    for (auto _ : state) program.Frame();
    state.counters["spheres tested"] = group.LastSpheresTested();
}
BENCHMARK(BM_CullingGroupFrame_Still)->Unit(benchmark::kMicrosecond);

// The baseline: the camera turns every frame, so every sphere is tested.
void BM_CullingGroupFrame_CameraTurning(benchmark::State& state) {
    VisibilityProgram program(false);
    CullingGroup group;
    group.SetTargetCamera(program.camera);
    group.SetBoundingDistances({20.0f, 60.0f});
    group.SetBoundingSpheres(Spheres());
    program.Frame();
    for (auto _ : state) {
        program.TurnCamera();
        program.Frame();
    }
    state.counters["spheres tested"] = group.LastSpheresTested();
}
BENCHMARK(BM_CullingGroupFrame_CameraTurning)->Unit(benchmark::kMicrosecond);

// 30,000 LOD groups while nothing moves, beside the same while the camera turns and
// beside a scene with the camera alone.
void BM_LODGroupsFrame_Still(benchmark::State& state) {
    VisibilityProgram program(true);
    for (auto _ : state) program.Frame();
}
BENCHMARK(BM_LODGroupsFrame_Still)->Unit(benchmark::kMicrosecond);

void BM_LODGroupsFrame_CameraTurning(benchmark::State& state) {
    VisibilityProgram program(true);
    for (auto _ : state) {
        program.TurnCamera();
        program.Frame();
    }
}
BENCHMARK(BM_LODGroupsFrame_CameraTurning)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheCameraAlone(benchmark::State& state) {
    VisibilityProgram program(false);
    for (auto _ : state) program.Frame();
}
BENCHMARK(BM_FrameWithTheCameraAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Engine
