#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/Testing/StandinIdTokens.h"
#include "Platform/Services/Testing/TempFolder.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/Session/GameServicesPlayerAdmission.h"
#include "game/multiplayer/Session/GameServicesSessionLocator.h"

namespace Game::Multiplayer::Tests {

// A server and its players, each with a game-services backend of its own over one
// database, the server's admitting players by their join tickets and listing its session
// in the directory, on the in-process network and the engine's stepped clock. The server's
// backend is initialised as a server's, not yet signed in.
class GameServicesSessionFixture : public ::testing::Test {
protected:
    static constexpr const char* Provider = "oidc-local";
    static constexpr const char* Lobby = "korvo-1.0.0";

    explicit GameServicesSessionFixture(std::string sessionName)
        : SessionName(std::move(sessionName)),
          Http(std::make_shared<Platform::Http::CurlHttpClient>()),
          Network([this] { return Engine.Get().FrameClock().UnscaledTime(); }, {}) {
        ServerServices = MakeServices();
        Admission = std::make_unique<GameServicesPlayerAdmission>(ServerServices);
        ServerLocator = std::make_unique<GameServicesSessionLocator>(ServerServices);
        Await(ServerServices->InitializeAsync({"local", "Server"}, {}));
    }
    ~GameServicesSessionFixture() override {
        Runners.clear();
        Engine.Step();
    }

    std::shared_ptr<Platform::Services::EmbeddedGameServices> MakeServices() {
        Platform::Services::EmbeddedServicesOptions options;
        options.DataFolder = Folder.Path() / "GameServices";
        options.FixturePath = std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json";
        options.Providers = {
            {Provider, Platform::Services::Testing::Standin().Issuer(), {Platform::Services::Testing::ClientId}}};
        return std::make_shared<Platform::Services::EmbeddedGameServices>(std::move(options), Http);
    }
    // Signs the backend in as the student ("student-<name>", "user-<name>"), with the
    // learning platform's role when given.
    void SignIn(Platform::Services::EmbeddedGameServices& services, const std::string& student,
                const std::string& role = "") {
        nlohmann::json claims = {{"custom:studentID", "student-" + student}, {"custom:userID", "user-" + student}};
        if (!role.empty()) claims["custom:role"] = role;
        const auto token = Platform::Services::Testing::MintIdToken("sub-" + student, claims);
        Await(services.SignInWithOpenIdConnectAsync(Provider, token, {true}, {}));
    }
    // A student's backend, initialised as a player's and signed in.
    std::shared_ptr<Platform::Services::EmbeddedGameServices> SignedIn(const std::string& student) {
        auto services = MakeServices();
        Await(services->InitializeAsync({"local", "Player"}, {}));
        SignIn(*services, student);
        return services;
    }

    template <typename T>
    T Await(Platform::Async::Task<T> task) {
        EXPECT_TRUE(Engine.PumpUntil([&task] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Await(Platform::Async::Task<void> task) {
        EXPECT_TRUE(Engine.PumpUntil([&task] { return task.IsCompleted(); }));
        task.GetResult();
    }

    // The frames of these tests take no time while the services' worker takes real time:
    // the session's own waits must outlast any of its answers.
    Platform::Net::NetworkRunner& NewRunner() {
        Platform::Net::NetworkSettings settings;
        settings.ConnectTimeoutDuration = 3600;
        settings.HandshakeTimeoutSeconds = 3600;
        settings.PeerTimeoutSeconds = 3600;
        return *Runners.emplace_back(std::make_unique<Platform::Net::NetworkRunner>(settings));
    }
    Platform::Net::StartGameArgs Args(Platform::Net::GameMode mode) {
        Platform::Net::StartGameArgs args;
        args.Mode = mode;
        args.SessionName = SessionName;
        args.LobbyName = Lobby;
        args.TransportFactory = [this] { return Network.CreateTransport(); };
        return args;
    }
    // The runner starts as the session's dedicated server.
    Platform::Net::StartGameResult StartServer(Platform::Net::NetworkRunner& runner) {
        runner.SetPlayerAdmission(Admission.get());
        runner.SetSessionLocator(ServerLocator.get());
        return Await(runner.Start(Args(Platform::Net::GameMode::Server)));
    }
    // The client finds the session by its name alone and sends the ticket.
    Platform::Net::StartGameResult Join(Platform::Net::NetworkRunner& runner, GameServicesSessionLocator& locator,
                                        const std::string& ticket) {
        runner.SetSessionLocator(&locator);
        Platform::Net::StartGameArgs args = Args(Platform::Net::GameMode::Client);
        args.ConnectionToken.assign(ticket.begin(), ticket.end());
        return Await(runner.Start(std::move(args)));
    }

    const std::string SessionName;
    Platform::Services::Testing::TempFolder Folder;
    Platform::Testing::SteppedEngine Engine;
    std::shared_ptr<Platform::Http::CurlHttpClient> Http;
    Platform::Net::LoopbackNetwork Network;
    std::shared_ptr<Platform::Services::EmbeddedGameServices> ServerServices;
    std::unique_ptr<GameServicesPlayerAdmission> Admission;
    std::unique_ptr<GameServicesSessionLocator> ServerLocator;
    std::vector<std::unique_ptr<Platform::Net::NetworkRunner>> Runners;
};

}  // namespace Game::Multiplayer::Tests
