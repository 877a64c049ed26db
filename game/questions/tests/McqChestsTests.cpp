/*
 * Runs the treasure chest spawner, its chests and their content against a small test world with a
 * faked terrain search, tower service and coin sink. A test sets the chest kinds in the shared
 * config, calls Start to load the scene and resolve the spawner, then Fill to announce the
 * character and the ready game. From there it answers questions on a chest directly, steps time in
 * 10 ms frames, and reads the outcome from the recorded searches, claims, rewards and log. Kinds
 * are compared by address, so the config's list must not be changed once Start has run. The last
 * tests check the weighted choice, the chest templates and the shipped config without the spawner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/questions/Chests/McqChestRandomSpawnService.h"
#include "game/questions/Chests/TreasureChestLid.h"
#include "game/questions/Chests/TreasureChestMcqTrigger.h"
#include "game/questions/Chests/TreasureChestsContent.h"
#include "game/questions/api/TreasureChestMcqConfig.h"
#include "game/questions/api/testing/FakeMcqTowerService.h"
#include "game/questions/tests/QuestionWorld.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"
#include "game/world/api/testing/FakeWorldEntitySpawner.h"

namespace Game::Questions::Testing {
namespace {

using Game::Startup::GameState;
using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventType;
using Platform::Async::CancellationToken;
using Platform::Engine::GameObject;
using Platform::Log::LogType;

// Given to the character's agent in Start and expected back as AreaMask in each search, which
// shows that the spawner takes the mask from the agent and not from its config.
constexpr int AgentAreas = 5;
constexpr Platform::Engine::Vector3 FoundPlace{5.0f, 0.0f, 7.0f};

// A chest kind built from the wooden chest template (not made interactable: the runs are
// opened and answered directly).
ChestData Kind(int required, CoinsReward coins = {10, 20}, int tier = 1, float weight = 0.25f,
               const std::string& templateName = TreasureChestsContent::WoodenChest) {
    ChestData kind;
    kind.TemplateName = templateName;
    // The null second argument means no callback for making the chest interactable. A name the
    // content does not know gives an empty template, which the start-up check test relies on.
    kind.Template = TreasureChestsContent::FindTemplate(templateName, nullptr);
    kind.Tier = tier;
    kind.CoinsReward = coins;
    kind.RequiredAnswers = required;
    // A lone kind with weight 0.25 is still chosen on every draw, because a draw beyond the summed
    // weights falls to the last kind.
    kind.SpawnProbability = weight;
    return kind;
}

// The World scene holds the chest spawner and the local character (with its navigation
// agent); the terrain search finds FoundPlace at once unless told otherwise. Time moves
// in frames of 10 ms.
class ChestsTest : public QuestionWorld {
public:
    ChestsTest() {
        localization->McqTreasureChestQuestionTitle.defaultValue = "Open the chest: {0}/{1}";
        // The recommended standard of this stack, std-a, is the one the chest's start event must
        // carry.
        tower->activeStack = StackOf({{"std-a", 40.0f}}, {"std-a"});
        search->answer = {true, FoundPlace};
        // These two values have to reach the search unchanged: 1 as SnapToLayer and 512 as
        // ExclusionLayerMask.
        chests->GroundLayers = 1;
        chests->ExclusionLayerMask = 512;
    }

    void Register(Platform::Di::ContainerBuilder& builder) override {
        const Platform::Bus::MessageBusOptions bus;
        Platform::Bus::RegisterMessageBroker<McqPhaseChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<ChestClaimedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::WorldElementInputInteractionEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, bus);
        // The container gets the same objects the fixture holds, so a later change, such as a new
        // search->answer in the middle of a test, takes effect on the running spawner.
        builder.RegisterInstance(chests);
        builder.RegisterInstance(search).As<Game::World::IWorldEntitySpawner>();
        builder.RegisterInstance(towerService).As<IMcqTowerService>();
        builder.RegisterInstance(random);
        Platform::Di::RegisterComponentInHierarchy<McqChestRandomSpawnService>(builder, true)
            .As<IMcqChestSpawnService>();
    }

    // Loads the World scene and injects its spawner, as the root scope does when first asked.
    void Start(bool playerHasAgent = true) {
        auto& scenes = engine.Get().Scenes();
        // The callback fills in spawnerObject and player while the scene loads, so both are null
        // before LoadScene. playerHasAgent is captured by value because it is a parameter of
        // Start.
        scenes.RegisterScene("World", [this, playerHasAgent](Platform::Engine::Scene& world) {
            spawnerObject = &TreasureChestsContent::BuildSpawner(world);
            player = &world.CreateGameObject("LocalCharacter");
            if (playerHasAgent) {
                player->AddComponent<Platform::Navigation::NavMeshAgent>()->Settings.AreaMask = AgentAreas;
            }
        });
        // The scene comes before the container: the spawner is registered as a component found in
        // the hierarchy, so its object has to exist by the time it is resolved.
        scenes.LoadScene("World");
        Build();
        // Keeps the address of the claimed kind and not a copy, so a test can tell which entry of
        // chests->Chests was claimed.
        subscriptions.Add(Resolve<Platform::Bus::ISubscriber<ChestClaimedEventArgs>>()->Subscribe(
            [this](const ChestClaimedEventArgs& args) { claims.push_back(args.ChestData); }));
        // This first resolve injects the spawner. It has to come before a test publishes a spawn
        // or a state change, which is why Start ends with it and Fill is a separate call.
        service = Resolve<IMcqChestSpawnService>().get();
        spawner = spawnerObject->GetComponent<McqChestRandomSpawnService>();
    }

    void PlayerSpawn(EntitySpawnEventType type = EntitySpawnEventType::Spawned, bool local = true) {
        // The message type is named explicitly so that the player event goes out through the
        // broker of its base type, the one registered above. The spawner still tells it from a
        // plain entity event.
        Publish<EntitySpawnEventArgs>(Game::World::PlayerSpawnEventArgs(player, local, type));
    }
    // Builds the state event TState from the arguments, sets the fake state to match it and
    // publishes it through the async publisher, running the publication before returning.
    template <class TState, class... A>
    void ChangeState(A&&... args) {
        auto message = std::make_shared<const TState>(std::forward<A>(args)...);
        // Set before publishing, so that a handler that reads the current state sees the same
        // state as the message it is handling.
        state->State = message->GameState();
        auto publication =
            Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()->PublishAsync(
                message, CancellationToken::None());
        Run(publication);
    }
    void GameReady() { ChangeState<Game::Startup::GameReadyEventArgs>("student-ada"); }
    // Spawned, then ready: the spawner fills the world.
    void Fill() {
        PlayerSpawn();
        GameReady();
    }

    // Plays the part of the popup: wraps one option, right or wrong, in a choice event carrying
    // the chest's own McqId and runs the chest's handling of it. The result says what the popup
    // should do next.
    McqNextStep Answer(TreasureChestMcqTrigger& chest, bool correct) {
        McqOption option;
        option.Correct = correct;
        auto choice = std::make_shared<const McqChoiceSelectEventArgs>(chest.McqId, option, QuestionOf("std-a"), "2+2");
        auto task = chest.ProcessChoiceAsync(choice, CancellationToken::None());
        return Run(task);
    }
    // The title the popup shows after an answer.
    std::string NextTitle(TreasureChestMcqTrigger& chest) {
        auto task = chest.GetNextMcqStartEventArgs(
            QuestionOf("std-a"), nullptr, StandardBasedStudentRecommendationsIntent::Learn, CancellationToken::None());
        const auto next = Run(task);
        // The word none stands for a missing event, so a failed expectation shows a readable text
        // and no null is dereferenced.
        return next ? next->CustomTitle : std::string("none");
    }
    // Whole frames only: 1390 gives 139 steps, and a remainder below 10 ms is dropped. The waits
    // in the tests stop at least one frame before or after a deadline, so they do not hang on the
    // exact frame.
    void Milliseconds(int ms) { engine.Steps(ms / 10, 0.01); }

    // at(0) throws when no chest stands. The reference stays usable after the chest is removed,
    // because a removed chest is hidden and kept for reuse.
    TreasureChestMcqTrigger& First() { return *service->GetSpawnedChests().at(0); }
    std::size_t Standing() const { return service->GetSpawnedChests().size(); }
    static bool IsOpen(const TreasureChestMcqTrigger& chest) { return chest.animator.Get()->GetBool("IsOpen"); }
    // Passing true counts inactive children as well, so hidden chests waiting for reuse are
    // included. Comparing this with Standing shows whether a placement reused a chest or made
    // another one.
    std::size_t ChestObjects() const {
        return spawnerObject->GetComponentsInChildren<TreasureChestMcqTrigger>(true).size();
    }

    Platform::Testing::ScopedRecordingLogHandler log;
    std::shared_ptr<TreasureChestMcqConfig> chests = std::make_shared<TreasureChestMcqConfig>();
    std::shared_ptr<Game::World::Testing::FakeWorldEntitySpawner> search =
        std::make_shared<Game::World::Testing::FakeWorldEntitySpawner>();
    std::shared_ptr<FakeMcqTowerService> towerService = std::make_shared<FakeMcqTowerService>();
    // The fixed seed makes the drawn kinds, turns and coin amounts repeat from run to run.
    std::shared_ptr<Base::Math::Random> random = std::make_shared<Base::Math::Random>(7u);
    GameObject* spawnerObject = nullptr;
    GameObject* player = nullptr;
    IMcqChestSpawnService* service = nullptr;
    McqChestRandomSpawnService* spawner = nullptr;
    // Addresses of entries in chests->Chests, in the order the claims arrived.
    std::vector<const ChestData*> claims;
};

// Also checks how a chest is placed: which arguments the search gets and the position, scale and
// turn the chest takes from the answer and its kind. The limit of ten is the config's default,
// since the test does not set it.
TEST_F(ChestsTest, GameReadyFillsTheWorldUpToTheLimitAndTheLoopEnds) {
    chests->Chests = {Kind(1, {10, 20}, 2)};
    Start();
    Fill();
    ASSERT_EQ(Standing(), 10u);
    ASSERT_EQ(search->searches.size(), 10u);
    for (const auto& one : search->searches) {
        EXPECT_TRUE(one.OnWholeTerrain);
        EXPECT_EQ(one.AreaMask, AgentAreas);
        EXPECT_EQ(one.SnapToLayer, 1);
        EXPECT_EQ(one.ExclusionLayerMask, 512);
    }
    for (TreasureChestMcqTrigger* chest : service->GetSpawnedChests()) {
        EXPECT_TRUE(chest->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(chest->Consumed());
        EXPECT_FALSE(IsOpen(*chest));
        EXPECT_EQ(chest->GetTransform().GetPosition(), FoundPlace);
        EXPECT_EQ(&chest->DataContext(), &chests->Chests[0]);
        // Tier 2 at 0.1 per tier.
        EXPECT_NEAR(chest->GetTransform().GetLocalScale().x, 1.2f, 1e-6f);
        // A whole number of degrees about the vertical axis only.
        const Platform::Engine::Quaternion rotation = chest->GetTransform().GetRotation();
        // Rebuilding the rotation from the rounded yaw alone matches only if there is no tilt and
        // no fraction of a degree. The remainder turns a yaw read as 359.99, which rounds to 360,
        // into 0, since a full turn gives the same orientation with its quaternion's sign
        // reversed.
        const float yaw = std::fmod(std::round(rotation.EulerAngles().y), 360.0f);
        EXPECT_EQ(rotation, Platform::Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    engine.Steps(400);
    EXPECT_EQ(search->searches.size(), 10u) << "the loop goes on after the limit";
}

TEST_F(ChestsTest, AnOpenedChestIsReplacedOnceItIsRemoved) {
    chests->Chests = {Kind(1, {10, 20})};
    Start();
    Fill();
    TreasureChestMcqTrigger& chest = First();
    EXPECT_EQ(Answer(chest, true), McqNextStep::End);
    // A paid chest goes after two waits, 400 ms until the coins and 1000 ms more until the
    // removal. At 1390 ms it still stands, and the next 30 ms pass the 1400 ms mark.
    Milliseconds(1390);
    EXPECT_EQ(search->searches.size(), 10u);
    ASSERT_EQ(coins->Rewards.size(), 1u);
    EXPECT_GE(coins->Rewards[0].Amount, 10);
    EXPECT_LE(coins->Rewards[0].Amount, 20);
    Milliseconds(30);
    // Taken back and placed again from the pool, closed and usable.
    EXPECT_EQ(search->searches.size(), 11u);
    EXPECT_EQ(Standing(), 10u);
    // Still ten objects in all, counting hidden ones, so the replacement is the same chest object
    // and its consumed mark and open flag have been reset.
    EXPECT_EQ(ChestObjects(), 10u);
    EXPECT_FALSE(chest.Consumed());
    EXPECT_FALSE(IsOpen(chest));
    EXPECT_TRUE(chest.GetGameObject().IsActiveSelf());
}

// Follows one chest through its whole life: the start event, the rising count in the title, the
// claim at the last answer, the coins after 400 ms and the removal 1000 ms after those. Equal
// bounds of 50 make the amount exact.
TEST_F(ChestsTest, TheRequiredCorrectAnswersOpenTheChestPayAndRemoveIt) {
    chests->Chests = {Kind(3, {50, 50})};
    Start();
    Fill();
    // No more places after the first ten: a removed chest stays away.
    search->answer = {false, {}};
    TreasureChestMcqTrigger& chest = First();
    const auto start = chest.CreateMcqStartEventArgs();
    EXPECT_EQ(start->CustomTitle, "Open the chest: 0/3");
    EXPECT_EQ(start->AnsweredCount, 0);
    EXPECT_EQ(start->RequiredCount, 3);
    EXPECT_EQ(start->ChestData, &chests->Chests[0]);
    EXPECT_EQ(start->McqTriggerInternalName, "TreasureChest");
    EXPECT_EQ(start->PlatformStandardId, "std-a");

    EXPECT_EQ(Answer(chest, true), McqNextStep::AutoGoNext);
    EXPECT_EQ(NextTitle(chest), "Open the chest: 1/3");
    EXPECT_EQ(Answer(chest, true), McqNextStep::AutoGoNext);
    EXPECT_EQ(NextTitle(chest), "Open the chest: 2/3");
    // Nothing is claimed or opened at two of three. The claim and the open flag come with the last
    // answer itself, before any time passes.
    EXPECT_TRUE(claims.empty());
    EXPECT_FALSE(IsOpen(chest));
    EXPECT_EQ(Answer(chest, true), McqNextStep::End);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], &chests->Chests[0]);
    EXPECT_TRUE(IsOpen(chest));

    // 390 ms is just short of the coin wait of 400 ms, and 20 ms more crosses it.
    Milliseconds(390);
    EXPECT_TRUE(coins->Rewards.empty());
    Milliseconds(20);
    ASSERT_EQ(coins->Rewards.size(), 1u);
    EXPECT_EQ(coins->Rewards[0].Amount, 50);
    EXPECT_EQ(coins->Rewards[0].WorldOrigin, chest.rewardEffectOrigin.Get());
    EXPECT_NE(coins->Rewards[0].WorldOrigin, nullptr);
    EXPECT_EQ(coins->Rewards[0].SourceId, "McqTreasureChest");
    EXPECT_FALSE(coins->Rewards[0].IgnoreMultiplier);

    // 390 + 20 + 970 is 1380 ms, still short of the removal at 1400 ms. The 30 ms after that pass
    // it.
    Milliseconds(970);
    EXPECT_EQ(Standing(), 10u);
    Milliseconds(30);
    EXPECT_EQ(Standing(), 9u);
    EXPECT_FALSE(chest.GetGameObject().IsActiveSelf());
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(coins->Rewards.size(), 1u);
}

// One wrong answer uses the chest up at once, whatever was answered before. It skips the claim and
// the coins and leaves after the removal wait alone, here between 990 and 1010 ms.
TEST_F(ChestsTest, AWrongAnswerSpoilsTheChestWithoutAReward) {
    chests->Chests = {Kind(3, {50, 50})};
    Start();
    Fill();
    TreasureChestMcqTrigger& chest = First();
    EXPECT_EQ(Answer(chest, true), McqNextStep::AutoGoNext);
    EXPECT_EQ(Answer(chest, false), McqNextStep::None);
    EXPECT_TRUE(chest.Consumed());
    // The wrong answer neither adds to the count nor clears it.
    EXPECT_EQ(chest.ConsecutiveCorrectAnswers, 1);
    Milliseconds(990);
    EXPECT_EQ(search->searches.size(), 10u);
    EXPECT_TRUE(chest.GetGameObject().IsActiveSelf());
    Milliseconds(20);
    // Removed, and the loop put it back as a fresh chest.
    EXPECT_EQ(search->searches.size(), 11u);
    EXPECT_EQ(Standing(), 10u);
    EXPECT_FALSE(chest.Consumed());
    // Long enough to pass the 1400 ms of a paid chest, so a reward merely arriving late would show
    // up here.
    Milliseconds(2000);
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(coins->Rewards.empty());
    EXPECT_FALSE(IsOpen(chest));
}

// With a reward of zero the claim and the opening still happen, but the 400 ms before the coins
// are skipped, so the chest is gone after 1000 ms and not 1400 ms.
TEST_F(ChestsTest, AChestWithoutCoinsOpensAndGoesWithoutTheCoinWait) {
    chests->Chests = {Kind(1, {0, 0})};
    Start();
    Fill();
    search->answer = {false, {}};
    TreasureChestMcqTrigger& chest = First();
    EXPECT_EQ(Answer(chest, true), McqNextStep::End);
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_TRUE(IsOpen(chest));
    Milliseconds(990);
    EXPECT_EQ(Standing(), 10u);
    Milliseconds(20);
    EXPECT_EQ(Standing(), 9u);
    Milliseconds(1000);
    EXPECT_TRUE(coins->Rewards.empty());
}

TEST_F(ChestsTest, LeavingGameReadyHidesEveryChestAndANewOneReusesThem) {
    chests->Chests = {Kind(1, {30, 30})};
    Start();
    Fill();
    TreasureChestMcqTrigger& opened = First();
    const std::vector<TreasureChestMcqTrigger*> before = service->GetSpawnedChests();
    EXPECT_EQ(Answer(opened, true), McqNextStep::End);
    // Leaves the opened chest between its answer and its coins, so both of its waits are still
    // pending when the state changes.
    Milliseconds(100);

    // Leaving the ready state hides the chests and also forgets the character, so the next fill
    // needs a new player spawn and not just GameReady.
    ChangeState<Game::Startup::PreparingGameLoadEventArgs>("student-ada");
    EXPECT_EQ(Standing(), 0u);
    EXPECT_FALSE(spawner->HasPlayer());
    for (TreasureChestMcqTrigger* chest : before) EXPECT_FALSE(chest->GetGameObject().IsActiveSelf());
    // The reward of the chest opened before is still paid; nothing is searched meanwhile.
    Milliseconds(400);
    EXPECT_EQ(coins->Rewards.size(), 1u);
    EXPECT_EQ(search->searches.size(), 10u);

    // The next load's character and GameReady: the same ten chests stand again, each of its
    // kind, and the removal left over from before the load spares the one placed again.
    PlayerSpawn();
    GameReady();
    EXPECT_EQ(Standing(), 10u);
    EXPECT_EQ(ChestObjects(), 10u);
    for (TreasureChestMcqTrigger* chest : service->GetSpawnedChests()) {
        EXPECT_NE(std::find(before.begin(), before.end(), chest), before.end());
        EXPECT_EQ(&chest->DataContext(), &chests->Chests[0]);
    }
    // The old removal was due 1400 ms after the answer, of which 500 ms had passed before the
    // second fill, so it falls within this wait. Had it taken the chest, a replacement search
    // would bring the total above 20.
    Milliseconds(2000);
    EXPECT_TRUE(opened.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(opened.Consumed());
    EXPECT_EQ(Standing(), 10u);
    EXPECT_EQ(search->searches.size(), 20u);
}

// The kind alone decides the number. A different value is dropped with a warning, while setting
// the number the chest already has is accepted silently.
TEST_F(ChestsTest, ChangingTheRequiredAnswersOfAChestIsRefused) {
    chests->Chests = {Kind(2)};
    Start();
    Fill();
    TreasureChestMcqTrigger& chest = First();
    chest.SetRequiredAnswers(5);
    EXPECT_EQ(chest.RequiredAnswers(), 2);
    EXPECT_EQ(log.Count(LogType::Warning, "Changing the required answers of a treasure chest is not allowed."), 1u);
    chest.SetRequiredAnswers(2);
    EXPECT_EQ(log.Count(LogType::Warning, "Changing the required answers of a treasure chest is not allowed."), 1u);
}

// A kind whose template builds no chest trigger, and one naming no template at all.
TEST_F(ChestsTest, AKindWithoutAChestIsReportedAtStartAndNeverHandedOut) {
    ChestData plain = Kind(1, {10, 10}, 1, 0.5f, "Crate");
    // Creates a real object under the given parent but adds no trigger, so the template can be
    // called and fails only when its result is looked at.
    plain.Template = [](Platform::Engine::Transform& parent) -> GameObject& {
        return parent.GetGameObject().GetScene()->CreateGameObject("Crate", &parent);
    };
    chests->Chests = {plain, Kind(1, {10, 10}, 1, 0.5f, "NoSuchChest")};
    Start();
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "TreasureChestMcqConfig: the template \"Crate\" of chest kind 0 carries "
                             "no TreasureChestMcqTrigger"));
    EXPECT_TRUE(log.Contains(LogType::Error, "TreasureChestMcqConfig: chest kind 1 names no chest template"));
    // The frame gives the spawner time to get rid of the copies it built for the check before the
    // children are counted.
    engine.Step();
    EXPECT_EQ(spawnerObject->GetTransform().ChildCount(), 0) << "the start-up check leaves its copies behind";

    // The start-up errors are counted first, so that the failed placement below can be shown to
    // add exactly one. Both kinds are unusable, so it does not matter which one the draw picks.
    const std::size_t errors = log.Count(LogType::Error);
    Fill();
    // One search, one failed chest, and the loop stopped: no empty chest was handed out.
    EXPECT_EQ(search->searches.size(), 1u);
    EXPECT_EQ(Standing(), 0u);
    EXPECT_EQ(log.Count(LogType::Error), errors + 1);
    // Longer than the 3 second pause that follows a failed search, so an unchanged count means the
    // loop has ended and is not just waiting.
    Milliseconds(5000);
    EXPECT_EQ(search->searches.size(), 1u);
    auto extra = service->TrySpawnAsync(CancellationToken::None());
    EXPECT_EQ(Run(extra), nullptr);
    EXPECT_EQ(Standing(), 0u);
    engine.Step();
    EXPECT_EQ(spawnerObject->GetTransform().ChildCount(), 0);
}

// Walks through the spawn events that must be ignored, then the one that counts, then its despawn.
// The game may become ready before the character appears: the later spawn alone starts the fill.
TEST_F(ChestsTest, OnlyTheLocalCharacterCountsAndItsDespawnIsForgotten) {
    chests->Chests = {Kind(1)};
    Start();
    PlayerSpawn(EntitySpawnEventType::Spawned, false);
    // The same object and flag, but a plain entity event and not a player event, so it does not
    // count.
    Publish<EntitySpawnEventArgs>(EntitySpawnEventArgs(player, true, EntitySpawnEventType::Spawned));
    EXPECT_FALSE(spawner->HasPlayer());
    PlayerSpawn();
    EXPECT_TRUE(spawner->HasPlayer());
    PlayerSpawn(EntitySpawnEventType::DeSpawned);
    EXPECT_FALSE(spawner->HasPlayer());
    GameReady();
    Milliseconds(4000);
    EXPECT_TRUE(search->searches.empty());
    // A world event's placement needs the character's agent, which went with it.
    auto extra = service->TrySpawnAsync(CancellationToken::None());
    EXPECT_EQ(Run(extra), nullptr);
    EXPECT_TRUE(search->searches.empty());
    // It comes back while the game is ready: the world fills up.
    PlayerSpawn();
    EXPECT_EQ(Standing(), 10u);
}

// The first search fails at once and the next comes 3 seconds later: none by 2950 ms, one by 3050
// ms. A failed search stops the fill after a single try and does not ask ten times in a row.
TEST_F(ChestsTest, AFailedPlacementPausesTheLoopForTheCooldown) {
    chests->Chests = {Kind(1)};
    search->answer = {false, {}};
    Start();
    Fill();
    EXPECT_EQ(search->searches.size(), 1u);
    Milliseconds(2950);
    EXPECT_EQ(search->searches.size(), 1u);
    Milliseconds(100);
    EXPECT_EQ(search->searches.size(), 2u);
    // The second search has failed too, so the new answer is used only after another pause, at
    // about 6000 ms. The wait ends at 6050 ms.
    search->answer = {true, FoundPlace};
    Milliseconds(3000);
    EXPECT_EQ(Standing(), 10u);
}

TEST_F(ChestsTest, ACharacterWithoutAnAgentPlacesNoChest) {
    chests->Chests = {Kind(1)};
    Start(false);
    Fill();
    // Long enough for two pauses of 3 seconds, so a loop that kept retrying would have searched by
    // now.
    Milliseconds(7000);
    EXPECT_TRUE(search->searches.empty());
    EXPECT_EQ(Standing(), 0u);
}

TEST_F(ChestsTest, KindsAreDrawnByWeightOnlyWhenAChestIsMade) {
    chests->Chests = {Kind(1, {1, 1}, 1, 0.25f), Kind(2, {1, 1}, 2, 0.25f), Kind(3, {1, 1}, 3, 0.5f)};
    chests->MaxActiveSpawnedChests = 400;
    Start();
    Fill();
    ASSERT_EQ(Standing(), 400u);
    std::vector<const ChestData*> kinds;
    int third = 0;
    for (TreasureChestMcqTrigger* chest : service->GetSpawnedChests()) {
        kinds.push_back(&chest->DataContext());
        if (&chest->DataContext() == &chests->Chests[2]) ++third;
    }
    // A weight of 0.5 over 400 draws gives 200 on average with a standard deviation of 10, so the
    // bounds lie four deviations to each side.
    EXPECT_GT(third, 160);
    EXPECT_LT(third, 240);
    // Hidden and placed again: the same objects with the same kinds, none made anew.
    ChangeState<Game::Startup::GameJoiningGameWorldEventArgs>();
    PlayerSpawn();
    GameReady();
    std::size_t sameKind = 0;
    for (TreasureChestMcqTrigger* chest : service->GetSpawnedChests()) {
        const auto* kind = &chest->DataContext();
        sameKind += std::count(kinds.begin(), kinds.end(), kind) > 0 ? 1 : 0;
    }
    EXPECT_EQ(sameKind, 400u);
    EXPECT_EQ(ChestObjects(), 400u);
}

// Checks the arithmetic without a world: the choice by running sum, the lookup by tier and the
// coin range.
TEST(ChestKinds, TheWeightedWalkAndTheTierClamp) {
    std::vector<ChestData> kinds(3);
    kinds[0].SpawnProbability = 0.25f;
    kinds[1].SpawnProbability = 0.25f;
    kinds[2].SpawnProbability = 0.5f;
    // The running sums are 0.25, 0.5 and 1.0, and a draw equal to a sum still belongs to the kind
    // that reaches it: 0.25 gives kind 0 and 0.26 gives kind 1. A draw of 1.2, beyond the total,
    // gives the last kind.
    const struct {
        float R;
        int Index;
    } draws[] = {{0.0f, 0}, {0.25f, 0}, {0.26f, 1}, {0.5f, 1}, {0.51f, 2}, {1.0f, 2}, {1.2f, 2}};
    for (const auto& draw : draws) {
        EXPECT_EQ(McqChestRandomSpawnService::ChooseChestIndex(kinds, draw.R), draw.Index) << draw.R;
    }

    TreasureChestMcqConfig config;
    EXPECT_EQ(config.GetChest(0), nullptr);
    config.Chests = kinds;
    // A tier outside the list is clamped to its ends, so -5 gives the first of three kinds and 7
    // the last. An empty list has nothing to clamp to and gives null.
    const struct {
        int Tier;
        int Index;
    } tiers[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& tier : tiers) EXPECT_EQ(config.GetChest(tier.Tier), &config.Chests[tier.Index]) << tier.Tier;

    Base::Math::Random random(3u);
    ChestData kind;
    // The bounds are reversed on purpose: the amount must still fall between 10 and 20.
    kind.CoinsReward = {20, 10};
    for (int i = 0; i < 200; ++i) {
        const int coins = kind.GetCoins(random);
        EXPECT_GE(coins, 10);
        EXPECT_LE(coins, 20);
    }
}

// An empty scene with a stepped engine and no container, for building chest templates by
// themselves. The scene belongs to the engine, so the pointer is valid only while the engine
// lives.
class ChestContent : public ::testing::Test {
public:
    ChestContent() {
        engine.Get().Scenes().RegisterScene("Chests", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Chests");
    }

    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
};

TEST_F(ChestContent, TheChestTemplateIsWiredAndItsLidFollowsTheOpenFlag) {
    GameObject& parent = scene->CreateGameObject("Parent");
    std::vector<GameObject*> interactable;
    const auto wooden = TreasureChestsContent::FindTemplate(
        TreasureChestsContent::WoodenChest, [&interactable](GameObject& object) { interactable.push_back(&object); });
    ASSERT_TRUE(wooden);
    GameObject& built = wooden(parent.GetTransform());
    auto* trigger = built.GetComponent<TreasureChestMcqTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The callback runs once, with the root object of the chest and none of its parts.
    EXPECT_EQ(interactable, std::vector<GameObject*>{&built});
    EXPECT_EQ(trigger->animator.Get(), built.GetComponent<Platform::Engine::Animator>());
    ASSERT_NE(trigger->rewardEffectOrigin.Get(), nullptr);
    EXPECT_GT(trigger->rewardEffectOrigin.Get()->GetPosition().y, 0.5f);
    EXPECT_NE(built.GetComponent<Platform::Physics::BoxCollider>(), nullptr);
    EXPECT_TRUE(built.GetTransform().IsChildOf(parent.GetTransform()));

    auto* lid = built.GetComponent<TreasureChestLid>();
    ASSERT_NE(lid, nullptr);
    trigger->animator.Get()->SetBool("IsOpen", true);
    engine.Steps(30);
    EXPECT_FLOAT_EQ(lid->Angle(), lid->openAngle);
    // Hiding the chest sets the lid back at once, without a frame in between, so a chest taken for
    // reuse appears closed.
    built.SetActive(false);
    EXPECT_FLOAT_EQ(lid->Angle(), 0.0f);

    EXPECT_TRUE(TreasureChestsContent::FindTemplate(TreasureChestsContent::SilverChest, nullptr));
    EXPECT_TRUE(TreasureChestsContent::FindTemplate(TreasureChestsContent::GoldenChest, nullptr));
    EXPECT_FALSE(TreasureChestsContent::FindTemplate("Barrel", nullptr));
}

TEST_F(ChestContent, TheShippedKindsReadAndNameTheirTemplates) {
    const auto read = Base::Serialization::ConfigAssetLoader::Load<TreasureChestMcqConfig>(
        Platform::Testing::SourceRoot() / "content" / "config" / "TreasureChestMcqConfig.json");
    ASSERT_TRUE(read) << read.Error();
    TreasureChestMcqConfig config = read.Value();
    ASSERT_EQ(config.Chests.size(), 3u);
    // Created after the load, so the count covers only the warnings that BindTemplates gives, for
    // example about a template name it cannot match.
    Platform::Testing::ScopedRecordingLogHandler log;
    TreasureChestsContent::BindTemplates(config, [](GameObject&) {});
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
    for (std::size_t i = 0; i < config.Chests.size(); ++i) {
        const ChestData& kind = config.Chests[i];
        EXPECT_TRUE(kind.Template) << kind.TemplateName;
        // The order in the asset matters: the first kind is tier 1 with one answer, the third is
        // tier 3 with three. An entry inserted or moved there has to keep this numbering.
        EXPECT_EQ(kind.Tier, static_cast<int>(i) + 1);
        EXPECT_EQ(kind.RequiredAnswers, static_cast<int>(i) + 1);
        EXPECT_GT(kind.CoinsReward.MinAmount, 0);
        EXPECT_GE(kind.CoinsReward.MaxAmount, kind.CoinsReward.MinAmount);
    }
    EXPECT_EQ(config.MaxActiveSpawnedChests, 10);
    EXPECT_EQ(config.SpawnFailCooldownInSeconds, 3);
    // The lid follows the animator flag of this name, so a different name in the asset would leave
    // the chests closed to the eye.
    EXPECT_EQ(config.AnimatorBoolParameterName, "IsOpen");
}

}  // namespace
}  // namespace Game::Questions::Testing
