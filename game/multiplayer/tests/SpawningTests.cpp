/*
 * Checks how the server handles joining and leaving: handing out tower slots, spawning a base and
 * then a character for a player, undoing both on a leave, and what the clients get to see of it.
 * The slot and rotation tests call their classes directly. The others drive a SpawningWorld, where
 * a player joins, the spawner is called with a runner, and Until or Frames moves the session on. A
 * spawn need not be complete when the call returns, so results are waited for, and checks that
 * nothing arrived let extra frames pass first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "base/collections/ArgumentException.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"
#include "game/multiplayer/Gameplay/PlayerNameUI.h"
#include "game/multiplayer/tests/SpawningWorld.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Engine::Vector3;
using Platform::Net::PlayerRef;

PlayerRef P(std::uint32_t raw) { return PlayerRef::FromEncoded(raw); }

// Slot i lies at x = 20 * (i + 1), so slot 0 is at 20 and slot 2 at 60, and a returned position
// tells which slot it came from. The fixed seed makes runs repeatable, but the tests read the
// order from SlotOf and assume none.
std::shared_ptr<TowerSpawnPositionManager> Manager(int slots) {
    std::vector<Vector3> positions;
    for (int i = 0; i < slots; ++i) positions.push_back({static_cast<float>(20 * (i + 1)), 0, 0});
    return std::make_shared<TowerSpawnPositionManager>(std::make_shared<const TowerSpawnPositions>(Slots(positions)),
                                                       std::make_shared<Base::Math::Random>(3u));
}

// ---- tower slots ----

TEST(TowerSpawnPositionManagerTest, RefusesAMissingAssetAndOneWithoutSlots) {
    // A try block in place of EXPECT_THROW, because the parameter name or message is checked as
    // well as the type. FAIL ends the test if the constructor returns normally.
    try {
        TowerSpawnPositionManager manager(nullptr, std::make_shared<Base::Math::Random>(1u));
        FAIL() << "made without an asset";
    } catch (const Base::Collections::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "positions");
    }
    try {
        TowerSpawnPositionManager manager(std::make_shared<const TowerSpawnPositions>(),
                                          std::make_shared<Base::Math::Random>(1u));
        FAIL() << "made without slots";
    } catch (const Base::Collections::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Count must be greater than zero.");
    }
}

TEST(TowerSpawnPositionManagerTest, EverySlotIsGivenOnceBeforeAnyIsSharedAndAPlayerKeepsItsOwn) {
    // Two players at once, three slots for four players, and a 26th player at MaxPlayers 30
    // with 25 slots: the slots fill first, then sharing follows the cycle from its start.
    for (const int slots : {2, 3, 25}) {
        auto manager = Manager(slots);
        std::vector<int> taken;
        // The first round through the cycle. Its order is kept in taken, and the sharing checks
        // below are measured against it.
        for (int i = 1; i <= slots; ++i) {
            manager->RegisterPlayer(P(static_cast<std::uint32_t>(i)));
            taken.push_back(*manager->SlotOf(P(static_cast<std::uint32_t>(i))));
        }
        EXPECT_EQ(std::set<int>(taken.begin(), taken.end()).size(), static_cast<std::size_t>(slots)) << slots;
        // Registering again gives back the same slot and must not move the cycle on: if it did,
        // player 100 below would get taken[1] and not taken[0].
        const TowerSpawnSlot again = manager->RegisterPlayer(P(1));
        EXPECT_EQ(*manager->SlotOf(P(1)), taken[0]);
        EXPECT_EQ(again.Position.x, static_cast<float>(20 * (taken[0] + 1)));
        // The raw values 100 and 101 lie above the largest slot count, 25, so they are new players
        // in each round of the loop.
        manager->RegisterPlayer(P(100));
        EXPECT_EQ(*manager->SlotOf(P(100)), taken[0]) << "the player past the slots shares the cycle's first";
        manager->RegisterPlayer(P(101));
        // The remainder is 1 for the three counts used here. It would matter with a single slot,
        // where the cycle's second turn is its first slot again.
        EXPECT_EQ(*manager->SlotOf(P(101)), taken[1 % slots]);
    }
}

TEST(TowerSpawnPositionManagerTest, AJoinerTakesAFreedSlotRatherThanShareAHeldOne) {
    auto manager = Manager(4);
    manager->RegisterPlayer(P(1));
    manager->RegisterPlayer(P(2));
    const int freed = *manager->SlotOf(P(2));
    manager->ReleasePlayer(P(2));
    EXPECT_FALSE(manager->SlotOf(P(2)));
    // Call the cycle a, b, c, d. Players 1 and 2 got a and b; although b is free again, players 3
    // and 4 go on to c and d. Player 5 is then due a, finds it held and gets b.
    manager->RegisterPlayer(P(3));
    manager->RegisterPlayer(P(4));
    // The cycle comes back to player 1's slot next, which is held while player 2's is free.
    manager->RegisterPlayer(P(5));
    EXPECT_EQ(*manager->SlotOf(P(5)), freed);
    std::set<int> held;
    for (std::uint32_t p : {1u, 3u, 4u, 5u}) held.insert(*manager->SlotOf(P(p)));
    EXPECT_EQ(held.size(), 4u);
}

TEST(TowerSpawnPositionManagerTest, APlayerWhoRejoinsBeforeTheCycleReturnsGetsAnotherSlot) {
    auto manager = Manager(3);
    manager->RegisterPlayer(P(1));
    const int first = *manager->SlotOf(P(1));
    manager->ReleasePlayer(P(1));
    // Releasing does not move the cycle back, so the next of the three slots is given even though
    // the first is free again.
    manager->RegisterPlayer(P(1));
    EXPECT_NE(*manager->SlotOf(P(1)), first);
}

TEST(MultiplayerPlayerSpawnerTest, TheCharacterLooksFromItsSlotToTheOriginOrTakesTheSlotsYawAtTheOrigin) {
    struct Case {
        TowerSpawnSlot Slot;
        float Yaw;
    };
    // From (10, 0, 0) the origin lies towards -x, yaw 270, and from (0, 0, -10) towards +z, yaw 0;
    // the slot's own 45 is ignored in both. Unlike a base, the character gets no extra quarter
    // turn. At (0, 0, 0) and straight above it, at (0, 5, 0), there is no direction, so the slot's
    // yaw is used.
    for (const Case& c : std::vector<Case>{
             {{{10, 0, 0}, 45}, 270}, {{{0, 0, -10}, 45}, 0}, {{{0, 0, 0}, 37}, 37}, {{{0, 5, 0}, 200}, 200}}) {
        float yaw = MultiplayerPlayerSpawner::CharacterRotation(c.Slot).EulerAngles().y;
        // Brings the angle into one turn, as the same rotation can be reported as -90 or 270: -90
        // + 360 = 270, and 270 + 360 = 630, which leaves 270.
        yaw = std::fmod(yaw + 360.0f, 360.0f);
        EXPECT_NEAR(yaw, c.Yaw, 1e-3f) << c.Slot.Position.x << "," << c.Slot.Position.z;
    }
}

// ---- the spawner on a session ----

class SpawnerSession : public ::testing::Test {
protected:
    // Slot 0 is at (20, 0, 0) and slot 1 at (0, 0, 20). The manager decides which one a player
    // gets, so a test has to ask SlotOf.
    SpawningWorld world{Slots({{20, 0, 0}, {0, 0, 20}})};

    Platform::Net::NetworkObject* ServerObject(std::uint32_t id) { return world.ServerRunner().FindObject(id); }
    int ServerObjects(const char* type) {
        int count = 0;
        // Looks up ids 1 to 63 one by one. An object with a higher id is not counted, so a test
        // that spawns many more objects needs a higher bound.
        for (std::uint32_t id = 1; id < 64; ++id) {
            if (auto* object = ServerObject(id); object && object->TypeName() == type) ++count;
        }
        return count;
    }
};

TEST_F(SpawnerSession, AJoinerGetsItsBaseAtItsSlotAndItsCharacterInFrontBothItsOwn) {
    SpawnPeer& ada = world.Join("ada");
    const PlayerRef player = world.PlayerOf(ada);
    world.Spawner->ProcessJoinedPlayer(world.ServerRunner(), player);
    // CharacterOf is 0 until the character has been spawned. The base comes before it, so this one
    // wait covers both.
    ASSERT_TRUE(world.Session.Until([&] { return world.Spawner->CharacterOf(player) != 0; }));
    auto* base = ServerObject(world.Spawner->TowerBaseOf(player));
    auto* character = ServerObject(world.Spawner->CharacterOf(player));
    ASSERT_TRUE(base && character);
    EXPECT_EQ(base->InputAuthority(), player);
    EXPECT_EQ(character->InputAuthority(), player);
    // The player object known to the runner is the character and not the base.
    EXPECT_EQ(world.ServerRunner().GetPlayerObject(player), character);
    EXPECT_EQ(world.Spawner->PlayerCount(), 1);
    const int slot = *world.Positions->SlotOf(player);
    const Vector3 slotPosition = slot == 0 ? Vector3{20, 0, 0} : Vector3{0, 0, 20};
    const Vector3 basePosition = Platform::Net::NetworkProperty<Vector3>(*base, "SpawnPosition").Get();
    EXPECT_EQ(basePosition.x, slotPosition.x);
    EXPECT_EQ(basePosition.z, slotPosition.z);
    // The base's outside pose is 8 units in front of its object, which faces the origin
    // turned a quarter: the character stands there, not on the slot.
    const Vector3 characterPosition = Platform::Net::NetworkProperty<Vector3>(*character, "SpawnPosition").Get();
    // A loose bound: it shows that the character was moved off the slot without fixing the exact
    // spot.
    EXPECT_GT((characterPosition - slotPosition).Magnitude(), 1.0f);
    // The owner's base carries the student its connection proved, and is ready there as its own.
    ASSERT_TRUE(world.Session.Until([&] { return !ada.Ready.empty(); }));
    EXPECT_EQ(ada.Ready, std::vector<std::string>{"ada mine"});
}

TEST(ShippedPlayerSession, EveryPeerSeesEachCharacterWithItsOwnersCheckedIdentity) {
    SpawningWorld world(Slots({{20, 0, 0}, {0, 0, 20}}), 4, true);
    SpawnPeer& ada = world.Join("ada");
    SpawnPeer& ben = world.Join("ben");
    for (SpawnPeer* peer : {&ada, &ben})
        world.Spawner->ProcessJoinedPlayer(world.ServerRunner(), world.PlayerOf(*peer));
    // This wait looks at the server's spawner alone. The frames after it let the characters and
    // their identities reach both clients.
    ASSERT_TRUE(world.Session.Until([&] {
        return world.Spawner->CharacterOf(world.PlayerOf(ada)) != 0 &&
               world.Spawner->CharacterOf(world.PlayerOf(ben)) != 0;
    }));
    world.Session.Frames(5);
    for (SpawnPeer* owner : {&ada, &ben}) {
        const std::uint32_t id = world.Spawner->CharacterOf(world.PlayerOf(*owner));
        const std::string student = owner == &ada ? "ada" : "ben";
        // Two characters on three peers make six copies to check. The network id is the same on
        // each peer, but each runner finds its own copy, so a value that failed to reach one of
        // them shows up.
        for (SpawnPeer* peer : {&world.Server, &ada, &ben}) {
            auto* object = peer->Peer->Runner->FindObject(id);
            ASSERT_NE(object, nullptr);
            auto* binding = NetworkObjectComponent::Of(*object);
            ASSERT_NE(binding, nullptr);
            auto* info = binding->GetComponent<NetworkPlayerInfo>();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->StudentId(), student);
            // The three ids differ by their prefix, so a value stored in the wrong field would not
            // match.
            EXPECT_EQ(info->PlayerId(), "gs-" + student);
            EXPECT_EQ(info->UserId(), "user-" + student);
            EXPECT_TRUE(binding->GetComponent<PlayerNameUI>()->playerNameLabel);
        }
    }
}

TEST_F(SpawnerSession, ALeaveDespawnsBothAndFreesTheSlot) {
    SpawnPeer& ada = world.Join("ada");
    const PlayerRef player = world.PlayerOf(ada);
    world.Spawner->ProcessJoinedPlayer(world.ServerRunner(), player);
    ASSERT_TRUE(world.Session.Until([&] { return world.Spawner->CharacterOf(player) != 0; }));
    world.Spawner->ProcessLeftPlayer(world.ServerRunner(), player);
    // No frames run between the leave and these checks: on the server both objects and the slot
    // must be gone when ProcessLeftPlayer returns.
    EXPECT_EQ(ServerObjects(TowerBaseType), 0);
    EXPECT_EQ(ServerObjects(PlayerType), 0);
    EXPECT_EQ(world.Spawner->PlayerCount(), 0);
    EXPECT_FALSE(world.Positions->SlotOf(player));
}

TEST_F(SpawnerSession, APlayerLeavingDuringItsSpawnLeavesNothingBehind) {
    // Left before anything spawned, as its base appears (the spawner not yet back from
    // the base's spawn), or as its character appears.
    enum class Stage { AtOnce, AtBase, AtCharacter };
    for (const Stage stage : {Stage::AtOnce, Stage::AtBase, Stage::AtCharacter}) {
        SpawnPeer& ben = world.Join("ben-" + std::to_string(static_cast<int>(stage)));
        const PlayerRef player = world.PlayerOf(ben);
        bool left = false;
        auto spawns = world.Server.Container->Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
        // Runs while the server is publishing a spawn, so the leave reaches the spawner in the
        // middle of its own work. The subscription is declared after the locals it refers to and
        // therefore ends before them, at the close of each round.
        Platform::Bus::Subscription leave = spawns->Subscribe([&](const Game::World::EntitySpawnEventArgs& args) {
            const bool isBase = Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args);
            if (left || args.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned) return;
            if ((stage == Stage::AtBase && isBase) || (stage == Stage::AtCharacter && !isBase)) {
                // Set before the call, because leaving can publish further events that come back
                // into this handler.
                left = true;
                world.Spawner->ProcessLeftPlayer(world.ServerRunner(), player);
            }
        });
        world.Spawner->ProcessJoinedPlayer(world.ServerRunner(), player);
        if (stage == Stage::AtOnce) {
            left = true;
            world.Spawner->ProcessLeftPlayer(world.ServerRunner(), player);
        }
        // Gives a spawn that is still under way time to finish, so an object turning up late is
        // counted below.
        world.Session.Frames(10);
        // Shows that the leave took place at the chosen stage; otherwise the checks below would
        // say nothing about it.
        EXPECT_TRUE(left);
        EXPECT_EQ(ServerObjects(TowerBaseType), 0) << static_cast<int>(stage);
        EXPECT_EQ(ServerObjects(PlayerType), 0) << static_cast<int>(stage);
        EXPECT_EQ(world.Spawner->SpawningCount(), 0);
        EXPECT_EQ(world.Spawner->PlayerCount(), 0);
        EXPECT_FALSE(world.Positions->SlotOf(player));
        EXPECT_EQ(world.ServerRunner().GetPlayerObject(player), nullptr);
    }
}

TEST_F(SpawnerSession, AClientNeitherSpawnsNorDespawns) {
    SpawnPeer& ada = world.Join("ada");
    // The same spawner as in the other tests, but called with a client's runner. That alone must
    // stop it, before it even takes a slot for the player.
    world.Spawner->ProcessJoinedPlayer(*ada.Peer->Runner, world.PlayerOf(ada));
    world.Session.Frames(5);
    EXPECT_EQ(ServerObjects(TowerBaseType), 0);
    EXPECT_FALSE(world.Positions->SlotOf(world.PlayerOf(ada)));
}

TEST_F(SpawnerSession, ABaseLearnsItsOwnerFromTheConnectionCutTo48AndIgnoresAnotherClaim) {
    const std::string longId(60, 'x');
    SpawnPeer& owner = world.Join(longId);
    SpawnPeer& other = world.Join("ben");
    const PlayerRef player = world.PlayerOf(owner);
    // The owner's client claims to be someone else: the server keeps its connection's id.
    owner.State->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
    owner.State->Student->StudentId = "ben";
    world.Spawner->ProcessJoinedPlayer(world.ServerRunner(), player);
    ASSERT_TRUE(world.Session.Until([&] { return !other.Ready.empty() && !owner.Ready.empty(); }));
    // Extra frames for the owner's claim to reach the server, so the id read below is the one that
    // lasted.
    world.Session.Frames(10);
    auto* base = ServerObject(world.Spawner->TowerBaseOf(player));
    ASSERT_TRUE(base);
    // The 60 characters are cut to 48, and the cut form is what counts from then on: IsTowerOwner
    // accepts it and turns down the full id.
    const std::string cut(48, 'x');
    EXPECT_EQ(Platform::Net::NetworkProperty<std::string>(*base, "StudentId").Get(), cut);
    // One entry on each client means the base became ready once, with its final owner already
    // known.
    EXPECT_EQ(other.Ready, std::vector<std::string>{cut + " theirs"});
    EXPECT_EQ(owner.Ready, std::vector<std::string>{cut + " mine"});
    auto* controller = FindNetworkInstance(base)->GetComponent<TowerBaseController>();
    EXPECT_TRUE(controller->IsTowerOwner(cut));
    EXPECT_FALSE(controller->IsTowerOwner(longId));
    EXPECT_FALSE(controller->IsTowerOwner("ben"));
}

// The owner's base visits move its character on the dedicated server: an entry at once, a
// leave at most once a cool-down; a call with a position or yaw that is not finite moves
// nothing.
TEST_F(SpawnerSession, TheOwnersBaseVisitsMoveItsCharacterOnTheServerWithinTheCoolDown) {
    SpawnPeer& ada = world.Join("ada");
    const PlayerRef player = world.PlayerOf(ada);
    world.Spawner->ProcessJoinedPlayer(world.ServerRunner(), player);
    // The owner's client needs its own copies here, since the calls below are sent from its copy
    // of the base.
    ASSERT_TRUE(world.Session.Until([&] {
        return ada.Peer->Runner->FindObject(world.Spawner->TowerBaseOf(player)) != nullptr &&
               ada.Peer->Runner->FindObject(world.Spawner->CharacterOf(player)) != nullptr;
    }));
    // Heard on the server's copy of the character, while the visits are reported on the owner's
    // copy of the base. An entry in teleportsZ has therefore crossed the network.
    auto* character = FindNetworkInstance(ServerObject(world.Spawner->CharacterOf(player)))
                          ->GetComponent<Platform::Character::CharacterLocomotion>();
    std::vector<float> teleportsZ;
    Platform::Engine::EventConnection heard =
        character->OnTeleport([&](const Platform::Character::TeleportEvent& e) { teleportsZ.push_back(e.Position.z); });
    auto* own = FindNetworkInstance(ada.Peer->Runner->FindObject(world.Spawner->TowerBaseOf(player)))
                    ->GetComponent<TowerBaseController>();
    // Tenths of a second pass frame by frame, as the owner's frames count them.
    const auto at = [&](int tenths, Game::World::PlayerInBaseState state) {
        world.Session.Engine.Steps(tenths, 0.1);
        own->OnPlayerLeavingBase(state);
    };
    using State = Game::World::PlayerInBaseState;
    // Counted from the first leave, the calls come at 0, 0.5, 0.6, 0.7 and 1.1 seconds. The last
    // leave is only 0.5 s after the entry, so it would be held back if an entry restarted the
    // cool-down.
    at(6, State::LeftBase);     // over a second since the spawn: sent
    at(5, State::LeftBase);     // 0.5 s later: within the cool-down
    at(1, State::EnteredBase);  // sent whatever the cool-down, which it does not reset
    at(1, State::LeavingBase);  // never sent
    at(4, State::LeftBase);     // 1.1 s after the first: sent
    world.Session.Frames(10);
    // A leave puts the character at z = 8 and an entry at z = 1. The leave at 0.5 s or the
    // LeavingBase report would show as a further value.
    EXPECT_EQ(teleportsZ, (std::vector<float>{8, 1, 8}));

    // A forged call with a yaw that is not finite is refused.
    Platform::Net::ByteWriter writer;
    // The player comes first, then the position (0, 0, 50) and last the yaw. The position is
    // finite and the call goes through the player's own base, which leaves the yaw as the reason
    // to refuse it.
    writer.U32(player.RawEncoded);
    for (float value : {0.0f, 0.0f, 50.0f, std::nanf("")}) writer.F32(value);
    ada.Peer->Runner->Rpc(*ada.Peer->Runner->FindObject(world.Spawner->TowerBaseOf(player)),
                          TowerBaseController::UpdatePlayerPositionCall, writer.Data());
    world.Session.Frames(10);
    EXPECT_EQ(teleportsZ.size(), 3u);
}

// ---- instance rules ----

TEST_F(SpawnerSession, AClientHoldsWorldEntitiesUntilGameReadyButNeverPlayersOrBases) {
    SpawnPeer& ada = world.Join("ada");
    // Set before anything is spawned, so the client is already in this state when the prop's spawn
    // reaches it.
    ada.State->State = Game::Startup::GameState::JoiningGameWorld;
    const PlayerRef player = world.PlayerOf(ada);
    world.Spawner->ProcessJoinedPlayer(world.ServerRunner(), player);
    auto prop = world.ServerRunner().Spawn(PropType);
    ASSERT_TRUE(world.Session.Until([&] {
        return prop.IsCompleted() && ada.Peer->Runner->FindObject(world.Spawner->CharacterOf(player)) != nullptr;
    }));
    const std::uint32_t propId = prop.GetResult()->Id();
    ASSERT_NE(ada.Peer->Runner->FindObject(world.Spawner->TowerBaseOf(player)), nullptr);
    // Ten more frames with the connection working, as the character's arrival has shown, so a
    // missing prop is being held back and not merely on its way.
    world.Session.Frames(10);
    EXPECT_EQ(ada.Peer->Runner->FindObject(propId), nullptr) << "a prop before GameReady";
    ada.State->State = Game::Startup::GameState::GameReady;
    // The server does not spawn the prop again: the one held back appears once the state changes.
    EXPECT_TRUE(world.Session.Until([&] { return ada.Peer->Runner->FindObject(propId) != nullptr; }));
}

TEST_F(SpawnerSession, TwoWorldEntitiesInOneFrameAreTwoFramesApart) {
    auto first = world.ServerRunner().Spawn(PropType);
    auto second = world.ServerRunner().Spawn(PropType);
    // The first pair is let through completely before the measured pair is requested.
    ASSERT_TRUE(world.Session.Until([&] { return first.IsCompleted() && second.IsCompleted(); }));
    // Counted by the frames each acquisition recorded.
    const long long before = Platform::Engine::Time::FrameCount();
    auto third = world.ServerRunner().Spawn(PropType);
    auto fourth = world.ServerRunner().Spawn(PropType);
    ASSERT_TRUE(world.Session.Until([&] { return third.IsCompleted(); }));
    const long long thirdAt = Platform::Engine::Time::FrameCount();
    ASSERT_TRUE(world.Session.Until([&] { return fourth.IsCompleted(); }));
    // Third and fourth were requested together, so the gap between them comes from the provider's
    // spacing. It is a lower bound, and a fourth that takes longer passes too.
    EXPECT_GE(Platform::Engine::Time::FrameCount() - thirdAt, NetworkInstanceProvider::SpawnInterval);
    EXPECT_GE(thirdAt, before);
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
