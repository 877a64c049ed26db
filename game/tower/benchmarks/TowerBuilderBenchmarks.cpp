#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/tests/TowerBuilderWorld.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

// Ten grades of 47 standards: a full stack of 470 blocks; 64 of them make a world of
// some 30,000 blocks.
constexpr int Grades = 10;
constexpr int StandardsPerGrade = 47;
constexpr float TowerSpacing = 20.0f;

std::shared_ptr<Game::PlatformData::LumenspireStack> FullStack() {
    return MakeStack(std::vector<int>(Grades, StandardsPerGrade), "s", "s4.20");
}

Platform::Engine::Vector3 PlaceOf(int index) {
    return {TowerSpacing * static_cast<float>(index % 8), 0.0f, TowerSpacing * static_cast<float>(index / 8)};
}

// The builder's world with a main camera over the towers, its own tower built and
// towers - 1 standalone towers lent and built beside it.
class BuiltWorld {
public:
    explicit BuiltWorld(int towers) {
        Platform::Engine::GameObject& cameraObject = world.scene->CreateGameObject("Main Camera");
        cameraObject.SetTag(Platform::Engine::Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition({70, 30, -60});
        cameraObject.AddComponent<Platform::Engine::Camera>();
        if (towers == 0) return;
        if (!world.Generate(*world.own, FullStack())) throw std::runtime_error("the own tower was not built");
        for (int i = 1; i < towers; ++i) {
            IKorvoTower* tower = world.towerBuilder->GetTower(PlaceOf(i), true);
            if (!world.Generate(*tower, FullStack())) throw std::runtime_error("a tower was not built");
            lent.push_back(tower);
        }
        world.engine.Steps(2);
    }

    TowerBuilderWorld world;
    std::vector<IKorvoTower*> lent;
};

// Building 64 towers of 470 blocks from the pools (warm after the first round), beside
// one tower, then giving them back.
void BM_BuildTowersFromPools(benchmark::State& state) {
    const int towers = static_cast<int>(state.range(0));
    TowerBuilderWorld world;
    const auto stack = FullStack();
    std::vector<IKorvoTower*> built;
    for (auto _ : state) {
        for (int i = 0; i < towers; ++i) {
            IKorvoTower* tower = world.towerBuilder->GetTower(PlaceOf(i), true);
            benchmark::DoNotOptimize(world.Generate(*tower, stack));
            built.push_back(tower);
        }
        state.PauseTiming();
        for (IKorvoTower* tower : built) world.towerBuilder->ReleaseTower(*tower);
        built.clear();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(towers) * Grades * StandardsPerGrade;
}
BENCHMARK(BM_BuildTowersFromPools)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

enum class FrameWork { Idle = 0, Hover = 1, ClickEmptyWorld = 2, RepaintOwnTower = 3 };

// One headless frame of a world of towers (0: the empty world), with what the frame does.
void BM_WorldFrame(benchmark::State& state) {
    BuiltWorld bench(static_cast<int>(state.range(0)));
    const auto work = static_cast<FrameWork>(state.range(1));
    TowerBlock* first = bench.world.own->GetBlock("s2.0");
    TowerBlock* second = bench.world.own->GetBlock("s2.1");
    bool flip = false;
    for (auto _ : state) {
        switch (work) {
            case FrameWork::Idle:
                break;
            case FrameWork::Hover:
                flip = !flip;
                bench.world.Publish(Game::Input::BlockInputEventArgs(Game::Input::BlockInteractionEventType::Hovered,
                                                                     flip ? first : second, false));
                break;
            case FrameWork::ClickEmptyWorld:
                bench.world.Publish(Game::Input::BlockInputEventArgs(
                    Game::Input::BlockInteractionEventType::LeftClicked, nullptr, false));
                break;
            case FrameWork::RepaintOwnTower:
                bench.world.Run(bench.world.towerBuilder->RepaintTowerAsync(*bench.world.own, {}));
                break;
        }
        bench.world.engine.Step();
    }
}
BENCHMARK(BM_WorldFrame)
    ->ArgNames({"towers", "work"})
    ->ArgsProduct({{0, 64}, {0, 1, 2}})
    ->Args({64, 3})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game::Tower::Testing
