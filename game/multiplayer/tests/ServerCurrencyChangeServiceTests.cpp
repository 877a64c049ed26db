/*
 * Checks the path of a currency change from a client's service to the server's platform database.
 * ChangeCurrency checks the amount and currency, gives the change a transaction id and sends it as
 * JSON. The server parses the body, checks it again, compares its student with the connection's,
 * refuses a repeated id and then calls the platform, retrying calls that get no answer. Without a
 * session, the client keeps changes up to a bound until the runner is ready. The fake database
 * records a call when it is made, so its list counts attempts, not successes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"
#include "game/multiplayer/tests/WorldServicesSession.h"
#include "game/platformdata/api/GraphQl/WebRequestException.h"

namespace Game::Multiplayer {
namespace {

using Game::Economy::GameCurrencyType;
using Platform::Log::LogType;
using Tests::WorldServicesSession;
using TransactionResponse = Game::PlatformData::Testing::FakeStoreDatabase::CurrencyTransactionResponse;

// Copies the characters without a terminating zero, so the bytes are exactly the request's text.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Written by hand, apart from the service's own encoder, so that it can also build requests the
// service would refuse. The amount is wider than 32 bits for that reason. Nothing is escaped, so
// the texts passed in must not contain quotes or backslashes.
std::string Body(const std::string& student, int currency, long long amount, const std::string& transaction) {
    return "{\"PlatformStudentId\":\"" + student + "\",\"Currency\":" + std::to_string(currency) +
           ",\"Amount\":" + std::to_string(amount) + ",\"TransactionId\":\"" + transaction + "\"}";
}

// In the accepted form, lower case with hyphens; the refused variants further down are this same
// id written differently.
constexpr const char* GoodId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Each peer has its own currency service, as each program's multiplayer scope does.
class ServerCurrencyChangeTest : public ::testing::Test {
protected:
    // The services are made before Ready, because they act on the ready event and would miss it if
    // they came later. Tests that need to act between the two steps write them out instead of
    // calling this.
    void StartSession() {
        world.Start();
        for (auto& peer : world.Peers) {
            services.push_back(std::make_shared<ServerCurrencyChangeService>(*peer->Services));
            peer->Ready();
        }
    }
    // Indexed like world.Peers: 0 is the server, 1 Ada's client, 2 Ben's. SendRaw below counts
    // clients instead, so Service(1) and SendRaw(0) speak for the same peer.
    ServerCurrencyChangeService& Service(std::size_t peer) { return *services[peer]; }
    Game::PlatformData::Testing::FakeStoreDatabase& ServerDatabase() { return *world.Server().Database; }
    // Raw data from a client to the server under the currency key.
    void SendRaw(std::size_t client, const std::vector<std::uint8_t>& body) {
        // Goes past the client's own service, so the server's checks are tested without the
        // client's in front of them.
        world.Client(client).Runner().SendReliableDataToServer(NetworkKeysUtils::CreateStudentCurrencyTransactionKey(),
                                                               body);
        world.Session.Frames(5);
    }

    WorldServicesSession world;
    // Declared after world and so destroyed before it, as the services are built on the peers'
    // services.
    std::vector<std::shared_ptr<ServerCurrencyChangeService>> services;
};

// Three changes must give three records, in the order they were sent. Two of them are alike, which
// shows that a transaction stands for one call and not for its content.
TEST_F(ServerCurrencyChangeTest, AClientsChangeIsRecordedForItsStudentOnceEachWithItsOwnTransaction) {
    StartSession();
    for (int amount : {5, -7}) EXPECT_TRUE(Service(1).ChangeCurrency("student-ada", GameCurrencyType::Diamond, amount));
    EXPECT_TRUE(Service(1).ChangeCurrency("student-ada", GameCurrencyType::Diamond, 5));
    world.Session.Frames(5);

    const auto& recorded = ServerDatabase().CurrencyTransactions;
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].Amount, 5);
    EXPECT_EQ(recorded[1].Amount, -7);
    for (const auto& transaction : recorded) {
        EXPECT_EQ(transaction.StudentId, "student-ada");
        EXPECT_EQ(transaction.LearningAppName, "Lumenspire");
        // The game's Diamond is the platform's Point, which travels as 0 in the request.
        EXPECT_EQ(transaction.Currency, Game::PlatformData::PlatformCurrency::Point);
        ASSERT_TRUE(transaction.TransactionId.has_value());
        EXPECT_TRUE(CreateStudentCurrencyTransactionArgs::IsTransactionIdForm(*transaction.TransactionId));
    }
    // The same student and amount twice: two transactions.
    EXPECT_NE(recorded[0].TransactionId, recorded[2].TransactionId);
    // Clients record nothing themselves.
    EXPECT_TRUE(world.Client(0).Database->CurrencyTransactions.empty());
}

// Fixes the exact text on the wire, including the order of the members, and then checks that Parse
// reads back what ToJson writes.
TEST_F(ServerCurrencyChangeTest, TheBodyIsTheFourMembersInTheirOrder) {
    const CreateStudentCurrencyTransactionArgs args{"s-1", 0, 12, GoodId};
    EXPECT_EQ(args.ToJson(-1), Body("s-1", 0, 12, GoodId));
    std::string why;
    // Formatted with another argument than above, so Parse is not tied to the compact text; on
    // failure, why holds the reason.
    const auto parsed = CreateStudentCurrencyTransactionArgs::Parse(Bytes(args.ToJson(2)), why);
    ASSERT_TRUE(parsed.has_value()) << why;
    EXPECT_EQ(parsed->PlatformStudentId, "s-1");
    EXPECT_EQ(parsed->Amount, 12);
    EXPECT_EQ(parsed->TransactionId, GoodId);
}

// The student in the body is compared with the connection's on the server. The client does not
// check it, so both ways of sending are refused at the same place.
TEST_F(ServerCurrencyChangeTest, ARequestForAnotherStudentThanTheConnectionsRecordsNothing) {
    StartSession();
    Platform::Testing::ScopedRecordingLogHandler log;
    // Ben's client, with a forged student id, through the service and raw.
    EXPECT_TRUE(Service(2).ChangeCurrency("student-ada", GameCurrencyType::Diamond, 50));
    // Client 1 is Ben's, the same peer as Service(2). The frames run inside SendRaw also deliver
    // the request sent just above.
    SendRaw(1, Bytes(Body("student-ada", 0, 50, GoodId)));
    EXPECT_TRUE(ServerDatabase().CurrencyTransactions.empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "names a student that is not its connection's"));
    // His own student passes.
    EXPECT_TRUE(Service(2).ChangeCurrency("student-ben", GameCurrencyType::Diamond, 50));
    world.Session.Frames(5);
    ASSERT_EQ(ServerDatabase().CurrencyTransactions.size(), 1u);
    EXPECT_EQ(ServerDatabase().CurrencyTransactions[0].StudentId, "student-ben");
}

// The rows go through the server's checks: size, encoding, JSON form, member types, currency,
// amount and transaction id. Each expects a log text that names its reason, so a refusal for
// another cause fails the row.
TEST_F(ServerCurrencyChangeTest, TheServerDropsEveryMalformedOrOutOfBoundsRequestWithALogLine) {
    StartSession();
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Body;
        const char* Logged;
    };
    std::vector<std::uint8_t> notUtf8 = Bytes(Body("student-ada", 0, 5, GoodId));
    // Position 5 is the first "t" of PlatformStudentId. The byte 0xFF never occurs in UTF-8, while
    // the rest of the request stays as it was.
    notUtf8[5] = 0xFF;
    // Some values sit just past a bound: 1001 where 1000 is the most, and 5000000000 where 32 bits
    // end at 2147483647. The body with 3000 characters of student id passes 2048 bytes and is
    // refused for its size, although its student is wrong too.
    const std::vector<Case> cases = {
        {"not JSON", Bytes("{\"PlatformStudentId\":"), "it is not a JSON object"},
        {"a JSON array", Bytes("[1,2]"), "it is not a JSON object"},
        {"not UTF-8", notUtf8, "it is not UTF-8"},
        {"an amount of text",
         Bytes("{\"PlatformStudentId\":\"student-ada\",\"Currency\":0,\"Amount\":\"5\","
               "\"TransactionId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}"),
         "its members are not those of a currency request"},
        {"an amount past 32 bits", Bytes(Body("student-ada", 0, 5000000000LL, GoodId)),
         "its members are not those of a currency request"},
        {"no transaction", Bytes("{\"PlatformStudentId\":\"student-ada\",\"Currency\":0,\"Amount\":5}"),
         "its members are not those of a currency request"},
        {"too large", Bytes(Body(std::string(3000, 'x'), 0, 5, GoodId)), "bytes, past 2048"},
        {"the other currency", Bytes(Body("student-ada", 1, 5, GoodId)), "is not Point"},
        {"an amount of 0", Bytes(Body("student-ada", 0, 0, GoodId)), "is 0 or past 1000"},
        {"an amount past the limit", Bytes(Body("student-ada", 0, 1001, GoodId)), "is 0 or past 1000"},
        {"a negative amount past the limit", Bytes(Body("student-ada", 0, -1001, GoodId)), "is 0 or past 1000"},
        {"an upper-case transaction", Bytes(Body("student-ada", 0, 5, "0F8FAD5B-D9CB-469F-A165-70867728950E")),
         "its transaction id is not a GUID"},
        {"a transaction without hyphens", Bytes(Body("student-ada", 0, 5, "0f8fad5bd9cb469fa16570867728950e")),
         "its transaction id is not a GUID"},
        {"a transaction of braces", Bytes(Body("student-ada", 0, 5, "{0f8fad5b-d9cb-469f-a165-70867728950e}")),
         "its transaction id is not a GUID"},
    };
    for (const Case& c : cases) {
        // A new recorder for each row, so an earlier row's warning cannot satisfy this one.
        Platform::Testing::ScopedRecordingLogHandler log;
        SendRaw(0, c.Body);
        EXPECT_TRUE(ServerDatabase().CurrencyTransactions.empty()) << c.Name;
        EXPECT_TRUE(log.Contains(LogType::Warning, c.Logged)) << c.Name;
        // A malformed body is an expected refusal and must not surface as an exception.
        EXPECT_EQ(log.Count(LogType::Exception), 0u) << c.Name;
    }
    // The limit's edge passes.
    SendRaw(0, Bytes(Body("student-ada", 0, -1000, GoodId)));
    // Many refused rows carried this same transaction id; that it passes now shows that a refused
    // request does not use up its id.
    EXPECT_EQ(ServerDatabase().CurrencyTransactions.size(), 1u);
}

// The same bytes twice, as when a message is sent again: the transaction id marks the second as a
// repeat, so the student is not credited 40 instead of 20.
TEST_F(ServerCurrencyChangeTest, ARepeatedTransactionIsRecordedOnce) {
    StartSession();
    Platform::Testing::ScopedRecordingLogHandler log;
    const auto body = Bytes(Body("student-ada", 0, 20, GoodId));
    SendRaw(0, body);
    SendRaw(0, body);
    ASSERT_EQ(ServerDatabase().CurrencyTransactions.size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "was recorded before"));
}

// A bad amount is an ordinary refusal, returned as false with an error in the log; a currency
// other than Diamond throws instead.
TEST_F(ServerCurrencyChangeTest, TheClientRefusesWhatTheServerWouldAndThrowsForAnotherCurrency) {
    StartSession();
    Platform::Testing::ScopedRecordingLogHandler log;
    for (int amount : {0, 1001, -1001}) {
        EXPECT_FALSE(Service(1).ChangeCurrency("student-ada", GameCurrencyType::Diamond, amount)) << amount;
    }
    try {
        Service(1).ChangeCurrency("student-ada", GameCurrencyType::Coin, 5);
        ADD_FAILURE() << "a coin change went through";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Only Diamond currency is supported."), std::string::npos);
    }
    world.Session.Frames(5);
    EXPECT_TRUE(ServerDatabase().CurrencyTransactions.empty());
    // One error for each of the three amounts; the exception adds none of its own.
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

// False here does not mean that the change is lost: it is kept and sent when the runner becomes
// ready. Hence the setup is written out, with Ready called only later.
TEST_F(ServerCurrencyChangeTest, AChangeWithoutASessionIsKeptBoundedForTheNextSessionOfItsStudent) {
    world.Start();
    for (auto& peer : world.Peers) services.push_back(std::make_shared<ServerCurrencyChangeService>(*peer->Services));
    world.Client(0).Config->MaxPendingCurrencyChanges = 16;
    Platform::Testing::ScopedRecordingLogHandler log;
    // 18 changes for Ada and one for Ben make 19 failed calls and 19 errors, but only 16 changes
    // are kept.
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(Service(1).ChangeCurrency("student-ada", GameCurrencyType::Diamond, 1));
    EXPECT_FALSE(Service(1).ChangeCurrency("student-ben", GameCurrencyType::Diamond, 1));
    EXPECT_EQ(Service(1).PendingCount(), 16u);
    EXPECT_EQ(log.Count(LogType::Error, "NetworkRunner is not ready."), 19u);

    for (auto& peer : world.Peers) peer->Ready();
    world.Session.Frames(5);
    EXPECT_EQ(Service(1).PendingCount(), 0u);
    // All 16 kept changes are recorded, so they were all Ada's: Ben's came when the list was full
    // and did not push out an older one.
    EXPECT_EQ(ServerDatabase().CurrencyTransactions.size(), 16u);
}

// Changes are kept without regard to the student, since nobody is connected yet. When the session
// starts, its student is known, and Ben's client sends the 4 and drops the 3 made for Ada.
TEST_F(ServerCurrencyChangeTest, AKeptChangeOfAnotherStudentIsDroppedAtTheSessionsStart) {
    world.Start();
    for (auto& peer : world.Peers) services.push_back(std::make_shared<ServerCurrencyChangeService>(*peer->Services));
    EXPECT_FALSE(Service(2).ChangeCurrency("student-ada", GameCurrencyType::Diamond, 3));
    EXPECT_FALSE(Service(2).ChangeCurrency("student-ben", GameCurrencyType::Diamond, 4));
    Platform::Testing::ScopedRecordingLogHandler log;
    for (auto& peer : world.Peers) peer->Ready();
    world.Session.Frames(5);
    ASSERT_EQ(ServerDatabase().CurrencyTransactions.size(), 1u);
    EXPECT_EQ(ServerDatabase().CurrencyTransactions[0].Amount, 4);
    EXPECT_TRUE(log.Contains(LogType::Warning, "kept for another student is dropped"));
}

// A call that gets no answer may still have been carried out, so each retry repeats the
// transaction id, by which the platform can tell a repeat from a new change.
TEST_F(ServerCurrencyChangeTest, AnUnansweredPlatformCallIsRetriedWithItsTransactionThenLogged) {
    // Set before StartSession makes the services. The count includes the first call, so 3 means
    // the original and two retries.
    world.ServerConfig.CurrencyCallAttempts = 3;
    world.ServerConfig.CurrencyCallTimeoutSeconds = 1.0;
    world.ServerConfig.CurrencyRetryDelaySeconds = 0.5;
    StartSession();
    // The fake still records each call but leaves it unanswered, so the timeout is what ends it.
    ServerDatabase().HoldCurrencyTransactions = true;
    Platform::Testing::ScopedRecordingLogHandler log;
    EXPECT_TRUE(Service(1).ChangeCurrency("student-ada", GameCurrencyType::Diamond, 9));
    ASSERT_TRUE(world.Session.Until([&] { return ServerDatabase().CurrencyTransactions.size() == 3; }));
    ASSERT_TRUE(world.Session.Until([&] {
        return log.Contains(LogType::Error, "CreateStudentCurrencyTransactionAsync failed with error: no answer");
    }));
    const auto& calls = ServerDatabase().CurrencyTransactions;
    EXPECT_EQ(calls[0].TransactionId, calls[1].TransactionId);
    EXPECT_EQ(calls[0].TransactionId, calls[2].TransactionId);
    // Each call is cancelled when it is given up, so none is left open beside the next attempt.
    for (const auto& call : calls) EXPECT_TRUE(call.Cancellation.IsCancellationRequested());
    // Time enough for a further attempt to show itself; the count must stay at three.
    world.Session.Frames(200);
    EXPECT_EQ(calls.size(), 3u);
}

// The line between the two cases is whether the platform answered. Without an answer a retry may
// succeed, while an answered refusal would come out the same again.
TEST_F(ServerCurrencyChangeTest, ATransportFailureIsRetriedAndAnAnsweredFailureIsNot) {
    world.ServerConfig.CurrencyRetryDelaySeconds = 0.1;
    StartSession();
    // Status 0 stands for a request that got no HTTP response.
    const auto transport = TransactionResponse::FromException(
        std::make_exception_ptr(Game::PlatformData::WebRequestException(0, "Could not connect", "")));
    // Two failures are lined up, so the third call finds no prepared answer left and goes through:
    // two retries after the first call make three records.
    ServerDatabase().CurrencyAnswers = {transport, transport};
    EXPECT_TRUE(Service(1).ChangeCurrency("student-ada", GameCurrencyType::Diamond, 2));
    ASSERT_TRUE(world.Session.Until([&] { return ServerDatabase().CurrencyTransactions.size() == 3; }));

    // Starts after the first change is done, so the one exception counted below belongs to the
    // answered failure.
    Platform::Testing::ScopedRecordingLogHandler log;
    ServerDatabase().CurrencyAnswers = {TransactionResponse::FromError("student not found")};
    EXPECT_TRUE(Service(1).ChangeCurrency("student-ada", GameCurrencyType::Diamond, 2));
    // Well past the retry delay of 0.1 seconds; a retry would raise the total from 4 to 5.
    world.Session.Frames(100);
    EXPECT_EQ(ServerDatabase().CurrencyTransactions.size(), 4u);
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
}

}  // namespace
}  // namespace Game::Multiplayer
