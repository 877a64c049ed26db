#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/LookLogs.h"
#include "tests/SharedWorldFixture.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

std::string ReadyLineOf(const SharedWorldAccount& account) {
    return "Settings game state to ready. " + account.StudentId;
}

// The members of a saved look that no base avatar's art sets: they stay what the student
// saved whichever model a peer dresses. Ada's and Ben's saved looks (the game services'
// records of the stand-in) differ in each.
const std::vector<std::string>& AdasSavedLook() {
    static const std::vector<std::string> members = {
        "faceTexture=\"Face_Happy\"", "idleAnimation=\"Idle_Wave\"",
        "kidify=true shortHands=false toothMissing=false avatarEyebrowType=1"};
    return members;
}
const std::vector<std::string>& BensSavedLook() {
    static const std::vector<std::string> members = {
        "faceTexture=\"Face_Grin\"", "idleAnimation=\"Idle_Stretch\"",
        "kidify=false shortHands=true toothMissing=true avatarEyebrowType=2"};
    return members;
}

// Ada's customisation: a base of the art, both hand items, a hat and a larger body, saved;
// then, to put the look on every copy again, only her femininity, saved too.
constexpr const char* FirstCustomisation =
    "customise save baseAvatarName=Kid_Explorer selectedWeapon=wooden-sword selectedShield=round-shield "
    "hatOrHelmet=SM_Chr_Hat_Cap bodySizeFactor=1.2";
constexpr const char* SecondCustomisation = "customise save femininity=0.3";
const std::vector<std::string>& AdasNewLook() {
    static const std::vector<std::string> members = {"baseAvatarName=\"Kid_Explorer\"",
                                                     "selectedShield=\"round-shield\" selectedWeapon=\"wooden-sword\"",
                                                     "hatOrHelmet=\"SM_Chr_Hat_Cap\"", "bodySizeFactor=1.2"};
    return members;
}
const std::vector<std::string>& AdasSecondLook() {
    static const std::vector<std::string> members = {"baseAvatarName=\"Kid_Explorer\"",
                                                     "selectedWeapon=\"wooden-sword\"", "femininity=0.3"};
    return members;
}

// The shared world of the dedicated server with Ada and Ben headless, each peer logging the
// looks it applies and its minimap's entries.
class LooksProcess : public SharedWorldFixture {
protected:
    // The server, then Ben ready, then Ada ready with her script.
    void StartBenThenScriptedAda(const std::string& script) {
        server = &StartServer(4);
        ASSERT_TRUE(WaitForReady(*server)) << Describe();
        ben = &StartPlayer(BenAccount());
        ASSERT_TRUE(WaitForLine(*ben, ReadyLineOf(BenAccount()))) << Describe();
        const auto file = folder.Path() / "ada.txt";
        std::ofstream(file) << script;
        ada = &StartPlayer(AdaAccount(), {"--script", file.string()});
        ASSERT_TRUE(WaitForLine(*ada, ReadyLineOf(AdaAccount()))) << Describe();
        ASSERT_TRUE(WaitUntil([&] {
            return PlayerNumberOf(*server, AdaAccount()) && PlayerNumberOf(*server, BenAccount());
        })) << Describe();
        adaPlayer = *PlayerNumberOf(*server, AdaAccount());
        benPlayer = *PlayerNumberOf(*server, BenAccount());
    }

    bool WaitForLookOn(SharedWorldProgram& viewer, const std::string& player, const std::vector<std::string>& look,
                       std::size_t count = 1) {
        return WaitUntil([&] { return LooksHolding(viewer, player, look) >= count; });
    }

    // Every look of the player the viewer applied left its copy holding each of its items
    // once, among them those of both hand items where the look names them.
    void ExpectEachHandItemOnce(const SharedWorldProgram& viewer, const std::string& player) {
        std::vector<std::string> looks;
        std::vector<std::string> holdings;
        WaitUntil([&] {
            looks = LooksOn(viewer, player);
            holdings = HoldingsOn(viewer, player);
            return holdings.size() >= looks.size();
        });
        ASSERT_EQ(holdings.size(), looks.size()) << viewer.Name() << " did not say what each look left" << Describe();
        std::size_t armed = 0;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            SCOPED_TRACE(looks[i]);
            std::set<std::string> ids;
            for (const HeldItem& item : HeldItemsOf(holdings[i])) {
                EXPECT_EQ(item.Amount, 1) << holdings[i];
                EXPECT_TRUE(ids.insert(item.Id).second) << "a second " << item.Id << ": " << holdings[i];
            }
            if (looks[i].find("selectedShield=\"round-shield\" selectedWeapon=\"wooden-sword\"") == std::string::npos)
                continue;
            ++armed;
            EXPECT_TRUE(ids.contains("sword") && ids.contains("shield")) << holdings[i];
        }
        // Her first customisation and the one that put it on again.
        EXPECT_GE(armed, 2U) << viewer.Name() << " applied the armed look fewer than twice" << Describe();
    }

    TempDirectory folder;
    SharedWorldProgram* server = nullptr;
    SharedWorldProgram* ada = nullptr;
    SharedWorldProgram* ben = nullptr;
    std::string adaPlayer;
    std::string benPlayer;
};

// Ben sees Ada's saved look when her character arrives, then each look she customises and
// saves, in that order; his copy of her holds each hand item once however often her look is
// put on it; and his minimap lists her where his copy of her stands.
TEST_F(LooksProcess, BenSeesAdasSavedLookThenEachNewOneHoldingEachHandItemOnceAndHisMinimapListsHer) {
    // Late enough that Ben has had her saved look first.
    ASSERT_NO_FATAL_FAILURE(
        StartBenThenScriptedAda(std::string("6 ") + FirstCustomisation + "\n3 " + SecondCustomisation + "\n"));
    ASSERT_TRUE(WaitForLookOn(*ben, adaPlayer, AdasSavedLook())) << "Ben never saw Ada's saved look" << Describe();
    ASSERT_TRUE(WaitForLine(*ada, "ScriptedPlayer: line 2 customises the look femininity=0.3 and saves")) << Describe();
    ASSERT_TRUE(WaitForLookOn(*ben, adaPlayer, AdasSecondLook())) << "Ben never saw Ada's new look" << Describe();

    const std::vector<std::string> looks = LooksOn(*ben, adaPlayer);
    const auto first = [&](const std::vector<std::string>& members) {
        for (std::size_t i = 0; i < looks.size(); ++i) {
            if (HoldsAll(looks[i], members)) return i;
        }
        return looks.size();
    };
    EXPECT_LT(first(AdasSavedLook()), first(AdasNewLook())) << "her saved look came after her new one" << Describe();
    EXPECT_LT(first(AdasNewLook()), first(AdasSecondLook())) << Describe();
    // The server's copy of her dresses her in it too.
    EXPECT_TRUE(WaitForLookOn(*server, adaPlayer, AdasSecondLook())) << Describe();
    // Her own look is her record: no peer applies its own character's state.
    EXPECT_TRUE(LooksOn(*ada, adaPlayer).empty()) << Describe();
    EXPECT_TRUE(LooksOn(*ben, benPlayer).empty()) << Describe();
    // Ada sees Ben's saved look.
    EXPECT_TRUE(WaitForLookOn(*ada, benPlayer, BensSavedLook())) << Describe();

    {
        SCOPED_TRACE("Ben's copy of Ada");
        ExpectEachHandItemOnce(*ben, adaPlayer);
    }

    // His minimap: his own entry, and hers at the place his copy of her stands.
    const auto hers = CharacterOf(*ben, adaPlayer);
    const auto his = CharacterOf(*ben, benPlayer);
    ASSERT_TRUE(hers && his) << Describe();
    std::optional<SeenAt> seen;
    std::optional<MinimapEntry> entry;
    const bool listed = WaitUntil([&] {
        seen = LastSeenAt(*ben, adaPlayer);
        const auto lines = MinimapLinesOf(*ben);
        if (!seen || lines.empty()) return false;
        bool own = false;
        entry.reset();
        for (const MinimapEntry& e : lines.back()) {
            if (e.Id == his->Id && e.Local) own = true;
            if (e.Id == hers->Id && !e.Local) entry = e;
        }
        return own && entry.has_value();
    });
    ASSERT_TRUE(listed) << "Ben's minimap never listed Ada beside himself" << Describe();
    // Whole units on the minimap's line, two decimals on the copy's.
    EXPECT_LE(std::hypot(entry->X - seen->X, entry->Z - seen->Z), 1.5F)
        << "minimap " << entry->X << ", " << entry->Z << "; copy " << seen->X << ", " << seen->Z << Describe();
    EXPECT_LT(std::hypot(entry->X - (FirstSlotX + SlotSpacing / 2.0F), entry->Z - SlotZ), 2.0F * SlotSpacing)
        << "Ada is listed away from the slots" << Describe();
}

// A player who comes later gets, as the characters already there spawn on its peer, the
// look each of them holds now: Ada's customised one and Ben's saved one.
TEST_F(LooksProcess, APlayerStartedLaterGetsBothLooksAtItsCharactersSpawn) {
    ASSERT_NO_FATAL_FAILURE(StartBenThenScriptedAda(std::string("1 ") + FirstCustomisation + "\n"));
    ASSERT_TRUE(WaitForLookOn(*ben, adaPlayer, AdasNewLook())) << "Ben never saw Ada's new look" << Describe();

    SharedWorldProgram& max = StartPlayer(MaxAccount());
    ASSERT_TRUE(WaitForLine(max, ReadyLineOf(MaxAccount()))) << Describe();
    ASSERT_TRUE(WaitForLookOn(max, adaPlayer, AdasNewLook())) << "Max never got Ada's look" << Describe();
    ASSERT_TRUE(WaitForLookOn(max, benPlayer, BensSavedLook())) << "Max never got Ben's look" << Describe();

    struct Present {
        const char* Who;
        std::string Player;
        const std::vector<std::string>& Look;
    };
    const Present present[] = {{"Ada", adaPlayer, AdasNewLook()}, {"Ben", benPlayer, BensSavedLook()}};
    for (const Present& other : present) {
        SCOPED_TRACE(other.Who);
        const auto spawned = CharacterOf(max, other.Player);
        ASSERT_TRUE(spawned) << Describe();
        // Its first look on Max's peer is its look of now, after its spawn there.
        const std::vector<std::string> looks = LooksOn(max, other.Player);
        ASSERT_FALSE(looks.empty());
        EXPECT_TRUE(HoldsAll(looks.front(), other.Look)) << looks.front();
        EXPECT_GT(max.Output().find(looks.front()), spawned->At) << "the look came before the character" << Describe();
    }
}

}  // namespace
}  // namespace App::Testing
