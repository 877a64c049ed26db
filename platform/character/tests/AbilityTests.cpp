/*
 * Checks how a character's locomotion starts, stops, orders and announces abilities, using a
 * recording ability whose answers the tests can switch. The fixture adds two of these to the
 * ability list and one to the item list, then listens on both lists. A test sets the switches,
 * asks the locomotion to start or stop, and compares three views of the result: the returned bool,
 * the ability's own notes and what the listeners heard. The fixture's connections must stay alive
 * for the listeners to hear anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CharacterFixture.h"
#include "Platform/Character/CharacterEvents.h"

namespace Platform::Character::Testing {
namespace {

// An ability that notes its starts and stops and can be told to refuse either.
class Recorded final : public Ability {
public:
    std::string_view GetTypeName() const override { return "Recorded"; }
    // The base class's conditions still count; the switch can add a refusal but cannot lift one.
    bool CanStartAbility() const override { return Ability::CanStartAbility() && MayStart; }
    // Unlike the start, this leaves the base class out, so the switch alone decides whether an
    // unforced stop is allowed.
    bool CanStopAbility() const override { return MayStop; }

    // Gives the same answer for whichever ability is asked about. Any difference between earlier,
    // later and item abilities therefore comes from the locomotion, which is what the priority
    // test relies on.
    bool ShouldBlockAbilityStart(const Ability&) const override { return Blocks; }
    // Shares the list with the start and stop notes, so a test that steps the engine counts or
    // clears entries instead of comparing the whole list.
    void LateUpdate() override { Calls.push_back("late"); }

    bool MayStart = true;
    bool MayStop = true;
    bool Blocks = false;
    std::vector<std::string> Calls;

protected:
    void AbilityStarted() override { Calls.push_back("started"); }
    // The two texts let a test tell a forced stop from one the ability agreed to.
    void AbilityStopped(bool force) override { Calls.push_back(force ? "stopped forced" : "stopped"); }
};

class Abilities : public CharacterWorld {
protected:
    // The character brings abilities of its own, so these are appended behind them: first before
    // second, which fixes their priority. The item ability goes to a separate list with its own
    // numbering.
    Abilities() : _c(MakeCharacter({5, 0, 5})) {
        _first = &_c.Locomotion->AddAbility<Recorded>();
        _second = &_c.Locomotion->AddAbility<Recorded>();
        _item = &_c.Locomotion->AddItemAbility<Recorded>();
        // The connection is stored because letting go of it would remove the call-back.
        _connections.push_back(_c.Locomotion->OnAbilityActive(
            [this](Ability& ability, bool active) { _heard.emplace_back(&ability, active); }));
        _connections.push_back(_c.Locomotion->OnItemAbilityActive(
            [this](Ability& ability, bool active) { _heardItems.emplace_back(&ability, active); }));
    }

    TestCharacter _c;
    Recorded* _first = nullptr;
    Recorded* _second = nullptr;
    Recorded* _item = nullptr;
    std::vector<Engine::EventConnection> _connections;
    // Pairs of ability and new state in the order heard; comparing pointers shows that the very
    // same ability was announced.
    std::vector<std::pair<Ability*, bool>> _heard;
    std::vector<std::pair<Ability*, bool>> _heardItems;
};

TEST_F(Abilities, AreNumberedByTheirPlaceInTheirOwnList) {
    EXPECT_EQ(_c.Pathfinding->Index(), 0);
    // Three abilities are there already, at places 0 to 2 with pathfinding first, so the first one
    // added here gets 3. Adding another to the standard test character shifts these numbers.
    EXPECT_EQ(_first->Index(), 3);
    EXPECT_EQ(_second->Index(), 4);
    EXPECT_EQ(_item->Index(), 0);
    EXPECT_TRUE(_item->IsItemAbility());
    EXPECT_EQ(&_first->GetLocomotion(), _c.Locomotion) << "initialised with its locomotion";
}

TEST_F(Abilities, StartAndStopAreHeardOnTheirOwnListsInOrder) {
    // Started in reverse of their places on purpose: the active list expected below is second,
    // first, which is the order of starting and not of the index.
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_second));
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_first));
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_item));
    EXPECT_FALSE(_c.Locomotion->TryStartAbility(*_first)) << "active already";
    EXPECT_EQ(_c.Locomotion->ActiveAbilities(), (std::vector<Ability*>{_second, _first}));
    EXPECT_EQ(_c.Locomotion->ActiveItemAbilities(), (std::vector<Ability*>{_item}));

    ASSERT_TRUE(_c.Locomotion->TryStopAbility(*_second));
    EXPECT_FALSE(_c.Locomotion->TryStopAbility(*_second)) << "not active";
    // Three entries for five ability calls: the repeated start and the repeated stop were refused
    // and so not announced.
    EXPECT_EQ(_heard, (std::vector<std::pair<Ability*, bool>>{{_second, true}, {_first, true}, {_second, false}}));
    EXPECT_EQ(_heardItems, (std::vector<std::pair<Ability*, bool>>{{_item, true}}));
    EXPECT_EQ(_second->Calls, (std::vector<std::string>{"started", "stopped"}));
    EXPECT_TRUE(_first->IsActive());
    EXPECT_FALSE(_second->IsActive());
}

TEST_F(Abilities, AStartingListenerVetoesAStartAndLaterListenersAreNotAsked) {
    std::vector<std::string> asked;
    // Listeners are asked in the order they were connected, and returning false refuses the start.
    // This one refuses the first ability only, so the second shows the path where the next
    // listener gets its turn.
    auto veto = _c.Locomotion->OnAbilityStarting([&asked, this](Ability& ability) {
        asked.push_back("veto");
        return &ability != _first;
    });
    auto later = _c.Locomotion->OnAbilityStarting([&asked](Ability&) {
        asked.push_back("later");
        return true;
    });
    EXPECT_FALSE(_c.Locomotion->TryStartAbility(*_first));
    EXPECT_FALSE(_first->IsActive());
    EXPECT_TRUE(_first->Calls.empty());
    // The refusal comes before the ability is touched: it has no "started" note, and the active
    // listeners hear nothing.
    EXPECT_TRUE(_heard.empty()) << "a refused start is not announced";
    EXPECT_EQ(asked, (std::vector<std::string>{"veto"}));

    asked.clear();
    EXPECT_TRUE(_c.Locomotion->TryStartAbility(*_second));
    EXPECT_EQ(asked, (std::vector<std::string>{"veto", "later"}));

    veto.Disconnect();
    EXPECT_TRUE(_c.Locomotion->TryStartAbility(*_first)) << "the veto's removal lets the start through";
}

TEST_F(Abilities, CanStartIsAskedUnlessTheStarterSkipsIt) {
    _first->MayStart = false;
    EXPECT_FALSE(_c.Locomotion->TryStartAbility(*_first));
    // The second argument skips the priority check and the third skips the question whether the
    // ability can start. Here just the third is set, which gets past the switch that refused a
    // line earlier.
    EXPECT_TRUE(_c.Locomotion->TryStartAbility(*_first, false, true));
    // The first ability is active by now but does not block, so the refusal below is due to the
    // second one being disabled.
    _second->Enabled = false;
    EXPECT_FALSE(_c.Locomotion->TryStartAbility(*_second));
}

// Priority is the place in the list: an active ability that blocks keeps the later ones of
// its own list from starting, never the earlier ones nor the other list's.
TEST_F(Abilities, PriorityAndCanStartAreEachSkippedOnlyWhenAsked) {
    // One row sets both obstacles and both skips. A start succeeds when each obstacle is either
    // absent or skipped: "blocked, only can-start ignored" still fails, because the skip does not
    // match the obstacle.
    struct Case {
        const char* name;
        bool blocks;
        bool mayStart;
        bool ignorePriority;
        bool ignoreCanStart;
        bool started;
    };
    for (const Case test :
         {Case{"free", false, true, false, false, true}, Case{"blocked", true, true, false, false, false},
          Case{"blocked, priority ignored", true, true, true, false, true},
          Case{"blocked, only can-start ignored", true, true, false, true, false},
          Case{"may not start", false, false, false, false, false},
          Case{"may not start, priority ignored", false, false, true, false, false},
          Case{"may not start, can-start ignored", false, false, false, true, true},
          Case{"blocked and may not, both ignored", true, false, true, true, true}}) {
        // Both abilities may still be active from the row before, and an active ability cannot be
        // started again, so each row begins with none running.
        _c.Locomotion->StopAllAbilities();
        _first->Blocks = test.blocks;
        _second->MayStart = test.mayStart;
        ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_first)) << test.name;
        EXPECT_EQ(_c.Locomotion->TryStartAbility(*_second, test.ignorePriority, test.ignoreCanStart), test.started)
            << test.name;
        EXPECT_EQ(_second->IsActive(), test.started) << test.name;
    }
    // The first ability still has its blocking switch on from the last row, but once stopped it
    // blocks nothing, so the second can start. Then the roles are reversed: place 4 is active and
    // blocking, and place 3 starts all the same.
    _c.Locomotion->StopAllAbilities();
    _second->Blocks = true;
    _second->MayStart = true;
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_second));
    EXPECT_TRUE(_c.Locomotion->TryStartAbility(*_first)) << "a later ability blocks no earlier one";
    EXPECT_TRUE(_c.Locomotion->TryStartAbility(*_item)) << "nor one of the item list";
}

TEST_F(Abilities, StartsAndStopsAreAlsoTheCharactersNamedEvents) {
    std::vector<std::pair<Ability*, bool>> named;
    std::vector<std::pair<Ability*, bool>> namedItems;
    // The named events pass the ability as a pointer where the locomotion's own listeners get a
    // reference, so the types given when registering must be the pointer and the bool.
    auto& events = CharacterEvents::Of(*_c.Object);
    auto abilities = events.Register<Ability*, bool>(
        "OnCharacterAbilityActive",
        std::function<void(Ability*, bool)>([&named](Ability* a, bool on) { named.emplace_back(a, on); }));
    auto items = events.Register<Ability*, bool>(
        "OnCharacterItemAbilityActive",
        std::function<void(Ability*, bool)>([&namedItems](Ability* a, bool on) { namedItems.emplace_back(a, on); }));
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_first));
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_item));
    // A forced stop is announced like any other: the event carries the ability and false, with no
    // sign of the force.
    ASSERT_TRUE(_c.Locomotion->TryStopAbility(*_first, true));
    EXPECT_EQ(named, (std::vector<std::pair<Ability*, bool>>{{_first, true}, {_first, false}}));
    EXPECT_EQ(namedItems, (std::vector<std::pair<Ability*, bool>>{{_item, true}}));
    EXPECT_EQ(named, _heard) << "beside the members, in the same order";
}

TEST_F(Abilities, TheLateStepRunsWhileActiveAndOnlyWhileTheLocomotionRuns) {
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_first));
    // One late note is expected per step, so two steps give two.
    _engine.Steps(2);
    EXPECT_EQ(std::count(_first->Calls.begin(), _first->Calls.end(), "late"), 2);
    EXPECT_EQ(std::count(_second->Calls.begin(), _second->Calls.end(), "late"), 0) << "not active";
    // The ability stays active while the locomotion is disabled, so the empty list after two more
    // steps shows that the call itself has stopped. Calling the late step by hand still works.
    _c.Locomotion->SetEnabled(false);
    _first->Calls.clear();
    _engine.Steps(2);
    EXPECT_TRUE(_first->Calls.empty()) << "a disabled locomotion leaves it to whoever moves the copy";
    _first->LateUpdate();
    EXPECT_EQ(_first->Calls, (std::vector<std::string>{"late"}));
}

TEST_F(Abilities, AForcedStopEndsAnAbilityThatRefusesToStop) {
    _first->MayStop = false;
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_first));
    // A refused stop changes nothing: the ability remains active and gets no "stopped" note, as
    // the complete list at the end confirms.
    EXPECT_FALSE(_c.Locomotion->TryStopAbility(*_first));
    EXPECT_TRUE(_first->IsActive());
    EXPECT_TRUE(_c.Locomotion->TryStopAbility(*_first, true));
    EXPECT_FALSE(_first->IsActive());
    EXPECT_EQ(_first->Calls, (std::vector<std::string>{"started", "stopped forced"}));
}

TEST_F(Abilities, StopAllForcesEveryActiveAbilityAndItemAbility) {
    // With this switch an ordinary stop would fail, so the empty active list proves that stopping
    // all uses force.
    _first->MayStop = false;
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_first));
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_second));
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_item));
    _c.Locomotion->StopAllAbilities();
    EXPECT_TRUE(_c.Locomotion->ActiveAbilities().empty());
    EXPECT_TRUE(_c.Locomotion->ActiveItemAbilities().empty());
    EXPECT_EQ(_first->Calls.back(), "stopped forced");
}

TEST_F(Abilities, RemovedCallBacksAreNotCalledAgainEvenMidCall) {
    std::vector<std::string> calls;
    // Declared before the first handler so that the handler can hold a reference to it; it gets
    // its connection only afterwards. The order of registration matters too, since the removed
    // handler must be the one whose turn is still to come.
    Engine::EventConnection second;
    auto first = _c.Locomotion->OnAbilityActive([&calls, &second](Ability&, bool) {
        calls.push_back("first");
        second.Disconnect();  // the later handler is removed before its turn
    });
    second = _c.Locomotion->OnAbilityActive([&calls](Ability&, bool) { calls.push_back("second"); });
    ASSERT_TRUE(_c.Locomotion->TryStartAbility(*_first));
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    first.Disconnect();
    // Destroying the fixture's connections removes its call-backs without an explicit disconnect.
    // The stop below then succeeds with nobody left to hear it.
    _connections.clear();
    calls.clear();
    _heard.clear();
    ASSERT_TRUE(_c.Locomotion->TryStopAbility(*_first));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(_heard.empty()) << "a dropped connection removes its call-back";
}

TEST_F(Abilities, AnotherCharactersAbilityIsRefused) {
    TestCharacter other = MakeCharacter({10, 0, 10});
    // A valid ability in every other way, but it belongs to the other character's locomotion. The
    // refusal leaves it inactive and is reported in the log as an error.
    auto& foreign = other.Locomotion->AddAbility<Recorded>();
    EXPECT_FALSE(_c.Locomotion->TryStartAbility(foreign));
    EXPECT_FALSE(foreign.IsActive());
    EXPECT_TRUE(_log.Contains(Log::LogType::Error, "is not one of this character's"));
}

}  // namespace
}  // namespace Platform::Character::Testing
