/*
 * Checks in which step of the frame the camera updater runs the brain, how it picks the brain's
 * update method from the view mode, and how the transition handler reports a blend. A recorder on
 * the updater's object and handlers on the pre- and post-update events write into one shared list,
 * so the order of things can be read from neighbouring entries. The brain's update method is set
 * by the tests themselves, since the updater's manual call has an effect on the camera just when
 * the brain is in manual mode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "CameraWorld.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Component.h"
#include "game/world/Cameras/CameraTransitionHandler.h"
#include "game/world/Cameras/CustomCameraUpdater.h"

namespace Game::World {
namespace {

using Game::Startup::GameViewMode;
using Platform::Camera::BrainUpdateMethod;
using Platform::Engine::Vector3;

// Writes the step of the frame loop it runs in, ahead of the updater on the same object.
class StepRecorder final : public Platform::Engine::Component {
public:
    // Borrowed from the fixture and set right after the component is added; the callbacks write
    // through it without a check.
    std::vector<std::string>* log = nullptr;

protected:
    void FixedUpdate() override { log->push_back("FixedStep"); }
    void Update() override { log->push_back("PerFrame"); }
    void LateUpdate() override { log->push_back("LatePerFrame"); }
};

class CameraUpdaterTest : public Testing::CameraWorld {
protected:
    // With construct set to false the updater sits in the scene without a container, as it does
    // before injection.
    CustomCameraUpdater& MakeUpdater(ManualUpdateType step, bool construct = true) {
        auto& object = scene->CreateGameObject("CameraUpdater");
        // Added before the updater, so that in a shared step the recorder's entry comes ahead of
        // the bracket's.
        object.AddComponent<StepRecorder>()->log = &steps;
        auto* updater = object.AddComponent<CustomCameraUpdater>();
        updater->manualUpdateMethod = step;
        if (construct) updater->Construct(*container);
        return *updater;
    }

    // Before the update the target moves one unit on; after it, what the real camera shows.
    void RecordBracket(Platform::Engine::VirtualCamera& target) {
        // Moving the target here is what makes the check in the other handler meaningful: the
        // camera can match the new position only if the brain updates after this event.
        _pre = events->OnPreUpdate.Add([this, &target] {
            steps.push_back("pre");
            Vector3 position = target.GetTransform().GetPosition();
            position.x += 1.0f;
            target.GetTransform().SetPosition(position);
        });
        _post = events->OnPostUpdate.Add([this, &target] {
            // An exact comparison is enough, because a brain that has not updated is a whole unit
            // behind the target.
            const bool follows = brain->GetState().Position.x == target.GetTransform().GetPosition().x;
            steps.push_back(follows ? "post: camera moved" : "post: camera still");
        });
    }
    // The handlers capture this and write into steps, while the events object outlives this class,
    // so they are removed before the members go.
    ~CameraUpdaterTest() override {
        events->OnPreUpdate.Remove(_pre);
        events->OnPostUpdate.Remove(_post);
    }

    std::vector<std::string> steps;

private:
    CameraUpdateEvent::HandlerId _pre = 0;
    CameraUpdateEvent::HandlerId _post = 0;
};

// The name has to equal the text StepRecorder writes for that step, since the test looks it up in
// the log.
struct StepCase {
    ManualUpdateType step;
    const char* stepName;
};

class CameraUpdaterSteps : public CameraUpdaterTest, public ::testing::WithParamInterface<StepCase> {};

// Each frame: the chosen step, then pre-update, the brain's manual update and post-update;
// the other two steps run nothing.
TEST_P(CameraUpdaterSteps, BracketsOneManualBrainUpdateInTheChosenStepOnly) {
    // In this mode the brain waits for someone to call its update, which leaves the updater as the
    // only one who can move the camera here.
    brain->SetUpdateMethod(BrainUpdateMethod::ManualUpdate);
    auto* target = Virtual("Target", {0, 0, 0}, 10);
    MakeUpdater(GetParam().step);
    RecordBracket(*target);
    engine.Steps(3);

    int brackets = 0;
    // For the PerFrame case one frame reads: PerFrame, pre, post: camera moved, LatePerFrame. Each
    // pre entry is checked against the entry before and after it.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != "pre") continue;
        ++brackets;
        // Fatal, because the index is unsigned and i - 1 would wrap around at 0.
        ASSERT_GE(i, 1u);
        EXPECT_EQ(steps[i - 1], GetParam().stepName) << "the bracket runs in the chosen step";
        ASSERT_LT(i + 1, steps.size());
        EXPECT_EQ(steps[i + 1], "post: camera moved") << "the brain updated between the two events";
    }
    // Counting the recorder's entries too catches a chosen step that ran without a bracket, which
    // the loop above cannot see.
    const auto chosen = std::count(steps.begin(), steps.end(), std::string(GetParam().stepName));
    EXPECT_EQ(brackets, chosen) << "one bracket per run of the chosen step";
    // Without this an updater that did nothing in a step that never ran would pass with 0 on both
    // sides.
    EXPECT_GT(brackets, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, CameraUpdaterSteps,
                         ::testing::Values(StepCase{ManualUpdateType::PerFrame, "PerFrame"},
                                           StepCase{ManualUpdateType::FixedStep, "FixedStep"},
                                           StepCase{ManualUpdateType::LatePerFrame, "LatePerFrame"}),
                         [](const ::testing::TestParamInfo<StepCase>& param) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores.
                             return std::string(param.param.stepName);
                         });

TEST_F(CameraUpdaterTest, WithTheBrainOnItsOwnMethodTheEventsStillFireAndTheBrainIsLeftAlone) {
    // The updater's PerFrame step comes before the late update, so the post event still sees the
    // camera a unit behind; by the end of the frame the brain has caught up.
    brain->SetUpdateMethod(BrainUpdateMethod::LateUpdate);
    auto* target = Virtual("Target", {0, 0, 0}, 10);
    MakeUpdater(ManualUpdateType::PerFrame);
    RecordBracket(*target);
    engine.Steps(3);
    EXPECT_THAT(steps, ::testing::Contains("pre"));
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains("post: camera moved")))
        << "the brain updates later in the frame, not inside the bracket";
    EXPECT_EQ(brain->GetState().Position.x, target->GetTransform().GetPosition().x) << "it did update on its own";
}

TEST_F(CameraUpdaterTest, BeforeInjectionNothingHappens) {
    brain->SetUpdateMethod(BrainUpdateMethod::ManualUpdate);
    auto* target = Virtual("Target", {0, 0, 0}, 10);
    // No container is given, so neither the events nor the brain are available to the updater.
    MakeUpdater(ManualUpdateType::PerFrame, false);
    RecordBracket(*target);
    engine.Steps(3);
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains("pre")));
    EXPECT_EQ(brain->GetActiveVirtualCamera(), nullptr) << "the manual brain was never updated";
}

TEST_F(CameraUpdaterTest, TheBrainMethodFollowsThePlayModeFromGameReadyOn) {
    CustomCameraUpdater& updater = MakeUpdater(ManualUpdateType::PerFrame);
    // Three different methods are in play: one per view mode, and LateUpdate as a marker that
    // neither mode uses. Whenever LateUpdate is still there, the updater has not chosen.
    updater.towerModeUpdateMethod = BrainUpdateMethod::SmartUpdate;
    updater.roamingModeUpdateMethod = BrainUpdateMethod::FixedUpdate;
    brain->SetUpdateMethod(BrainUpdateMethod::LateUpdate);
    // Going to the tower view first makes the following switch to roaming a real change, whatever
    // mode the settings began with.
    SetViewMode(GameViewMode::Tower);
    SetViewMode(GameViewMode::Roaming);
    EXPECT_EQ(brain->GetUpdateMethod(), BrainUpdateMethod::FixedUpdate) << "a change of mode chooses too";
    SetViewMode(GameViewMode::Tower);
    // The marker is put back after the last mode change, so the next two checks show the effect of
    // the game state messages alone.
    brain->SetUpdateMethod(BrainUpdateMethod::LateUpdate);

    PublishGameState(std::make_shared<Game::Startup::GameLoadingPlatformDataEventArgs>("s1"));
    EXPECT_EQ(brain->GetUpdateMethod(), BrainUpdateMethod::LateUpdate) << "chosen first at GameReady";
    PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("s1"));
    EXPECT_EQ(brain->GetUpdateMethod(), BrainUpdateMethod::SmartUpdate) << "the game is in the tower view";
    SetViewMode(GameViewMode::Roaming);
    EXPECT_EQ(brain->GetUpdateMethod(), BrainUpdateMethod::FixedUpdate);
    SetViewMode(GameViewMode::Tower);
    EXPECT_EQ(brain->GetUpdateMethod(), BrainUpdateMethod::SmartUpdate);
}

TEST_F(CameraUpdaterTest, SubscribersJoinAndLeaveFromAnyThread) {
    std::vector<std::thread> threads;
    std::atomic<int> calls{0};
    // Sized in advance, so each thread writes to an element of its own and the vector is never
    // reallocated while they run.
    std::vector<CameraUpdateEvent::HandlerId> kept(8);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([this, t, &calls, &kept] {
            // Adding and removing at once, 50 times in each of 8 threads, makes the threads
            // contend for the handler list; one handler per thread is then left in place.
            for (int i = 0; i < 50; ++i) events->OnPreUpdate.Remove(events->OnPreUpdate.Add([] {}));
            kept[static_cast<std::size_t>(t)] = events->OnPreUpdate.Add([&calls] { ++calls; });
        });
    }
    // Joining first makes the ids written by the threads visible here and ensures that no handler
    // is still being added during the raise.
    for (auto& thread : threads) thread.join();
    events->OnPreUpdate.Raise();
    EXPECT_EQ(calls.load(), 8) << "every handler that stayed, none of those that left";
    for (const auto id : kept) events->OnPreUpdate.Remove(id);
    events->OnPreUpdate.Raise();
    EXPECT_EQ(calls.load(), 8);
}

TEST_F(CameraUpdaterTest, TheTransitionHandlerReportsTheBrainsBlend) {
    brain->SetUpdateMethod(BrainUpdateMethod::ManualUpdate);
    // A blend of one second spans several frames, so the handler can be caught in the middle of
    // it.
    brain->SetDefaultBlend({Platform::Tween::Ease::Linear, 1.0f});
    MakeUpdater(ManualUpdateType::PerFrame);
    CameraTransitionHandler handler(*container);
    auto* tower = Virtual("Tower", {0, 10, 0}, 10);
    engine.Step();
    EXPECT_FALSE(handler.IsTransitioning()) << "the first camera is a cut";

    Virtual("Roaming", {5, 2, 0}, 20);
    engine.Step();
    EXPECT_TRUE(handler.IsTransitioning());
    // The step limit has to cover the whole second of the blend on the stepped clock.
    EXPECT_TRUE(engine.StepUntil([&handler] { return !handler.IsTransitioning(); }, 100));
    (void)tower;
    EXPECT_FALSE(CameraTransitionHandler(nullptr).IsTransitioning()) << "no brain, no blend";
}

TEST_F(CameraUpdaterTest, TheTransitionHandlerFindsTheBrainOnceTheSceneHasIt) {
    // A container without a brain stands for the time before the world scene is loaded.
    Platform::Di::ContainerBuilder before;
    auto empty = before.Build();
    CameraTransitionHandler early(*empty);
    EXPECT_FALSE(early.IsTransitioning()) << "the world is not loaded: nothing blends, nothing throws";

    Platform::Di::ContainerBuilder after;
    // The brain is looked up in the loaded scene and not handed over as an instance, unlike in the
    // fixture's container.
    Platform::Di::RegisterComponentInHierarchy<Platform::Camera::CameraBrain>(after, true);
    auto loaded = after.Build();
    CameraTransitionHandler handler(*loaded);
    brain->SetUpdateMethod(BrainUpdateMethod::ManualUpdate);
    brain->SetDefaultBlend({Platform::Tween::Ease::Linear, 1.0f});
    Virtual("Tower", {0, 10, 0}, 10);
    // No engine step lies between the two updates: the first cuts to the tower camera, the second
    // starts the blend to the one of higher priority, and no time passes in which it could end.
    brain->ManualUpdate();
    Virtual("Roaming", {5, 2, 0}, 20);
    brain->ManualUpdate();
    EXPECT_TRUE(handler.IsTransitioning());
}

}  // namespace
}  // namespace Game::World
