#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/SharedWorldFixture.h"

namespace App::Testing {
namespace {

constexpr const char* MatchIdLine = "MultiplayerGameStarter.InvokeAsync - MatchId obtained from matchmaker: ";

// The match id a program's log names, or empty.
std::string MatchIdOf(const SharedWorldProgram& program) {
    const std::string log = program.Log();
    const auto at = log.find(MatchIdLine);
    if (at == std::string::npos) return {};
    const auto start = at + std::string(MatchIdLine).size();
    return log.substr(start, log.find_first_of("\r\n", start) - start);
}

// The sessions the game services' directory lists: each one's name and player count, read
// from the data folder's database (docs/wire/game-services.md).
std::vector<std::pair<std::string, int>> ListedSessions(const std::filesystem::path& database) {
    std::vector<std::pair<std::string, int>> sessions;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return sessions;
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
    sqlite3_busy_timeout(db.get(), 5000);
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT name, players FROM sessions", -1, &rawStatement, nullptr) != SQLITE_OK) {
        return sessions;
    }
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement, sqlite3_finalize);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        sessions.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)),
                              sqlite3_column_int(statement.get(), 1));
    }
    return sessions;
}

// Players find their session through the matchmaker, as shipped: the server opens a match
// and players' tickets are matched into it, whatever session name they are given.
class SharedWorldMatch : public SharedWorldFixture {
protected:
    void SetUp() override {
        SharedWorldFixture::SetUp();
        content.Edit("config/MultiplayerConfigurations.json", [](nlohmann::json& config) {
            config["buildConfig"]["UseServerHosting"] = true;
            config["buildConfig"]["UseMatchMaking"] = true;
        });
    }
};

// Ada and Maximiliana each ask the matchmaker and are put in the one match the server
// opened: both load to ready in its "mm-" session, and the server spawns both.
TEST_F(SharedWorldMatch, PlayersOfTheMatchmakerMeetInTheServersOneMatch) {
    SharedWorldProgram& server = StartServer(4, {"-matchmaking"});
    ASSERT_TRUE(WaitForLine(server, "Ok: true")) << Describe();
    const std::string match = MatchIdOf(server);
    ASSERT_FALSE(match.empty()) << Describe();

    SharedWorldProgram& ada = StartPlayer(AdaAccount());
    SharedWorldProgram& max = StartPlayer(MaxAccount());
    ASSERT_TRUE(WaitForReady(ada)) << Describe();
    ASSERT_TRUE(WaitForReady(max)) << Describe();
    EXPECT_EQ(MatchIdOf(ada), match) << Describe();
    EXPECT_EQ(MatchIdOf(max), match) << Describe();
    EXPECT_TRUE(WaitForLine(server, "MultiplayerPlayerSpawner: spawned players: 2")) << Describe();
    // One session is listed, named by the match (never by a player's -sessionName), with
    // both players in it.
    const auto database = data.Path() / "GameServices" / "development.sqlite3";
    const std::vector<std::pair<std::string, int>> one{{"mm-" + match, 2}};
    EXPECT_TRUE(WaitUntil([&] { return ListedSessions(database) == one; }, std::chrono::seconds(20)))
        << "listed: " << nlohmann::json(ListedSessions(database)).dump() << "\n"
        << Describe();
}

}  // namespace
}  // namespace App::Testing
