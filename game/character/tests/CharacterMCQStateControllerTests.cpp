/*
 * Publishes question run messages to a prepared local character and checks what the pose takes and
 * gives back: the status hold, the equipment, the override layer and the book. The fixture builds
 * the container, runs the preparing requests on the figure, and then records every Interaction
 * request for that character. The tests compare this record, the fake equipment controller's calls
 * and the status text with exact expectations. Messages take effect on publishing, while layer
 * weights need engine steps, so final weights are read after 1.1 seconds of stepping.
 */
#include "game/character/State/CharacterMCQStateController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Tween/TweenManager.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/character/Player/PlayerCharacterPreparer.h"
#include "game/character/State/CharacterStateController.h"
#include "game/character/api/testing/FakeEquipmentController.h"
#include "game/character/tests/RoamingWorld.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/vfx/api/Book/BookAnimatorEventHandler.h"
#include "game/vfx/api/Book/BookVFX.h"

namespace Game::Character::Testing {
namespace {

using Game::Questions::LessonMcqStartEventArgs;
using Game::Questions::McqEndEventArgs;
using Game::Questions::McqPhaseChangeEventArgs;
using Game::World::GameViewMode;
using Game::World::PlayerCustomState;
using Input = Game::Startup::PrepareLocalPlayerRequestInput;
using Output = Game::Startup::PrepareLocalPlayerRequestOutput;

// The status text when nothing is held: the heading with no entry after it. Comparing the whole
// text also notices a leftover entry for a status the test did not name.
constexpr const char* NoHolds = "Status Reference Counts:\n";

// The local character as the game builds it (the figure with its animator) and as the game
// load prepares it, with the question pose's brokers and the equipment controller's fake.
class QuestionPoseWorld : public RoamingWorld {
protected:
    // The order matters: the container comes first, then the preparer, then the figure, and then
    // the preparing call that the components looked up below depend on.
    QuestionPoseWorld() {
        Build([this](Platform::Di::ContainerBuilder& builder) {
            builder
                .Register<Base::Requests::BaseAsyncAllRequestsHandler<Input, Output>>(Platform::Di::Lifetime::Singleton)
                .As<Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>>();
            builder.Register<PlayerCharacterPreparer>(Platform::Di::Lifetime::Singleton).AsSelf();
            Platform::Bus::RegisterMessageBroker<McqPhaseChangeEventArgs>(builder, {});
            builder.RegisterInstance(equipment).As<IEquipmentController>();
        });
        // Resolved for its effect alone, as the result is dropped. The singleton has to exist
        // before InvokeAllAsync, or the call would run without it.
        Resolve<PlayerCharacterPreparer>();
        character = &scene->CreateGameObject("LocalPlayer");
        Platform::Character::CharacterFigure::Build(*character);
        auto handlers = Resolve<Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>>();
        Platform::Async::Task<std::vector<Output>> prepared = handlers->InvokeAllAsync(Input(character), {});
        _engine.Step();
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor. A failed preparation therefore lets the fixture go on, and the
        // pointers below may be null.
        EXPECT_TRUE(prepared.IsCompletedSuccessfully());
        pose = character->GetComponent<CharacterMCQStateController>();
        status = character->GetComponent<CharacterStateController>();
        animator = character->GetComponent<Platform::Engine::Animator>();
        // Subscribed after the preparation, so a request made while preparing is not recorded. The
        // filter keeps requests for other characters and other statuses out of the list.
        requests = Resolve<Platform::Bus::ISubscriber<Game::World::PlayerStatusChangeRequestEventArgs>>()->Subscribe(
            [this](const Game::World::PlayerStatusChangeRequestEventArgs& request) {
                if (request.Receiver() == character && request.Status() == PlayerCustomState::Interaction)
                    requested.push_back(request.Enable());
            });
    }

    void Start(const std::string& source) { Publish(LessonMcqStartEventArgs(source)); }
    void End(const std::string& source) { Publish(McqEndEventArgs(source)); }
    // Start and End both pass through the base type, the one type for which the fixture registers
    // a broker. Publishing under the derived types would need brokers of their own.
    void Publish(const McqPhaseChangeEventArgs& message) {
        Resolve<Platform::Bus::IPublisher<McqPhaseChangeEventArgs>>()->Publish(message);
    }
    void ViewMode(GameViewMode mode) {
        // The task stays in this scope until it completes, because the lambda refers to it while
        // the engine steps.
        Platform::Async::Task<bool> set = settings->SetGameViewModeAsync(mode);
        _engine.StepUntil([&set] { return set.IsCompleted(); }, 10);
    }
    float LayerWeight() const {
        return animator->GetLayerWeight(animator->GetLayerIndex(CharacterMCQStateController::LayerName));
    }
    // Dereferences without a check, so a test first asserts that the pose and its book exist.
    Game::Vfx::BookVFX& Book() const { return *pose->bookVFX.Get(); }
    // The equipment hidings not yet shown again.
    int HiddenEquipment() const {
        // A hide counts 1 and a show counts -1: hide, show, hide gives 1 - 1 + 1 = 1. Two hides in
        // a row give 2, so a doubled hide shows up as well as a forgotten show.
        int hidden = 0;
        for (const auto& call : equipment->visibilities) hidden += call.active ? -1 : 1;
        return hidden;
    }

    // Members are constructed before the constructor's body, so the tween manager exists by the
    // time the character is built and stepped. No test uses it by name.
    Platform::Tween::TweenManager tweens;
    // The same instance is registered in the container, so the calls the pose makes can be read
    // here.
    std::shared_ptr<FakeEquipmentController> equipment = std::make_shared<FakeEquipmentController>();
    Platform::Engine::GameObject* character = nullptr;
    CharacterMCQStateController* pose = nullptr;
    CharacterStateController* status = nullptr;
    Platform::Engine::Animator* animator = nullptr;
    Platform::Bus::Subscription requests;
    // The enable flags of the recorded requests in order of arrival: {true, false} is one hold
    // taken and released.
    std::vector<bool> requested;
};

// A run in the roaming view: the book comes out in the left hand, the equipment hides, the
// override layer blends in over a second and the status is asked for locally (a single
// player game has no network); the end undoes all of it.
TEST_F(QuestionPoseWorld, ARoamingRunPutsTheCharacterIntoTheQuestionPose) {
    ASSERT_NE(pose, nullptr);
    ASSERT_NE(pose->bookVFX.Get(), nullptr);
    EXPECT_FALSE(Book().GetGameObject().IsActiveSelf()) << "the book is put away until a run";

    // No engine step follows until the layer is measured, so the checks up to there hold as soon
    // as the start is published.
    Start("run-a");
    EXPECT_TRUE(pose->InQuestionPose());
    EXPECT_TRUE(status->HasStatus(PlayerCustomState::Interaction));
    EXPECT_EQ(requested, std::vector<bool>{true});
    ASSERT_EQ(equipment->visibilities.size(), 1u);
    EXPECT_EQ(equipment->visibilities[0].character, character);
    EXPECT_FALSE(equipment->visibilities[0].active);
    EXPECT_TRUE(Book().GetGameObject().IsActiveSelf());
    EXPECT_EQ(Book().AttachedAnimator(), animator);
    ASSERT_NE(Book().Handler(), nullptr);
    EXPECT_TRUE(Book().Handler()->IsEnabled());
    // Halfway through the one-second blend the weight is just bounded between 0 and 1, which
    // leaves the shape of the curve open.
    StepSeconds(0.5);
    EXPECT_GT(LayerWeight(), 0.0f);
    EXPECT_LT(LayerWeight(), 1.0f);
    // 0.5 + 0.6 = 1.1 seconds, a little past the end of the blend, so step rounding cannot leave
    // the weight short of 1.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(LayerWeight(), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(Platform::Engine::AvatarIKGoal::LeftHand), 1.0f);

    End("run-a");
    // The end is judged after the blend has run out; the test does not say which parts are undone
    // at once and which with the blend.
    StepSeconds(1.1);
    EXPECT_FALSE(pose->InQuestionPose());
    EXPECT_EQ(requested, (std::vector<bool>{true, false}));
    EXPECT_EQ(status->ToString(), NoHolds);
    EXPECT_EQ(HiddenEquipment(), 0);
    EXPECT_FLOAT_EQ(LayerWeight(), 0.0f);
    EXPECT_FALSE(Book().GetGameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(Platform::Engine::AvatarIKGoal::LeftHand), 0.0f);
}

// However runs follow each other, the pose is taken once and undone exactly: the status
// holds and the hidden equipment are back at none after the last end.
TEST_F(QuestionPoseWorld, RunsThatFollowEachOtherLeaveNoHoldBehind) {
    // Source names the run for start and end; the other steps leave it empty. What is compared as
    // text in the loop below, so a misspelt step would do nothing.
    struct Step {
        const char* What;
        const char* Source;
    };
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        // The exact enable flags expected over the whole case; an empty list means that the status
        // is never asked for.
        std::vector<bool> Requests;
    };
    // In the stale end case, start a requests true, start b adds no request because the pose is
    // already on, end a is ignored as b is the open run, and end b requests false. That leaves
    // {true, false}.
    const std::vector<Case> cases = {
        {"a second run takes the popup over", {{"start", "a"}, {"start", "b"}, {"end", "b"}}, {true, false}},
        // The popup closes the earlier run only after the new run's start reached everyone.
        {"the earlier run ends after the takeover",
         {{"start", "a"}, {"start", "b"}, {"end", "a"}, {"posed", ""}, {"end", "b"}},
         {true, false}},
        {"one run after the other",
         {{"start", "a"}, {"end", "a"}, {"start", "b"}, {"end", "b"}},
         {true, false, true, false}},
        {"the view changes to the tower during the run", {{"start", "a"}, {"tower", ""}, {"end", "a"}}, {true, false}},
        {"a run of the tower view", {{"tower", ""}, {"start", "a"}, {"end", "a"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two cases finish in the tower view, so each case first goes back to roaming. The records
        // are cleared after that change, which keeps its effects out of the case.
        ViewMode(GameViewMode::Roaming);
        requested.clear();
        equipment->visibilities.clear();
        // The character is shared by all cases and the steps are published without waiting for the
        // blend. With one run after the other, b starts while the pose of a is still blending out,
        // and its equipment must already be shown again for the count to be 1.
        for (const Step& step : c.Steps) {
            const std::string what = step.What;
            if (what == "end") End(step.Source);
            if (what == "tower") ViewMode(GameViewMode::Tower);
            if (what == "posed") {
                EXPECT_TRUE(pose->InQuestionPose()) << "a stale end undid the open run's pose";
            }
            if (what != "start") continue;
            Start(step.Source);
            // Hidden once while the pose is on, never twice.
            EXPECT_EQ(HiddenEquipment(), settings->GameViewMode() == GameViewMode::Roaming ? 1 : 0);
        }
        // Lets the last blend out finish before the weight and the book are checked.
        StepSeconds(1.1);
        EXPECT_EQ(requested, c.Requests);
        EXPECT_EQ(status->ToString(), NoHolds);
        EXPECT_FALSE(status->HasStatus(PlayerCustomState::Interaction));
        EXPECT_EQ(HiddenEquipment(), 0);
        EXPECT_FLOAT_EQ(LayerWeight(), 0.0f);
        EXPECT_FALSE(Book().GetGameObject().IsActiveSelf());
    }
}

// The remote call's body asks for the status of this peer's copy of the character.
TEST_F(QuestionPoseWorld, TheRemoteCallAsksForTheStatusOfItsCharacter) {
    // Called directly, as a plain method, so no network session is needed. Both changes are
    // visible without an engine step.
    pose->RPC_PublishStatusRequest(PlayerCustomState::Interaction, true);
    EXPECT_TRUE(status->HasStatus(PlayerCustomState::Interaction));
    pose->RPC_PublishStatusRequest(PlayerCustomState::Interaction, false);
    EXPECT_EQ(status->ToString(), NoHolds);
}

}  // namespace
}  // namespace Game::Character::Testing
