#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Gameplay/NetworkPlayerDataSender.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/Gameplay/TowerBaseController.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"
#include "tests/LayerClient.h"
#include "tests/SharedWorldFixture.h"

namespace App::Testing {
namespace {

using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::SessionShutdownReason;
using Platform::Net::StartGameResult;

// Ada's ids, as a client claiming them would send them.
constexpr const char* AdaUserId = "user-ada";

class SharedWorldAdmission : public SharedWorldFixture {
protected:
    // The dedicated server with its session running, and its lobby.
    void StartSession() {
        server = &StartServer(4);
        ASSERT_TRUE(WaitForLine(*server, "Ok: true")) << Describe();
        lobby = LayerClient::LobbyIn(server->Log());
        ASSERT_FALSE(lobby.empty()) << Describe();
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
