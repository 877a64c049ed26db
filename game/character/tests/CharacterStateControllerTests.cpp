/*
 * Sends enable and disable requests over the message bus to a character's status component and
 * checks that they are counted as holds. The base fixture records the announced changes in
 * statusChanges, which the test compares with the component's own answer.
 */
#include "game/character/State/CharacterStateController.h"

#include <gtest/gtest.h>

#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::World::PlayerCustomState;
using Game::World::PlayerStatusChangeRequestEventArgs;

class CharacterStateControllerWorld : public RoamingWorld {
protected:
    CharacterStateControllerWorld() {
        Build();
        auto& object = scene->CreateGameObject("Character");
        state = object.AddComponent<CharacterStateController>();
        // The component is added by hand, so the container has to inject it before the first
        // request is published.
        container->InjectGameObject(object);
        other = &scene->CreateGameObject("Other");
    }
    void Request(Platform::Engine::GameObject* receiver, bool enable) {
        Resolve<Platform::Bus::IPublisher<PlayerStatusChangeRequestEventArgs>>()->Publish(
            PlayerStatusChangeRequestEventArgs(receiver, PlayerCustomState::Interaction, enable));
    }

    CharacterStateController* state = nullptr;
    Platform::Engine::GameObject* other = nullptr;
};

TEST_F(CharacterStateControllerWorld, OnlyTheFirstHolderAndTheLastReleaseAreAnnounced) {
    Platform::Engine::GameObject* self = &state->GetGameObject();
    // The holds go 1, 2, still 2 after the request for the other object, then 1. A single true has
    // been announced, and the next release to 0 announces false.
    Request(self, true);
    Request(self, true);
    Request(other, false);  // another character's request
    Request(self, false);
    EXPECT_EQ(statusChanges, (std::vector<bool>{true}));
    EXPECT_TRUE(state->HasStatus(PlayerCustomState::Interaction));
    Request(self, false);
    EXPECT_EQ(statusChanges, (std::vector<bool>{true, false}));
    EXPECT_FALSE(state->HasStatus(PlayerCustomState::Interaction));
    Request(self, false);  // nobody holds it: nothing to release
    EXPECT_EQ(statusChanges.size(), 2u);
}

}  // namespace
}  // namespace Game::Character::Testing
