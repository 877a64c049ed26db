/*
 * Checks the animator's state changes by writing down the entry and exit hooks it calls and
 * comparing them, in order, with a list. One fixture builds a small set of states on a stepped
 * engine, so time passes only when a test steps it. The tests cover direct plays, timed states,
 * hooks that interfere with a change that is still running, separate layers and refused calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

// Notes each entry and exit it hears as "enter:State" or "exit:State", and runs an action
// when told to.
class Recorder final : public StateMachineBehaviour {
public:
    // Keeps a reference, so the vector must outlive the recorder.
    explicit Recorder(std::vector<std::string>& heard) : _heard(heard) {}

    std::function<void(Animator&)> onExit;

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layerIndex) override {
        _heard.push_back("enter:" + state.name + Layer(layerIndex));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) override {
        // The note is written before the action runs, so whatever the action triggers is listed
        // after it.
        _heard.push_back("exit:" + state.name + Layer(layerIndex));
        if (onExit) onExit(animator);
    }

private:
    // The base layer adds nothing; layer 1 turns "enter:Hold" into "enter:Hold@1".
    static std::string Layer(int layerIndex) { return layerIndex == 0 ? "" : "@" + std::to_string(layerIndex); }
    std::vector<std::string>& _heard;
};

// A pet's animator: it idles, walks, and eats for 1.5 s before it idles again.
class AnimatorStates : public ::testing::Test {
protected:
    // Idle is added first and so becomes the default state. Idle and Walk get no length and last
    // until something else is played. All three share one recorder, which puts their hooks into a
    // single ordered list.
    AnimatorStates() {
        engine.Get().Scenes().RegisterScene("Scenes/States.scene", [](Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/States.scene");
        animator = scene->CreateGameObject("Pet").AddComponent<Animator>();
        EXPECT_TRUE(animator->AddState("Idle"));
        EXPECT_TRUE(animator->AddState("Walk"));
        EXPECT_TRUE(animator->AddState("Eat", 1.5f));
        recorder = std::make_shared<Recorder>(heard);
        for (const char* state : {"Idle", "Walk", "Eat"}) EXPECT_TRUE(animator->AddStateBehaviour(state, recorder));
    }

    std::string Current() const { return animator->GetCurrentAnimatorStateInfo().name; }

    Testing::SteppedEngine engine;
    Scene* scene = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> heard;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(AnimatorStates, TheFirstStateIsCurrentAndPlayingLeavesItBeforeEnteringTheNext) {
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(heard.empty()) << "the default state was current before any hook";
    EXPECT_TRUE(animator->Play("Walk"));
    EXPECT_TRUE(animator->Play("Walk"));
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(heard, (std::vector<std::string>{"exit:Idle", "enter:Walk", "exit:Walk", "enter:Walk"}))
        << "playing the current state starts it again";
}

// Each case plays Eat and steps the clock: the state leaves by itself once 1.5 s of game
// time have passed, no sooner, for its next state or the default one.
TEST_F(AnimatorStates, ATimedStateLeavesAfterItsLengthOnTheSteppedClock) {
    struct Case {
        const char* name;
        const char* next;
        double before;  // seconds stepped that must not end it
        double after;   // seconds more that must
        const char* then;
    };
    // Names Walk as its successor, while Eat names none and falls back to the default state.
    ASSERT_TRUE(animator->AddState("Nibble", 0.5f, "Walk"));
    ASSERT_TRUE(animator->AddStateBehaviour("Nibble", recorder));
    const Case cases[] = {
        {"to the default", "Eat", 1.48, 0.04, "Idle"},
        {"to its next", "Nibble", 0.48, 0.04, "Walk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both cases on the same footing; the hooks this play sets off are cleared before the
        // part that is measured.
        animator->Play("Idle");
        heard.clear();
        animator->Play(c.next);
        // Adding 0.5 rounds to the nearest step, so a quotient just under 74 is not cut to 73. Eat
        // gets 74 steps, or 1.48 s, and must still be running; two more make 1.52 s, past its 1.5
        // s. Nibble gets 24 and then 26 steps, either side of 0.5 s.
        engine.Steps(static_cast<int>(c.before / 0.02 + 0.5), 0.02);
        EXPECT_EQ(Current(), c.next);
        engine.Steps(static_cast<int>(c.after / 0.02 + 0.5), 0.02);
        EXPECT_EQ(Current(), c.then);
        EXPECT_EQ(heard, (std::vector<std::string>{"exit:Idle", std::string("enter:") + c.next,
                                                   std::string("exit:") + c.next, std::string("enter:") + c.then}));
    }
    // The last case ended in Walk, which has no length, so a hundred further steps must bring no
    // hook.
    heard.clear();
    engine.Steps(100);
    EXPECT_TRUE(heard.empty()) << "an untimed state stays";
}

TEST_F(AnimatorStates, AStatePlayedByAHookFollowsTheChangeThatRuns) {
    // For Eat to be played, the animator must already report Walk as current while Idle's exit is
    // being heard. The nested play has to wait its turn: Walk is still entered before it is left
    // for Eat. At Walk's own exit the current state is Eat, so the condition fails and the hook
    // does not play it again.
    recorder->onExit = [this](Animator& pet) {
        if (pet.GetCurrentAnimatorStateInfo().IsName("Walk")) pet.Play("Eat");
    };
    animator->Play("Walk");
    EXPECT_EQ(Current(), "Eat");
    EXPECT_EQ(heard, (std::vector<std::string>{"exit:Idle", "enter:Walk", "exit:Walk", "enter:Eat"}));
}

TEST_F(AnimatorStates, AHookThatDestroysTheAnimatorEndsTheChange) {
    // The animator is destroyed in the middle of its own Play call, after Idle's exit. Eat must
    // then not be entered, and the steps that follow check that the engine carries on without the
    // object. The fixture's animator pointer must not be used after this.
    recorder->onExit = [](Animator& pet) { GameObject::DestroyImmediate(pet.GetGameObject()); };
    animator->Play("Eat");
    EXPECT_EQ(heard, (std::vector<std::string>{"exit:Idle"}));
    engine.Steps(100);
}

TEST_F(AnimatorStates, LayersHaveStatesOfTheirOwnAndMistakesAreLoggedAndRefused) {
    // The new layer takes Wave as its default because it was added first. Wave has no recorder, so
    // leaving it goes unheard and the entry into Hold is the sole note.
    const int upper = animator->AddLayer("UpperBody", 1.0f);
    ASSERT_TRUE(animator->AddState("Wave", 0.2f, {}, upper));
    ASSERT_TRUE(animator->AddState("Hold", 0.0f, {}, upper));
    ASSERT_TRUE(animator->AddStateBehaviour("Hold", recorder, upper));
    animator->Play("Hold", upper);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(upper).name, "Hold");
    EXPECT_EQ(Current(), "Idle") << "the base layer is not touched";
    EXPECT_EQ(heard, (std::vector<std::string>{"enter:Hold@1"}));

    // Installed after the valid calls, so the count covers the four refused ones below: an unknown
    // state, a duplicate name, a behaviour for an unknown state and a layer that does not exist.
    Testing::ScopedRecordingLogHandler log;
    EXPECT_FALSE(animator->Play("Swim"));
    EXPECT_FALSE(animator->AddState("Idle"));
    EXPECT_FALSE(animator->AddStateBehaviour("Swim", recorder));
    EXPECT_FALSE(animator->Play("Idle", 5));
    EXPECT_EQ(log.Count(Log::LogType::Error), 4u);
    EXPECT_EQ(Current(), "Idle");
    // Asking about a missing layer yields a state with an empty name. It comes after the error
    // count, so the test does not settle whether this logs anything.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(5).name, "");
}

}  // namespace
}  // namespace Platform::Engine
