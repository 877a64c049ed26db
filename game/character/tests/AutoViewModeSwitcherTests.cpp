/*
 * Drives the automatic switch between the tower and roaming views, the walk out of the tower base
 * that comes with it, and the doors, all on simulated time. The fixture puts the switcher on a
 * tower base, injects it with a fake player and a fake tower controller, and announces a spawned
 * character. Tests then publish game states or raise the tower's bottom event, step the clock, and
 * read the outcome from the setting, the recorded base states, the fakes' call lists and the log.
 * The timing tests depend on steps falling just before or just after a limit.
 */
#include "game/character/Roaming/AutoViewModeSwitcher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/character/tests/RoamingWorld.h"
#include "game/tower/api/testing/FakeTowerController.h"

namespace Game::Character::Testing {
namespace {

using Game::Startup::GameViewMode;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerInBaseState;
using Error = AutoViewModeSwitcher::AutoSwitchError;

// The switcher on a tower base beside a stand-in character whose walks last as long as
// the test says.
class AutoViewModeSwitcherWorld : public RoamingWorld {
protected:
    // The order matters: the switcher must be on the object before injection, and injected before
    // the spawn is published, or it would miss the character that the walks need.
    AutoViewModeSwitcherWorld() {
        auto& baseObject = scene->CreateGameObject("TowerBase");
        towerBase = baseObject.AddComponent<TestTowerBase>();
        switcher = baseObject.AddComponent<AutoViewModeSwitcher>();
        Build([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(roaming).As<IRoamingPlayer>();
            builder.RegisterInstance(towerController).As<Game::Tower::ITowerController>();
        });
        container->InjectGameObject(baseObject);
        character = &scene->CreateGameObject("Character");
        // The fake player and the spawn message must name the same object, since the switcher
        // learns of the character from the message and walks it through the player.
        roaming->character = character;
        PublishSpawn(character, true, EntitySpawnEventType::Spawned);
    }

    // Allows the switch a single frame to finish, so a test using this also checks that switching
    // does not wait longer. That frame counts towards the cooldown as well.
    Error Switch(GameViewMode mode) {
        Platform::Async::Task<Error> switching = switcher->AutoSwitchModeAsync(mode);
        _engine.Step();
        EXPECT_TRUE(switching.IsCompleted());
        return switching.GetResult();
    }
    // Roaming at GameReady with the character inside: the walk out begins.
    void StartWalk() {
        // Set before GameReady is published, so the walk stays open until the test completes this
        // source. Without it the fake would answer the navigation at once, as in the test of a
        // walk without a character.
        roaming->pendingNavigation = std::make_shared<Platform::Async::TaskCompletionSource<bool>>();
        Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));
        _engine.Step();
        // A fatal failure here leaves this helper but not the test that called it.
        ASSERT_EQ(roaming->navigations.size(), 1u);
    }

    std::shared_ptr<FakeRoamingPlayer> roaming = std::make_shared<FakeRoamingPlayer>();
    std::shared_ptr<Game::Tower::Testing::FakeTowerController> towerController =
        std::make_shared<Game::Tower::Testing::FakeTowerController>();
    TestTowerBase* towerBase = nullptr;
    AutoViewModeSwitcher* switcher = nullptr;
    Platform::Engine::GameObject* character = nullptr;
};

TEST_F(AutoViewModeSwitcherWorld, AnAutomaticSwitchNeedsGameReadyAndTheCooldown) {
    // With the character outside the base, the walk out that other tests start at GameReady plays
    // no part in this one.
    towerBase->inInterior = false;
    EXPECT_EQ(Switch(GameViewMode::Tower), Error::Disabled);
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));
    // Within the first second of game time.
    EXPECT_EQ(Switch(GameViewMode::Tower), Error::InCooldown);
    StepSeconds(1.0);
    EXPECT_EQ(Switch(GameViewMode::Tower), Error::None);
    EXPECT_EQ(settings->GameViewMode(), GameViewMode::Tower);
    StepSeconds(1.0);
    // Already tower: refused by the setting, and the refusal renews the cooldown.
    EXPECT_EQ(Switch(GameViewMode::Tower), Error::SettingsError);
    // Roaming would be a real change here, so the refusal can come from the renewed cooldown
    // alone.
    EXPECT_EQ(Switch(GameViewMode::Roaming), Error::InCooldown);
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::Error));
    // Lets the cooldown run out first, which shows that the last refusal comes from the game
    // state.
    StepSeconds(1.0);
    EXPECT_EQ(Switch(GameViewMode::Roaming), Error::Disabled);
}

TEST_F(AutoViewModeSwitcherWorld, AWalkThatArrivesInTimeIsNotTeleported) {
    StartWalk();
    EXPECT_EQ(baseStates, (std::vector<PlayerInBaseState>{PlayerInBaseState::LeavingBase}));
    // Stays just short of the walk's time limit, which the next test places between 4.9 and 5.1
    // seconds.
    StepSeconds(4.9);
    roaming->pendingNavigation->TrySetResult(true);
    _engine.Steps(2);
    EXPECT_TRUE(roaming->teleports.empty());
    EXPECT_EQ(baseStates,
              (std::vector<PlayerInBaseState>{PlayerInBaseState::LeavingBase, PlayerInBaseState::LeftBase}));
}

TEST_F(AutoViewModeSwitcherWorld, AWalkPastTheTimeOutIsEndedAndTeleportedThenLeftBaseOnce) {
    StartWalk();
    StepSeconds(4.9);
    EXPECT_TRUE(roaming->teleports.empty());
    EXPECT_FALSE(roaming->navigationToken.IsCancellationRequested());
    StepSeconds(0.2);
    // The walk is told to stop before the teleport.
    EXPECT_TRUE(roaming->navigationToken.IsCancellationRequested());
    // The fake does not end the walk on cancellation by itself, so the test completes it the way a
    // cancelled navigation would, with false. The teleport is expected after that, and exactly
    // once.
    roaming->pendingNavigation->TrySetResult(false);
    _engine.Steps(2);
    ASSERT_EQ(roaming->teleports.size(), 1u);
    EXPECT_EQ(roaming->teleports[0].destination, towerBase->outside.first);
    EXPECT_FALSE(roaming->teleports[0].forceServer);
    // Leaves time for a second LeftBase to show up, should both the ended walk and the teleport
    // announce one.
    StepSeconds(1.0);
    EXPECT_EQ(baseStates,
              (std::vector<PlayerInBaseState>{PlayerInBaseState::LeavingBase, PlayerInBaseState::LeftBase}));
}

TEST_F(AutoViewModeSwitcherWorld, AWalkWithoutACharacterLeavesTheBaseAtOnce) {
    // With no pending source set, the fake answers false straight away. A failed walk that has not
    // run into the time limit ends in LeftBase without a teleport.
    roaming->navigationResult = false;
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));
    _engine.Steps(2);
    EXPECT_TRUE(roaming->teleports.empty());
    EXPECT_EQ(baseStates,
              (std::vector<PlayerInBaseState>{PlayerInBaseState::LeavingBase, PlayerInBaseState::LeftBase}));
}

// The character never becomes active: the walk out gives up instead of holding the
// publication that awaits it.
TEST_F(AutoViewModeSwitcherWorld, ACharacterThatNeverBecomesActiveStopsTheWalkWithALogLine) {
    character->SetActive(false);
    Platform::Async::Task<void> ready = PublishGameState(Game::Startup::GameState::GameReady);
    // Read from the switcher so the test follows its setting, with half a second on top to pass
    // the limit. The publication must then have completed, while LeavingBase stays the sole state,
    // because no walk took place.
    StepSeconds(switcher->characterReadyTimeoutInSeconds + 0.5);
    EXPECT_TRUE(ready.IsCompletedSuccessfully());
    EXPECT_TRUE(roaming->navigations.empty());
    EXPECT_EQ(baseStates, (std::vector<PlayerInBaseState>{PlayerInBaseState::LeavingBase}));
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning, "the character was not ready"));
}

// A despawned character is forgotten: a walk out after it waits for a character again.
TEST_F(AutoViewModeSwitcherWorld, ADespawnedCharacterIsNotWalked) {
    PublishSpawn(character, true, EntitySpawnEventType::DeSpawned);
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));
    // This wait has to stay below characterReadyTimeoutInSeconds, otherwise the walk would have
    // been given up before the character spawns again and the navigation expected below would not
    // come.
    StepSeconds(1.0);
    EXPECT_TRUE(roaming->navigations.empty());
    PublishSpawn(character, true, EntitySpawnEventType::Spawned);
    StepSeconds(0.1);
    EXPECT_EQ(roaming->navigations.size(), 1u);
}

TEST_F(AutoViewModeSwitcherWorld, TheTowerBottomSwitchesToRoamingAndTowerModeFocusesOnTheBottom) {
    towerBase->inInterior = false;
    // Going through the setting directly leaves the switcher's own cooldown out of it. Entering
    // tower mode must ask the tower controller for the bottom once.
    Platform::Async::Task<bool> tower = settings->SetGameViewModeAsync(GameViewMode::Tower);
    _engine.Step();
    EXPECT_EQ(std::count(towerController->calls.begin(), towerController->calls.end(), "bottom"), 1);

    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));
    // Passes the cooldown that starts with GameReady, so the bottom event is free to switch.
    StepSeconds(1.0);
    towerController->RaiseReachedMinHeight();
    _engine.Step();
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Log, "TWR: Reached tower bottom IsLocalTower True"));
    EXPECT_EQ(settings->GameViewMode(), GameViewMode::Roaming);
    // Within the cooldown the second bottom changes nothing.
    Platform::Async::Task<bool> back = settings->SetGameViewModeAsync(GameViewMode::Tower);
    _engine.Step();
    // The automatic switch to roaming happened only a few frames ago, so this second event falls
    // within the one-second cooldown and the mode set by hand stays.
    towerController->RaiseReachedMinHeight();
    _engine.Step();
    EXPECT_EQ(settings->GameViewMode(), GameViewMode::Tower);
}

TEST_F(AutoViewModeSwitcherWorld, TheDoorsTurnOpenAndShut) {
    Platform::Engine::GameObject& door = scene->CreateGameObject("Door");
    AutoViewModeSwitcher::DoorAnimation animation;
    animation.Door = &door.GetTransform();
    animation.OpenRotation = {0, 90, 0};
    // The vector takes a copy, and the local animation remains for its durations below.
    switcher->doorAnimations.push_back(animation);
    switcher->SetDoorsOpen(true);
    StepSeconds(animation.OpenDuration + 0.1);
    EXPECT_NEAR(door.GetTransform().GetLocalEulerAngles().y, 90.0f, 0.01f);
    switcher->SetDoorsOpen(false);
    StepSeconds(animation.CloseDuration + 0.1);
    // Compared as an angle between rotations, because an Euler angle just under zero may be read
    // back as almost 360 and miss a tolerance of 0.01.
    EXPECT_NEAR(Platform::Engine::Quaternion::Angle(door.GetTransform().GetLocalRotation(),
                                                    Platform::Engine::Quaternion::Identity()),
                0.0f, 0.01f);
}

}  // namespace
}  // namespace Game::Character::Testing
