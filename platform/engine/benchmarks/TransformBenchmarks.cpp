/*
 * Times reads of world positions and matrices through parent chains, with no frame ever stepped.
 * Two fixtures each own an engine and a stepped clock, build their scene while constructing, and
 * keep pointers to the transforms the builder made. Each benchmark constructs its fixture before
 * the timed loop, so scene building stays out of the result. Some loops read an unchanged
 * hierarchy; others write the root's local position first, so the two kinds can be compared.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {
namespace {

// Must stay 8 while a benchmark below has "EightLevelsDeep" in its name.
constexpr int Depth = 8;

// A chain of Depth objects, each moved, turned and scaled a little against its parent,
// as a block sits in a floor in a section in the tower.
class ChainProgram {
public:
    ChainProgram() : _engine(Options(_clock)) {
        // The builder captures this and appends to _chain without clearing it, so the fixture must
        // stay at its address and load the scene once; a second load would leave Root() on the
        // first chain and Leaf() on the second.
        _engine.Scenes().RegisterScene("Bench/Chain.scene", [this](Scene& scene) {
            // Null for the first level makes that object the root; each later level hangs under
            // the one before it.
            Transform* parent = nullptr;
            for (int level = 0; level < Depth; ++level) {
                Transform& transform = scene.CreateGameObject("Level", parent).GetTransform();
                transform.SetLocalPosition({1.0f, 2.0f, 0.5f});
                transform.SetLocalEulerAngles({0.0f, 15.0f, 5.0f});
                transform.SetLocalScale({1.0f, 1.1f, 1.0f});
                _chain.push_back(&transform);
                parent = &transform;
            }
        });
        _engine.Scenes().LoadScene("Bench/Chain.scene");
    }

    // Both accessors need a filled _chain, so they rely on the builder having run by the time
    // LoadScene returns.
    Transform& Root() { return *_chain.front(); }
    Transform& Leaf() { return *_chain.back(); }

private:
    static EngineOptions Options(SteppedClock& clock) {
        EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    // Declared before the engine, which is given its address: the clock is constructed first and
    // destroyed last.
    SteppedClock _clock;
    Engine _engine;
    std::vector<Transform*> _chain;
};

void BM_WorldPositionEightLevelsDeep(benchmark::State& state) {
    ChainProgram program;
    Transform& leaf = program.Leaf();
    for (auto _ : state) benchmark::DoNotOptimize(leaf.GetPosition());
}
BENCHMARK(BM_WorldPositionEightLevelsDeep);

// The baseline: the leaf's own field.
void BM_LocalPositionRead(benchmark::State& state) {
    ChainProgram program;
    Transform& leaf = program.Leaf();
    for (auto _ : state) benchmark::DoNotOptimize(leaf.GetLocalPosition());
}
BENCHMARK(BM_LocalPositionRead);

// The root moves, then the leaf is read: what a moving parent costs its subtree.
void BM_WorldPositionAfterTheRootMoves(benchmark::State& state) {
    ChainProgram program;
    Transform& root = program.Root();
    Transform& leaf = program.Leaf();
    float x = 0.0f;
    // Each iteration times the write to the root and the read seven levels below it together.
    for (auto _ : state) {
        x += 0.001f;
        root.SetLocalPosition({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf.GetPosition());
    }
}
BENCHMARK(BM_WorldPositionAfterTheRootMoves);

constexpr int Floors = 100;
constexpr int BlocksPerFloor = 300;

// The tower's hierarchy: a root, its floors, 30,000 blocks on them.
class TowerProgram {
public:
    TowerProgram() : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Tower.scene", [this](Scene& scene) {
            _root = &scene.CreateGameObject("Tower").GetTransform();
            for (int floor = 0; floor < Floors; ++floor) {
                Transform& floorTransform = scene.CreateGameObject("Floor", _root).GetTransform();
                floorTransform.SetLocalPosition({0.0f, 3.0f * static_cast<float>(floor), 0.0f});
                // Each floor gets its own height and turn: floor 2 sits at y 6 turned 14 degrees,
                // floor 99 at y 297 turned 693.
                floorTransform.SetLocalEulerAngles({0.0f, 7.0f * static_cast<float>(floor), 0.0f});
                for (int block = 0; block < BlocksPerFloor; ++block) {
                    Transform& blockTransform = scene.CreateGameObject("Block", &floorTransform).GetTransform();
                    // The integer division comes before the cast, so rows are whole: block 45
                    // lands at x 5, z 2, and the 300 blocks fill 15 rows of 20.
                    const auto row = static_cast<float>(block / 20);
                    blockTransform.SetLocalPosition({static_cast<float>(block % 20), 0.0f, row});
                    // Blocks are stored floor by floor, so block 45 of floor 2 is at index 645.
                    _blocks.push_back(&blockTransform);
                }
            }
        });
        _engine.Scenes().LoadScene("Bench/Tower.scene");
    }

    Transform& Root() { return *_root; }
    const std::vector<Transform*>& Blocks() const { return _blocks; }

private:
    static EngineOptions Options(SteppedClock& clock) {
        EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    SteppedClock _clock;
    Engine _engine;
    Transform* _root = nullptr;
    std::vector<Transform*> _blocks;
};

// What a renderer does each frame while the tower stands still.
void BM_WorldPositionOfEveryBlockInATower(benchmark::State& state) {
    TowerProgram program;
    for (auto _ : state) {
        for (const Transform* block : program.Blocks()) benchmark::DoNotOptimize(block->GetPosition());
    }
    // Counts one item per block read, 30,000 per iteration, so the reported rate is blocks per
    // second.
    state.SetItemsProcessed(state.iterations() * Floors * BlocksPerFloor);
}
BENCHMARK(BM_WorldPositionOfEveryBlockInATower)->Unit(benchmark::kMicrosecond);

// The same after the whole tower moved: every block is computed again.
void BM_WorldPositionOfEveryBlockAfterTheTowerMoves(benchmark::State& state) {
    TowerProgram program;
    float x = 0.0f;
    // One root write is followed by 30,000 reads, so its own cost is spread thinly over the items.
    for (auto _ : state) {
        x += 0.001f;
        program.Root().SetLocalPosition({x, 0.0f, 0.0f});
        for (const Transform* block : program.Blocks()) benchmark::DoNotOptimize(block->GetPosition());
    }
    state.SetItemsProcessed(state.iterations() * Floors * BlocksPerFloor);
}
BENCHMARK(BM_WorldPositionOfEveryBlockAfterTheTowerMoves)->Unit(benchmark::kMicrosecond);

// Every block's matrix, as a renderer uploads them, while the tower stands still.
void BM_MatrixOfEveryBlockInATower(benchmark::State& state) {
    TowerProgram program;
    for (auto _ : state) {
        // Takes the address of the returned matrix, so the loop doesn't copy it.
        for (const Transform* block : program.Blocks()) benchmark::DoNotOptimize(&block->GetLocalToWorldMatrix());
    }
    state.SetItemsProcessed(state.iterations() * Floors * BlocksPerFloor);
}
BENCHMARK(BM_MatrixOfEveryBlockInATower)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Engine
