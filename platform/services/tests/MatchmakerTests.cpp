#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

constexpr const char* Queue = "DefaultQueue";
constexpr const char* AppVersion = "123";
constexpr const char* Lobby = "korvo-123";
// The fixture's time-out of the queue, and the default session expiry.
constexpr double QueueTimeoutSeconds = 60;
constexpr double ExpirySeconds = 15;

// Backend objects of one test on one database file, as the processes of a machine use
// it: a server build and players, each signed in as its own subject, all on one clock
// that the test steps.
class MatchmakingTest : public ::testing::Test {
protected:
    std::unique_ptr<EmbeddedGameServices> Join(const std::string& subject, int serverMaxPlayers = 0) {
        auto options = Harness.Options();
        options.Clock = Harness.SteppedClock();
        if (serverMaxPlayers > 0) options.ServerBuild = MatchmakerServerBuild{serverMaxPlayers};
        auto services = Harness.Make(options);
        Harness.Start(*services, subject);
        return services;
    }

    std::string Ticket(EmbeddedGameServices& services, const std::string& appVersion = AppVersion) {
        return Harness.Await(
            services.CreateTicketAsync({{services.Player()->Id}}, {Queue, {{"appversion", appVersion}}}, {}));
    }

    MatchmakerAssignment Poll(EmbeddedGameServices& services, const std::string& ticket) {
        const MatchmakerTicketStatus status = Harness.Await(services.GetTicketAsync(ticket, {}));
        EXPECT_TRUE(status.Assignment.has_value());
        return status.Assignment.value_or(MatchmakerAssignment{});
    }

    // The server's ticket, Found at once: its match id.
    std::string OpenMatch(EmbeddedGameServices& server) {
        const MatchmakerAssignment opened = Poll(server, Ticket(server));
        EXPECT_EQ(opened.Status, MatchmakerAssignmentStatus::Found);
        EXPECT_FALSE(opened.MatchId.empty());
        return opened.MatchId;
    }

    void Publish(EmbeddedGameServices& server, const std::string& name, int players, int maxPlayers) {
        Harness.Await(server.PublishSessionAsync({name, Lobby, "127.0.0.1", 7777, 3, players, maxPlayers}, {}));
    }

    // Steps the clock in one-second frames. After each, the publishers' calls made so far
    // are waited for, as a real frame is long enough for the database to answer: their
    // refreshes land at the frame they were made.
    void Seconds(double seconds, const std::vector<EmbeddedGameServices*>& publishers = {}) {
        for (double passed = 0; passed < seconds; passed += 1.0) {
            Harness.Loop.Step(1.0);
            for (EmbeddedGameServices* publisher : publishers) {
                Harness.Await(publisher->ResolveSessionAsync(Lobby, "none", {}));
            }
        }
    }

    ServicesHarness Harness;
};

// A server's ticket opens a match at once; players' tickets of its queue and version get
// its id until it is full; a ticket of another version does not.
TEST_F(MatchmakingTest, AServersTicketOpensAMatchThatPlayersTicketsGet) {
    auto server = Join("server", 2);
    const std::string match = OpenMatch(*server);
    Publish(*server, "mm-" + match, 0, 2);
    auto ada = Join("ada");
    auto ben = Join("ben");
    auto cleo = Join("cleo");
    auto dev = Join("dev");
    const std::string adaTicket = Ticket(*ada);
    const std::string benTicket = Ticket(*ben);
    const std::string cleoTicket = Ticket(*cleo);
    const std::string devTicket = Ticket(*dev, "124");
    EXPECT_EQ(Poll(*ada, adaTicket).MatchId, match);
    const MatchmakerAssignment benFound = Poll(*ben, benTicket);
    EXPECT_EQ(benFound.Status, MatchmakerAssignmentStatus::Found);
    EXPECT_EQ(benFound.MatchId, match);
    EXPECT_EQ(Poll(*cleo, cleoTicket).Status, MatchmakerAssignmentStatus::InProgress) << "the match is full";
    EXPECT_EQ(Poll(*dev, devTicket).Status, MatchmakerAssignmentStatus::InProgress) << "another version";

    const auto found = Harness.Await(ada->ResolveSessionAsync(Lobby, "mm-" + match, {}));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Address, "127.0.0.1");
    EXPECT_EQ(found->Port, 7777);
    EXPECT_EQ(found->Mode, 3);
    EXPECT_EQ(found->MaxPlayers, 2);
    EXPECT_FALSE(Harness.Await(ada->ResolveSessionAsync("korvo-124", "mm-" + match, {})).has_value());
    EXPECT_FALSE(Harness.Await(ada->ResolveSessionAsync(Lobby, "mm-none", {})).has_value());
    EXPECT_EQ(Harness.FailureOf(ada->CreateTicketAsync({{ada->Player()->Id}}, {"NoSuchQueue", {}}, {})),
              ServicesErrorReason::NotFound);
}

// Without a server, a ticket is in progress until its queue's time-out, then Timeout with
// a message; the caller deletes it, and it is gone.
TEST_F(MatchmakingTest, ATicketWithoutAServerTimesOutAfterItsQueuesTime) {
    auto ada = Join("ada");
    const std::string ticket = Ticket(*ada);
    Seconds(QueueTimeoutSeconds - 1);
    EXPECT_EQ(Poll(*ada, ticket).Status, MatchmakerAssignmentStatus::InProgress);
    Seconds(2);
    const MatchmakerAssignment timedOut = Poll(*ada, ticket);
    EXPECT_EQ(timedOut.Status, MatchmakerAssignmentStatus::Timeout);
    EXPECT_FALSE(timedOut.Message.empty());
    EXPECT_TRUE(timedOut.MatchId.empty());
    Harness.Await(ada->DeleteTicketAsync(ticket, {}));
    EXPECT_EQ(Harness.FailureOf(ada->GetTicketAsync(ticket, {})), ServicesErrorReason::NotFound);
    Harness.Await(ada->DeleteTicketAsync(ticket, {}));  // an unknown one does nothing
}

// Seats: the session's published players plus the tickets assigned since. A player who
// joined keeps a seat when the server publishes it; one who left gives it back.
TEST_F(MatchmakingTest, ALeaversSeatGoesToTheNextTicket) {
    auto server = Join("server", 2);
    const std::string match = OpenMatch(*server);
    Publish(*server, "mm-" + match, 0, 2);
    auto ada = Join("ada");
    auto ben = Join("ben");
    auto cleo = Join("cleo");
    auto dev = Join("dev");
    const std::string adaTicket = Ticket(*ada);
    EXPECT_EQ(Poll(*ada, adaTicket).MatchId, match);
    EXPECT_EQ(Poll(*ben, Ticket(*ben)).MatchId, match);
    Harness.Await(ada->DeleteTicketAsync(adaTicket, {}));  // a found ticket deleted keeps its seat
    const std::string cleoTicket = Ticket(*cleo);
    Seconds(1);
    const std::string devTicket = Ticket(*dev);
    EXPECT_EQ(Poll(*dev, devTicket).Status, MatchmakerAssignmentStatus::InProgress);
    Publish(*server, "mm-" + match, 2, 2);  // both joined
    EXPECT_EQ(Poll(*cleo, cleoTicket).Status, MatchmakerAssignmentStatus::InProgress);
    Publish(*server, "mm-" + match, 1, 2);  // one left
    // The seat goes to the ticket that waited longest, whoever polls first.
    EXPECT_EQ(Poll(*dev, devTicket).Status, MatchmakerAssignmentStatus::InProgress);
    const MatchmakerAssignment cleoFound = Poll(*cleo, cleoTicket);
    EXPECT_EQ(cleoFound.Status, MatchmakerAssignmentStatus::Found);
    EXPECT_EQ(cleoFound.MatchId, match);
}

// A match whose server never publishes its session is open for the expiry after it
// opened, then closed.
TEST_F(MatchmakingTest, AMatchWithoutALiveSessionClosesAfterTheExpiry) {
    auto server = Join("server", 4);
    const std::string match = OpenMatch(*server);
    auto ada = Join("ada");
    auto ben = Join("ben");
    Seconds(ExpirySeconds - 1);
    EXPECT_EQ(Poll(*ada, Ticket(*ada)).MatchId, match);
    Seconds(2);
    EXPECT_EQ(Poll(*ben, Ticket(*ben)).Status, MatchmakerAssignmentStatus::InProgress);
}

// One live session per name: a second server's is refused while the first keeps it
// refreshed, and taken once the first removed it or went (removed at its shutdown).
TEST_F(MatchmakingTest, ASecondServerOfOneNameIsRefused) {
    auto first = Join("first", 4);
    auto second = Join("second", 4);
    Publish(*first, "arena", 0, 4);
    Seconds(ExpirySeconds * 2, {first.get()});  // kept live by its refreshes
    EXPECT_EQ(Harness.FailureOf(second->PublishSessionAsync({"arena", Lobby, "127.0.0.1", 7778, 3, 0, 4}, {})),
              ServicesErrorReason::Conflict);
    Publish(*first, "arena", 1, 4);  // its own entry: an update
    EXPECT_EQ(Harness.Await(second->ResolveSessionAsync(Lobby, "arena", {}))->Players, 1);

    Harness.Await(first->RemoveSessionAsync("arena", {}));
    EXPECT_FALSE(Harness.Await(second->ResolveSessionAsync(Lobby, "arena", {})).has_value());
    Publish(*second, "arena", 0, 4);
    EXPECT_EQ(Harness.FailureOf(first->PublishSessionAsync({"arena", Lobby, "127.0.0.1", 7777, 3, 0, 4}, {})),
              ServicesErrorReason::Conflict);
    second.reset();
    EXPECT_FALSE(Harness.Await(first->ResolveSessionAsync(Lobby, "arena", {})).has_value()) << "removed at shutdown";
    Publish(*first, "arena", 0, 4);
}

// ---- A killed server, in a process of its own ----

constexpr const char* MatchFileName = "match-id";

// The server process: opens a match, publishes its session, writes the match id beside
// the database and keeps its session refreshed until it is killed (or a minute passes).
TEST(MatchServerChild, OpensAMatchAndRunsUntilKilled) {
    const char* folder = std::getenv(ChildFolderVariable);
    if (!folder) GTEST_SKIP() << "run by MatchmakingTest only";
    ServicesHarness harness;
    EmbeddedServicesOptions options;
    options.DataFolder = folder;
    options.FixturePath = FixturePath();
    options.Providers = {{ProviderName, std::getenv(ChildIssuerVariable), {ClientId}}};
    options.ServerBuild = MatchmakerServerBuild{4};
    auto services = harness.Make(options);
    harness.Await(services->InitializeAsync({"local", "Server"}, {}));
    harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, std::getenv(ChildTokenVariable), {true}, {}));
    const std::string ticket = harness.Await(
        services->CreateTicketAsync({{services->Player()->Id}}, {Queue, {{"appversion", AppVersion}}}, {}));
    const std::string match = harness.Await(services->GetTicketAsync(ticket, {})).Assignment->MatchId;
    harness.Await(services->PublishSessionAsync({"mm-" + match, Lobby, "127.0.0.1", 7777, 3, 0, 4}, {}));
    {
        std::ofstream out(std::filesystem::path(folder) / (std::string(MatchFileName) + ".tmp"));
        out << match;
    }
    std::filesystem::rename(std::filesystem::path(folder) / (std::string(MatchFileName) + ".tmp"),
                            std::filesystem::path(folder) / MatchFileName);
    for (int i = 0; i < 3000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        harness.Loop.Step(0.02);
    }
}

// A server process killed outright removes nothing: its session goes once unrefreshed for
// the expiry, its match closes with it, and a later player's ticket times out.
TEST_F(MatchmakingTest, AKilledServersSessionExpiresAndItsMatchCloses) {
    const auto folder = Harness.Options().DataFolder;
    auto ada = Join("ada");  // makes the database before the server process opens it
    const pid_t child = SpawnChildTest("MatchServerChild.OpensAMatchAndRunsUntilKilled", folder, MintIdToken("server"));
    ASSERT_GT(child, 0);
    // Waiting for another process to start, not for a timer of ours.
    const auto matchFile = folder / MatchFileName;
    for (int i = 0; i < 3000 && !std::filesystem::exists(matchFile); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string match;
    std::ifstream(matchFile) >> match;
    if (match.empty()) kill(child, SIGKILL);
    ASSERT_FALSE(match.empty()) << "the server process did not open its match";

    EXPECT_EQ(Poll(*ada, Ticket(*ada)).MatchId, match);
    EXPECT_TRUE(Harness.Await(ada->ResolveSessionAsync(Lobby, "mm-" + match, {})).has_value());
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));

    // The server refreshed on this machine's clock until now at the latest; the stepped
    // clock is taken past that by the expiry.
    const std::int64_t killedAt =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Seconds(std::ceil(static_cast<double>(killedAt - Harness.ClockStart) / 1000.0) + ExpirySeconds + 1);
    EXPECT_FALSE(Harness.Await(ada->ResolveSessionAsync(Lobby, "mm-" + match, {})).has_value());
    auto ben = Join("ben");
    const std::string benTicket = Ticket(*ben);
    EXPECT_EQ(Poll(*ben, benTicket).Status, MatchmakerAssignmentStatus::InProgress) << "the match closed";
    Seconds(QueueTimeoutSeconds + 1);
    EXPECT_EQ(Poll(*ben, benTicket).Status, MatchmakerAssignmentStatus::Timeout);
}

// ---- The file of the version before the matchmaker ----

void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
}

std::string SchemaMark(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    if (sqlite3_open(file.c_str(), &raw) != SQLITE_OK) return {};
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, "SELECT value FROM meta WHERE name = 'schema_version'", -1, &statement, nullptr);
    std::string mark;
    if (sqlite3_step(statement) == SQLITE_ROW) mark = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return mark;
}

// A file as version 1 left it (its tables only, its mark, seeded, a player's data) opens
// with every row kept, is marked with this version, and gains the fixture's queues.
TEST_F(MatchmakingTest, AVersionOneDatabaseMigratesWithoutLoss) {
    std::filesystem::path file;
    {
        auto ada = Join("ada");
        Harness.Await(ada->SaveAsync({{"profile", "kept"}}, {}));
        Harness.Await(ada->IncrementBalanceAsync("COINS", 42, {}));
        file = ada->DatabasePath("local");
    }
    Sql(file,
        "DROP TABLE matchmaker_queues; DROP TABLE matches; DROP TABLE match_tickets; DROP TABLE sessions; "
        "DROP TABLE join_tickets; UPDATE meta SET value = '1' WHERE name = 'schema_version';");
    ASSERT_EQ(SchemaMark(file), "1");

    auto ada = Join("ada");
    EXPECT_EQ(SchemaMark(file), "3");
    EXPECT_EQ(Harness.Await(ada->LoadAsync({"profile"}, {})).at("profile"), "kept");
    EXPECT_EQ(Harness.Await(ada->GetBalanceAsync("COINS", {})).Balance, 42);
    const std::string ticket = Ticket(*ada);
    Seconds(QueueTimeoutSeconds + 1);
    EXPECT_EQ(Poll(*ada, ticket).Status, MatchmakerAssignmentStatus::Timeout) << "the queue's time-out came along";
}

}  // namespace
}  // namespace Platform::Services::Testing
