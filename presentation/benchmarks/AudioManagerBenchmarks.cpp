#include <benchmark/benchmark.h>

#include "../tests/Audio/AudioProgram.h"

namespace Runtime::Audio {
namespace {

// The manager's tick with `players` effects playing (on the silent output, so the cost
// is the manager's and the players', not the mixing), beside the same tick with none.
void Tick(benchmark::State& state, int players) {
    Testing::AudioProgram program;
    const ClipPtr clip = Testing::Tone(0.1f, 60.0f);
    for (int i = 0; i < players; ++i) program.manager->PlaySE(clip, 0.0f);
    program.engine.Step();
    for (auto _ : state) {
        program.manager->Tick();
        benchmark::ClobberMemory();
    }
    state.counters["players"] = static_cast<double>(program.manager->GetPlayers().size());
}

void BM_AudioManagerTickEmpty(benchmark::State& state) { Tick(state, 0); }
void BM_AudioManagerTick64Players(benchmark::State& state) { Tick(state, 64); }

BENCHMARK(BM_AudioManagerTickEmpty);
BENCHMARK(BM_AudioManagerTick64Players);

}  // namespace
}  // namespace Runtime::Audio
