#pragma once

#include <spawn.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/Task.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "Platform/Services/Testing/StandinIdTokens.h"
#include "Platform/Services/Testing/TempFolder.h"
#include "Platform/Testing/SteppedLoop.h"

extern "C" char** environ;

namespace Platform::Services::Testing {

inline constexpr const char* ProviderName = "oidc-brightmantle";

inline std::filesystem::path FixturePath() {
    return std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json";
}

// The frame loop on a stepped clock, the HTTP client and a data folder; backend objects
// made here reach the stand-in's keys. The loop outlives everything made on it.
class ServicesHarness {
public:
    ServicesHarness() : Http(std::make_shared<Http::CurlHttpClient>()) {}
    ~ServicesHarness() { Http.reset(); }

    EmbeddedServicesOptions Options() const {
        EmbeddedServicesOptions options;
        options.DataFolder = Folder.Path() / "services";
        options.FixturePath = FixturePath();
        options.Providers = {{ProviderName, Standin().Issuer(), {ClientId}}};
        return options;
    }

    // Unix milliseconds that move with the loop's stepped real time, from this machine's
    // clock as the harness was made: the clock of the matchmaker's, the directory's and
    // the join tickets' expiry checks, so that a test steps past an expiry instead of
    // waiting. Every object of the harness shares it.
    std::function<std::int64_t()> SteppedClock() const {
        return [this] { return ClockStart + std::llround(Loop.RealtimeSinceStartup() * 1000); };
    }

    std::unique_ptr<EmbeddedGameServices> Make() const { return Make(Options()); }
    std::unique_ptr<EmbeddedGameServices> Make(EmbeddedServicesOptions options) const {
        return std::make_unique<EmbeddedGameServices>(std::move(options), Http);
    }

    // Waits for the task, stepping frames while the worker and the sockets answer. The
    // frames take no time, so only a test's own steps move the clock.
    template <typename T>
    T Await(Async::Task<T> task) {
        const bool done = Loop.PumpUntil([&task] { return task.IsCompleted(); }, 0.0);
        if (!done) throw std::runtime_error("the task did not complete");
        return task.GetResult();
    }
    void Await(Async::Task<void> task) {
        const bool done = Loop.PumpUntil([&task] { return task.IsCompleted(); }, 0.0);
        if (!done) throw std::runtime_error("the task did not complete");
        task.GetResult();
    }

    // The reason of the ServicesException the task ends with (the test fails otherwise).
    template <typename T>
    ServicesErrorReason FailureOf(Async::Task<T> task, std::string* message = nullptr) {
        try {
            Await(std::move(task));
        } catch (const ServicesException& error) {
            if (message) *message = error.what();
            return error.Reason();
        }
        ADD_FAILURE() << "the call did not fail with a ServicesException";
        return ServicesErrorReason::Unknown;
    }

    // Initialised in the environment and signed in as the subject.
    void Start(EmbeddedGameServices& services, const std::string& subject, const std::string& environment = "local") {
        Await(services.InitializeAsync({environment, "MainPlayer"}, {}));
        Await(services.SignInWithOpenIdConnectAsync(ProviderName, MintIdToken(subject), {true}, {}));
    }

    const std::int64_t ClockStart =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Testing::TempFolder Folder;
    Platform::Testing::SteppedLoop Loop;
    std::shared_ptr<Http::CurlHttpClient> Http;
};

// What a test's second process is told through its environment: its data folder, a
// sign-in token and the issuer whose keys check it.
inline constexpr const char* ChildFolderVariable = "KORVO_SERVICES_CHILD_FOLDER";
inline constexpr const char* ChildTokenVariable = "KORVO_SERVICES_CHILD_TOKEN";
inline constexpr const char* ChildIssuerVariable = "KORVO_SERVICES_CHILD_ISSUER";

// Runs this test binary again as a second process running only `test` (which skips when
// run without the variables); -1 when it could not be started.
inline pid_t SpawnChildTest(const std::string& test, const std::filesystem::path& folder, const std::string& token) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.push_back(std::string(ChildFolderVariable) + "=" + folder.string());
    environment.push_back(std::string(ChildTokenVariable) + "=" + token);
    environment.push_back(std::string(ChildIssuerVariable) + "=" + Standin().Issuer());
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    char* argv[] = {program.data(), filter.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    return child;
}

}  // namespace Platform::Services::Testing
