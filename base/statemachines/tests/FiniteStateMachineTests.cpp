/*
 * Drives the state machine with fake states that write their enter, update and exit calls into one
 * shared log, so a test can check the exact order of calls. The fakes can refuse a transition or
 * report their end from inside Enter or Exit, which brings about nested change requests. Listeners
 * on the machine play the owner that decides the next state. The last test runs the
 * scene-component base class in a real scene instead of a fake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/collections/ListenerList.h"
#include "base/statemachines/FiniteStateMachine.h"
#include "base/statemachines/State.h"

namespace Base::StateMachines::Testing {

// None comes first and so has the value zero, which is what CurrentState returns before
// Initialize.
enum class EnemyPhase { None, Spawn, Explore, Combat, Death };

// Must stay in the namespace of EnemyPhase: EnumText finds it by argument-dependent lookup.
// Without it the warning tested below would say "State 1" instead of "State Spawn".
inline const char* ToString(EnemyPhase phase) {
    switch (phase) {
        case EnemyPhase::None:
            return "None";
        case EnemyPhase::Spawn:
            return "Spawn";
        case EnemyPhase::Explore:
            return "Explore";
        case EnemyPhase::Combat:
            return "Combat";
        case EnemyPhase::Death:
            return "Death";
    }
    return "?";
}

using Base::StateMachines::FiniteStateMachine;
using Base::StateMachines::IState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<name> enter|update|exit" into a shared log; can refuse transitions, and can
// report its end from inside Enter or Exit.
class FakeState final : public IState<EnemyPhase> {
public:
    FakeState(EnemyPhase key, std::string name, std::vector<std::string>& log)
        : _key(key), _name(std::move(name)), _log(log) {}

    EnemyPhase StateEnum() const override { return _key; }
    void EnterState() override {
        _log.push_back(_name + " enter");
        // Logged before reporting, so that whatever the report sets off appears later in the log.
        // The machine subscribes before it calls EnterState, so it hears this report.
        if (FinishOnEnter) Finish();
    }
    void UpdateState() override { _log.push_back(_name + " update"); }
    void ExitState() override {
        _log.push_back(_name + " exit");
        // The machine drops its subscription only after ExitState returns, and this state is still
        // the current one, so a report made here still reaches the machine's listeners.
        if (FinishOnExit) Finish();
    }
    bool IsValidTransition(IState<EnemyPhase>&) override { return AllowTransitions; }
    Platform::Bus::Subscription SubscribeStateFinished(std::function<void(EnemyPhase)> listener) override {
        return _finished.Add(std::move(listener));
    }

    void Finish() { _finished.Raise(_key); }

    bool AllowTransitions = true;
    bool FinishOnEnter = false;
    bool FinishOnExit = false;

private:
    EnemyPhase _key;
    std::string _name;
    std::vector<std::string>& _log;
    Base::Collections::ListenerList<EnemyPhase> _finished;
};

// The order of the fields matters. The states keep a reference to _log, so it comes first;
// _machine comes after the states, so it is destroyed before them and lets go of its subscription
// while they still exist.
class StateMachineTest : public ::testing::Test {
protected:
    // A braced list does not convert to the span the machine takes, so the vector provides the
    // storage. It need only last for the call, since the machine copies the pointers into its
    // table.
    void Initialize(std::vector<IState<EnemyPhase>*> states) { _machine.Initialize(states); }

    std::vector<std::string> _log;
    FakeState _spawn{EnemyPhase::Spawn, "spawn", _log};
    FakeState _explore{EnemyPhase::Explore, "explore", _log};
    FakeState _combat{EnemyPhase::Combat, "combat", _log};
    FakeState _death{EnemyPhase::Death, "death", _log};
    FiniteStateMachine<EnemyPhase> _machine;
    Platform::Testing::ScopedRecordingLogHandler _recorded;
};

TEST_F(StateMachineTest, InitializeRegistersEachKeyOnceAndEntersTheFirstState) {
    FakeState secondSpawn{EnemyPhase::Spawn, "second spawn", _log};
    EXPECT_EQ(_machine.CurrentState(), EnemyPhase::None);
    _machine.UpdateStateMachine();  // nothing to update yet

    Initialize({&_spawn, &_explore, &secondSpawn});

    EXPECT_THAT(_recorded.Messages(), ElementsAre("State Spawn already exists in the state machine."));
    EXPECT_THAT(_log, ElementsAre("spawn enter"));
    EXPECT_EQ(_machine.CurrentState(), EnemyPhase::Spawn);
    _machine.ChangeState(EnemyPhase::Explore);
    // Returning to Spawn enters "spawn", not "second spawn", which shows that the first
    // registration of a key is the one kept.
    _machine.ChangeState(EnemyPhase::Spawn);
    EXPECT_THAT(_log, ElementsAre("spawn enter", "spawn exit", "explore enter", "explore exit", "spawn enter"));
}

TEST_F(StateMachineTest, ChangesOnlyToAnotherRegisteredStateThatTheCurrentOneLetsGo) {
    Initialize({&_spawn, &_explore});
    _log.clear();

    _machine.ChangeState(EnemyPhase::Spawn);   // already current
    _machine.ChangeState(EnemyPhase::Combat);  // not registered
    _spawn.AllowTransitions = false;
    _machine.ChangeState(EnemyPhase::Explore);
    // The refusal is checked before ExitState, so a refused change leaves no trace in the log. It
    // is also dropped, not stored, which is why Explore is asked for again below.
    EXPECT_THAT(_log, IsEmpty());
    EXPECT_EQ(_machine.CurrentState(), EnemyPhase::Spawn);

    _spawn.AllowTransitions = true;
    _machine.ChangeState(EnemyPhase::Explore);
    _machine.UpdateStateMachine();
    EXPECT_THAT(_log, ElementsAre("spawn exit", "explore enter", "explore update"));
    EXPECT_EQ(_machine.CurrentState(), EnemyPhase::Explore);
}

TEST_F(StateMachineTest, OnlyTheCurrentStatesEndReachesTheListeners) {
    std::vector<EnemyPhase> finished;
    auto subscription = _machine.SubscribeStateFinished([&](EnemyPhase phase) { finished.push_back(phase); });
    Initialize({&_spawn, &_explore});
    _machine.ChangeState(EnemyPhase::Explore);

    // The change to Explore ended the machine's subscription to spawn, so this report goes
    // nowhere.
    _spawn.Finish();
    _explore.Finish();

    EXPECT_THAT(finished, ElementsAre(EnemyPhase::Explore));
}

// The owner changes state from its listener, while the state that finished is still
// raising; a state that finishes in its own Enter chains the next change.
TEST_F(StateMachineTest, AListenerMayChangeStateWhileTheFinishedStateIsStillReporting) {
    // Combat has no entry, so the chain of changes ends there.
    const std::map<EnemyPhase, EnemyPhase> next{{EnemyPhase::Spawn, EnemyPhase::Explore},
                                                {EnemyPhase::Explore, EnemyPhase::Combat}};
    auto subscription = _machine.SubscribeStateFinished([&](EnemyPhase phase) {
        const auto found = next.find(phase);
        if (found != next.end()) _machine.ChangeState(found->second);
    });
    _explore.FinishOnEnter = true;
    Initialize({&_spawn, &_explore, &_combat});
    _log.clear();

    // The listener asks for Explore, which exits spawn and enters explore. Explore reports at once
    // and the listener asks for Combat, but a change is running, so the request is queued and
    // performed when explore's Enter has returned. Spawn's subscription is dropped while spawn is
    // still raising, so ListenerList has to cope with removal during a raise.
    _spawn.Finish();

    EXPECT_THAT(_log, ElementsAre("spawn exit", "explore enter", "explore exit", "combat enter"));
    EXPECT_EQ(_machine.CurrentState(), EnemyPhase::Combat);
}

// A change asked for while another one runs waits for it, so no state is exited twice
// and none is left entered.
TEST_F(StateMachineTest, AChangeAskedForDuringAnExitRunsAfterTheChangeUnderWay) {
    auto subscription = _machine.SubscribeStateFinished([&](EnemyPhase phase) {
        if (phase == EnemyPhase::Combat) _machine.ChangeState(EnemyPhase::Death);
    });
    _combat.FinishOnExit = true;
    Initialize({&_combat, &_explore, &_death});
    _log.clear();

    // Combat's exit reports its end and the listener asks for Death. That request waits until
    // explore is entered, so it is explore, the current state by then, that is asked whether the
    // transition is valid and is exited.
    _machine.ChangeState(EnemyPhase::Explore);

    EXPECT_THAT(_log, ElementsAre("combat exit", "explore enter", "explore exit", "death enter"));
    EXPECT_EQ(_machine.CurrentState(), EnemyPhase::Death);
}

// The scene-component base: no-op update and exit, transitions allowed, and its end
// reported to whoever listens.
class WaitingState final : public Base::StateMachines::State<EnemyPhase> {
public:
    // The key must be set before Initialize, which files the state under it. Left unset it would
    // be None, and the machine would drop the reports made with Explore.
    WaitingState() { SetStateEnum(EnemyPhase::Explore); }
    void EnterState() override { ++Entered; }
    void Done() { NotifyChangedState(EnemyPhase::Explore); }
    int Entered = 0;
};

TEST(State, IsASceneComponentThatReportsItsEnd) {
    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Tests/States.scene", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Tests/States.scene");
    WaitingState& state = *scene.CreateGameObject("Enemy").AddComponent<WaitingState>();
    // A report without listeners is lost, not kept for later: Done is called twice in this test,
    // yet the listener receives one Explore.
    state.Done();  // nobody listens yet

    // Declared after the engine and so destroyed before it, while the component it is subscribed
    // to still exists.
    FiniteStateMachine<EnemyPhase> machine;
    std::vector<EnemyPhase> finished;
    auto subscription = machine.SubscribeStateFinished([&](EnemyPhase phase) { finished.push_back(phase); });
    std::vector<IState<EnemyPhase>*> states{&state};
    machine.Initialize(states);
    machine.UpdateStateMachine();
    state.Done();

    // Only Initialize enters the state; neither the update nor the finished report does so again.
    EXPECT_EQ(state.Entered, 1);
    EXPECT_TRUE(state.IsValidTransition(state));
    EXPECT_THAT(finished, ElementsAre(EnemyPhase::Explore));
}

}  // namespace Base::StateMachines::Testing
