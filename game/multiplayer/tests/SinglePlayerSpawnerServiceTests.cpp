/*
 * Checks how the single player spawner places the local character, has it prepared, announces it
 * and takes it away again. Each test loads a small scene holding just the spawner, hands it a
 * resolver of fakes and real message brokers, and calls Join, which signs a student in and steps
 * the engine until the request is answered. The brokers are shared by both sides: tests listen
 * there for spawns and publish tower bases and game states that the spawner reacts to. The
 * preparer sits between placing and announcing, so its hook can observe or disturb a join halfway
 * through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Bus/AsyncMessageBroker.h"
#include "Platform/Bus/MessageBroker.h"
#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/character/api/CharacterReferences.h"
#include "game/character/api/PlayerInfo.h"
#include "game/multiplayer/SinglePlayer/SinglePlayerSpawnerService.h"
#include "game/startup/api/testing/GameLoadFakes.h"
#include "game/tower/api/IPlayerTowerBase.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Cameras/ThirdPersonAutoNavigationMovementType.h"

namespace Game::Multiplayer {
namespace {

using Game::Startup::JoinGameWorldRequestInput;
using Game::Startup::JoinGameWorldRequestOutput;
using Game::Startup::PrepareLocalPlayerRequestInput;
using Game::Startup::PrepareLocalPlayerRequestOutput;
using PrepareAll =
    Base::Requests::BaseAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>;

// A preparation step that sees the character and answers as told.
class RecordingPreparer final
    : public Platform::Bus::IAsyncRequestHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput> {
public:
    // Makes the step answer with an error. Abort matters only then: it says whether that error may
    // stop the load.
    bool Fail = false;
    bool Abort = true;
    // One entry per call, in order, so the tests can check both how often and for whom the step
    // ran.
    std::vector<std::string> SeenStudents;
    // Runs while the character is prepared.
    std::function<void()> WhilePreparing;

    Platform::Async::Task<PrepareLocalPlayerRequestOutput> InvokeAsync(PrepareLocalPlayerRequestInput request,
                                                                       Platform::Async::CancellationToken) override {
        auto* info = request.Character() ? request.Character()->GetComponent<Game::Character::PlayerInfo>() : nullptr;
        SeenStudents.push_back(info ? info->StudentId() : std::string("<none>"));
        // Runs before any answer is given, so whatever the hook does happens while the join is
        // still waiting for its preparers.
        if (WhilePreparing) WhilePreparing();
        if (Fail) {
            co_return PrepareLocalPlayerRequestOutput(Abort, std::make_exception_ptr(std::runtime_error("no avatar")));
        }
        co_return PrepareLocalPlayerRequestOutput();
    }
};

// A resolver of exactly what the spawner asks for.
class SpawnerResolver final : public Platform::Di::IObjectResolver {
public:
    // Collection and Prepare stay null until SetUp fills them, which has to happen before the
    // resolver is handed to Construct. The brokers below exist from the start.
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> Collection;
    std::shared_ptr<PrepareAll> Prepare;
    std::shared_ptr<Platform::Bus::MessageBroker<Game::World::EntitySpawnEventArgs>> Spawns =
        std::make_shared<Platform::Bus::MessageBroker<Game::World::EntitySpawnEventArgs>>();
    std::shared_ptr<Platform::Bus::MessageBroker<Game::World::EntityPreSpawnEventArgs>> PreSpawns =
        std::make_shared<Platform::Bus::MessageBroker<Game::World::EntityPreSpawnEventArgs>>();
    std::shared_ptr<Platform::Bus::AsyncMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>> States =
        std::make_shared<Platform::Bus::AsyncMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>>();

    // Required services: an unlisted type throws, so a new dependency of the spawner fails the
    // tests at once. The cast to the exact interface comes before the type is erased, because a
    // void pointer can be turned back only into the type it was made from, and base classes may
    // lie at different addresses.
    std::shared_ptr<void> ResolveErased(std::type_index type) override {
        if (type == typeid(Game::Auth::IAuthenticationServiceCollection)) {
            return std::static_pointer_cast<Game::Auth::IAuthenticationServiceCollection>(Collection);
        }
        if (type == typeid(Base::Requests::IRegisterableAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput,
                                                                                PrepareLocalPlayerRequestOutput>)) {
            return std::static_pointer_cast<Base::Requests::IRegisterableAsyncAllRequestsHandler<
                PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>(Prepare);
        }
        throw std::runtime_error("not resolvable here");
    }
    // Optional services: an unknown type gives null instead of an exception. A service moved
    // between the two methods changes what its absence means to the caller.
    std::shared_ptr<void> TryResolveErased(std::type_index type) override {
        // Subscriber and publisher of spawn events are the same broker. The tests therefore hear
        // what the spawner announces, and the spawner hears the bases that the tests announce.
        if (type == typeid(Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>)) {
            return std::static_pointer_cast<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>(Spawns);
        }
        if (type == typeid(Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>)) {
            return std::static_pointer_cast<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>(Spawns);
        }
        if (type == typeid(Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>)) {
            return std::static_pointer_cast<
                Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(States);
        }
        if (type == typeid(Platform::Bus::IPublisher<Game::World::EntityPreSpawnEventArgs>)) {
            return std::static_pointer_cast<Platform::Bus::IPublisher<Game::World::EntityPreSpawnEventArgs>>(PreSpawns);
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index) override { return {}; }
    void InjectGameObject(Platform::Engine::GameObject&) override {}
};

// A base with its in-tower pose only.
class PosedTowerBase final : public Platform::Engine::Component, public Game::Tower::IPlayerTowerBase {
public:
    // Far from the origin and turned by 180 degrees, so that a character left at the origin would
    // miss the position by about 708.5 units and one left unturned would miss the angle.
    Game::Tower::TowerBasePose inTower{{500.0f, 0.0f, 502.0f}, Platform::Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)};

    // The other poses are default values. A character placed by one of them would not match
    // inTower, so using the wrong pose is noticed.
    Game::Tower::TowerBasePose GetOutsideTowerNPCPose() const override { return {}; }
    Game::Tower::TowerBasePose GetOutsideTowerPose() const override { return {}; }
    Game::Tower::TowerBasePose GetInTowerDefaultPose() const override { return inTower; }
    bool IsInInteriorSensor() const override { return false; }
    bool IsInExteriorSensor() const override { return false; }
    Platform::Engine::Quaternion GetTowerLookAtRotation() const override { return {}; }
};

class SinglePlayerSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback builds the scene when it is loaded, and this is where the spawner member
        // gets its value. Nothing may use spawner before LoadScene has run.
        engine.Get().Scenes().RegisterScene("Scenes/SinglePlayer.scene", [this](Platform::Engine::Scene& built) {
            spawner = built.CreateGameObject("SinglePlayer").AddComponent<SinglePlayerSpawnerService>();
        });
        scene = &engine.Get().Scenes().LoadScene("Scenes/SinglePlayer.scene");
        engine.Step();
        resolver.Collection = std::make_shared<Game::Auth::Testing::FakeAuthCollection>(authService);
        resolver.Prepare = std::make_shared<PrepareAll>(Platform::Bus::MessageBusOptions{});
        // Registered through the real request handler rather than called directly, so the tests
        // also cover how its answers are gathered into the join's result.
        resolver.Prepare->RegisterHandler(preparer);
        spawner->Construct(resolver);
    }

    // The student signed in when the world is joined.
    JoinGameWorldRequestOutput Join(const std::string& studentId) {
        // The user is replaced before the request starts, so the spawner finds the student of this
        // load. UserId is the same for all students here; StudentId is what tells the characters
        // apart.
        authService->User = std::make_shared<Game::Auth::Testing::FakeAuthUser>(studentId);
        authService->User->UserId = "user-1";
        auto joining = spawner->InvokeAsync(
            JoinGameWorldRequestInput(Game::Startup::GameLoadingContext(studentId, "", false)), {});
        // At most 10 steps, so a join that hangs fails the check below instead of blocking the
        // run.
        engine.StepUntil([&joining] { return joining.IsCompleted(); }, 10);
        // ASSERT cannot be used here, since it returns without a value and this method has to
        // return one.
        EXPECT_TRUE(joining.IsCompleted());
        return joining.GetResult();
    }

    // Counts the characters that are to stay. An object marked for destruction can still be found
    // in the scene until the engine removes it, so it is left out.
    std::size_t LocalPlayers() {
        std::size_t count = 0;
        for (auto* info : engine.Get().Scenes().FindObjectsOfType<Game::Character::PlayerInfo>()) {
            if (!info->GetGameObject().IsPendingDestroy()) ++count;
        }
        return count;
    }

    Platform::Testing::SteppedEngine engine;
    // This pointer and spawner refer to objects that live in the engine's scene and do not own
    // them. A test that destroys the spawner must set the pointer to null.
    Platform::Engine::Scene* scene = nullptr;
    SinglePlayerSpawnerService* spawner = nullptr;
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> authService =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    SpawnerResolver resolver;
    std::shared_ptr<RecordingPreparer> preparer = std::make_shared<RecordingPreparer>();
};

// Each join places one fresh character for the load's student and prepares it; a reload
// for another student leaves no character of the first.
TEST_F(SinglePlayerSpawnerTest, EachJoinPlacesOnePreparedCharacterForTheStudent) {
    EXPECT_TRUE(Join("student-ada").Success());
    ASSERT_NE(spawner->LocalCharacter(), nullptr);
    EXPECT_EQ(spawner->LocalCharacter()->GetComponent<Game::Character::PlayerInfo>()->UserId(), "user-1");
    // It walks: the player's walk, the walk to a point and the path it follows.
    const auto* locomotion = spawner->LocalCharacter()->GetComponent<Platform::Character::CharacterLocomotion>();
    ASSERT_NE(locomotion, nullptr);
    EXPECT_NE(locomotion->GetMovementTypeOfType<Game::World::ThirdPersonAutoNavigationMovementType>(), nullptr);
    EXPECT_NE(locomotion->GetAbility<Platform::Character::PathfindingMovement>(), nullptr);
    EXPECT_NE(spawner->LocalCharacter()->GetComponent<Game::Character::CharacterReferences>(), nullptr);
    // The first character is still in the world when this join begins. Replacing it is the
    // spawner's task; the test does nothing to remove it.
    EXPECT_TRUE(Join("student-ben").Success());
    engine.Step();
    EXPECT_EQ(LocalPlayers(), 1u);
    EXPECT_EQ(spawner->LocalCharacter()->GetComponent<Game::Character::PlayerInfo>()->StudentId(), "student-ben");
    // Two entries mean one preparation per join, and each name shows that the character already
    // carried its student when the preparer saw it.
    EXPECT_EQ(preparer->SeenStudents, (std::vector<std::string>{"student-ada", "student-ben"}));
}

// A scene's unload may destroy the character before the spawner: the spawner's own end
// then finds no character rather than the freed one.
TEST_F(SinglePlayerSpawnerTest, ACharacterDestroyedBeforeTheSpawnerIsNotTouchedAtItsEnd) {
    ASSERT_TRUE(Join("student-ada").Success());
    ASSERT_NE(spawner->LocalCharacter(), nullptr);
    Platform::Engine::GameObject::DestroyImmediate(*spawner->LocalCharacter());
    // The spawner must notice the destruction by itself, as nobody told it. A pointer kept from
    // before would still be non-null here.
    EXPECT_EQ(spawner->LocalCharacter(), nullptr);
    // Ends the spawner while its character is already gone, the order in which a careless end
    // would touch freed memory.
    Platform::Engine::GameObject::DestroyImmediate(spawner->GetGameObject());
    spawner = nullptr;
    EXPECT_EQ(LocalPlayers(), 0u);
}

// Each character's spawn and despawn is announced wrapped first, then itself.
TEST_F(SinglePlayerSpawnerTest, EachSpawnAndDespawnIsAnnouncedWrappedFirst) {
    // Declared before the subscriptions whose handlers write to it, so it is still alive until
    // both have ended.
    std::vector<std::string> heard;
    const auto name = [](const Game::World::EntitySpawnEventArgs& args) {
        return args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned ? "spawned" : "despawned";
    };
    const Platform::Bus::Subscription pre =
        resolver.PreSpawns->Subscribe([&](const Game::World::EntityPreSpawnEventArgs& args) {
            heard.push_back(std::string("pre ") + name(*args.SpawnEventArgs()));
        });
    const Platform::Bus::Subscription spawn =
        resolver.Spawns->Subscribe([&](const Game::World::EntitySpawnEventArgs& args) { heard.push_back(name(args)); });
    ASSERT_TRUE(Join("student-ada").Success());
    ASSERT_TRUE(Join("student-ada").Success());
    // The first join gives the first two entries. The second gives four, the old character's
    // despawn pair and then the new one's spawn pair, although the student is the same. The last
    // character is never despawned within the test.
    EXPECT_EQ(heard, (std::vector<std::string>{"pre spawned", "spawned", "pre despawned", "despawned", "pre spawned",
                                               "spawned"}));
}

// Only a preparation that may abort the load fails the join, with its own error.
TEST_F(SinglePlayerSpawnerTest, AnAbortingPreparationFailsTheJoinWithItsError) {
    preparer->Fail = true;
    // An error that may not stop the load is passed over: the character is placed and the join
    // succeeds despite the failed step.
    preparer->Abort = false;
    EXPECT_TRUE(Join("student-ada").Success());
    preparer->Abort = true;
    const JoinGameWorldRequestOutput failed = Join("student-ada");
    ASSERT_FALSE(failed.Success());
    EXPECT_TRUE(failed.AbortLoadIfFailed());
    try {
        // Rethrown to reach the message, which shows that the preparer's own error came through
        // and was not replaced by a general one.
        std::rethrow_exception(failed.Exception());
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no avatar");
    }
}

// The character stands in its base as a joining player does, whether the base is announced
// before the join or after it.
TEST_F(SinglePlayerSpawnerTest, TheCharacterStandsAtItsTowerBasesInTowerPose) {
    const auto standsInTheBase = [this](const PosedTowerBase& base) {
        const Platform::Engine::Transform& at = spawner->LocalCharacter()->GetTransform();
        // Allows a thousandth of a unit in position and a hundredth of a degree in angle, enough
        // for rounding and far less than the gap to any other pose used here.
        EXPECT_LT((at.GetPosition() - base.inTower.first).Magnitude(), 1e-3f);
        EXPECT_NEAR(Platform::Engine::Quaternion::Angle(at.GetRotation(), base.inTower.second), 0.0f, 0.01f);
    };
    ASSERT_TRUE(Join("student-ada").Success());
    auto* base = scene->CreateGameObject("Base").AddComponent<PosedTowerBase>();
    // The base comes after the join here, so the character that already stands somewhere has to be
    // moved. No step follows before the check, so the move must happen while the event is handled.
    resolver.Spawns->Publish(
        Game::Tower::TowerBaseSpawnEventArgs(&base->GetGameObject(), true, Game::World::EntitySpawnEventType::Spawned));
    standsInTheBase(*base);
    // The base is not announced again. The new character can reach it only if the spawner
    // remembers the base from the earlier event.
    ASSERT_TRUE(Join("student-ben").Success());
    standsInTheBase(*base);
    // Another player's base is not this character's.
    auto* other = scene->CreateGameObject("OtherBase").AddComponent<PosedTowerBase>();
    // Set before the event goes out, because the pose may be read while it is handled. The point
    // lies about 694 units from the first base, so a wrong move could not go unnoticed.
    other->inTower.first = {10.0f, 0.0f, 10.0f};
    resolver.Spawns->Publish(Game::Tower::TowerBaseSpawnEventArgs(&other->GetGameObject(), false,
                                                                  Game::World::EntitySpawnEventType::Spawned));
    standsInTheBase(*base);
}

// The character is announced only once every preparer answered; a game state other than
// GameReady despawns it; one that came while the preparers ran ends the join unannounced.
TEST_F(SinglePlayerSpawnerTest, TheCharacterIsAnnouncedAfterItsPreparationAndNeverOnceAStateChangeTookIt) {
    std::vector<std::string> heard;
    const Platform::Bus::Subscription spawn =
        resolver.Spawns->Subscribe([&](const Game::World::EntitySpawnEventArgs& args) {
            heard.push_back(args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned ? "spawned"
                                                                                                : "despawned");
        });
    // Preparer and subscriber write to the same list, which makes the order of preparation and
    // announcement visible.
    preparer->WhilePreparing = [&] { heard.push_back("prepared"); };
    ASSERT_TRUE(Join("student-ada").Success());
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared", "spawned"}));

    // An error state is one of those other than GameReady. The student has not changed and no new
    // join is asked for, so the despawn that follows can come from the state alone.
    auto error = resolver.States->PublishAsync(std::make_shared<const Game::Startup::GameLoadErrorEventArgs>("lost", 1),
                                               Platform::Async::CancellationToken::None());
    engine.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared", "spawned", "despawned"}));
    EXPECT_EQ(spawner->LocalCharacter(), nullptr);

    heard.clear();
    // Publishes the state change from inside the preparer, when the character is already placed
    // but the join has not been answered. The entry is written first, so "prepared" comes before
    // anything the change causes.
    preparer->WhilePreparing = [&] {
        heard.push_back("prepared");
        auto again = resolver.States->PublishAsync(std::make_shared<const Game::Startup::GameAuthStateEventArgs>(),
                                                   Platform::Async::CancellationToken::None());
    };
    const JoinGameWorldRequestOutput join = Join("student-ada");
    EXPECT_FALSE(join.Success());
    // The join fails without asking for the load to be stopped, unlike the aborting preparer's
    // error: a state change that overtakes a join is not a fault of the load.
    EXPECT_FALSE(join.AbortLoadIfFailed());
    engine.Step();
    // The despawn is announced although no spawn was, so a listener must be able to take a despawn
    // for a character it has not heard of.
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared", "despawned"})) << "never announced as spawned";
    EXPECT_EQ(LocalPlayers(), 0u);
}

}  // namespace
}  // namespace Game::Multiplayer
