#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Testing/RecordingHttpClient.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/tests/Cognito/SteppedSessionClock.h"
#include "game/platformdata/api/CloudConfig.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/StandinServer.h"

namespace Game::Auth::Testing {

// The fixture users of tools/standin/fixtures/signin.json.
inline constexpr const char* StandinClientId = "korvo-local-client";
inline constexpr const char* StandinUserPoolId = "us-east-1_KorvoLocal";
inline constexpr const char* Ada = "ada.student@example.org";
inline constexpr const char* AdaPassword = "Tower-Blocks-42";
inline constexpr const char* ServerUser = "server@example.org";
inline constexpr const char* ServerPassword = "Dedicated-Server-1";

// The sign-in stand-in on 127.0.0.1, an engine on a stepped clock, the real HTTP client
// noting what it sends, and the authentication settings pointed at the stand-in.
class StandinSignIn {
public:
    // `fixtures`: the stand-in's fixture folder (FixturesWithTokenLifetime, ...).
    explicit StandinSignIn(bool batchMode = false, std::filesystem::path fixtures = KORVO_STANDIN_FIXTURES)
        : Engine(Options(batchMode)), Standin(Tools::Standin::StandinOptions{std::move(fixtures), 0}) {
        Standin.Start();
        Config->Database = std::make_shared<Game::PlatformData::DatabaseConfig>();
        Config->Authentication = std::make_shared<AuthenticationConfig>();
        AuthenticationConfig& auth = *Config->Authentication;
        auth.AuthUrl = Standin.BaseUrl();
        auth.UserPoolEndpointTemplate = Standin.BaseUrl() + "/";
        auth.ClientId = StandinClientId;
        auth.UserPoolId = StandinUserPoolId;
        FederatedProviderConfig apple;
        apple.Provider = FederatedProvider::Apple;
        apple.ProviderName = "SignInWithApple";
        apple.ClientId = StandinClientId;
        apple.RedirectUri = "brightmantle://auth/signin/";
        apple.GameServicesOpenIdProviderName = "oidc-brightmantle-apple";
        apple.Scopes = {"openid", "email", "aws.cognito.signin.user.admin"};
        auth.FederatedProviders.push_back(apple);
    }

    // Game time moves in big frames: the session timers span an hour.
    static Platform::Engine::EngineOptions Options(bool batchMode) {
        Platform::Engine::EngineOptions options;
        options.BatchMode = batchMode;
        options.MaximumDeltaTime = 100000;
        options.FixedDeltaTime = 1000;
        return options;
    }

    // Frames of a millisecond while an answer travels: the clocks move on with every frame
    // pumped, and the timers under test should not see the network's time.
    static constexpr double PumpFrameSeconds = 0.001;

    template <typename T>
    T Await(Platform::Async::Task<T>& task) {
        if (!Engine.PumpUntil([&] { return task.IsCompleted(); }, PumpFrameSeconds)) {
            throw std::runtime_error("the call never completed");
        }
        return task.GetResult();
    }

    // Calls of one operation that reached the stand-in ("InitiateAuth", "token", ...).
    int Calls(const std::string& operation) const {
        int calls = 0;
        for (const auto& entry : Standin.Journal().Entries()) calls += entry.at("operation") == operation ? 1 : 0;
        return calls;
    }
    nlohmann::json Journal() const { return Standin.Journal().Entries(); }
    void Fail(const std::string& operation, int status, const std::string& type, int count = 1) {
        Standin.Journal().Inject({operation, status, type, type + " from the test", count});
    }

    Platform::Testing::SteppedEngine Engine;
    mutable Tools::Standin::StandinServer Standin;
    std::shared_ptr<Platform::Testing::RecordingHttpClient> Http =
        std::make_shared<Platform::Testing::RecordingHttpClient>();
    std::shared_ptr<SteppedSessionClock> Clock = std::make_shared<SteppedSessionClock>(Engine.Clock());
    std::shared_ptr<Game::PlatformData::CloudConfig> Config = std::make_shared<Game::PlatformData::CloudConfig>();
};

}  // namespace Game::Auth::Testing
