#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

// Grades per tower; the standards per grade are the benchmark's second argument (47 makes
// a full stack of some 470 blocks).
constexpr int GradesPerTower = 10;

// A world of the given number of towers (the first one the student's own), all built.
class InputBenchWorld {
public:
    InputBenchWorld(int towers, int standards) : standardsPerGrade(standards) {
        const std::vector<int> grades(GradesPerTower, standards);
        for (int i = 0; i < towers; ++i) {
            KorvoTower* tower = i == 0 ? static_cast<KorvoTower*>(&world.MakeTower<PlayerKorvoTower>("own"))
                                       : &world.MakeTower<StandaloneKorvoTower>("friend");
            world.Build(*tower, MakeStack(grades));
            all.push_back(tower);
        }
    }

    int standardsPerGrade;
    TowerWorld world;
    std::vector<KorvoTower*> all;
};

// A click on a block of the own tower, then a click on empty world that deselects it:
// the work of both grows with the towers (each hears the message), not with their blocks,
// so the worlds of full towers cost what the worlds of small towers cost.
void BM_SelectThenClickEmptyWorld(benchmark::State& state) {
    InputBenchWorld bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TowerBlock* block = bench.all[0]->GetBlock("s5.2");
    for (auto _ : state) {
        bench.world.Click(block);
        bench.world.ClickEmptyWorld();
        bench.world.TakeMessages();
    }
    state.counters["blocks"] = static_cast<double>(bench.all.size()) * GradesPerTower * bench.standardsPerGrade;
}
// (towers, standards per grade): one small tower as the baseline, then 8 towers small and full.
BENCHMARK(BM_SelectThenClickEmptyWorld)->Args({1, 3})->Args({8, 3})->Args({8, 47})->Unit(benchmark::kMicrosecond);

// The pointer moving between two blocks of the own tower.
void BM_HoverAcrossBlocks(benchmark::State& state) {
    InputBenchWorld bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TowerBlock* first = bench.all[0]->GetBlock("s2.0");
    TowerBlock* second = bench.all[0]->GetBlock("s2.1");
    for (auto _ : state) {
        bench.world.Hover(first);
        bench.world.Hover(second);
    }
}
BENCHMARK(BM_HoverAcrossBlocks)->Args({1, 3})->Args({8, 3})->Args({8, 47})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game::Tower::Testing
