#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/Gameplay/NetworkPlayerDataSender.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/Gameplay/TowerBaseController.h"
#include "game/multiplayer/Session/GameServicesSessionLocator.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"
#include "tests/SharedWorldFixture.h"
#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/TokenIssuer.h"

namespace App::Testing {
namespace {

using Platform::Net::GameMode;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::SessionShutdownReason;
using Platform::Net::StartGameResult;
using Platform::Services::EmbeddedGameServices;

// The e-mail users' app client of the fixture's user pool (what the run command exports).
constexpr const char* AppClientId = "korvo-local-client";
// The game-services environment of local runs (content/StreamingAssets).
constexpr const char* ServicesEnvironment = "development";

// A peer of the session that is no player of the game: the network layer in this process,
// with the game's own networked types, and a game-services backend of its own over the
// data folder's database (as a player's process has), whose ticket it asks for as the
// game's client does. It sends what it likes, as a modified client would.
class LayerClient {
public:
    // Waits until the condition holds (reading the programs meanwhile); whether it held.
    using Wait = std::function<bool(const std::function<bool()>&)>;

    // `clock`: the game services' clock (the join tickets' issue and expiry); empty: this
    // machine's.
    LayerClient(Tools::Standin::StandinServer& standin, const std::filesystem::path& dataFolder,
                const std::filesystem::path& content, Wait wait, std::function<std::int64_t()> clock = {})
        : _standin(standin), _wait(std::move(wait)) {
        Platform::Services::EmbeddedServicesOptions options;
        options.DataFolder = dataFolder / "GameServices";
        options.FixturePath = std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json";
        const auto cloud = nlohmann::json::parse(ReadText(content / "config/CloudConfig.json"));
        _provider = cloud.at("Authentication").at("GameServicesOpenIdProviderName").get<std::string>();
        options.Providers = {{_provider, standin.Issuer(), {AppClientId}}};
        options.Clock = std::move(clock);
        _services = std::make_shared<EmbeddedGameServices>(std::move(options),
                                                           std::make_shared<Platform::Http::CurlHttpClient>());
        _locator = std::make_unique<Game::Multiplayer::GameServicesSessionLocator>(_services);
    }
    ~LayerClient() {
        _runners.clear();
        _engine.Step();
    }
    LayerClient(const LayerClient&) = delete;
    LayerClient& operator=(const LayerClient&) = delete;

    // Signs the student in with the ID token the user pool issues at a password sign-in.
    bool SignIn(const std::string& email) {
        auto initializing = _services->InitializeAsync({ServicesEnvironment, "layer-client"}, {});
        if (!Until([&] { return initializing.IsCompleted(); })) return false;
        initializing.GetResult();
        const auto user = _standin.Directory().FindUser(email);
        if (!user) return false;
        const std::string idToken = _standin.Tokens().Issue(*user, AppClientId, false).IdToken;
        auto signingIn = _services->SignInWithOpenIdConnectAsync(_provider, idToken, {true}, {});
        if (!Until([&] { return signingIn.IsCompleted(); })) return false;
        signingIn.GetResult();
        return true;
    }
    std::string IssueTicket(const std::string& sessionName) {
        auto issuing = _services->IssueJoinTicketAsync(sessionName, {});
        if (!Until([&] { return issuing.IsCompleted(); })) return {};
        return issuing.GetResult();
    }

    // Dials the session by its name, as a player does, on a runner of its own.
    StartGameResult Join(const std::string& sessionName, const std::string& lobby, const std::string& ticket) {
        Platform::Net::NetworkSettings settings;
        // This process's frames follow real time only loosely: the session's own waits
        // must outlast any pause of it.
        settings.ConnectTimeoutDuration = 60;
        settings.PeerTimeoutSeconds = 60;
        _runners.push_back(std::make_unique<NetworkRunner>(settings));
        NetworkRunner& runner = *_runners.back();
        Game::Multiplayer::MultiplayerSpawnContent::RegisterNetworkTypes(runner);
        runner.SetSessionLocator(_locator.get());
        Platform::Net::StartGameArgs args;
        args.Mode = GameMode::Client;
        args.SessionName = sessionName;
        args.LobbyName = lobby;
        args.ConnectionToken.assign(ticket.begin(), ticket.end());
        auto starting = runner.Start(std::move(args), {});
        if (!Until([&] { return starting.IsCompleted(); })) return {false, SessionShutdownReason::Error, "no answer"};
        if (!starting.IsCompletedSuccessfully()) return {false, SessionShutdownReason::Error, "the start threw"};
        return starting.GetResult();
    }
    NetworkRunner& Runner() { return *_runners.back(); }

    // This peer's own object of the type, once spawned here.
    NetworkObject* Own(const std::string& typeName) {
        if (_runners.empty()) return nullptr;
        NetworkRunner& runner = Runner();
        // Spawned objects are numbered from 1 in spawn order; a short session holds few.
        for (std::uint32_t id = 1; id < 4096; ++id) {
            NetworkObject* object = runner.FindObject(id);
            if (object && object->IsSpawned() && object->TypeName() == typeName &&
                object->InputAuthority() == runner.LocalPlayer()) {
                return object;
            }
        }
        return nullptr;
    }
    static std::string Text(NetworkObject& object, const std::string& property) {
        return Platform::Net::NetworkProperty<std::string>(object, property).Get();
    }

    // Runs this process's frames until the condition holds: each wait's check moves the
    // engine's clock on by the real time that passed since the last.
    bool Until(const std::function<bool()>& done) {
        _last = std::chrono::steady_clock::now();
        return _wait([this, &done] {
            const auto now = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(now - _last).count();
            _last = now;
            _engine.Step(std::clamp(seconds, 0.001, 0.1));
            return done();
        });
    }

private:
    Tools::Standin::StandinServer& _standin;
    Wait _wait;
    Platform::Testing::SteppedEngine _engine;
    std::chrono::steady_clock::time_point _last;
    std::string _provider;
    std::shared_ptr<EmbeddedGameServices> _services;
    std::unique_ptr<Game::Multiplayer::GameServicesSessionLocator> _locator;
    std::vector<std::unique_ptr<NetworkRunner>> _runners;
};

// Ada's ids, as a client claiming them would send them.
constexpr const char* AdaUserId = "user-ada";

class SharedWorldAdmission : public SharedWorldFixture {
protected:
    // The dedicated server with its session running, and its lobby.
    void StartSession() {
        server = &StartServer(4);
        ASSERT_TRUE(WaitForLine(*server, "Ok: true")) << Describe();
        const std::string marker = "LobbyName ";
        const std::string log = server->Log();
        const auto at = log.find(marker);
        ASSERT_NE(at, std::string::npos) << Describe();
        lobby = log.substr(at + marker.size(), log.find(',', at) - at - marker.size());
    }
    std::unique_ptr<LayerClient> NewClient(std::function<std::int64_t()> clock = {}) {
        return std::make_unique<LayerClient>(
            *standin, data.Path(), content.Path(),
            [this](const std::function<bool()>& done) { return WaitUntil(done, std::chrono::seconds(30)); },
            std::move(clock));
    }

    SharedWorldProgram* server = nullptr;
    std::string lobby;
};

// Ben's client, admitted with his own ticket, claims Ada's student on his base, Ada's ids
// in his identity call and a diamond change for Ada: the server refuses each with a log
// line, and his base and character keep the ids his connection proved, on his peer and on
// Ada's, who plays beside him.
TEST_F(SharedWorldAdmission, AClientClaimingAnotherStudentsIdsIsRefusedAndKeepsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(StartSession());
    SharedWorldProgram& ada = StartPlayer(AdaAccount());
    ASSERT_TRUE(WaitForReady(ada)) << Describe();
    auto ben = NewClient();
    ASSERT_TRUE(ben->SignIn(BenAccount().Email));
    const std::string ticket = ben->IssueTicket(SessionName);
    ASSERT_FALSE(ticket.empty());
    const StartGameResult joined = ben->Join(SessionName, lobby, ticket);
    ASSERT_TRUE(joined.Ok) << joined.ErrorMessage << "\n" << Describe();

    using Game::Multiplayer::MultiplayerSpawnContent;
    NetworkObject* base = nullptr;
    NetworkObject* character = nullptr;
    ASSERT_TRUE(ben->Until([&] {
        base = ben->Own(MultiplayerSpawnContent::TowerBaseTypeName);
        character = ben->Own(MultiplayerSpawnContent::PlayerTypeName);
        return base && character && !LayerClient::Text(*base, "StudentId").empty();
    })) << Describe();
    EXPECT_EQ(LayerClient::Text(*base, "StudentId"), BenAccount().StudentId);

    NetworkRunner& runner = ben->Runner();
    const Platform::Net::PlayerRef self = runner.LocalPlayer();
    Platform::Net::ByteWriter share;
    share.U32(self.RawEncoded);
    share.Text(AdaAccount().StudentId);
    EXPECT_EQ(runner.Rpc(*base, Game::Multiplayer::TowerBaseController::ShareStudentIdCall, share.Data()),
              Platform::Net::SendResult::Sent);
    const auto identity = Game::Multiplayer::NetworkPlayerDataSender::EncodeArguments(
        self, AdaAccount().StudentId, AdaAccount().DisplayName, "ada-game-services-player", AdaUserId,
        static_cast<std::size_t>(runner.Settings().MaxRpcBytes));
    EXPECT_EQ(runner.Rpc(*character, Game::Multiplayer::NetworkPlayerDataSender::CallName, identity),
              Platform::Net::SendResult::Sent);
    Game::Multiplayer::CreateStudentCurrencyTransactionArgs change;
    change.PlatformStudentId = AdaAccount().StudentId;
    change.Currency = 0;
    change.Amount = 5;
    change.TransactionId = "3f2b8c1e-5d4a-4e6f-9a7b-0c1d2e3f4a5b";
    const std::string body = change.ToJson(-1);
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    EXPECT_EQ(runner.SendReliableDataToServer(
                  Game::Multiplayer::NetworkKeysUtils::CreateStudentCurrencyTransactionKey(), bytes),
              Platform::Net::SendResult::Sent);

    const std::string player = std::to_string(self.RawEncoded);
    const std::vector<std::string> refusals{
        "TowerBaseController: a student id claimed by player " + player + " is not its connection's; ignored",
        "NetworkPlayerInfo: player " + player + " announced ids that are not its connection's; only its name is taken.",
        "A currency request from player " + player + " is dropped: it names a student that is not its connection's."};
    ben->Until([&] {
        return std::all_of(refusals.begin(), refusals.end(),
                           [&](const std::string& line) { return server->Logged(line); });
    });
    for (const auto& line : refusals) EXPECT_TRUE(server->Logged(line)) << "the server never said: " << line;
    // A change of the ids would come with the server's next ticks; the name is taken.
    ASSERT_TRUE(ben->Until([&] { return LayerClient::Text(*character, "Username") == AdaAccount().DisplayName; }))
        << Describe();
    EXPECT_EQ(LayerClient::Text(*base, "StudentId"), BenAccount().StudentId);
    EXPECT_EQ(LayerClient::Text(*character, "StudentId"), BenAccount().StudentId);
    EXPECT_NE(LayerClient::Text(*character, "UserId"), AdaUserId);
    EXPECT_NE(LayerClient::Text(*character, "PlayerId"), "ada-game-services-player");

    // Ada's peer sees Ben's base as his, and his character as Ben's under the name he gave.
    const std::string benOnAda = "NetworkPlayerInfo: Player:" + player + " is student " + BenAccount().StudentId +
                                 " named \"" + AdaAccount().DisplayName + "\"";
    EXPECT_TRUE(WaitForLine(ada, benOnAda, std::chrono::seconds(20))) << Describe();
    EXPECT_TRUE(ada.Logged("TowerBaseController: the base of student " + BenAccount().StudentId + " is ready (theirs)"))
        << Describe();
    EXPECT_FALSE(
        ada.Logged("TowerBaseController: the base of student " + AdaAccount().StudentId + " is ready (theirs)"));
    EXPECT_FALSE(ada.Logged("NetworkPlayerInfo: Player:" + player + " is student " + AdaAccount().StudentId));
}

// A ticket that has expired, or one already redeemed, lets no one in: the connect fails
// with the refusal's reason and the server logs it, never the ticket.
TEST_F(SharedWorldAdmission, AnExpiredOrAlreadyUsedTicketIsRefusedAtConnect) {
    ASSERT_NO_FATAL_FAILURE(StartSession());
    // Issued by a clock two minutes behind: it expired long before it is shown.
    auto late = NewClient([] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() - 120'000;
    });
    ASSERT_TRUE(late->SignIn(BenAccount().Email));
    const std::string expiredTicket = late->IssueTicket(SessionName);
    const StartGameResult expired = late->Join(SessionName, lobby, expiredTicket);
    EXPECT_FALSE(expired.Ok);
    EXPECT_EQ(expired.ShutdownReason, SessionShutdownReason::AuthenticationTicketExpired) << expired.ErrorMessage;
    // One engine runs in this process at a time.
    late.reset();

    auto ben = NewClient();
    ASSERT_TRUE(ben->SignIn(BenAccount().Email));
    const std::string ticket = ben->IssueTicket(SessionName);
    ASSERT_TRUE(ben->Join(SessionName, lobby, ticket).Ok) << Describe();
    ben->Runner().Shutdown();
    const StartGameResult replayed = ben->Join(SessionName, lobby, ticket);
    EXPECT_FALSE(replayed.Ok);
    EXPECT_EQ(replayed.ShutdownReason, SessionShutdownReason::InvalidAuthentication) << replayed.ErrorMessage;

    ben->Until([&] { return server->Logged("A connection is refused with reason 11"); });
    EXPECT_TRUE(server->Logged("A connection is refused with reason 13")) << Describe();
    EXPECT_TRUE(server->Logged("A connection is refused with reason 11")) << Describe();
    for (const auto& secret : {expiredTicket, ticket}) {
        EXPECT_FALSE(server->Logged(secret)) << "a ticket reached the server's log";
    }
}

}  // namespace
}  // namespace App::Testing
