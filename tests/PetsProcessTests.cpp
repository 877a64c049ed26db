#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/GameServicesLedger.h"
#include "tests/SharedWorldFixture.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

constexpr const char* PetFood = "PET_FOOD";
// The fixture's students start with this much "Pet Food" (tools/standin/fixtures/gameservices.json).
constexpr std::int64_t AdasPetFood = 80;
constexpr std::int64_t BensPetFood = 60;
// The Pup's price in "Pet Food", as the services' catalogue charges it.
constexpr std::int64_t PupPrice = 30;
// A feeding costs its level times this much "Pet Food"; the first is at level 1.
constexpr std::int64_t FeedCost = 10;
// The Pup's log name on every peer: its item's id.
constexpr const char* Pup = "Pet pet-pup: ";
// The pet walks to each piece of food in turn and eats it; a piece it cannot face is eaten
// after a few seconds near it anyway, one it cannot reach after fifteen. The feeding comes
// twenty seconds after the taming, whose pieces are eaten by then.
constexpr std::chrono::seconds EatingTime{30};
std::string ReadyLineOf(const SharedWorldAccount& account) {
    return "Settings game state to ready. " + account.StudentId;
}

// The player number a program's log gives the student's character.
std::optional<std::string> PlayerOf(const SharedWorldProgram& program, const SharedWorldAccount& account) {
    const std::regex line("NetworkPlayerInfo: Player:(\\d+) is student " + account.StudentId + " ");
    std::smatch match;
    const std::string log = program.Log();
    if (!std::regex_search(log, match, line)) return std::nullopt;
    return match[1].str();
}

// How many of the program's log lines end with the text (so that "Player:1" is not
// "Player:12"); with `after`, only those past the first line that ends with that.
std::size_t LinesEndingWith(const SharedWorldProgram& program, const std::string& text, const std::string& after = {}) {
    auto endsWith = [](const std::string& line, const std::string& end) {
        return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
    };
    std::size_t count = 0;
    bool counting = after.empty();
    std::istringstream log(program.Log());
    for (std::string line; std::getline(log, line);) {
        if (counting && endsWith(line, text)) ++count;
        if (!counting && endsWith(line, after)) counting = true;
    }
    return count;
}

// Ben watches on his own peer while Ada, started second, plays a script of the pets'
// actions: she stands beside the Pup (the shared world spawns its pets anywhere on the map),
// tames it, stands beside it again where it went (to its food, which it eats meanwhile) and
// feeds it there. Ben's
// script puts him beside the Pup too, so that it is in his interest.
class PetsProcess : public SharedWorldFixture {
protected:
    void StartScriptedBenThenScriptedAda(const std::string& bens, const std::string& adas) {
        server = &StartServer(4);
        ASSERT_TRUE(WaitForReady(*server)) << Describe();
        const auto benFile = folder.Path() / "ben.txt";
        std::ofstream(benFile) << bens;
        ben = &StartPlayer(BenAccount(), {"--script", benFile.string()});
        ASSERT_TRUE(WaitForLine(*ben, ReadyLineOf(BenAccount()))) << Describe();
        const auto adaFile = folder.Path() / "ada.txt";
        std::ofstream(adaFile) << adas;
        ada = &StartPlayer(AdaAccount(), {"--script", adaFile.string()});
        ASSERT_TRUE(WaitForLine(*ada, ReadyLineOf(AdaAccount()))) << Describe();
        const auto player = PlayerOf(*server, AdaAccount());
        ASSERT_TRUE(player) << Describe();
        adaPlayer = *player;
    }

    TempDirectory folder;
    SharedWorldProgram* server = nullptr;
    SharedWorldProgram* ben = nullptr;
    SharedWorldProgram* ada = nullptr;
    std::string adaPlayer;
};

// The server charges the taming (the Pup's price) and the feeding (level 1 x FeedCost),
// each once, from Ada's "Pet Food" alone, and every peer follows the pet's owner, level
// and food: Ben's copy has Ada as its owner, reaches level 2 and eats the feeding's food.
TEST_F(PetsProcess, AdaTamesAndFeedsThePupEachChargedOnceAndBensPeerSeesTheOwnerTheLevelAndTheFoodEaten) {
    ASSERT_NO_FATAL_FAILURE(
        StartScriptedBenThenScriptedAda("8 beside Pup\n", "3 beside Pup\n3 tame\n20 beside Pup\n2 feed\n40 quit\n"));
    GameServicesLedger ledger(data.Path());
    const std::int64_t changesBefore = ledger.Changes(AdaSubject, PetFood);
    ASSERT_EQ(ledger.Balance(AdaSubject, PetFood), AdasPetFood) << Describe();

    ASSERT_TRUE(WaitForLine(*ben, "ScriptedPlayer: line 1 stands beside the Pup at")) << Describe();
    ASSERT_TRUE(WaitForLine(*ada, "ScriptedPlayer: line 1 stands beside the Pup at")) << Describe();
    ASSERT_TRUE(WaitForLine(*ada, "ScriptedPlayer: line 2 tame answered: ok")) << Describe();
    // The feeding is twenty seconds behind: what stands now is the taming's alone.
    EXPECT_EQ(ledger.Balance(AdaSubject, PetFood), AdasPetFood - PupPrice) << "the taming's charge";
    EXPECT_EQ(ledger.Changes(AdaSubject, PetFood), changesBefore + 1) << "the taming's charge";

    ASSERT_TRUE(WaitForLine(*ada, "ScriptedPlayer: line 4 feed answered: 0")) << Describe();
    EXPECT_EQ(ledger.Balance(AdaSubject, PetFood), AdasPetFood - PupPrice - FeedCost) << "the feeding's charge";
    EXPECT_EQ(ledger.Changes(AdaSubject, PetFood), changesBefore + 2) << "the feeding's charge";
    EXPECT_EQ(ledger.Balance(BenSubject, PetFood), BensPetFood) << "Ben paid nothing";

    const std::string owner = Pup + std::string("owner Player:") + adaPlayer;
    const std::string level2 = Pup + std::string("level 2");
    const std::string eats = Pup + std::string("eats food");
    EXPECT_TRUE(WaitUntil([&] { return LinesEndingWith(*ben, owner) > 0 && LinesEndingWith(*ben, level2) > 0; }))
        << "Ben's peer never saw Ada own the Pup at level 2" << Describe();
    // The feeding drops its food by the Pup, the pieces the server spawns after the level;
    // the server's Pup eats them, and Ben's peer sees each go. (His copy walks to food as
    // the server's does, but a piece the server's copy ate first may go before it arrives.)
    std::vector<std::string> fed;
    EXPECT_TRUE(WaitUntil([&] {
        const std::string log = server->Log();
        const auto levelled = log.find(level2);
        if (levelled == std::string::npos) return false;
        static const std::regex spawned("PetFoodSpawnPublisher: Spawned PetFood (\\d+) of");
        fed.clear();
        for (auto it = std::sregex_iterator(log.begin() + static_cast<std::ptrdiff_t>(levelled), log.end(), spawned);
             it != std::sregex_iterator(); ++it) {
            fed.push_back((*it)[1].str());
        }
        return !fed.empty();
    })) << "the server spawned no food for the feeding"
        << Describe();
    EXPECT_TRUE(WaitUntil([&] { return LinesEndingWith(*server, eats, level2) > 0; }, EatingTime))
        << "the server's Pup never ate after its feeding" << Describe();
    for (const std::string& piece : fed) {
        EXPECT_TRUE(WaitForLine(*ben, "PetFoodSpawnPublisher: DeSpawned PetFood " + piece + " of", EatingTime))
            << "Ben's peer never saw the feeding's food " << piece << " eaten" << Describe();
    }
    // Every peer's copy goes the same way: the owner once, the level 1 then 2.
    for (const SharedWorldProgram* peer : {server, ben, ada}) {
        SCOPED_TRACE(peer->Name());
        EXPECT_EQ(LinesEndingWith(*peer, owner), 1U) << Describe();
        EXPECT_EQ(LinesEndingWith(*peer, Pup + std::string("level 1")), 1U) << Describe();
        EXPECT_EQ(LinesEndingWith(*peer, level2), 1U) << Describe();
        EXPECT_FALSE(peer->Logged(Pup + std::string("refused"))) << Describe();
    }
    EXPECT_FALSE(ada->Logged(": cannot ")) << "no action refused" << Describe();
    // Nothing more is charged while the pet eats and follows her.
    EXPECT_EQ(ledger.Balance(AdaSubject, PetFood), AdasPetFood - PupPrice - FeedCost) << Describe();
    EXPECT_EQ(ledger.Changes(AdaSubject, PetFood), changesBefore + 2) << Describe();
}

}  // namespace
}  // namespace App::Testing
