#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/MessageBroker.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Economy/ServerStudentEconomy.h"
#include "game/multiplayer/api/testing/FakeServerStudentEconomy.h"
#include "game/multiplayer/tests/GameServicesSessionFixture.h"

namespace Game::Multiplayer {
namespace {

using Game::Economy::GameCurrencyType;
using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::StartGameArgs;
using Platform::Services::EmbeddedGameServices;

// The refusals of a student who owns "pet-pup" and holds 10 Pet Food and 100 coins, at
// the catalogue's prices (the pup 30 Pet Food, the kitten 200 coins); `unchanged` checks
// the balances after each.
void ExpectRefusals(IServerStudentEconomy& economy, const std::function<void()>& unchanged,
                    const std::function<ServerEconomyResult(Platform::Async::Task<ServerEconomyResult>)>& await) {
    struct Case {
        const char* Name;
        std::function<Platform::Async::Task<ServerEconomyResult>()> Call;
        ServerEconomyRefusal Refusal;
    };
    const Case cases[] = {
        {"the same pet again (a second click)", [&] { return economy.PurchaseItemAsync("student-ada", "pet-pup", {}); },
         ServerEconomyRefusal::AlreadyOwned},
        {"a pet the coins cannot pay", [&] { return economy.PurchaseItemAsync("student-ada", "pet-kitten", {}); },
         ServerEconomyRefusal::NotEnough},
        {"an item the catalogue lacks", [&] { return economy.PurchaseItemAsync("student-ada", "pet-dragon", {}); },
         ServerEconomyRefusal::UnknownItem},
        {"more food than is left", [&] { return economy.DebitAsync("student-ada", GameCurrencyType::PetFood, 11, {}); },
         ServerEconomyRefusal::NotEnough},
        {"a negative amount, which would grant",
         [&] { return economy.DebitAsync("student-ada", GameCurrencyType::PetFood, -1000000, {}); },
         ServerEconomyRefusal::InvalidAmount},
        {"a student who is not connected",
         [&] { return economy.DebitAsync("student-zed", GameCurrencyType::PetFood, 1, {}); },
         ServerEconomyRefusal::NotConnected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ServerEconomyResult refused = await(c.Call());
        EXPECT_EQ(refused.Refusal, c.Refusal) << refused.Message;
        unchanged();
    }
}

// A dedicated server with its own game-services backend, signed in with the server's
// credentials, admitting players by their join tickets on the in-process network; its
// economy for students hears the session's ready event as the module's does.
class ServerStudentEconomyTest : public Tests::GameServicesSessionFixture {
protected:
    ServerStudentEconomyTest() : GameServicesSessionFixture("mm-pets-1") {
        SignIn(*ServerServices, "server", "server");
        Economy = std::make_unique<ServerStudentEconomy>(ServerServices, ServerServices, Ready);
    }
    ~ServerStudentEconomyTest() override {
        Economy.reset();
        // Before the clients' locators go.
        Runners.clear();
        Engine.Step();
    }

    std::shared_ptr<EmbeddedGameServices> Student(const std::string& student) { return SignedIn(student); }

    NetworkRunner& StartServer() {
        NetworkRunner& server = NewRunner();
        EXPECT_TRUE(GameServicesSessionFixture::StartServer(server).Ok);
        Ready->Publish(NetworkRunnerReadyEventArgs(server));
        return server;
    }
    // The student's client joins the session with its ticket, and the server admits it.
    NetworkRunner& Join(NetworkRunner& server, const std::shared_ptr<EmbeddedGameServices>& student) {
        const std::size_t before = server.ActivePlayers().size();
        Locators.push_back(std::make_unique<GameServicesSessionLocator>(student));
        const std::string ticket = Await(student->IssueJoinTicketAsync(SessionName, {}));
        NetworkRunner& client = NewRunner();
        EXPECT_TRUE(GameServicesSessionFixture::Join(client, *Locators.back(), ticket).Ok);
        EXPECT_TRUE(Engine.PumpUntil([&] { return server.ActivePlayers().size() == before + 1; }));
        return client;
    }
    std::int64_t Balance(EmbeddedGameServices& student, const std::string& currency) {
        return Await(student.GetBalanceAsync(currency, {})).Balance;
    }

    std::shared_ptr<Platform::Bus::MessageBroker<NetworkRunnerReadyEventArgs>> Ready =
        std::make_shared<Platform::Bus::MessageBroker<NetworkRunnerReadyEventArgs>>();
    std::vector<std::unique_ptr<GameServicesSessionLocator>> Locators;
    std::unique_ptr<ServerStudentEconomy> Economy;
};

// A connected student pays for a feed and a taming through the services; each refusal
// says why and leaves the balances and items as they were.
TEST_F(ServerStudentEconomyTest, AConnectedStudentIsChargedAndARefusalChangesNothing) {
    NetworkRunner& server = StartServer();
    auto ada = Student("ada");
    Await(ada->SetBalanceAsync("PET_FOOD", 50, {}));
    Await(ada->SetBalanceAsync("COINS", 100, {}));
    Join(server, ada);

    const ServerEconomyResult fed = Await(Economy->DebitAsync("student-ada", GameCurrencyType::PetFood, 10, {}));
    ASSERT_TRUE(fed.Success()) << fed.Message;
    EXPECT_EQ(fed.Currency, GameCurrencyType::PetFood);
    EXPECT_EQ(fed.Balance, 40);
    const ServerEconomyResult tamed = Await(Economy->PurchaseItemAsync("student-ada", "pet-pup", {}));
    ASSERT_TRUE(tamed.Success()) << tamed.Message;
    EXPECT_EQ(tamed.Items, std::vector<std::string>{"pet-pup"});
    EXPECT_EQ(tamed.Currency, GameCurrencyType::PetFood);
    EXPECT_EQ(tamed.Balance, 10) << "the catalogue's price, 30";
    EXPECT_EQ(Await(Economy->GetInventoryAsync("student-ada", {})).Items, std::vector<std::string>{"pet-pup"});
    EXPECT_EQ(Balance(*ada, "PET_FOOD"), 10) << "the student's own backend reads the same";

    ExpectRefusals(
        *Economy,
        [&] {
            EXPECT_EQ(Balance(*ada, "PET_FOOD"), 10);
            EXPECT_EQ(Balance(*ada, "COINS"), 100);
        },
        [this](Platform::Async::Task<ServerEconomyResult> task) { return Await(std::move(task)); });
    EXPECT_EQ(Await(Economy->DebitAsync("student-ada", GameCurrencyType::Diamond, 1, {})).Refusal,
              ServerEconomyRefusal::UnknownCurrency)
        << "the services keep no diamonds";
    EXPECT_EQ(Await(Economy->GetInventoryAsync("student-ada", {})).Items, std::vector<std::string>{"pet-pup"});
    const ServerEconomyResult nothing = Await(Economy->DebitAsync("student-ada", GameCurrencyType::PetFood, 0, {}));
    EXPECT_TRUE(nothing.Success());
    EXPECT_FALSE(nothing.Currency) << "nothing was paid";
}

// Only a player connected to the running session now is charged: before the session, a
// student the services admitted who never connected, and one who left are refused
// before the services are called, and logged.
TEST_F(ServerStudentEconomyTest, AStudentWhoIsNotConnectedNowIsRefusedBeforeTheServices) {
    auto ada = Student("ada");
    Await(ada->SetBalanceAsync("PET_FOOD", 50, {}));
    auto ben = Student("ben");
    Await(ben->SetBalanceAsync("PET_FOOD", 50, {}));
    Platform::Testing::ScopedRecordingLogHandler log;
    EXPECT_EQ(Await(Economy->DebitAsync("student-ada", GameCurrencyType::PetFood, 5, {})).Refusal,
              ServerEconomyRefusal::NotConnected)
        << "no session yet";

    NetworkRunner& server = StartServer();
    NetworkRunner& adaClient = Join(server, ada);
    // Ben's ticket is redeemed by the server's services, but Ben never connects.
    const std::string benTicket = Await(ben->IssueJoinTicketAsync(SessionName, {}));
    ASSERT_TRUE(Await(ServerServices->RedeemJoinTicketAsync(benTicket, SessionName, {})).Identity);
    EXPECT_EQ(Await(Economy->DebitAsync("student-ben", GameCurrencyType::PetFood, 5, {})).Refusal,
              ServerEconomyRefusal::NotConnected);
    EXPECT_EQ(Await(Economy->PurchaseItemAsync("student-ben", "pet-pup", {})).Refusal,
              ServerEconomyRefusal::NotConnected);
    EXPECT_EQ(Balance(*ben, "PET_FOOD"), 50);
    EXPECT_TRUE(Await(Economy->DebitAsync("student-ada", GameCurrencyType::PetFood, 5, {})).Success());

    adaClient.Shutdown();
    ASSERT_TRUE(Engine.PumpUntil([&] { return server.ActivePlayers().empty(); }));
    EXPECT_EQ(Await(Economy->DebitAsync("student-ada", GameCurrencyType::PetFood, 5, {})).Refusal,
              ServerEconomyRefusal::NotConnected);
    EXPECT_EQ(Balance(*ada, "PET_FOOD"), 45);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Warning,
                        "ServerStudentEconomy: Debit for student student-ben refused: NotConnected (no connected "
                        "player is the student)"),
              1u);
}

// A server whose sign-in is a student's holds no server credentials: the services refuse
// and the call answers Unavailable with their reason, logged as a failure.
TEST_F(ServerStudentEconomyTest, AServerSignedInAsAStudentIsRefusedByTheServices) {
    SignIn(*ServerServices, "server");
    NetworkRunner& server = StartServer();
    auto ada = Student("ada");
    Await(ada->SetBalanceAsync("PET_FOOD", 50, {}));
    Join(server, ada);
    Platform::Testing::ScopedRecordingLogHandler log;

    const ServerEconomyResult refused = Await(Economy->DebitAsync("student-ada", GameCurrencyType::PetFood, 5, {}));
    EXPECT_EQ(refused.Refusal, ServerEconomyRefusal::Unavailable);
    EXPECT_NE(refused.Message.find("game server"), std::string::npos) << refused.Message;
    EXPECT_EQ(Balance(*ada, "PET_FOOD"), 50);
    EXPECT_EQ(log.Lines(Platform::Log::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace Game::Multiplayer

namespace Game::Multiplayer {
namespace {

// The one fake answers the refusals as the implementation over the services does, and
// holds its answers while a test looks at a charge under way.
TEST(FakeServerStudentEconomyTest, RefusesAsTheServicesDoAndHoldsItsAnswers) {
    Testing::FakeServerStudentEconomy fake;
    fake.Connected = {"student-ada"};
    fake.Balances["student-ada"] = {{GameCurrencyType::PetFood, 10}, {GameCurrencyType::Coin, 100}};
    fake.Inventories["student-ada"] = {"pet-pup"};
    fake.Catalogue = {{"pet-pup", {GameCurrencyType::PetFood, 30}}, {"pet-kitten", {GameCurrencyType::Coin, 200}}};
    ExpectRefusals(
        fake,
        [&] {
            EXPECT_EQ(fake.Balances["student-ada"][GameCurrencyType::PetFood], 10);
            EXPECT_EQ(fake.Balances["student-ada"][GameCurrencyType::Coin], 100);
        },
        [](Platform::Async::Task<ServerEconomyResult> task) {
            EXPECT_TRUE(task.IsCompleted());
            return task.GetResult();
        });

    fake.Hold = true;
    auto feeding = fake.DebitAsync("student-ada", GameCurrencyType::PetFood, 4, {});
    EXPECT_FALSE(feeding.IsCompleted());
    EXPECT_EQ(fake.HeldCount(), 1u);
    fake.Release();
    ASSERT_TRUE(feeding.IsCompleted());
    EXPECT_EQ(feeding.GetResult().Balance, 6);
}

}  // namespace
}  // namespace Game::Multiplayer
