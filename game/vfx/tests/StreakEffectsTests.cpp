/*
 * Checks the reward and lightning helpers of EffectUtils, and the populator that shows dragons and
 * lightning for tower streaks. The fixture injects a populator with fake towers, state and
 * visuals. Tests then drive it through the streak setting, published tower events, tower states
 * and the view mode. Results are read from its entries, from the counts of lent effects and, after
 * stepping frames, from the active child objects. An effect can be lent long before it is shown,
 * because later dragons wait for their delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/vfx/WorldTowersStreakEffectPopulator.h"
#include "game/vfx/api/EffectUtils.h"

namespace Game::Vfx::Testing {
namespace {

using Game::Hud::Testing::FakeVisualStateManager;
using Game::Startup::StreakVFXTypes;
using Game::Tower::StandaloneTowerEventArgs;
using Game::Tower::StandaloneTowerPlayer;
using Game::Tower::TowerState;
using Game::Tower::Testing::FakeTower;
using Platform::Engine::Vector3;

// The shares are equal whole numbers and the last flyer takes the remainder: 10 coins over four
// flyers give 10 / 4 = 2 each, and the last gets 2 + 2 = 4.
TEST(EffectUtils, SplitsARewardIntoFlyersWhoseSharesSumToIt) {
    struct Case {
        int coins, min, max;
        std::vector<int> shares;
    };
    // Zero or a negative reward still yields one flyer with a share of 0, so the list is not
    // empty. With bounds 5 and 2 there are five flyers: 7 / 5 = 1 each, and the last gets 1 + 2 =
    // 3.
    const std::vector<Case> cases = {
        {10, 1, 20, {2, 2, 2, 4}}, {1, 1, 20, {1}},  {30, 1, 20, {5, 5, 5, 5, 5, 5}},
        {0, 1, 20, {0}},           {-5, 1, 20, {0}}, {7, 5, 2, {1, 1, 1, 1, 3}},  // crossed bounds: the lower one wins
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectUtils::CalculateFlyingCoins(c.coins, c.min, c.max), c.shares) << c.coins;
    }
    // A large reward stops at the upper bound of 20 flyers, so the shares grow instead: 1000 / 20
    // = 50.
    const std::vector<int> thousand = EffectUtils::CalculateFlyingCoins(1000, 1, 20);
    ASSERT_EQ(thousand.size(), 20u);
    EXPECT_EQ(thousand.front(), 50);
    EXPECT_EQ(thousand.back(), 50);
}

// Between the two ends lie as many points as the last argument says. Each moves one step along y
// towards the end and swings to alternate sides of the start's x, so the first case goes through x
// 3.5, -3.5, 3.5 at y 2, 4, 6. The end point is exact, however far the last step is from it.
TEST(EffectUtils, TheLightningZigzagsBetweenItsEnds) {
    const auto up = EffectUtils::GenerateLightningZigzagPattern({0, 0, 1}, {0, 10, 1}, 3.5f, 2.0f, 3);
    const std::vector<Vector3> expected = {{0, 0, 1}, {3.5f, 2, 1}, {-3.5f, 4, 1}, {3.5f, 6, 1}, {0, 10, 1}};
    EXPECT_EQ(up, expected);
    // A lower end makes the step go down: y 5 becomes 4, and x is 1 + 1 = 2.
    const auto down = EffectUtils::GenerateLightningZigzagPattern({1, 5, 0}, {1, 0, 0}, 1.0f, 1.0f, 1);
    EXPECT_EQ(down, (std::vector<Vector3>{{1, 5, 0}, {2, 4, 0}, {1, 0, 0}}));
}

Game::UI::Testing::ProgramOptions StreakOptions(bool testingMode = false) {
    Game::UI::Testing::ProgramOptions options;
    options.TestingMode = testingMode;
    // The tower event needs its broker registered before Place can publish it.
    // PlayerTowerStreakVFX is transient, so each resolve gives a new object with state of its own.
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<StandaloneTowerEventArgs>(builder, bus);
        builder.Register<PlayerTowerStreakVFX>(Platform::Di::Lifetime::Transient);
    };
    return options;
}

// The populator on a scene object with dragon and lightning templates, two towers'
// worth of spawn points, and the effects configuration; frames of 0.1 s.
class StreakEffectsTest : public ::testing::Test {
protected:
    // Without the tower, the player's tower is not built and the visual state shows nothing.
    explicit StreakEffectsTest(bool testingMode = false, bool withTower = true) : program(StreakOptions(testingMode)) {
        // The members are already built when this body runs, so the scope can register them. State
        // and tests share one student object, which is why the names filled in at the end of the
        // constructor are seen everywhere.
        state->Student = student;
        scope = program.container->CreateScope([this, withTower](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(config);
            builder.RegisterInstance(gameConfig);
            if (withTower) {
                builder.RegisterInstance(visualState).As<Game::Tower::IVisualStateManager>();
                builder.RegisterInstance(ownTower).As<Game::Tower::IPlayerTower>();
            } else {
                // The own tower is there but not built, so nothing shows roaming visuals.
                auto unbuilt = std::make_shared<FakeTower>();
                unbuilt->state = Game::Tower::TowerState::None;
                unbuilt->hasStack = false;
                auto hidden = std::make_shared<FakeVisualStateManager>();
                hidden->canDisplay = false;
                builder.RegisterInstance(hidden).As<Game::Tower::IVisualStateManager>();
                builder.RegisterInstance(unbuilt).As<Game::Tower::IPlayerTower>();
            }
            builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        });
        Platform::Engine::GameObject& host = program.scene->CreateGameObject("Streaks");
        populator = host.AddComponent<WorldTowersStreakEffectPopulator>();
        // The templates are assigned before the host is injected, so they are in place when the
        // populator receives its dependencies.
        populator->dragonTemplate = [](Platform::Engine::Transform& parent) { return MakeEffect("Dragon", parent); };
        populator->lightningTemplate = [](Platform::Engine::Transform& parent) {
            return MakeEffect("Lightning", parent);
        };
        scope->InjectGameObject(host);
        for (int i = 0; i < 2; ++i) {
            Platform::Engine::Transform& point = program.scene->CreateGameObject("Spawn").GetTransform();
            // The points lie at x = 10 and x = 20, so a dragon's position tells which spawn point
            // it was given.
            point.SetPosition({static_cast<float>(10 * (i + 1)), 0, 0});
            tower.spawnPoints.push_back(&point);
        }
        Platform::Engine::Transform& center = program.scene->CreateGameObject("Center").GetTransform();
        center.SetPosition({0, 5, 0});
        tower.center = &center;
        // Tests that leave the streak alone expect three dragons and one lightning from this
        // tower.
        tower.stack.streak = 3;
        student->FirstName = "Ada";
        student->LastName = "Lovelace";
    }
    ~StreakEffectsTest() override {
        // The destructor body runs before any member is destroyed, so the scope is disposed while
        // the program, its scene and the fakes still exist.
        if (scope) scope->Dispose();
    }

    // The effect starts hidden, so it appears in Shown() only once it is played. Its 100 s
    // lifetime is far longer than the few seconds a test runs, so no effect disappears by
    // expiring.
    static BaseEffect* MakeEffect(const char* name, Platform::Engine::Transform& parent) {
        Platform::Engine::GameObject& object = parent.GetGameObject().GetScene()->CreateGameObject(name);
        object.GetTransform().SetParent(&parent);
        object.SetActive(false);
        auto* effect = object.AddComponent<BaseEffect>();
        effect->lifeTime = 100.0f;
        return effect;
    }
    // Changing the setting is asynchronous, so frames are stepped until its task completes; tests
    // may then check the counts directly.
    void SetTypes(StreakVFXTypes types) {
        auto setting = program.Settings().SetStreakVFXTypes(types);
        program.engine.StepUntil([&setting] { return setting.IsCompleted(); }, 10);
    }
    // Publishes the event for a student's tower, with alive false announcing its removal. The
    // event carries only a raw pointer to the tower, so pass one that outlives the populator's
    // entries, such as the fixture's own.
    void Place(Game::Tower::IKorvoTower& placed, std::shared_ptr<Game::PlatformData::LumenspireStudent> who,
               bool alive = true) {
        program.Publish(StandaloneTowerEventArgs(std::make_shared<StandaloneTowerPlayer>(&placed, who), alive));
    }
    // The names of the effects under the populator that are showing now.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        const Platform::Engine::Transform& own = populator->GetTransform();
        // Names come in child order, so the expected lists depend on the lightning being parented
        // before the dragons. The object's own flag is read, not that of its parents.
        for (int i = 0; i < own.ChildCount(); ++i) {
            const Platform::Engine::GameObject& object = own.GetChild(i)->GetGameObject();
            if (object.IsActiveSelf()) names.push_back(object.GetName());
        }
        return names;
    }
    // Adding 0.5 rounds to the nearest frame count. 0.3 / 0.1 falls just below 3 in floating
    // point, and a plain cast would run two frames instead of three.
    void Seconds(double seconds) { program.engine.Steps(static_cast<int>(seconds / 0.1 + 0.5), 0.1); }

    // The towers outlive the program, whose scene teardown lets go of them.
    FakeTower tower;
    // A second tower, for tests that need two in the world at once.
    FakeTower otherTower;
    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<VFXConfig> config = std::make_shared<VFXConfig>();
    std::shared_ptr<Game::Startup::GameConfig> gameConfig = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<FakeVisualStateManager> visualState = std::make_shared<FakeVisualStateManager>();
    std::shared_ptr<FakeTower> ownTower = std::make_shared<FakeTower>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::PlatformData::LumenspireStudent> student =
        std::make_shared<Game::PlatformData::LumenspireStudent>();
    std::shared_ptr<Platform::Di::Container> scope;
    WorldTowersStreakEffectPopulator* populator = nullptr;
};

TEST_F(StreakEffectsTest, StreakThreeShowsALightningAtOnceAndDragonsAtZeroTwoAndAHalfAndFiveSeconds) {
    SetTypes(StreakVFXTypes::Dragons | StreakVFXTypes::Lightning);
    Place(tower, student);
    ASSERT_EQ(populator->Entries().size(), 1u);
    // All three dragons exist as soon as the tower is placed, though no frame has run since; only
    // their showing is delayed.
    const auto& dragons = populator->Entries()[0]->Dragons();
    ASSERT_EQ(dragons.size(), 3u);
    EXPECT_EQ(dragons[2]->GetName(), "Dragon #2 [Ada Lovelace]");
    EXPECT_EQ(populator->Entries()[0]->Lightning()->GetTransform().GetPosition(), (Vector3{0, 5, 0}));
    // Spawn points in turn: 0, 1, 0.
    EXPECT_EQ(dragons[0]->GetTransform().GetPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(dragons[1]->GetTransform().GetPosition(), (Vector3{20, 0, 0}));
    EXPECT_EQ(dragons[2]->GetTransform().GetPosition(), (Vector3{10, 0, 0}));

    Seconds(0.1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Lightning [Ada Lovelace]", "Dragon #0 [Ada Lovelace]"}));
    // The steps add up to 2.6, 4.9 and 5.2 s. The second dragon joins at 2.5 s, nothing changes by
    // 4.9 s, and the third makes four with the lightning after 5 s.
    Seconds(2.5);
    EXPECT_EQ(Shown().size(), 3u);
    Seconds(2.3);
    EXPECT_EQ(Shown().size(), 3u) << "the third dragon waits until 5 s";
    Seconds(0.3);
    EXPECT_EQ(Shown().size(), 4u);
}

// A streak of 100 yields 7 dragons under the default VFXConfig, so a change to that default
// changes this number.
TEST_F(StreakEffectsTest, TheDragonsOfALongStreakStopAtTheConfiguredCap) {
    SetTypes(StreakVFXTypes::Dragons);
    tower.stack.streak = 100;
    Place(tower, student);
    EXPECT_EQ(populator->Entries()[0]->Dragons().size(), 7u);
    EXPECT_EQ(populator->LentDragons(), 7);
    EXPECT_EQ(populator->LentLightnings(), 0);
}

TEST_F(StreakEffectsTest, NoStreakOrNoKindOfEffectShowsNothing) {
    Place(tower, student);  // the setting starts at None
    EXPECT_EQ(populator->LentDragons() + populator->LentLightnings(), 0);

    SetTypes(StreakVFXTypes::Dragons | StreakVFXTypes::Lightning);
    otherTower.stack.streak = 0;
    // It gets spawn points too, so a missing dragon is due to the zero streak and not to having
    // nowhere to spawn.
    otherTower.spawnPoints = tower.spawnPoints;
    Place(otherTower, student);
    // The first tower painted on the setting change; the one without a streak did not.
    EXPECT_EQ(populator->LentDragons(), 3);
    EXPECT_EQ(populator->LentLightnings(), 1);
}

TEST_F(StreakEffectsTest, SwitchingFromDragonsToLightningReturnsTheDragonsToThePool) {
    SetTypes(StreakVFXTypes::Dragons);
    Place(tower, student);
    EXPECT_EQ(populator->LentDragons(), 3);
    // The tower is not placed again: the setting change alone repaints the existing entry.
    SetTypes(StreakVFXTypes::Lightning);
    EXPECT_EQ(populator->LentDragons(), 0);
    EXPECT_EQ(populator->LentLightnings(), 1);
    // Two frames run, so a returned dragon whose zero delay was still pending would have shown
    // itself by now.
    Seconds(0.2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Lightning [Ada Lovelace]"}));
}

TEST_F(StreakEffectsTest, ARemovedTowerAndAnotherStudentsRebuildGiveTheirEffectsBack) {
    SetTypes(StreakVFXTypes::Dragons);
    Place(tower, student);
    // Leaving Ready gives back the three dragons but keeps the entry, which is why Ready can lend
    // them again without a new event.
    tower.SetState(TowerState::Repainting);
    EXPECT_EQ(populator->LentDragons(), 0) << "another student's tower paints only when Ready";
    tower.SetState(TowerState::Ready);
    EXPECT_EQ(populator->LentDragons(), 3);

    auto stranger = std::make_shared<Game::PlatformData::LumenspireStudent>();
    stranger->StudentId = "someone-else";
    // The same tower is announced as removed, but for another student id. Entries are matched by
    // student, so this one stays.
    Place(tower, stranger, false);
    EXPECT_EQ(populator->Entries().size(), 1u) << "only the entry of that student goes";
    Place(tower, student, false);
    EXPECT_TRUE(populator->Entries().empty());
    EXPECT_EQ(populator->LentDragons(), 0);
    // The fake tower outlives its entry, so a listener left behind would still be called on later
    // state changes.
    EXPECT_EQ(tower.ListenerCount(), 0u);
}

TEST_F(StreakEffectsTest, TheLocalTowerFollowsTheViewMode) {
    SetTypes(StreakVFXTypes::Lightning);
    ownTower->mine = true;
    ownTower->stack.streak = 2;
    // The fake is set before each mode change because the populator reads it when it reacts to
    // that change.
    visualState->canDisplay = false;
    auto towerView = program.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower);
    program.engine.StepUntil([&towerView] { return towerView.IsCompleted(); }, 10);
    EXPECT_EQ(populator->LentLightnings(), 0);

    visualState->canDisplay = true;
    auto roaming = program.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming);
    program.engine.StepUntil([&roaming] { return roaming.IsCompleted(); }, 10);
    // No tower event was published here: the entry comes from the switch to Roaming alone. A
    // streak of 2 still gives a single lightning.
    ASSERT_EQ(populator->Entries().size(), 1u);
    EXPECT_TRUE(populator->Entries()[0]->DataContext()->IsMine());
    EXPECT_EQ(populator->LentLightnings(), 1);
}

TEST_F(StreakEffectsTest, LeavingGameReadyReturnsEverythingAndNothingReactsAfterwards) {
    SetTypes(StreakVFXTypes::Dragons | StreakVFXTypes::Lightning);
    Place(tower, student);
    // An authentication state stands for any state that is not game ready. The setting and the
    // tower state are then both changed, to prove that neither subscription survived.
    program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    EXPECT_TRUE(populator->Entries().empty());
    EXPECT_EQ(populator->LentDragons() + populator->LentLightnings(), 0);
    EXPECT_EQ(tower.ListenerCount(), 0u);
    SetTypes(StreakVFXTypes::Dragons);
    tower.SetState(TowerState::Ready);
    EXPECT_EQ(populator->LentDragons(), 0);
    Seconds(0.2);
    EXPECT_TRUE(Shown().empty());
}

class TestingModeStreakEffectsTest : public StreakEffectsTest {
protected:
    // Only the testing mode differs from the base fixture; the own tower is still there.
    TestingModeStreakEffectsTest() : StreakEffectsTest(true) {}
};

// In testing mode a streak of 0 is replaced by the count from GameConfig, where the normal mode
// would lend nothing. The equality holds only while that count does not exceed the dragon cap.
TEST_F(TestingModeStreakEffectsTest, ATowerWithoutAStreakShowsTheSimulatedOne) {
    SetTypes(StreakVFXTypes::Dragons);
    tower.stack.streak = 0;
    Place(tower, student);
    EXPECT_EQ(populator->LentDragons(), gameConfig->SimulatedStreakCountIfNoStreak);
}

class StreakEffectsWithoutTheTowerTest : public StreakEffectsTest {
protected:
    // Testing mode is off and the own tower is unbuilt, so no streak is simulated.
    StreakEffectsWithoutTheTowerTest() : StreakEffectsTest(false, false) {}
};

// Before the own tower is built the populator is injected all the same: roaming adds
// nothing for a tower that is not built, and a student's tower placed in the world still
// gets its effects.
TEST_F(StreakEffectsWithoutTheTowerTest, RoamingAddsNothingAndAPlacedTowerStillPaints) {
    // Injection must have succeeded first, or the empty entries below would prove nothing.
    ASSERT_TRUE(populator->Initialized());
    SetTypes(StreakVFXTypes::Dragons);
    auto roaming = program.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming);
    program.engine.StepUntil([&roaming] { return roaming.IsCompleted(); }, 10);
    EXPECT_TRUE(populator->Entries().empty());

    Place(tower, student);
    EXPECT_EQ(populator->LentDragons(), 3);
    tower.SetState(TowerState::Repainting);
    tower.SetState(TowerState::Ready);
    // Still 3 and not 6, since Repainting returned the first three before Ready lent them again.
    EXPECT_EQ(populator->LentDragons(), 3) << "another student's tower repaints when Ready";
}

}  // namespace
}  // namespace Game::Vfx::Testing
