#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Async/Task.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "Platform/Testing/SteppedLoop.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"

namespace Platform::Services::Testing {

inline constexpr const char* ProviderName = "oidc-brightmantle";
inline constexpr const char* ClientId = "korvo-local-client";

// A fresh folder under the system's temporary directory, removed with its content.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-services-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The stand-in on 127.0.0.1 for the whole test binary: it serves the key set the tokens
// are checked against. Started once (making its RSA key is the slow part).
inline Tools::Standin::StandinServer& Standin() {
    static Tools::Standin::StandinServer* server = [] {
        auto* made = new Tools::Standin::StandinServer({KORVO_STANDIN_FIXTURES, 0});
        made->Start();
        return made;
    }();
    return *server;
}

inline std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// An ID token as the user pool issues it for the subject, with any claim replaced.
inline std::string MintIdToken(const std::string& subject, const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json claims = {{"sub", subject},        {"aud", ClientId},     {"iss", Standin().Issuer()},
                             {"token_use", "id"},     {"iat", NowSeconds()}, {"exp", NowSeconds() + 3600}};
    for (const auto& [name, value] : changes.items()) {
        if (value.is_null()) claims.erase(name);
        else claims[name] = value;
    }
    return Standin().Key().Sign(claims);
}

inline std::filesystem::path FixturePath() { return std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json"; }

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

    Testing::TempFolder Folder;
    Platform::Testing::SteppedLoop Loop;
    std::shared_ptr<Http::CurlHttpClient> Http;
};

}  // namespace Platform::Services::Testing
