#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/SharedWorldFixture.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

// What a shared world's program logs of it, as its own lines.
std::string ReadyLineOf(const SharedWorldAccount& account) {
    return "Settings game state to ready. " + account.StudentId;
}
std::string BaseReady(const SharedWorldAccount& account, const char* whose) {
    return "TowerBaseController: the base of student " + account.StudentId + " is ready (" + whose + ")";
}
std::string TowerBuilt(const SharedWorldAccount& account) {
    return "NetworkTowerPopulator: the tower of student " + account.StudentId + " is built at its base";
}
std::string Named(const SharedWorldAccount& account, const std::string& name) {
    return " is student " + account.StudentId + " named \"" + name + "\"";
}
constexpr const char* AttemptsExhausted = "Failed to fully bootstrap network runner, exhausted all attempts";
constexpr const char* LoadEndsInError = "GameServerConnectionStatusUI: game load state change to Error";
constexpr const char* ReplacedNoReload = "MultiplayerGameStarter: replaced by a newer connection; no reload";

// The player number a program's log gives the student's character.
std::optional<std::string> PlayerOf(const SharedWorldProgram& program, const SharedWorldAccount& account) {
    const std::regex line("NetworkPlayerInfo: Player:(\\d+) is student " + account.StudentId + " ");
    std::smatch match;
    const std::string log = program.Log();
    if (!std::regex_search(log, match, line)) return std::nullopt;
    return match[1].str();
}

// Where the server placed the player's base: "(x, y, z)".
std::optional<std::string> SlotOf(const SharedWorldProgram& program, const std::string& player) {
    const std::regex line("MultiplayerPlayerSpawner: player " + player + " takes the slot at (\\([^)]*\\))");
    std::smatch match;
    const std::string log = program.Log();
    if (!std::regex_search(log, match, line)) return std::nullopt;
    return match[1].str();
}

// The id of the object of that kind ("NetworkPlayer", "PlayerTowerBase") the program
// announced as spawned for the player.
std::optional<std::string> SpawnedObjectOf(const SharedWorldProgram& program, const std::string& kind,
                                           const std::string& player) {
    const std::regex line(": Spawned " + kind + " (\\d+) of Player:" + player + " ");
    std::smatch match;
    const std::string log = program.Log();
    if (!std::regex_search(log, match, line)) return std::nullopt;
    return match[1].str();
}

std::string Despawned(const std::string& kind, const std::string& object, const std::string& player) {
    return ": DeSpawned " + kind + " " + object + " of Player:" + player + " ";
}

// Whether each text stands in the log after the one before it; `missing` is the first that
// does not.
bool InOrder(const std::string& log, const std::vector<std::string>& texts, std::string& missing) {
    std::size_t from = 0;
    for (const auto& text : texts) {
        const auto at = log.find(text, from);
        if (at == std::string::npos) {
            missing = text;
            return false;
        }
        from = at + text.size();
    }
    return true;
}

class SharedWorldProcess : public SharedWorldFixture {
protected:
    // The player's whole load road, in its order, to the shared world's ready game.
    void ExpectTheLoadRoad(const SharedWorldProgram& player, const SharedWorldAccount& account) {
        std::string missing;
        const std::string id = account.StudentId;
        EXPECT_TRUE(InOrder(player.Output(),
                            {"OnAuthStateChanged to SignedIn", "Preparing for game load for student " + id,
                             "Downloading student data for student " + id, "Joining game world for student " + id,
                             "MultiplayerGameStarter: session start attempt 1",
                             "MultiplayerGameStarter.OnConnectionStatusChanged ConnectionStatus: Connected",
                             "StartGame took", ReadyLineOf(account)},
                            missing))
            << player.Name() << " never logged, in its place: " << missing << Describe();
    }

    // The number of start attempts a join makes: one per configured wait.
    std::size_t StartAttempts() {
        std::ifstream in(content.Path() / "config" / "GameServerRetryConfig.json");
        const nlohmann::json config = nlohmann::json::parse(in);
        return config.at("ServerRetryIntervals").size();
    }

    // A server of the slots and two students who both reached the ready game.
    void StartServerWithAdaAndMax(int maxPlayers) {
        server = &StartServer(maxPlayers);
        ASSERT_TRUE(WaitForReady(*server)) << Describe();
        ada = &StartPlayer(AdaAccount());
        max = &StartPlayer(MaxAccount());
        ASSERT_TRUE(WaitForLine(*ada, ReadyLineOf(AdaAccount()))) << Describe();
        ASSERT_TRUE(WaitForLine(*max, ReadyLineOf(MaxAccount()))) << Describe();
    }

    SharedWorldProgram* server = nullptr;
    SharedWorldProgram* ada = nullptr;
    SharedWorldProgram* max = nullptr;
};

// Two students on one dedicated server: each loads to the ready game, sees the other's
// base ready with the other's tower built at it, the other's character and its name, the
// 40-character one cut to its 32 before it is sent; the server sets each identity on its
// character. A student who leaves takes character and base along on the other's world.
TEST_F(SharedWorldProcess, TwoStudentsSeeEachOthersBaseTowerCharacterAndNameAndALeaveTakesThemAway) {
    ASSERT_NO_FATAL_FAILURE(StartServerWithAdaAndMax(4));
    ExpectTheLoadRoad(*ada, AdaAccount());
    ExpectTheLoadRoad(*max, MaxAccount());

    const std::string cutName = MaxAccount().DisplayName.substr(0, 32);
    struct Sight {
        SharedWorldProgram* viewer;
        const SharedWorldAccount& other;
        std::string shownName;
    };
    const Sight sights[] = {{ada, MaxAccount(), cutName}, {max, AdaAccount(), AdaAccount().DisplayName}};
    for (const auto& sight : sights) {
        SharedWorldProgram& viewer = *sight.viewer;
        for (const std::string& line :
             {BaseReady(sight.other, "theirs"), TowerBuilt(sight.other), Named(sight.other, sight.shownName)}) {
            EXPECT_TRUE(WaitForLine(viewer, line)) << viewer.Name() << " never logged: " << line << Describe();
        }
        const auto player = PlayerOf(viewer, sight.other);
        ASSERT_TRUE(player) << viewer.Name() << " never named " << sight.other.StudentId << Describe();
        const auto character = SpawnedObjectOf(viewer, "NetworkPlayer", *player);
        ASSERT_TRUE(character) << viewer.Name() << " never announced the character of " << sight.other.StudentId
                               << Describe();
        EXPECT_TRUE(viewer.Logged("NetworkedPlayerSpawnPublisher: Spawned NetworkPlayer " + *character +
                                  " of Player:" + *player + " (theirs)"))
            << Describe();
        EXPECT_TRUE(
            WaitForLine(*server, "OnPlayerDataReceived: identity of Player:" + *player + " set on its character"))
            << Describe();
    }
    // Cut before it was sent: no peer ever shows the whole name.
    EXPECT_TRUE(max->Logged("name " + cutName + " player id")) << Describe();
    for (SharedWorldProgram* program : {server, ada, max}) {
        EXPECT_FALSE(program->Logged(Named(MaxAccount(), MaxAccount().DisplayName))) << program->Name() << Describe();
    }

    const auto maxPlayer = PlayerOf(*ada, MaxAccount());
    ASSERT_TRUE(maxPlayer);
    const auto character = SpawnedObjectOf(*ada, "NetworkPlayer", *maxPlayer);
    const auto base = SpawnedObjectOf(*ada, "PlayerTowerBase", *maxPlayer);
    ASSERT_TRUE(character && base) << Describe();
    const ExitStatus left = Stop(*max);
    // It leaves as a stopped program does: its session ends with it, cleanly.
    EXPECT_TRUE(left.Exited && left.Code == 0) << Describe();
    EXPECT_TRUE(WaitForLine(*ada, Despawned("NetworkPlayer", *character, *maxPlayer))) << Describe();
    EXPECT_TRUE(WaitForLine(*ada, Despawned("PlayerTowerBase", *base, *maxPlayer))) << Describe();
    EXPECT_TRUE(server->Logged("OnPlayerLeft: Player:" + *maxPlayer)) << Describe();
    // Ada's own stay as they were.
    const auto adaPlayer = PlayerOf(*ada, AdaAccount());
    ASSERT_TRUE(adaPlayer) << Describe();
    const auto own = SpawnedObjectOf(*ada, "NetworkPlayer", *adaPlayer);
    ASSERT_TRUE(own) << Describe();
    EXPECT_FALSE(ada->Logged(Despawned("NetworkPlayer", *own, *adaPlayer))) << Describe();
}

// At two players the session is full: a third is refused as full at each of his start
// attempts and his load ends with the attempts exhausted, never ready. A player killed
// without a word frees its slot once the server finds it gone, and the third, started
// again, is admitted and stands on it.
TEST_F(SharedWorldProcess, AThirdPlayerIsRefusedAsFullUntilAKilledPlayersSlotIsFreed) {
    ASSERT_NO_FATAL_FAILURE(StartServerWithAdaAndMax(2));
    const auto maxPlayer = PlayerOf(*server, MaxAccount());
    ASSERT_TRUE(maxPlayer) << Describe();

    SharedWorldProgram& ben = StartPlayer(BenAccount());
    ASSERT_TRUE(WaitForLine(ben, AttemptsExhausted)) << Describe();
    const std::size_t attempts = StartAttempts();
    EXPECT_EQ(ben.Occurrences("StartGame failed: 10 "), attempts) << Describe();
    EXPECT_EQ(ben.Occurrences("MultiplayerGameStarter: session start attempt "), attempts) << Describe();
    EXPECT_GE(server->Occurrences("A connection is refused with reason 10"), attempts) << Describe();
    EXPECT_TRUE(WaitForLine(ben, LoadEndsInError)) << Describe();
    EXPECT_TRUE(ben.Logged("ErrorCode: 3018")) << Describe();
    EXPECT_FALSE(ben.Logged("Settings game state to ready.")) << Describe();
    EXPECT_FALSE(server->Logged(BaseReady(BenAccount(), "theirs"))) << Describe();
    const ExitStatus benStopped = Stop(ben);
    EXPECT_TRUE(benStopped.Exited && benStopped.Code == 0) << Describe();

    const auto maxSlot = SlotOf(*server, *maxPlayer);
    ASSERT_TRUE(maxSlot) << Describe();
    const auto maxBase = SpawnedObjectOf(*server, "PlayerTowerBase", *maxPlayer);
    const auto maxCharacter = SpawnedObjectOf(*server, "NetworkPlayer", *maxPlayer);
    ASSERT_TRUE(maxBase && maxCharacter) << Describe();
    EXPECT_EQ(Kill(*max).Signal, SIGKILL);
    // Found gone by its silence, within the peer time-out.
    EXPECT_TRUE(WaitForLine(*server, "OnPlayerLeft: Player:" + *maxPlayer)) << Describe();
    EXPECT_TRUE(WaitForLine(*server, Despawned("PlayerTowerBase", *maxBase, *maxPlayer))) << Describe();
    EXPECT_TRUE(WaitForLine(*ada, Despawned("PlayerTowerBase", *maxBase, *maxPlayer))) << Describe();
    EXPECT_TRUE(WaitForLine(*ada, Despawned("NetworkPlayer", *maxCharacter, *maxPlayer))) << Describe();

    SharedWorldProgram& benAgain = StartPlayer(BenAccount());
    ASSERT_TRUE(WaitForLine(benAgain, ReadyLineOf(BenAccount()))) << Describe();
    EXPECT_FALSE(benAgain.Logged("StartGame failed")) << Describe();
    EXPECT_TRUE(WaitForLine(*server, BaseReady(BenAccount(), "theirs"))) << Describe();
    EXPECT_TRUE(WaitForLine(*ada, BaseReady(BenAccount(), "theirs"))) << Describe();
    EXPECT_TRUE(WaitForLine(*ada, TowerBuilt(BenAccount()))) << Describe();
    // Ben stands where Max stood.
    const auto benPlayer = PlayerOf(*server, BenAccount());
    ASSERT_TRUE(benPlayer) << Describe();
    EXPECT_EQ(SlotOf(*server, *benPlayer), maxSlot) << Describe();
}

// A student started again on a second profile takes the seat: the server closes the first
// connection as replaced, and the first copy ends its load on it without reloading, which
// would take the seat back.
TEST_F(SharedWorldProcess, ASecondStartOfAStudentTakesTheSeatAndTheFirstDoesNotReload) {
    server = &StartServer(4);
    ASSERT_TRUE(WaitForReady(*server)) << Describe();
    SharedWorldProgram& first = StartPlayer(AdaAccount());
    ASSERT_TRUE(WaitForLine(first, ReadyLineOf(AdaAccount()))) << Describe();
    const auto firstPlayer = PlayerOf(*server, AdaAccount());
    ASSERT_TRUE(firstPlayer) << Describe();

    SharedWorldProgram& second = StartPlayer(AdaAccount(), {}, "ada-second");
    ASSERT_TRUE(WaitForLine(second, ReadyLineOf(AdaAccount()))) << Describe();
    EXPECT_TRUE(WaitForLine(*server, "Player " + *firstPlayer + " is replaced by a newer connection of its student"))
        << Describe();
    ASSERT_TRUE(WaitForLine(first, ReplacedNoReload)) << Describe();
    EXPECT_TRUE(first.Logged("OnDisconnectedFromServer: 4")) << Describe();
    EXPECT_TRUE(WaitForLine(first, LoadEndsInError)) << Describe();
    EXPECT_TRUE(first.Logged("ErrorCode: 3054")) << Describe();

    // The second copy keeps its seat while the first would have started again.
    const auto attemptsBefore = first.Occurrences("MultiplayerGameStarter: session start attempt ");
    EXPECT_FALSE(WaitForLine(first, "Reloading game for student", std::chrono::seconds(4))) << Describe();
    EXPECT_EQ(first.Occurrences("MultiplayerGameStarter: session start attempt "), attemptsBefore) << Describe();
    EXPECT_FALSE(second.Logged("OnDisconnectedFromServer")) << Describe();
    EXPECT_EQ(server->Occurrences("is replaced by a newer connection of its student"), 1u) << Describe();

    for (SharedWorldProgram* copy : {&first, &second}) {
        const ExitStatus stopped = Stop(*copy);
        EXPECT_TRUE(stopped.Exited && stopped.Code == 0) << copy->Name() << Describe();
    }
}

// Where a log line put a character: "(x, y, z)" after the text.
struct LoggedPosition {
    int Tick = -1;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    float DistanceAcross(float x, float z) const { return std::hypot(X - x, Z - z); }
};

// Every position the program logged of the player's remote copy, in their order.
std::vector<LoggedPosition> RemotePositionsOf(const SharedWorldProgram& program, const std::string& player) {
    const std::regex line("RemotePositions: tick (\\d+) Player:" + player +
                          " at \\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\\)");
    std::vector<LoggedPosition> positions;
    const std::string log = program.Log();
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        positions.push_back({std::stoi((*it)[1].str()), std::stof((*it)[2].str()), std::stof((*it)[3].str()),
                             std::stof((*it)[4].str())});
    }
    return positions;
}

std::optional<LoggedPosition> QuitPositionOf(const SharedWorldProgram& program) {
    const std::regex line("ScriptedPlayer: line \\d+ quits at \\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\\)");
    std::smatch match;
    const std::string log = program.Log();
    if (!std::regex_search(log, match, line)) return std::nullopt;
    return LoggedPosition{-1, std::stof(match[1].str()), std::stof(match[2].str()), std::stof(match[3].str())};
}

// Ben watches while Ada, started second, plays a script: a walk to a point, a wait, and a
// quit of her own. The session gives either of them either slot.
class ScriptedPlayerProcess : public SharedWorldProcess {
protected:
    // In front of the two bases, between them: some ten to thirteen units from the
    // character's spawn at either slot, a straight walk of a few seconds.
    static constexpr float PointX = FirstSlotX + SlotSpacing / 2.0f;
    static constexpr float PointZ = SlotZ - 5.0f;
    // Across the ground: the walk ends within its arrival distance, the rest is the copy's
    // last step and the two decimals of the log.
    static constexpr float Reach = 1.0f;

    void StartBenThenScriptedAda() {
        std::ostringstream walk;
        walk << "1 walk " << PointX << " 0 " << PointZ << "\n12 quit\n";
        StartBenThenScriptedAda(walk.str());
    }
    void StartBenThenScriptedAda(const std::string& script) {
        server = &StartServer(4);
        ASSERT_TRUE(WaitForReady(*server)) << Describe();
        ben = &StartPlayer(BenAccount());
        ASSERT_TRUE(WaitForLine(*ben, ReadyLineOf(BenAccount()))) << Describe();
        ASSERT_NO_FATAL_FAILURE(StartScriptedAda(script));
    }
    void StartScriptedAda(const std::string& script) {
        const auto file = folder.Path() / "ada.txt";
        std::ofstream(file) << script;
        ada = &StartPlayer(AdaAccount(), {"--script", file.string()});
        ASSERT_TRUE(WaitForLine(*ada, ReadyLineOf(AdaAccount()))) << Describe();
        const auto player = PlayerOf(*server, AdaAccount());
        ASSERT_TRUE(player) << Describe();
        adaPlayer = *player;
    }

    TempDirectory folder;
    SharedWorldProgram* ben = nullptr;
    std::string adaPlayer;
};

// Her own peer walks her there and she ends the run herself, cleanly; the server and Ben
// log her remote copy once a second while she is in the world.
TEST_F(ScriptedPlayerProcess, AScriptedWalkEndsAtItsPointAndEveryOtherPeerLogsTheRemoteCopy) {
    ASSERT_NO_FATAL_FAILURE(StartBenThenScriptedAda());
    EXPECT_TRUE(WaitForLine(*ada, "ScriptedPlayer: line 1 walks to")) << Describe();
    const ExitStatus quit = WaitForExit(*ada);
    EXPECT_TRUE(quit.Exited && quit.Code == 0) << Describe();
    const auto end = QuitPositionOf(*ada);
    ASSERT_TRUE(end) << Describe();
    EXPECT_LE(end->DistanceAcross(PointX, PointZ), Reach) << end->X << ", " << end->Z << Describe();
    EXPECT_FALSE(ada->Logged(": cannot ")) << "no action refused" << Describe();

    for (SharedWorldProgram* viewer : {server, ben}) {
        const std::vector<LoggedPosition> seen = RemotePositionsOf(*viewer, adaPlayer);
        // Thirteen seconds in the world at the least, her script's.
        EXPECT_GE(seen.size(), 10u) << viewer->Name() << Describe();
        for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i].Tick, seen[i - 1].Tick) << viewer->Name();
    }
    // Ada logs no copy of her own character.
    EXPECT_TRUE(RemotePositionsOf(*ada, adaPlayer).empty()) << Describe();
}

// Ben's copy of Ada stands where her walk ended before she quits.
TEST_F(ScriptedPlayerProcess, TheOtherPlayersCopyEndsWithinReachOfTheScriptedPoint) {
    ASSERT_NO_FATAL_FAILURE(StartBenThenScriptedAda());
    const ExitStatus quit = WaitForExit(*ada);
    EXPECT_TRUE(quit.Exited && quit.Code == 0) << Describe();
    const std::vector<LoggedPosition> seen = RemotePositionsOf(*ben, adaPlayer);
    ASSERT_FALSE(seen.empty()) << Describe();
    // Her walk ends within some five seconds of its start and she stays on for more: Ben's
    // copy is there for his last lines before she leaves.
    EXPECT_LE(seen.back().DistanceAcross(PointX, PointZ), Reach)
        << seen.back().X << ", " << seen.back().Z << Describe();
}

// The session's tick a scripted player logged with its first action line holding the
// text ("ScriptedPlayer: line N <text> (tick T)"); -1 if there is none.
int ActionTickOf(const SharedWorldProgram& program, const std::string& text) {
    const std::string log = program.Log();
    const auto at = log.find("ScriptedPlayer: line ");
    for (auto from = at; from != std::string::npos; from = log.find("ScriptedPlayer: line ", from + 1)) {
        const std::string line = log.substr(from, log.find('\n', from) - from);
        if (line.find(text) == std::string::npos) continue;
        const auto tick = line.rfind("(tick ");
        return tick == std::string::npos ? -1 : std::stoi(line.substr(tick + 6));
    }
    return -1;
}

// The ticks at which a peer logged "<component>: tick T replays <operation> on Player:<n>",
// in their order.
std::vector<int> ReplayTicksOf(const SharedWorldProgram& viewer, const std::string& component,
                               const std::string& operation, const std::string& player) {
    const std::string head = component + ": tick ";
    const std::string tail = " replays " + operation + " on Player:" + player;
    std::vector<int> ticks;
    std::istringstream log(viewer.Log());
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find(head);
        if (at == std::string::npos) continue;
        const auto rest = line.find(tail, at);
        // The player's number ends the line: Player:1 is not Player:12.
        if (rest == std::string::npos || rest + tail.size() != line.size()) continue;
        ticks.push_back(std::stoi(line.substr(at + head.size())));
    }
    return ticks;
}

// How a peer's copies of a player's character show what that player's own peer did.
class ReplicatedCharacterProcess : public ScriptedPlayerProcess {
protected:
    // A second and a half of the session's 60 ticks a second: an action reaches the
    // server and goes on to Ben within a few ticks on loopback; the rest is room for a
    // loaded machine. Each peer's tick follows the server's from its welcome, so a replay
    // may log a tick or so before the action's own.
    static constexpr int ReplayBoundTicks = 90;
    static constexpr int TickSkew = 30;

    // Whether the viewer replayed the operation within the bound after the action's tick.
    ::testing::AssertionResult ReplayedWithinBound(const SharedWorldProgram& viewer, const std::string& action,
                                                   const std::string& component, const std::string& operation) {
        const int acted = ActionTickOf(*ada, action);
        if (acted < 0) return ::testing::AssertionFailure() << "Ada never logged \"" << action << "\" with a tick";
        for (int tick : ReplayTicksOf(viewer, component, operation, adaPlayer)) {
            if (tick < acted - TickSkew) continue;
            if (tick <= acted + ReplayBoundTicks) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << viewer.Name() << " replayed " << operation << " at tick " << tick
                                                 << ", past " << acted << " + " << ReplayBoundTicks;
        }
        return ::testing::AssertionFailure()
               << viewer.Name() << " never replayed " << operation << " after tick " << acted;
    }
};

// Ada sprints, jumps, equips her sword and shield and loses energy: Ben's copy of her and
// the server's replay each within the bound. Her first action waits for her spawn's own
// catch-ups (her restored attributes among them) to be over.
TEST_F(ReplicatedCharacterProcess, AdasSprintJumpEquipmentAndAttributeFallReachTheOthersWithinTheBound) {
    ASSERT_NO_FATAL_FAILURE(StartBenThenScriptedAda(
        "4 fall Energy 10\n1 sprint on\n1 sprint off\n1 jump\n1 equip sword 0\n1 equip shield 1\n2 quit\n"));
    const ExitStatus quit = WaitForExit(*ada);
    EXPECT_TRUE(quit.Exited && quit.Code == 0) << Describe();
    EXPECT_FALSE(ada->Logged(": cannot ")) << "no action refused" << Describe();
    for (SharedWorldProgram* viewer : {server, ben}) {
        SCOPED_TRACE(viewer->Name());
        EXPECT_TRUE(ReplayedWithinBound(*viewer, "sprints", "NetworkCharacterAbilitySyncer",
                                        "RPC_OnAbilityActive(SpeedChange, true)"))
            << Describe();
        EXPECT_TRUE(ReplayedWithinBound(*viewer, "stops sprinting", "NetworkCharacterAbilitySyncer",
                                        "RPC_OnAbilityActive(SpeedChange, false)"))
            << Describe();
        EXPECT_TRUE(
            ReplayedWithinBound(*viewer, "jumps", "NetworkCharacterAbilitySyncer", "RPC_OnAbilityActive(Jump, true)"))
            << Describe();
        EXPECT_TRUE(ReplayedWithinBound(*viewer, "equips sword", "NetworkCharacter", "RPC_EquipUnequipItem"))
            << Describe();
        EXPECT_TRUE(ReplayedWithinBound(*viewer, "equips shield", "NetworkCharacter", "RPC_EquipUnequipItem"))
            << Describe();
    }
    // The fall is Ada's to author: the server takes her call, and Ben hears the server's
    // attributes.
    EXPECT_TRUE(
        ReplayedWithinBound(*server, "lowers Energy", "NetworkCharacterAttributesMonitor", "RPC_SendAttributeToServer"))
        << Describe();
    EXPECT_TRUE(ReplayedWithinBound(*ben, "lowers Energy", "NetworkCharacterAttributesMonitor", "NetworkedAttributes"))
        << Describe();
}

// Ben comes in once Ada has equipped her sword, switched her model, sat down and lost
// energy, while she holds her sprint: his copy of her is caught up with all of it, and
// stands where she stands, before she acts again (her next action is her quit).
TEST_F(ReplicatedCharacterProcess, ALateJoinerIsCaughtUpWithItemsEquipmentModelAttributesTheHeldAbilityStatesAndPose) {
    server = &StartServer(4);
    ASSERT_TRUE(WaitForReady(*server)) << Describe();
    ASSERT_NO_FATAL_FAILURE(StartScriptedAda(
        "2 equip sword 0\n0 model 1\n0 state Sit on\n0 fall Energy 10\n0 hold SpeedChange 90\n60 quit\n"));
    ASSERT_TRUE(WaitForLine(*ada, "holds SpeedChange")) << Describe();
    EXPECT_FALSE(ada->Logged(": cannot ")) << "no action refused" << Describe();
    ben = &StartPlayer(BenAccount());
    ASSERT_TRUE(WaitForLine(*ben, ReadyLineOf(BenAccount()))) << Describe();

    struct CatchUp {
        const char* Component;
        const char* Operation;
        std::size_t Count;
    };
    const std::vector<CatchUp> catchUps = {
        {"NetworkCharacter", "RPC_PickupItemIdentifier", 2},  // the sword and the shield, by amount
        {"NetworkCharacter", "RPC_PlayerEquipUnEquipItem", 1},
        {"NetworkCharacter", "RPC_ChangeModels", 1},
        {"NetworkCharacterAttributesMonitor", "NetworkedAttributes", 1},
        {"NetworkCharacterAbilitySyncer", "RPC_StartAbility(SpeedChange)", 1},
        {"NetworkCharacterStateManager", "StateData", 1},
    };
    const bool caughtUp = WaitUntil([&] {
        for (const CatchUp& c : catchUps) {
            if (ReplayTicksOf(*ben, c.Component, c.Operation, adaPlayer).size() < c.Count) return false;
        }
        return !RemotePositionsOf(*ben, adaPlayer).empty() && !RemotePositionsOf(*server, adaPlayer).empty();
    });
    for (const CatchUp& c : catchUps) {
        EXPECT_GE(ReplayTicksOf(*ben, c.Component, c.Operation, adaPlayer).size(), c.Count)
            << "Ben never replayed " << c.Operation;
    }
    ASSERT_TRUE(caughtUp) << Describe();
    EXPECT_FALSE(ada->Closed()) << "she has not acted again" << Describe();
    const LoggedPosition seen = RemotePositionsOf(*ben, adaPlayer).front();
    const LoggedPosition there = RemotePositionsOf(*server, adaPlayer).back();
    EXPECT_LE(seen.DistanceAcross(there.X, there.Z), Reach) << seen.X << ", " << seen.Z << Describe();
    // Her sprint still drains her energy, and so her saved record, as she goes: her run
    // is not this test's, and she leaves without a word.
    Kill(*ada);
}

}  // namespace
}  // namespace App::Testing
