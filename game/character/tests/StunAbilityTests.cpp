/*
 * Checks that the stun ability starts on an explicit request alone, tells the player once and
 * holds the character still until it is stopped. The character gets a path to follow first, so
 * that standing still means something.
 */
#include "game/character/Player/StunAbility.h"

#include <gtest/gtest.h>

#include "game/character/tests/RoamingWorld.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Character::Testing {
namespace {

class StunAbilityWorld : public RoamingWorld {
protected:
    void SetUp() override {
        BuildNavMesh();
        Build([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
        });
        c = MakeCharacter({5, 0, 5});
        c.Object->AddComponent<StunAbilityProxy>();
        stun = &c.Locomotion->AddAbility<StunAbility>();
        // Injected after the proxy and the ability were added, so that both are present when the
        // object gets its services.
        container->InjectGameObject(*c.Object);
        // A fatal failure in SetUp keeps the test body from running with a character in the air.
        ASSERT_TRUE(Settle(c));
    }

    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    RoamingCharacter c;
    StunAbility* stun = nullptr;
};

TEST_F(StunAbilityWorld, OnlyAnExplicitStartFreezesTheCharacterAndTellsThePlayer) {
    EXPECT_FALSE(c.Locomotion->TryStartAbility(*stun));
    EXPECT_TRUE(notifications->Toasts.empty());
    // Without the stun the character would now walk, as the last check of the test confirms.
    ASSERT_TRUE(c.Pathfinding->SetDestination({15, 0, 15}));

    ASSERT_TRUE(c.Locomotion->TryStartAbility(*stun, false, true));
    ASSERT_EQ(notifications->Toasts.size(), 1u);
    EXPECT_EQ(notifications->Toasts[0].Message, "You ran out of energy, you can't move!");
    EXPECT_EQ(notifications->Toasts[0].Flags, Game::UI::NotificationFlags::All);
    EXPECT_EQ(notifications->Toasts[0].Type, Game::UI::NotificationType::Error);

    const Platform::Engine::Vector3 frozen = c.Position();
    StepSeconds(0.5);
    EXPECT_EQ(c.Position(), frozen);
    EXPECT_TRUE(c.Locomotion->TryStopAbility(*stun));
    StepSeconds(0.5);
    // The path survived the stun: the character moves again with no new destination.
    EXPECT_NE(c.Position(), frozen);
}

}  // namespace
}  // namespace Game::Character::Testing
