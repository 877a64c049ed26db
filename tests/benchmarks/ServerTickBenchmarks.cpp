// What the dedicated server costs while it waits: its idle tick once the game is ready,
// against a loop that does nothing but sleep to the same 60 Hz, as CPU time of the main
// thread per tick; and its start-up, from the program's construction to the end of the
// first frame that ticks the built root scope, against starting and reaping `/bin/true`
// (a process start). The server runs in this process against the stand-in on loopback,
// its frames stepped on a clock the benchmark moves by 1/60 s a frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ILogHandler.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "tests/StandinEnvironment.h"
#include "tests/SteppedProgramOptions.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/StandinServer.h"

extern char** environ;

namespace {

using WallClock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 60;
// Ticks measured in one run: ten seconds of an idle server.
constexpr int IdleTicks = 600;
// Frames stepped after GameReady before the measuring starts: the loading screen's fade
// (1 s) and what GameReady set going have ended by then.
constexpr int SettleFrames = 180;
// Wall time the load may take before it counts as hung.
constexpr std::chrono::seconds MaxLoad{30};
constexpr std::string_view ReadyLine = "Settings game state to ready.";

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Notes when the game is ready; passes nothing on (the console stays quiet) unless
// KORVO_BENCHMARK_LOG is set, which echoes every line to stderr.
class ReadyWatch final : public Platform::Log::ILogHandler {
public:
    void LogFormat(Platform::Log::LogType, const Platform::Log::ILogContext*, std::string_view message) override {
        std::lock_guard lock(_mutex);
        if (_echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        if (message.find(ReadyLine) != std::string_view::npos) _ready = true;
    }
    void LogException(std::exception_ptr, const Platform::Log::ILogContext*) override {}
    bool Ready() const {
        std::lock_guard lock(_mutex);
        return _ready;
    }

private:
    const bool _echo = std::getenv("KORVO_BENCHMARK_LOG") != nullptr;
    mutable std::mutex _mutex;
    bool _ready = false;
};

// The stand-in for the whole run and the environment that points the program at it.
struct Road {
    Road()
        : Standin(Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, StandinData.Path())),
          Pointed(Started(Standin, StandinData.Path())) {}

    static App::Testing::EnvironmentChanges Started(Tools::Standin::StandinServer& standin,
                                                    const std::filesystem::path& data) {
        standin.Start();
        return App::Testing::StandinEnvironment(standin, data);
    }

    App::Testing::TempDirectory StandinData;
    Tools::Standin::StandinServer Standin;
    App::Testing::ScopedEnvironment Pointed;
};

const std::vector<std::string> ServerArguments = {"korvo",     "-batchmode",     "-userName", "ada.student@example.org",
                                                  "-password", "Tower-Blocks-42"};

// Sleeps to the next 60 Hz deadline as the engine's own run loop does, then runs `tick`;
// the main thread's CPU time per tick is the iteration's time.
template <class Tick>
void MeasureTicks(benchmark::State& state, Tick tick) {
    WallClock::time_point next = WallClock::now();
    const auto period = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(FrameSeconds));
    const double processStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        next += period;
        std::this_thread::sleep_until(next);
        tick();
        state.SetIterationTime(ThreadCpuSeconds() - start);
    }
    // Every thread of this process, the stand-in's included: an upper bound.
    state.counters["process_cpu_us_per_tick"] =
        1e6 * (ProcessCpuSeconds() - processStart) / static_cast<double>(state.iterations());
}

// The server signed in as the fixture student, past GameReady, idle.
void BM_ServerIdleTick(benchmark::State& state) {
    Road road;
    ReadyWatch watch;
    Platform::Log::ScopedLogHandler installed(watch);
    App::Testing::TempDirectory data;
    Platform::Engine::SteppedClock clock;
    App::GameProgram program(App::Testing::SteppedProgramOptions(ServerArguments, data.Path(), clock));
    Platform::Engine::Engine& engine = program.Engine();
    // Paced to 60 Hz as the server's own loop is: unpaced, cheap idle frames run the
    // game's clock far ahead of the stand-in's answers on a busy machine, and the game's
    // timers (a session's expiry among them) fire before the load ends.
    const WallClock::time_point deadline = WallClock::now() + MaxLoad;
    const auto period = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(FrameSeconds));
    WallClock::time_point next = WallClock::now();
    while (!watch.Ready() && WallClock::now() < deadline) {
        next += period;
        std::this_thread::sleep_until(next);
        engine.Step(FrameSeconds);
    }
    if (!watch.Ready()) {
        state.SkipWithError("The load did not reach GameReady");
        return;
    }
    for (int frame = 0; frame < SettleFrames; ++frame) engine.Step(FrameSeconds);
    MeasureTicks(state, [&engine] { engine.Step(FrameSeconds); });
}
BENCHMARK(BM_ServerIdleTick)->Iterations(IdleTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The baseline: the same 60 Hz loop with nothing in its tick.
void BM_SleepOnlyLoopAt60Hz(benchmark::State& state) {
    MeasureTicks(state, [] {});
}
BENCHMARK(BM_SleepOnlyLoopAt60Hz)->Iterations(IdleTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Wall time from the program's construction to the end of the first frame after its
// root scope is built (the first that ticks the scope's entry points), a fresh data
// folder each time.
void BM_ServerStartUpToFirstTick(benchmark::State& state) {
    Road road;
    ReadyWatch quiet;
    Platform::Log::ScopedLogHandler installed(quiet);
    for (auto _ : state) {
        App::Testing::TempDirectory data;
        Platform::Engine::SteppedClock clock;
        const WallClock::time_point start = WallClock::now();
        double seconds = 0;
        {
            App::GameProgram program(App::Testing::SteppedProgramOptions(ServerArguments, data.Path(), clock));
            Platform::Engine::Engine& engine = program.Engine();
            const auto built = [&engine] {
                const auto scopes = engine.Scenes().FindObjectsOfType<App::RuntimeMainLifetimeScope>();
                return !scopes.empty() && scopes.front()->IsBuilt();
            };
            const WallClock::time_point deadline = start + MaxLoad;
            while (!built() && WallClock::now() < deadline) engine.Step(FrameSeconds);
            if (!built()) {
                state.SkipWithError("The root scope was never built");
                return;
            }
            engine.Step(FrameSeconds);
            seconds = std::chrono::duration<double>(WallClock::now() - start).count();
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ServerStartUpToFirstTick)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline: a process started and reaped, doing nothing.
void BM_ProcessStartOfBinTrue(benchmark::State& state) {
    char program[] = "/bin/true";
    char* arguments[] = {program, nullptr};
    for (auto _ : state) {
        const WallClock::time_point start = WallClock::now();
        pid_t child = -1;
        if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("/bin/true could not be started");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(WallClock::now() - start).count());
    }
}
BENCHMARK(BM_ProcessStartOfBinTrue)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
