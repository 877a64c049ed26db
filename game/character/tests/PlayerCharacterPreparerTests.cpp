#include "game/character/Player/PlayerCharacterPreparer.h"

#include <gtest/gtest.h>

#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/character/Player/StunAbility.h"
#include "game/character/State/CharacterStateController.h"
#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Input = Game::Startup::PrepareLocalPlayerRequestInput;
using Output = Game::Startup::PrepareLocalPlayerRequestOutput;

class PlayerCharacterPreparerWorld : public RoamingWorld {};

// The load's preparation completes the spawned character once, however often it runs.
TEST_F(PlayerCharacterPreparerWorld, ThePreparedCharacterCountsItsStatusesAndCanBeStunned) {
    Build([](Platform::Di::ContainerBuilder& builder) {
        builder.Register<Base::Requests::BaseAsyncAllRequestsHandler<Input, Output>>(Platform::Di::Lifetime::Singleton)
            .As<Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>>();
        builder.Register<PlayerCharacterPreparer>(Platform::Di::Lifetime::Singleton).AsSelf();
    });
    Resolve<PlayerCharacterPreparer>();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    auto handlers = Resolve<Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>>();
    for (int i = 0; i < 2; ++i) {
        Platform::Async::Task<std::vector<Output>> prepared = handlers->InvokeAllAsync(Input(c.Object), {});
        _engine.Step();
        ASSERT_TRUE(prepared.IsCompletedSuccessfully());
        EXPECT_TRUE(prepared.GetResult().at(0).Success());
    }
    EXPECT_EQ(c.Object->GetComponents<CharacterStateController>().size(), 1u);
    ASSERT_NE(c.Locomotion->GetAbility<StunAbility>(), nullptr);

    Resolve<Platform::Bus::IPublisher<Game::World::PlayerStatusChangeRequestEventArgs>>()->Publish(
        Game::World::PlayerStatusChangeRequestEventArgs(c.Object, Game::World::PlayerCustomState::Interaction, true));
    EXPECT_EQ(statusChanges, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace Game::Character::Testing
