/*
 * Checks that a status controller counts the holds on every flag, so that a flag goes up with its
 * first hold and comes down when the last one is released. One parameterised test replays tables
 * of requests, a new controller for each table, and compares both the answer and the resulting
 * flags after every request. Two plain tests look at the flag query and the text dump, the second
 * with the game's own enumeration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/api/StatusEventArgs.h"
#include "game/world/api/World/StatusController.h"
#include "game/world/api/WorldEnums.h"

namespace Game::World::Testing {

enum class Pose { None = 0, Sitting = 1, Talking = 2, Hidden = 4 };

inline const char* ToString(Pose pose) {
    switch (pose) {
        case Pose::None:
            return "None";
        case Pose::Sitting:
            return "Sitting";
        case Pose::Talking:
            return "Talking";
        case Pose::Hidden:
            return "Hidden";
    }
    return "?";
}

// Scoped enumerations have no | of their own. Sit | Talk gives 3, a value without an enumerator,
// for which ToString falls through to "?".
constexpr Pose operator|(Pose a, Pose b) { return static_cast<Pose>(static_cast<int>(a) | static_cast<int>(b)); }

using Game::World::StatusController;

struct Request {
    Pose status;
    bool enable;
    bool changed;  // the answer expected
    // The complete set of flags expected, not just the difference this request makes.
    Pose after;
};

struct Case {
    const char* name;
    Pose initial;
    std::vector<Request> requests;
};

class StatusControllerCases : public ::testing::TestWithParam<Case> {};

TEST_P(StatusControllerCases, ChangesTheFlagsOnlyWithTheirFirstHolderAndTheirLast) {
    StatusController<Pose> controller(GetParam().initial);
    for (std::size_t i = 0; i < GetParam().requests.size(); ++i) {
        const Request& request = GetParam().requests[i];
        // The first argument is null in every request, so holds add up per request: two enables of
        // Sitting need two disables.
        const bool changed = controller.StatusChangeRequest({nullptr, request.status, request.enable});
        EXPECT_EQ(changed, request.changed) << "request " << i;
        EXPECT_EQ(controller.Status(), request.after) << "request " << i;
    }
}

constexpr Pose Sit = Pose::Sitting;
constexpr Pose Talk = Pose::Talking;
constexpr Pose Hide = Pose::Hidden;

// Two traces show the counting. After Sit | Talk and then Talk, Sitting has 1 hold and Talking 2;
// releasing both leaves 0 and 1, so Sitting goes and Talking stays. An initial flag starts with no
// hold: a disable leaves it set, yet one enable, answered false because the flag is already up,
// followed by one disable clears it.
INSTANTIATE_TEST_SUITE_P(
    Requests, StatusControllerCases,
    ::testing::Values(
        Case{"TwoHoldersOfOneFlag",
             Pose::None,
             {{Sit, true, true, Sit},
              {Sit, true, false, Sit},
              {Sit, false, false, Sit},
              {Sit, false, true, Pose::None}}},
        Case{"SurplusDisablesAreIgnored",
             Pose::None,
             {{Sit, false, false, Pose::None},
              {Sit, true, true, Sit},
              {Sit, false, true, Pose::None},
              {Sit, false, false, Pose::None}}},
        Case{"AnInitialFlagNobodyRequestedStaysSet", Hide, {{Hide, false, false, Hide}, {Sit, true, true, Sit | Hide}}},
        // A request for several flags holds each of them.
        Case{"LettingGoOfOneFlagOfACombinedRequest",
             Pose::None,
             {{Sit | Talk, true, true, Sit | Talk}, {Sit, false, true, Talk}}},
        Case{"AFlagStillHeldElsewhereOutlivesTheCombinedRequest",
             Pose::None,
             {{Sit | Talk, true, true, Sit | Talk},
              {Talk, true, false, Sit | Talk},
              {Sit | Talk, false, true, Talk},
              {Talk, false, true, Pose::None}}},
        Case{"EnablingAFlagThatIsAlreadySetChangesNothing",
             Sit,
             {{Sit, true, false, Sit}, {Sit, false, true, Pose::None}}},
        Case{"NoFlagsChangeNothing", Pose::None, {{Pose::None, true, false, Pose::None}}}),
    [](const ::testing::TestParamInfo<Case>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(StatusController, HasStatusWantsEveryFlagAndDumpsItsHolds) {
    StatusController<Pose> controller(Pose::None);
    (void)controller.StatusChangeRequest({nullptr, Sit | Hide, true});
    (void)controller.StatusChangeRequest({nullptr, Sit, true});

    EXPECT_TRUE(controller.HasStatus(Pose::None));
    EXPECT_TRUE(controller.HasStatus(Sit | Hide));
    // One missing flag is enough to fail, though Sitting is set. None passes above because it asks
    // for no flag at all.
    EXPECT_FALSE(controller.HasStatus(Sit | Talk));
    EXPECT_EQ(controller.ToString(), "Status Reference Counts:\nSitting: 2\nHidden: 1\n");
}

TEST(StatusController, KeepsThePlayersCustomStates) {
    using Game::World::PlayerCustomState;
    StatusController<PlayerCustomState> controller(PlayerCustomState::None);
    EXPECT_TRUE(controller.StatusChangeRequest({nullptr, PlayerCustomState::Interaction, true}));
    EXPECT_TRUE(controller.HasStatus(PlayerCustomState::Interaction));
    // The enumeration has no names of its own: the dump shows the number.
    EXPECT_EQ(controller.ToString(), "Status Reference Counts:\n1: 1\n");
}

}  // namespace Game::World::Testing
