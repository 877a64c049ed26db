#include <memory>
#include <string>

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

namespace Game::Multiplayer {
namespace {

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::SessionShutdownReason;
using Platform::Net::StartGameArgs;
using Platform::Net::StartGameResult;
using Platform::Services::EmbeddedGameServices;

constexpr const char* Provider = "oidc-local";
const std::string Lobby = "korvo-1.0.0";
const std::string SessionName = "mm-match-1";

// A server and its players, each with a backend of its own over one game-services
// database, finding each other through its session directory and admitting through its
// join tickets, on the in-process network.
class GameServicesSession : public ::testing::Test {
protected:
    GameServicesSession()
        : Http(std::make_shared<Platform::Http::CurlHttpClient>()),
          Network([this] { return Engine.Get().FrameClock().UnscaledTime(); }, {}) {
        ServerServices = MakeServices();
        Admission = std::make_unique<GameServicesPlayerAdmission>(ServerServices);
        ServerLocator = std::make_unique<GameServicesSessionLocator>(ServerServices);
        Await(ServerServices->InitializeAsync({"local", "Server"}, {}));
    }
    ~GameServicesSession() override {
        Runners.clear();
        Engine.Step();
    }

    std::shared_ptr<EmbeddedGameServices> MakeServices() {
        Platform::Services::EmbeddedServicesOptions options;
        options.DataFolder = Folder.Path() / "GameServices";
        options.FixturePath = std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json";
        options.Providers = {
            {Provider, Platform::Services::Testing::Standin().Issuer(), {Platform::Services::Testing::ClientId}}};
        return std::make_shared<EmbeddedGameServices>(std::move(options), Http);
    }
    // A student's backend, signed in.
    std::shared_ptr<EmbeddedGameServices> SignedIn(const std::string& student) {
        auto services = MakeServices();
        Await(services->InitializeAsync({"local", "Player"}, {}));
        const auto token = Platform::Services::Testing::MintIdToken(
            "sub-" + student, {{"custom:studentID", "student-" + student}, {"custom:userID", "user-" + student}});
        Await(services->SignInWithOpenIdConnectAsync(Provider, token, {true}, {}));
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
    NetworkRunner& NewRunner() {
        Platform::Net::NetworkSettings settings;
        settings.ConnectTimeoutDuration = 3600;
        settings.HandshakeTimeoutSeconds = 3600;
        settings.PeerTimeoutSeconds = 3600;
        return *Runners.emplace_back(std::make_unique<NetworkRunner>(settings));
    }
    StartGameArgs Args(GameMode mode) {
        StartGameArgs args;
        args.Mode = mode;
        args.SessionName = SessionName;
        args.LobbyName = Lobby;
        args.TransportFactory = [this] { return Network.CreateTransport(); };
        return args;
    }
    StartGameResult StartServer(NetworkRunner& runner) {
        runner.SetPlayerAdmission(Admission.get());
        runner.SetSessionLocator(ServerLocator.get());
        return Await(runner.Start(Args(GameMode::Server)));
    }
    // By name alone, with the ticket.
    StartGameResult Join(NetworkRunner& runner, GameServicesSessionLocator& locator, const std::string& ticket) {
        runner.SetSessionLocator(&locator);
        StartGameArgs args = Args(GameMode::Client);
        args.ConnectionToken.assign(ticket.begin(), ticket.end());
        return Await(runner.Start(std::move(args)));
    }

    Platform::Services::Testing::TempFolder Folder;
    Platform::Testing::SteppedEngine Engine;
    std::shared_ptr<Platform::Http::CurlHttpClient> Http;
    Platform::Net::LoopbackNetwork Network;
    std::shared_ptr<EmbeddedGameServices> ServerServices;
    std::unique_ptr<GameServicesPlayerAdmission> Admission;
    std::unique_ptr<GameServicesSessionLocator> ServerLocator;
    std::vector<std::unique_ptr<NetworkRunner>> Runners;
};

TEST_F(GameServicesSession, APlayerFindsTheSessionByNameAndItsTicketAdmitsItOnceWithItsIdentity) {
    NetworkRunner& server = NewRunner();
    const StartGameResult started = StartServer(server);
    ASSERT_TRUE(started.Ok) << started.ErrorMessage;

    auto ada = SignedIn("ada");
    GameServicesSessionLocator adaLocator(ada);
    const std::string ticket = Await(ada->IssueJoinTicketAsync(SessionName, {}));
    NetworkRunner& client = NewRunner();
    const StartGameResult joined = Join(client, adaLocator, ticket);
    ASSERT_TRUE(joined.Ok) << joined.ErrorMessage;
    ASSERT_TRUE(Engine.PumpUntil([&] { return server.ActivePlayers().size() == 1; }));
    const auto identity = server.GetPlayerIdentity(server.ActivePlayers().front());
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->Subject, "sub-ada");
    EXPECT_EQ(identity->StudentId, "student-ada");
    EXPECT_EQ(identity->UserId, "user-ada");
    EXPECT_FALSE(identity->PlayerId.empty());

    NetworkRunner& replay = NewRunner();
    const StartGameResult replayed = Join(replay, adaLocator, ticket);
    EXPECT_FALSE(replayed.Ok);
    EXPECT_EQ(replayed.ShutdownReason, SessionShutdownReason::InvalidAuthentication) << "a ticket is used once";
}

TEST_F(GameServicesSession, ASecondServerOfTheNameAndAnUnknownNameAreRefusedWithTheirReasons) {
    NetworkRunner& server = NewRunner();
    ASSERT_TRUE(StartServer(server).Ok);

    auto otherServices = MakeServices();
    Await(otherServices->InitializeAsync({"local", "Server"}, {}));
    GameServicesSessionLocator otherLocator(otherServices);
    NetworkRunner& second = NewRunner();
    second.SetSessionLocator(&otherLocator);
    const StartGameResult refused = Await(second.Start(Args(GameMode::Server)));
    EXPECT_EQ(refused.ShutdownReason, SessionShutdownReason::ServerInRoom) << refused.ErrorMessage;

    auto ada = SignedIn("ada");
    GameServicesSessionLocator adaLocator(ada);
    NetworkRunner& client = NewRunner();
    client.SetSessionLocator(&adaLocator);
    StartGameArgs args = Args(GameMode::Client);
    args.SessionName = "mm-no-such-match";
    const StartGameResult missing = Await(client.Start(std::move(args)));
    EXPECT_EQ(missing.ShutdownReason, SessionShutdownReason::GameNotFound) << missing.ErrorMessage;
}

}  // namespace
}  // namespace Game::Multiplayer
