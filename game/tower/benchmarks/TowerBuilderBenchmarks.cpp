#include <benchmark/benchmark.h>

#include <vector>

#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/benchmarks/BuiltTowerWorld.h"

namespace Game::Tower::Testing {
namespace {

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
    state.counters["blocks"] = static_cast<double>(towers) * BenchGrades * BenchStandardsPerGrade;
}
BENCHMARK(BM_BuildTowersFromPools)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

enum class FrameWork { Idle = 0, Hover = 1, ClickEmptyWorld = 2, RepaintOwnTower = 3 };

// One headless frame of a world of towers (0: the empty world), with what the frame does.
// The own tower's repaint gives its 470 blocks back to pools that lend the whole world's
// blocks and takes them again, so it shows whether a pool's release and lookup cost the
// same however many items it lends.
void BM_WorldFrame(benchmark::State& state) {
    BuiltTowerWorld bench(static_cast<int>(state.range(0)));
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
