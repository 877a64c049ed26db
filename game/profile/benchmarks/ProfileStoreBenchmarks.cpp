// The store's write-all of 1, 10 and 100 cached records, each iteration a whole pass to
// the embedded game services and back through the frame loop, beside one save of the same
// stored texts in a single call to the same backend (the baseline: what the pass costs
// when its records travel together).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include <fmt/format.h>

#include "game/profile/api/BaseProfileData.h"
#include "game/profile/tests/Store/StoreProgram.h"

namespace Game::Profile::Testing {
namespace {

// A program whose store caches `count` records, each written once already.
struct CachedRecords {
    explicit CachedRecords(int count) {
        for (int index = 0; index < count; ++index) {
            auto profile = std::make_shared<BaseProfileData>();
            profile->Inventory = {"hat", "boots", fmt::format("item-{}", index)};
            const std::string key = fmt::format("record-{:03}", index);
            if (!program.Await(program.Store->TrySetDataGenericAsync(key, profile, true, {}))) {
                throw std::runtime_error("the setup's write failed");
            }
            keys.insert("student-ada_" + key);
        }
    }
    StoreProgram program;
    std::set<std::string> keys;
};

void BM_WriteAll(benchmark::State& state) {
    CachedRecords records(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        records.program.Await(records.program.Store->CommitAllDataAsync({}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteAll)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_OneBatchedSave(benchmark::State& state) {
    CachedRecords records(static_cast<int>(state.range(0)));
    auto backend = records.program.Program.Resolve<Platform::Services::EmbeddedGameServices>();
    const std::map<std::string, std::string> stored = records.program.Await(backend->LoadAsync(records.keys, {}));
    for (auto _ : state) {
        records.program.Await(backend->SaveAsync(stored, {}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OneBatchedSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game::Profile::Testing
