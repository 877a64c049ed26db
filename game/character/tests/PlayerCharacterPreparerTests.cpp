/*
 * Checks that preparing a local player gives its character the parts it needs, and that a refused
 * ability start shows as a gesture. Preparation runs through the same request handler collection
 * that a load would use, and the results are then tested from outside by publishing messages on
 * the bus. Preparing has to come before publishing, since it is what completes the character.
 */
#include "game/character/Player/PlayerCharacterPreparer.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Animator.h"
#include "Platform/Tween/TweenManager.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/character/Player/StunAbility.h"
#include "game/character/State/CharacterStateController.h"
#include "game/character/api/testing/FakeEquipmentController.h"
#include "game/character/tests/RoamingWorld.h"
#include "game/questions/api/McqEventArgs.h"

namespace Game::Character::Testing {
namespace {

using Input = Game::Startup::PrepareLocalPlayerRequestInput;
using Output = Game::Startup::PrepareLocalPlayerRequestOutput;

class PlayerCharacterPreparerWorld : public RoamingWorld {
protected:
    // Adds to the roaming world what the preparer depends on: the request handler collection, the
    // question phase broker and an equipment controller. The final resolve drops its result; it is
    // there so that the preparer exists before Prepare asks the handlers.
    void BuildWithPreparer() {
        Build([](Platform::Di::ContainerBuilder& builder) {
            builder
                .Register<Base::Requests::BaseAsyncAllRequestsHandler<Input, Output>>(Platform::Di::Lifetime::Singleton)
                .As<Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>>();
            builder.Register<PlayerCharacterPreparer>(Platform::Di::Lifetime::Singleton).AsSelf();
            Platform::Bus::RegisterMessageBroker<Game::Questions::McqPhaseChangeEventArgs>(builder, {});
            builder.RegisterInstance(std::make_shared<FakeEquipmentController>()).As<IEquipmentController>();
        });
        Resolve<PlayerCharacterPreparer>();
    }
    // One engine step must be enough for the preparation to finish. The assertion guards
    // GetResult, which should not be read from an unfinished task, and at(0) throws if no handler
    // answered.
    void Prepare(Platform::Engine::GameObject* character) {
        auto handlers = Resolve<Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>>();
        Platform::Async::Task<std::vector<Output>> prepared = handlers->InvokeAllAsync(Input(character), {});
        _engine.Step();
        ASSERT_TRUE(prepared.IsCompletedSuccessfully());
        EXPECT_TRUE(prepared.GetResult().at(0).Success());
    }
    // Takes a null ability as well, which one case uses on purpose.
    void PublishBlocked(Platform::Engine::GameObject* owner, CharacterAbility* ability) {
        Resolve<Platform::Bus::IPublisher<AbilityStartAttributeBlockedEventArgs>>()->Publish(
            AbilityStartAttributeBlockedEventArgs(owner, ability, "Energy"));
    }

    Platform::Tween::TweenManager tweens;
};

// The load's preparation completes the spawned character once, however often it runs.
TEST_F(PlayerCharacterPreparerWorld, ThePreparedCharacterCountsItsStatusesAndCanBeStunned) {
    BuildWithPreparer();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    // Prepared twice on the same object. A second run must find the state controller already there
    // and not add another, hence the count of exactly 1.
    for (int i = 0; i < 2; ++i) Prepare(c.Object);
    EXPECT_EQ(c.Object->GetComponents<CharacterStateController>().size(), 1u);
    ASSERT_NE(c.Locomotion->GetAbility<StunAbility>(), nullptr);

    Resolve<Platform::Bus::IPublisher<Game::World::PlayerStatusChangeRequestEventArgs>>()->Publish(
        Game::World::PlayerStatusChangeRequestEventArgs(c.Object, Game::World::PlayerCustomState::Interaction, true));
    // One request gives exactly one change, even after two preparations.
    EXPECT_EQ(statusChanges, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace Game::Character::Testing

namespace Game::Character::Testing {
namespace {

// A start refused for a lack of Energy plays the gesture of that ability on the refused
// character only, for half a second.
TEST_F(PlayerCharacterPreparerWorld, ARefusedStartPlaysItsGestureOnThatCharacterForHalfASecond) {
    BuildWithPreparer();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    // The second character is prepared in the same way and has its own animator, so a gesture that
    // ignored the event's owner would show up on it.
    RoamingCharacter other = MakeCharacter({8, 0, 8});
    auto* animator = c.Object->AddComponent<Platform::Engine::Animator>();
    auto* otherAnimator = other.Object->AddComponent<Platform::Engine::Animator>();
    Prepare(c.Object);
    Prepare(other.Object);
    ASSERT_GT(c.Speed->Index(), 0) << "an index 0 would not tell the gesture from none";

    PublishBlocked(c.Object, c.Speed);
    // The gesture number is the index of the refused ability, held in the CustomOverride integer.
    // It is set during the publish itself, with no frame stepped in between.
    EXPECT_EQ(animator->GetInteger("CustomOverride"), c.Speed->Index());
    EXPECT_EQ(otherAnimator->GetInteger("CustomOverride"), 0);
    // Slightly more than the half second, so that rounding to whole frames cannot end the wait
    // before the gesture does.
    StepSeconds(0.56);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 0);

    // A null ability is reported as a logged exception and does not escape from the publish. The
    // integer stays 0, so no gesture starts.
    PublishBlocked(c.Object, nullptr);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Exception, "Ability is null"));
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 0);
}

}  // namespace
}  // namespace Game::Character::Testing
