// The cost of one cloud-save call of the embedded backend, from the main thread through
// its database worker and back through the frame loop, beside the same transaction run
// directly on a connection of the calling thread (the baseline: what running the SQL on
// the main thread would cost it).
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"

namespace {

using namespace Platform;

class Clock final : public Async::IFrameClock {
public:
    double Time() const override { return static_cast<double>(_frame) / 60.0; }
    double UnscaledTime() const override { return Time(); }
    double RealtimeSinceStartup() const override { return Time(); }
    long long FrameCount() const override { return _frame; }
    void Advance() { ++_frame; }

private:
    long long _frame = 0;
};

// A frame loop that runs its points until the task completes.
struct Loop {
    Loop() : Player(Ticks) { Async::PlayerLoop::SetCurrent(&Player); }
    // The loop is shut down while it is still the current one, and only then withdrawn.
    ~Loop() {
        Player.Shutdown();
        Async::PlayerLoop::SetCurrent(nullptr);
    }
    // Plays the part of the game's main loop: each round is one frame that runs all timings in
    // order. It never times out, so a task that cannot complete would hang the benchmark.
    template <typename Task>
    void Wait(Task& task) {
        while (!task.IsCompleted()) {
            Ticks.Advance();
            for (auto timing : Async::AllPlayerLoopTimings) Player.RunTiming(timing);
            // Lets the worker thread run without sleeping, since a sleep's granularity would swamp
            // a measurement in microseconds.
            if (!task.IsCompleted()) std::this_thread::yield();
        }
    }
    // Must stay declared before Player, which is constructed from it.
    Clock Ticks;
    Async::PlayerLoop Player;
};

// mkdtemp fills in the X's in place, so the returned path is the pattern after the call. The
// caller removes the folder.
std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvo-services-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Both benchmarks save these same 4096 bytes, so their times differ by the route and not by the
// payload.
const std::string Value(4096, 'v');

// The server, the sign-in and the cleanup stay outside the state loop, so only the save and the
// wait for it are timed.
void BM_EmbeddedSave(benchmark::State& state) {
    Tools::Standin::StandinServer standin({KORVO_STANDIN_FIXTURES, 0});
    standin.Start();
    const auto folder = TempFolder();
    {
        // Declared first in this block so that it is destroyed last: the services must go before
        // the frame loop they were used on. The block itself ends before the server stops and the
        // folder is deleted.
        Loop loop;
        auto http = std::make_shared<Http::CurlHttpClient>();
        Services::EmbeddedServicesOptions options;
        options.DataFolder = folder;
        options.FixturePath = std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json";
        options.Providers = {{"oidc", standin.Issuer(), {"korvo-local-client"}}};
        auto services = std::make_unique<Services::EmbeddedGameServices>(options, http);
        auto start = services->InitializeAsync({"bench", "MainPlayer"}, {});
        loop.Wait(start);
        start.GetResult();
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The audience and the issuer repeat what options.Providers lists above. The token is
        // valid for 3600 seconds, which the run of the benchmark should not outlast.
        const std::string token = standin.Key().Sign(nlohmann::json{
            {"sub", "bench"}, {"aud", "korvo-local-client"}, {"iss", standin.Issuer()}, {"exp", now + 3600}});
        auto signIn = services->SignInWithOpenIdConnectAsync("oidc", token, {true}, {});
        loop.Wait(signIn);
        signIn.GetResult();
        for (auto _ : state) {
            auto save = services->SaveAsync({{"profile", Value}}, {});
            loop.Wait(save);
            save.GetResult();
        }
        // Explicit, so that the services let go of the HTTP client before this function does, and
        // both go while the loop still exists.
        services.reset();
        http.reset();
    }
    standin.Stop();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EmbeddedSave)->Unit(benchmark::kMicrosecond);

void BM_DirectSqlSave(benchmark::State& state) {
    const auto folder = TempFolder();
    sqlite3* database = nullptr;
    sqlite3_open((folder / "direct.sqlite3").c_str(), &database);
    sqlite3_exec(database,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE cloud_save (player_id TEXT, key TEXT, value TEXT, modified_at INTEGER,"
                 " PRIMARY KEY (player_id, key))",
                 nullptr, nullptr, nullptr);
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at the start instead of at the first write.
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        // Prepared anew in each round, so the cost of compiling the SQL is part of the baseline.
        // The player and key never change: the first round inserts the row and later ones update
        // it, which keeps the table at one row.
        sqlite3_prepare_v2(database,
                           "INSERT INTO cloud_save VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player_id, key) DO UPDATE "
                           "SET value = excluded.value, modified_at = excluded.modified_at",
                           -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, "player", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "profile", -1, SQLITE_STATIC);
        // SQLITE_STATIC makes SQLite use the bytes where they are, without a copy. That holds
        // because Value, like the literals above, outlives the statement.
        sqlite3_bind_text(statement, 3, Value.data(), static_cast<int>(Value.size()), SQLITE_STATIC);
        sqlite3_bind_int64(statement, 4, 0);
        sqlite3_step(statement);
        // Finalized in the round that prepared it; a statement left open would also keep
        // sqlite3_close from closing the database.
        sqlite3_finalize(statement);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(database);
    std::filesystem::remove_all(folder);
}
// The same unit as the embedded benchmark, so the two results can be compared directly.
BENCHMARK(BM_DirectSqlSave)->Unit(benchmark::kMicrosecond);

}  // namespace
