/*
 * Drives the roaming player through spawn events, view mode changes and engine frames, and checks
 * who it follows, where it puts the character and when the player may steer. Each test calls
 * BuildPlayer before it announces a spawn, since the services hear events after they are injected.
 * Spawn then announces the base and the character, and the test steps the engine so that teleports
 * and walks can run. The results are read from the character's position and from the lists that
 * the base fixture records. Tests that walk also need the navigation mesh and a character standing
 * on the floor before the spawn.
 */
#include "game/character/Roaming/RoamingPlayer.h"

#include <gtest/gtest.h>

#include "game/character/Attributes/CharacterAttributes.h"
#include "game/character/Roaming/AutoViewModeSwitcher.h"
#include "game/character/Roaming/PlayerPositionMonitoringService.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::Startup::GameViewMode;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerInBaseState;

// The real roaming player with the character, its tower base and the walk-out switcher on
// that base, as the world scene has them.
class RoamingPlayerWorld : public RoamingWorld {
protected:
    // Creates both objects first because the container registers the player by address, and
    // injects them after Build, when there is a container to inject from. The base gets its
    // switcher here, so a GameReady or a mode change published later has a listener.
    void BuildPlayer() {
        auto& playerObject = scene->CreateGameObject("RoamingPlayer");
        player = playerObject.AddComponent<RoamingPlayer>();
        auto& baseObject = scene->CreateGameObject("TowerBase");
        towerBase = baseObject.AddComponent<TestTowerBase>();
        switcher = baseObject.AddComponent<AutoViewModeSwitcher>();
        Build([this](Platform::Di::ContainerBuilder& builder) {
            RegisterComponent<IRoamingPlayer>(builder, *player);
            builder.Register<PlayerPositionMonitoringService>(Platform::Di::Lifetime::Singleton).AsSelf();
        });
        container->InjectGameObject(playerObject);
        container->InjectGameObject(baseObject);
        monitor = Resolve<PlayerPositionMonitoringService>();
    }
    // Announces the base before the character, so the base is already known when the character's
    // own spawn arrives. Calling it twice announces both twice.
    void Spawn(RoamingCharacter& c) {
        PublishSpawn(&towerBase->GetGameObject(), true, EntitySpawnEventType::Spawned, true);
        PublishSpawn(c.Object, true, EntitySpawnEventType::Spawned);
    }
    Platform::Async::Task<bool> SetMode(GameViewMode mode) { return settings->SetGameViewModeAsync(mode); }
    // Counts one state among all that were published since Build, so a test can prove that a state
    // came exactly once or not at all.
    int Count(PlayerInBaseState state) const {
        int count = 0;
        for (PlayerInBaseState s : baseStates) count += s == state ? 1 : 0;
        return count;
    }

    RoamingPlayer* player = nullptr;
    TestTowerBase* towerBase = nullptr;
    AutoViewModeSwitcher* switcher = nullptr;
    std::shared_ptr<PlayerPositionMonitoringService> monitor;
};

TEST_F(RoamingPlayerWorld, FollowsOnlyTheLocalCharacterAndForgetsItAtItsDespawn) {
    BuildPlayer();
    RoamingCharacter local = MakeCharacter({5, 0, 5});
    RoamingCharacter remote = MakeCharacter({8, 0, 8});
    // A child of the character, to show that IsLocalPlayer accepts a part of the character as well
    // as its root object.
    auto& child = scene->CreateGameObject("Hand");
    child.GetTransform().SetParent(&local.Object->GetTransform(), false);

    // The remote character is announced first, while nobody is followed, so a player that took the
    // first spawn it heard would fail here.
    PublishSpawn(remote.Object, false, EntitySpawnEventType::Spawned);
    EXPECT_EQ(player->PlayerObject(), nullptr);
    EXPECT_FALSE(player->IsLocalPlayer(remote.Object));

    Spawn(local);
    EXPECT_EQ(player->PlayerObject(), local.Object);
    EXPECT_TRUE(player->IsLocalPlayer(&child));
    EXPECT_FALSE(player->IsLocalPlayer(remote.Object));

    PublishSpawn(local.Object, true, EntitySpawnEventType::DeSpawned);
    EXPECT_EQ(player->PlayerObject(), nullptr);
    EXPECT_FALSE(player->IsLocalPlayer(&child));
    EXPECT_FALSE(player->IsRoamingInputAllowed());
    const ICharacterAttributes* attributes = nullptr;
    EXPECT_FALSE(player->TryGetAttributes(attributes));
    // Without a character the teleports touch nothing and the pose is the identity.
    player->TeleportToTowerBase();
    player->TeleportTo({1, 1, 1}, false);
    // The despawn is just an event here: the object still exists in the scene, so its position can
    // show that no teleport reached it.
    EXPECT_EQ(local.Position(), (Platform::Engine::Vector3{5, 0, 5}));
    EXPECT_EQ(player->GetPlayerPose().first, (Platform::Engine::Vector3{}));
}

// The local character's preparation gives it its attributes after its spawn was announced;
// the restore at GameReady reads them through the roaming player.
TEST_F(RoamingPlayerWorld, AttributesGivenAfterTheSpawnAreTheCharacters) {
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    Spawn(c);
    const ICharacterAttributes* attributes = nullptr;
    EXPECT_FALSE(player->TryGetAttributes(attributes));

    auto* given = c.Object->AddComponent<CharacterAttributes>();
    // Injected again as a whole object because the component was added after the spawn, and
    // nothing else would hand it its services.
    container->InjectGameObject(*c.Object);
    ASSERT_TRUE(player->TryGetAttributes(attributes));
    EXPECT_EQ(attributes, given);
    PublishSpawn(c.Object, true, EntitySpawnEventType::DeSpawned);
    EXPECT_FALSE(player->TryGetAttributes(attributes));
}

// The ability costs listen to these announcements: one start of an ability must be one
// announcement, however often the same character spawned, despawned and spawned again.
TEST_F(RoamingPlayerWorld, AnAbilityStartIsAnnouncedOnceAfterTheSameCharacterSpawnsAgain) {
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    Spawn(c);
    // A second Spawned with no despawn between. A player that subscribed once for each spawn would
    // record the start below more than once.
    PublishSpawn(c.Object, true, EntitySpawnEventType::Spawned);
    PublishSpawn(c.Object, true, EntitySpawnEventType::DeSpawned);
    Spawn(c);

    ASSERT_TRUE(c.Locomotion->TryStartAbility(*c.Speed));
    ASSERT_TRUE(c.Locomotion->TryStopAbility(*c.Speed));
    // The start is recorded as true and the stop as false, so two entries stand for one complete
    // use.
    EXPECT_EQ(abilityUses, (std::vector<bool>{true, false}));

    // Despawned, its abilities are nobody's to announce.
    PublishSpawn(c.Object, true, EntitySpawnEventType::DeSpawned);
    ASSERT_TRUE(c.Locomotion->TryStartAbility(*c.Speed));
    // The start itself succeeds, but the list keeps the two entries from before the despawn.
    EXPECT_EQ(abilityUses.size(), 2u);
}

TEST_F(RoamingPlayerWorld, AFallBelowTheEdgeIsPutInFrontOfTheTowerAndTheEdgeItselfStays) {
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    Spawn(c);
    struct Case {
        float height;
        bool teleported;
    };
    // The edge is exclusive: at exactly -100 the character stays, and at -100.01 it is moved to
    // the outside pose.
    for (const Case& k : {Case{-100.0f, false}, Case{-100.01f, true}}) {
        SCOPED_TRACE(k.height);
        c.Object->GetTransform().SetPosition({5, k.height, 5});
        // The monitor is ticked by hand and the engine is not stepped, so neither gravity nor a
        // collision changes the height under test.
        monitor->Tick();
        // Compares two booleans. For -100 the position (5, -100, 5) differs from the outside pose
        // and false equals false; for -100.01 both sides must be true.
        EXPECT_EQ(c.Position() == towerBase->outside.first, k.teleported);
    }
}

// A despawned base is forgotten: the teleports that need it do nothing, and no EnteredBase
// is announced for a base that is gone.
TEST_F(RoamingPlayerWorld, TheTowerBaseIsForgottenAtItsDespawn) {
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    Spawn(c);
    player->TeleportToTowerBase();
    _engine.Step();
    EXPECT_EQ(c.Position(), towerBase->inside.first);
    EXPECT_EQ(Count(PlayerInBaseState::EnteredBase), 1);

    PublishSpawn(&towerBase->GetGameObject(), true, EntitySpawnEventType::DeSpawned, true);
    // Moves the character off the inside pose, so that a teleport to either pose of the forgotten
    // base would show in the position.
    c.Object->GetTransform().SetPosition({5, 0, 5});
    player->TeleportToTowerBase();
    player->TeleportInFrontOfTower();
    _engine.Step();
    EXPECT_EQ(c.Position(), (Platform::Engine::Vector3{5, 0, 5}));
    // Still the one announcement from before the despawn.
    EXPECT_EQ(Count(PlayerInBaseState::EnteredBase), 1);
}

TEST_F(RoamingPlayerWorld, TowerModeWithoutACharacterTeleportsNothing) {
    BuildPlayer();
    // No spawn was announced, yet the mode change must still finish and not wait for a character.
    Platform::Async::Task<bool> mode = SetMode(GameViewMode::Tower);
    _engine.Step();
    EXPECT_TRUE(mode.IsCompletedSuccessfully());
    EXPECT_EQ(Count(PlayerInBaseState::EnteredBase), 0);
}

// The walk out on the navigation layer, with the base's doorway shut by a wall: the walk
// cannot arrive, so after the time-out the character stands outside and its player steers
// it again.
TEST_F(RoamingPlayerWorld, ATeleportOnABlockedPathGivesTheInputBack) {
    // The wall spans the whole depth of the navigation floor, z from 0 to 20, between the inside
    // pose at x = 2 and the outside pose at x = 10, so no path leads round it. It must be added
    // before the mesh is built.
    AddBlock({6, 0, 0}, {7, 3, 20});
    BuildNavMesh();
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({2, 0, 2});
    ASSERT_TRUE(Settle(c));
    Spawn(c);
    // The task is not awaited, because the walk needs the frames that the test itself steps below.
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));

    // The two steps bracket the time-out: at 4.9 seconds the walk is still trying and the input is
    // held, and at 5.2 seconds it has ended.
    StepSeconds(4.9);
    EXPECT_NE(c.Position(), towerBase->outside.first);
    EXPECT_FALSE(player->IsRoamingInputAllowed());
    StepSeconds(0.3);
    EXPECT_EQ(c.Position(), towerBase->outside.first);
    EXPECT_EQ(Count(PlayerInBaseState::LeftBase), 1);
    // The walk uses another movement type and an ability; both must be given back, or the player's
    // input would not steer the character as before.
    EXPECT_EQ(c.Locomotion->GetMovementType(), c.DefaultMovement);
    EXPECT_FALSE(c.Pathfinding->IsActive());
    EXPECT_TRUE(player->IsRoamingInputAllowed());
}

TEST_F(RoamingPlayerWorld, TowerModeDuringTheWalkStopsItAndPutsTheCharacterIntoItsBase) {
    AddBlock({6, 0, 0}, {7, 3, 20});
    BuildNavMesh();
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({2, 0, 2});
    ASSERT_TRUE(Settle(c));
    Spawn(c);
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));
    StepSeconds(1.0);
    // Makes sure that the walk out has begun; otherwise the mode change would have nothing to
    // stop.
    ASSERT_EQ(Count(PlayerInBaseState::LeavingBase), 1);

    Platform::Async::Task<bool> tower = SetMode(GameViewMode::Tower);
    // With the first second this makes 7 seconds, beyond the time-out of a blocked walk, so a walk
    // left running would have moved the character outside and reported LeftBase by now.
    StepSeconds(6.0);
    EXPECT_TRUE(tower.IsCompletedSuccessfully());
    EXPECT_EQ(Count(PlayerInBaseState::EnteredBase), 1);
    EXPECT_EQ(Count(PlayerInBaseState::LeftBase), 0);
    EXPECT_EQ(c.Position(), towerBase->inside.first);
    EXPECT_FALSE(c.Pathfinding->IsActive());
}

TEST_F(RoamingPlayerWorld, AWalkWithinTheMinimumDistanceReportsArrivalWithoutANewWalk) {
    BuildNavMesh();
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    ASSERT_TRUE(Settle(c));
    Spawn(c);
    // The goal is 0.5 away along x, near enough to count as reached, so one frame is enough for
    // the answer true.
    Platform::Async::Task<bool> walk = player->NavigateTowardsAsync({5.5f, 0, 5}, {});
    _engine.Step();
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_TRUE(walk.GetResult());
    EXPECT_FALSE(c.Pathfinding->IsActive());
    EXPECT_EQ(c.Locomotion->GetMovementType(), c.DefaultMovement);
}

TEST_F(RoamingPlayerWorld, ACancelledWalkAnswersFalseAndLeavesTheCharacterStanding) {
    BuildNavMesh();
    BuildPlayer();
    RoamingCharacter c = MakeCharacter({2, 0, 2});
    ASSERT_TRUE(Settle(c));
    Spawn(c);
    Platform::Async::CancellationTokenSource source;
    Platform::Async::Task<bool> walk = player->NavigateTowardsAsync({15, 0, 15}, source.Token());
    // Lets the walk get under way, so that the cancellation meets a moving character.
    StepSeconds(0.5);
    source.Cancel();
    // Gives the cancellation a few frames to reach the walk before its answer is read.
    _engine.Steps(3);
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_FALSE(walk.GetResult());
    // Taken after the walk ended and compared half a second later, to show that no leftover path
    // or speed carries the character on.
    const Platform::Engine::Vector3 stopped = c.Position();
    StepSeconds(0.5);
    EXPECT_EQ(c.Position(), stopped);
    EXPECT_FALSE(player->IsMoving());
}

}  // namespace
}  // namespace Game::Character::Testing
