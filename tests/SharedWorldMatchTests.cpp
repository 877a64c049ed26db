#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/multiplayer/api/IMultiplayerSessionServices.h"
#include "tests/SharedWorldFixture.h"
#include "tests/StandinEnvironment.h"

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

// A headless player in this process, on the fixture's data folder, stand-in and content,
// so that a test can call on its services as its own interface would; its frames move on
// by the real time that passes between two of the fixture's looks.
class InProcessPlayer {
public:
    InProcessPlayer(const SharedWorldAccount& account, const ChildProcess::EnvironmentChanges& environment,
                    const std::filesystem::path& content, const std::filesystem::path& data)
        : _environment(WithPassword(environment, account.Password)) {
        GameProgramOptions options;
        options.Arguments = {"korvo", "--headless", "--profile", account.Profile, "-userName", account.Email};
        options.ContentDirectory = content;
        options.PersistentDataDirectory = data;
        options.Clock = &_clock;
        options.BatchMode = false;
        _program.emplace(std::move(options));
        _last = std::chrono::steady_clock::now();
    }
    ~InProcessPlayer() {
        Platform::Engine::Application::Quit();
        for (int frame = 0; frame < 120 && !_program->Engine().HasQuit(); ++frame) Frame();
        _program.reset();
    }
    InProcessPlayer(const InProcessPlayer&) = delete;
    InProcessPlayer& operator=(const InProcessPlayer&) = delete;

    // One frame, as long as the real time since the last one.
    void Frame() {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - _last).count();
        _last = now;
        _program->Engine().Step(std::clamp(seconds, 0.001, 0.1));
    }
    std::size_t Logged(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& entry : console.Entries()) {
            if (entry.Message.find(text) != std::string::npos) ++count;
        }
        return count;
    }
    template <typename T>
    std::shared_ptr<T> Resolve() {
        const auto scopes = _program->Engine().Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
        if (scopes.empty() || !scopes.front()->IsBuilt()) return nullptr;
        return scopes.front()->Container()->template Resolve<T>();
    }

    Platform::Testing::ScopedRecordingLogHandler console;

private:
    static ChildProcess::EnvironmentChanges WithPassword(ChildProcess::EnvironmentChanges environment,
                                                         const std::string& password) {
        environment["KORVO_SERVER_PASSWORD"] = password;
        return environment;
    }

    ScopedEnvironment _environment;
    Platform::Engine::SteppedClock _clock;
    std::chrono::steady_clock::time_point _last;
    std::optional<GameProgram> _program;
};

// Maximiliana plays in the first server's match beside Ada; asked to join a friend's match
// on a second server, her session ends and her next load joins that match, on that server.
TEST_F(SharedWorldMatch, APlayerMovesToAFriendsMatchOnASecondServer) {
    SharedWorldProgram& first = StartServer(4, {"-matchmaking"});
    ASSERT_TRUE(WaitForLine(first, "Ok: true")) << Describe();
    const std::string firstMatch = MatchIdOf(first);
    SharedWorldProgram& ada = StartPlayer(AdaAccount());
    ASSERT_TRUE(WaitForReady(ada)) << Describe();

    auto environment = Environment();
    environment[content.EnvironmentVariable().first] = content.EnvironmentVariable().second;
    InProcessPlayer max(MaxAccount(), environment, content.Path(), data.Path());
    const std::string ready = "Settings game state to ready. " + MaxAccount().StudentId;
    ASSERT_TRUE(WaitUntil([&] {
        max.Frame();
        return max.Logged(ready) == 1;
    })) << Describe();
    EXPECT_EQ(max.Logged(MatchIdLine + firstMatch), 1u);
    ASSERT_TRUE(WaitForLine(first, "MultiplayerPlayerSpawner: spawned players: 2")) << Describe();

    // A second server of the machine keeps its own files under a profile of its own.
    SharedWorldProgram& second = StartServer(4, {"-matchmaking", "--profile", "second"});
    ASSERT_TRUE(WaitForLine(second, "Ok: true")) << Describe();
    const std::string friendsMatch = MatchIdOf(second);
    ASSERT_FALSE(friendsMatch.empty());
    ASSERT_NE(friendsMatch, firstMatch);

    auto join = max.Resolve<Game::Multiplayer::IMultiplayerMatchJoinService>();
    ASSERT_NE(join, nullptr);
    auto joining = join->StartMatchJoinAsync(friendsMatch);
    ASSERT_TRUE(WaitUntil([&] {
        max.Frame();
        return joining.IsCompleted() && max.Logged(ready) == 2;
    })) << Describe();
    EXPECT_TRUE(joining.GetResult().Success());
    EXPECT_EQ(max.Logged("Joining friend's match with MatchId : " + friendsMatch), 1u);
    EXPECT_TRUE(WaitUntil([&] {
        max.Frame();
        return second.Logged("MultiplayerPlayerSpawner: spawned players: 1");
    })) << Describe();
    // Ada stays in the first match, where Maximiliana's character and base are gone.
    EXPECT_TRUE(WaitUntil([&] {
        max.Frame();
        return ada.Occurrences("DeSpawned") >= 2;
    })) << Describe();
}

}  // namespace
}  // namespace App::Testing
