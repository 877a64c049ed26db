// The whole load road in one process against the stand-in on loopback: the server
// program on a clock stepped as fast as frames go (a frame's game time is 1/60 s; the
// waits bound to real time pass as they do), from its start to GameReady, twenty
// loads in a row, each with a fresh data folder (so each signs in with its password). The
// baseline is the same program's start-up alone, to its built root scope.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "app/GameProgram.h"
#include "tests/StandinEnvironment.h"
#include "tests/SteppedProgramOptions.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/StandinServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The log lines that end each step of the load, in the order they come.
constexpr std::array<std::string_view, 5> StepEnds = {
    "Initializing game...",                          // scenes loaded
    "starting auto authentication service Cognito",  // game services started, update check done
    "OnAuthStateChanged to SignedIn",                // signed in (user pool, game services)
    "Downloading student data for student",          // load prepared
    "Settings game state to ready.",                 // student data downloaded, world joined
};
constexpr std::array<const char*, 5> StepNames = {"startup", "services_update", "sign_in", "prepare", "data_join"};
constexpr int Loads = 20;
// Wall time one load may take before it counts as hung.
constexpr std::chrono::seconds MaxLoad{30};

// Notes when each step's line first appears; passes nothing on (the console stays quiet),
// unless KORVO_BENCHMARK_LOG is set, which echoes every line to stderr.
class StepClock final : public Platform::Log::ILogHandler {
public:
    void Reset() {
        std::lock_guard lock(_mutex);
        _seen.fill(std::nullopt);
    }
    void LogFormat(Platform::Log::LogType, const Platform::Log::ILogContext*, std::string_view message) override {
        std::lock_guard lock(_mutex);
        if (_echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        for (std::size_t i = 0; i < StepEnds.size(); ++i) {
            if (!_seen[i] && message.find(StepEnds[i]) != std::string_view::npos) _seen[i] = Clock::now();
        }
    }
    void LogException(std::exception_ptr, const Platform::Log::ILogContext*) override {}
    std::optional<Clock::time_point> Seen(std::size_t step) const {
        std::lock_guard lock(_mutex);
        return _seen[step];
    }

private:
    const bool _echo = std::getenv("KORVO_BENCHMARK_LOG") != nullptr;
    mutable std::mutex _mutex;
    std::array<std::optional<Clock::time_point>, StepEnds.size()> _seen{};
};

// The stand-in for the whole run and the environment that points the program at it.
struct Road {
    Road()
        : Standin(Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, StandinData.Path())),
          Pointed(Started(Standin, StandinData.Path())) {}

    // Its addresses are known once it serves.
    static App::Testing::EnvironmentChanges Started(Tools::Standin::StandinServer& standin,
                                                    const std::filesystem::path& data) {
        standin.Start();
        return App::Testing::StandinEnvironment(standin, data);
    }

    App::Testing::TempDirectory StandinData;
    Tools::Standin::StandinServer Standin;
    App::Testing::ScopedEnvironment Pointed;
};

// One program from its start until the last marker it waits for; the step times.
std::vector<double> RunOnce(StepClock& steps, std::size_t until, const std::vector<std::string>& arguments) {
    App::Testing::TempDirectory data;
    Platform::Engine::SteppedClock clock;
    steps.Reset();
    const Clock::time_point start = Clock::now();
    std::vector<double> milliseconds;
    {
        App::GameProgram program(App::Testing::SteppedProgramOptions(arguments, data.Path(), clock));
        const Clock::time_point deadline = start + MaxLoad;
        while (!steps.Seen(until) && Clock::now() < deadline) program.Engine().Step(1.0 / 60);
        if (!steps.Seen(until)) throw std::runtime_error("The load did not reach its end");
        Clock::time_point previous = start;
        for (std::size_t i = 0; i <= until; ++i) {
            const Clock::time_point at = steps.Seen(i).value_or(previous);
            milliseconds.push_back(std::chrono::duration<double, std::milli>(at - previous).count());
            previous = std::max(previous, at);
        }
    }
    return milliseconds;
}

double Sum(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    return total;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Report(benchmark::State& state, const std::vector<std::vector<double>>& loads) {
    std::vector<double> rest;
    for (std::size_t i = 1; i < loads.size(); ++i) rest.push_back(Sum(loads[i]));
    state.counters["first_ms"] = Sum(loads.front());
    state.counters["median_rest_ms"] = Median(rest);
    const double restTotal = Sum(rest);
    for (std::size_t step = 0; step < loads.front().size(); ++step) {
        double stepTotal = 0;
        for (std::size_t i = 1; i < loads.size(); ++i) stepTotal += loads[i][step];
        state.counters[std::string("share_") + StepNames[step] + "_pct"] =
            restTotal > 0 ? 100 * stepTotal / restTotal : 0;
    }
}

// Twenty runs of the program, each until the line of the step given.
void RunLoads(benchmark::State& state, std::size_t until, const std::vector<std::string>& arguments) {
    Road road;
    StepClock steps;
    Platform::Log::ScopedLogHandler installed(steps);
    for (auto _ : state) {
        std::vector<std::vector<double>> loads;
        for (int i = 0; i < Loads; ++i) loads.push_back(RunOnce(steps, until, arguments));
        state.SetIterationTime(Sum(loads.back()) / 1000);
        Report(state, loads);
    }
}

// Twenty loads from the server's start to GameReady, signed in as the fixture student.
void BM_GameLoadToGameReady(benchmark::State& state) {
    RunLoads(state, StepEnds.size() - 1,
             {"korvo", "-batchmode", "-userName", "ada.student@example.org", "-password", "Tower-Blocks-42"});
}
BENCHMARK(BM_GameLoadToGameReady)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline: the same start-up, twenty times, ending where the load begins.
void BM_StartUpBaseline(benchmark::State& state) { RunLoads(state, 0, {"korvo", "-batchmode"}); }
BENCHMARK(BM_StartUpBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
