/*
 * Checks character replication from the stored number format up to whole sessions. The codec tests
 * need no network, while the fixture runs a dedicated server with two clients, Ada and Ben, and a
 * character owned by Ada. Some tests change the owner's copy and step frames until the others
 * follow; others hand a record straight to one component's ProcessData, so that the outcome rests
 * on that call. Waits go through Session.Until where there is a state to wait for, and through a
 * fixed number of frames where the point is that nothing happens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Platform/Net/ByteCodec.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/tests/Character/CharacterSyncSession.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;
using Platform::Net::PlayerRef;

// The one integer that stands for whatever cannot be stored: infinities, not-a-number and values
// out of range. It reads back as -2147483648 / 1024 = -2097152.
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

// The integer is the expected value before the zigzag step, which the test works out itself.
struct CodecCase {
    const char* name;
    float value;
    std::int32_t integer;
};

// 2.7 x 1024 = 2764.8 is stored as 2765 and reads back as about 2.7002. 1/2048 x 1024 is exactly
// 0.5 and becomes 1, or -1 when negative. 3.0e6 x 1024 = 3072000000 is beyond the largest 32-bit
// integer, 2147483647, so it turns into Smallest.
TEST(CharacterSyncData, CompressedFloatsHoldTheValueTimes1024RoundedAwayFromZeroAsZigZagWords) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<CodecCase> cases{
        {"2.7", 2.7f, 2765},
        {"-2.7", -2.7f, -2765},
        {"half a step rounds away from zero", 1.0f / 2048.0f, 1},
        {"minus half a step", -1.0f / 2048.0f, -1},
        {"+inf", inf, Smallest},
        {"-inf", -inf, Smallest},
        {"not a number", std::nanf(""), Smallest},
        {"past 32 bits", 3.0e6f, Smallest},
        {"zero", 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CompressedFloat f = CompressedFloat::FromFloat(c.value);
        EXPECT_EQ(f.Integer(), c.integer);
        const auto n = static_cast<std::uint32_t>(c.integer);
        // Zigzag puts the sign in the lowest bit, so small negative numbers stay small words: -1
        // becomes 0xFFFFFFFE ^ 0xFFFFFFFF = 1. Smallest loses its top bit in the shift and becomes
        // 0xFFFFFFFF.
        EXPECT_EQ(f.Word, (n << 1) ^ (c.integer < 0 ? 0xFFFFFFFFu : 0u));
        EXPECT_EQ(f.ToFloat(), static_cast<float>(c.integer / 1024.0));
    }
    // Fixed words as well, so the formula above is not the sole witness: 2765 x 2 = 5530, and
    // -2765 gives 5530 - 1 = 5529.
    EXPECT_EQ(CompressedFloat::FromFloat(2.7f).Word, 5530u);
    EXPECT_EQ(CompressedFloat::FromFloat(-2.7f).Word, 5529u);
}

// Equality leaves OwnerId out and compares stored words, so a change under 1/1024 is none.
TEST(CharacterSyncData, RecordsAre172BytesInFieldOrderAndCompareWithoutTheirOwner) {
    NetworkCharacterSyncData a;
    a.OwnerId = PlayerRef::FromEncoded(3);
    a.LookDirectionDistance = CompressedFloat::FromFloat(5.0f);
    a.TransformPosition = CompressedVector3::FromVector({1.0f, 2.0f, 3.0f});
    a.AnimatorAiming = true;
    a.AnimatorItemSlots[3].SubstateIndex = 9;
    const auto bytes = a.Encode();
    // 43 words of 4 bytes each. Adding, removing or moving a field shifts the offsets checked
    // below.
    ASSERT_EQ(bytes.size(), 172u);
    EXPECT_EQ(bytes[0], 3) << "OwnerId first";
    EXPECT_EQ(bytes[4], 0x00);
    EXPECT_EQ(bytes[5], 0x28) << "5 x 1024 x 2 = 10240 little-endian";
    EXPECT_EQ(bytes[26 * 4 + 0], 1) << "AnimatorAiming is word 27";
    EXPECT_EQ(bytes[42 * 4], 9) << "the last slot's substate index is word 43";
    // Words 17 to 19, counted from one. The record above never sets a scale, so they also show
    // that its neighbours do not spill into them.
    for (std::size_t i = 16 * 4; i < 19 * 4; ++i) EXPECT_EQ(bytes[i], 0) << "TransformScale is zero";
    const auto decoded = NetworkCharacterSyncData::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->IsEqual(a));
    EXPECT_EQ(decoded->OwnerId, a.OwnerId);
    // One byte short is refused outright; no partly filled record comes back.
    EXPECT_FALSE(NetworkCharacterSyncData::Decode(std::span(bytes).first(171)));

    NetworkCharacterSyncData b = a;
    b.OwnerId = PlayerRef::FromEncoded(4);
    EXPECT_TRUE(b.IsEqual(a)) << "another owner alone is the same record";
    // 1.0004 x 1024 = 1024.41 is stored as 1024, the same as 1.0. Below, 1.001 x 1024 = 1025.02 is
    // stored as 1025, one step away.
    b.TransformPosition = CompressedVector3::FromVector({1.0f + 0.0004f, 2.0f, 3.0f});
    EXPECT_TRUE(b.IsEqual(a)) << "a change under 1/1024 is not one";
    b.TransformPosition = CompressedVector3::FromVector({1.0f + 0.001f, 2.0f, 3.0f});
    EXPECT_FALSE(b.IsEqual(a));
}

// Starts each test with a fresh session in which Ada's character already exists on all three
// peers.
class CharacterSync : public ::testing::Test {
protected:
    // Counts what one copy's monitor hands its processors.
    struct CountingProcessor final : INetworkCharacterDataProcessor {
        int Calls = 0;
        void ProcessData(NetworkCharacterSyncData&) override { ++Calls; }
    };

    void SetUp() override {
        // Has to come before Start, which copies the settings into each peer's container.
        world.Settings.SnapHoldSeconds = 1.0f;
        world.Start();
        ada = world.Client(0).Runner().LocalPlayer();
        ben = world.Client(1).Runner().LocalPlayer();
        // This is the server's handle. OnAda and OnBen use its id to reach their own peer's copy.
        adaObject = &world.SpawnCharacter(ada);
    }
    SyncCopy& OnServer() { return world.Server().Of(*adaObject); }
    SyncCopy& OnAda() { return world.Client(0).Of(*adaObject); }
    SyncCopy& OnBen() { return world.Client(1).Of(*adaObject); }

    CharacterSyncSession world;
    PlayerRef ada, ben;
    Platform::Net::NetworkObject* adaObject = nullptr;
    // Attached to nothing until a test points world.OwnerCamera at it, so Ada's character from
    // SetUp has no camera.
    Platform::Character::Testing::FakeLookSource camera;
};

// The owner's camera reaches the others' copies: the first record at once, then 4 % of
// what is left each frame; the position moves only the server's copy.
TEST_F(CharacterSync, TheOwnersLookSnapsOnTheFirstRecordThenApproachesByFourPercentAFrame) {
    camera.Position = {1.0f, 2.0f, 3.0f};
    camera.Distance = 10.0f;
    // Set before the spawn because MakeCopy reads it there. Ada's own character was made earlier
    // and is left without it.
    world.OwnerCamera = &camera;
    auto& benObject = world.SpawnCharacter(ben);
    SyncCopy& onAda = world.Client(0).Of(benObject);
    SyncCopy& onServer = world.Server().Of(benObject);
    SyncCopy& onBen = world.Client(1).Of(benObject);
    EXPECT_TRUE(onBen.Authority->IsLocalPlayer());
    EXPECT_FALSE(onAda.Authority->IsLocalPlayer());
    EXPECT_TRUE(onServer.Authority->IsServer());
    EXPECT_EQ(onAda.Look->LookDirectionDistance(), 10.0f) << "the first record places the aim";
    EXPECT_EQ(onAda.Look->LookPosition(false), (Vector3{1.0f, 2.0f, 3.0f}));

    onBen.Object->GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
    // Exact equality works because 5.0 is a whole number of 1/1024 steps and so survives the
    // compression.
    ASSERT_TRUE(world.Session.Until([&] {
        return onServer.Object->GetTransform().GetPosition() == Vector3{5.0f, 0.0f, 5.0f};
    }));

    // Registered late, so the count leaves out the records of the spawn and the move.
    CountingProcessor counting;
    onAda.Monitor->RegisterDataChangeHandler(&counting);
    camera.Distance = 20.0f;
    // Waits for the record and not for the aim, since the aim is still on its way to 20 when the
    // record is applied.
    ASSERT_TRUE(world.Session.Until(
        [&] { return onAda.Monitor->LastAppliedValue().LookDirectionDistance == CompressedFloat::FromFloat(20.0f); }));
    const float before = onAda.Look->LookDirectionDistance();
    world.Session.Frames(1);
    // With the aim at 10, one frame adds (20 - 10) x 0.04 = 0.4; from 10.4 the next adds 0.384.
    // The step shrinks with the distance left.
    EXPECT_NEAR(onAda.Look->LookDirectionDistance() - before, (20.0f - before) * 0.04f, 1e-4);
    // Gives records already under way time to land before the count is taken.
    world.Session.Frames(5);
    const int applied = counting.Calls;
    world.Session.Frames(20);
    EXPECT_EQ(counting.Calls, applied) << "an unchanged record is not applied again";
    // The handler is a local and the monitor outlives it, so it must be taken out before the test
    // ends.
    onAda.Monitor->UnregisterDataChangeHandler(&counting);
}

TEST_F(CharacterSync, OnlyTheServerTakesTheRecordsRotationNormalisedAndANearZeroOneKeepsTheLast) {
    SyncCopy& copy = OnServer();
    copy.Object->GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    NetworkCharacterSyncData data;
    data.TransformPosition = CompressedVector3::FromVector({1.0f, 0.0f, 0.0f});
    data.TransformRotation = CompressedQuaternion::FromQuaternion({0.0f, 0.0f, 0.0f, 0.0001f});
    // Called directly, with no frames in between, so the transform shows what this one call did.
    copy.TransformMonitor->ProcessData(data);
    EXPECT_EQ(copy.Object->GetTransform().GetPosition(), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(copy.Object->GetTransform().GetRotation() == Quaternion::Euler(0.0f, 90.0f, 0.0f))
        << "a rotation without a direction keeps the last";
    // A quaternion of length 2. Divided by its length it has w = 1, whereas taken as it is w would
    // be 2.
    data.TransformRotation = CompressedQuaternion::FromQuaternion({0.0f, 0.0f, 0.0f, 2.0f});
    copy.TransformMonitor->ProcessData(data);
    const Quaternion q = copy.Object->GetTransform().GetRotation();
    EXPECT_NEAR(q.w, 1.0f, 1e-6) << "normalised";

    // A known start, so that a copy which did take the record would show 9 on x.
    OnBen().Object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    data.TransformPosition = CompressedVector3::FromVector({9.0f, 0.0f, 0.0f});
    OnBen().TransformMonitor->ProcessData(data);
    EXPECT_EQ(OnBen().Object->GetTransform().GetPosition(), Vector3::Zero()) << "a client never takes it";
}

// A player who settles on the owner's peer gets the owner's animator at once; a slot
// outside the animator's or a float that is not finite is refused there.
TEST_F(CharacterSync, APlayerWhoEntersGetsTheOwnersPoseAtOnceAndBadCallsAreRefused) {
    NetworkAnimatorMonitor& owner = *OnAda().Animator;
    owner.SetForwardMovementParameter(0.75f, 1.0f, 0.0f);
    owner.SetAbilityIndexParameter(4);
    owner.SetItemIDParameter(1, 42);
    std::vector<bool> snaps;
    auto heard = Platform::Character::CharacterEvents::Of(*OnBen().Object)
                     .Register<bool>("OnCharacterSnapAnimator",
                                     std::function<void(bool)>([&snaps](bool value) { snaps.push_back(value); }));
    // Raised by hand, because Ben has been in the session since SetUp and no real join takes place
    // here.
    Platform::Character::CharacterEvents::Global().Execute<PlayerRef, Platform::Engine::GameObject*>(
        "OnPlayerEnteredRoom", ben, OnBen().Object);
    ASSERT_TRUE(world.Session.Until([&] { return OnBen().Animator->ItemSlotID(1) == 42; }, 50));
    EXPECT_EQ(OnBen().Animator->ForwardMovement(), 0.75f);
    EXPECT_EQ(OnBen().Animator->AbilityIndex(), 4);
    // Ordinary records can carry the pose as well. The snapped index tells the catch-up from them:
    // 4 on Ben's copy, 0 on the server's and on Ada's.
    EXPECT_EQ(OnBen().AnimatorSync->SnappedAbilityIndex(), 4);
    EXPECT_FALSE(snaps.empty());
    EXPECT_EQ(OnServer().AnimatorSync->SnappedAbilityIndex(), 0) << "the catch-up went to Ben alone";
    EXPECT_EQ(OnAda().AnimatorSync->SnappedAbilityIndex(), 0) << "never to the owner itself";

    Platform::Testing::ScopedRecordingLogHandler log;
    // Sends raw arguments from Ada's peer to Ben alone, which allows values that the component's
    // own methods might not send. The frames give the call time to travel by way of the server.
    auto send = [&](const char* call, const std::vector<std::uint8_t>& args) {
        world.Client(0).Runner().Rpc(*world.Client(0).Runner().FindObject(adaObject->Id()), call, args, ben);
        world.Session.Frames(10);
    };
    Platform::Net::ByteWriter slot;
    // The slot comes first and the item id second. Slot 1000 is far outside the two slots that a
    // copy has.
    for (std::int32_t v : {1000, 7, 1, 1}) slot.I32(v);
    send(NetworkCharacterAnimatorMonitor::SynchronizeItemParametersCall, slot.Data());
    Platform::Net::ByteWriter notFinite;
    // One bad float is enough to refuse the whole call: the zeros beside it do not replace the
    // 0.75 either.
    for (float f : {std::nanf(""), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) notFinite.F32(f);
    for (std::int32_t v : {0, 0, 0, 9, 0}) notFinite.I32(v);
    notFinite.F32(0.0f);
    send(NetworkCharacterAnimatorMonitor::SynchronizeParametersCall, notFinite.Data());
    EXPECT_EQ(OnBen().Animator->AbilityIndex(), 4) << "both refused";
    EXPECT_EQ(OnBen().Animator->ForwardMovement(), 0.75f);
    // The server refuses them before they go on: a slot Ben's copy has but the server's
    // does not never reaches Ben.
    OnBen().Animator->SetParameterSlotCount(3);
    // With three slots Ben's copy accepts 0 to 2, while the server's still has two and accepts 0
    // and 1. Slot 2 therefore tells which of them refused the call.
    Platform::Net::ByteWriter beyondServer;
    for (std::int32_t v : {2, 7, 1, 1}) beyondServer.I32(v);
    send(NetworkCharacterAnimatorMonitor::SynchronizeItemParametersCall, beyondServer.Data());
    EXPECT_NE(OnBen().Animator->ItemSlotID(2), 7) << "refused by the server";
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning,
                             "NetworkCharacterAnimatorMonitor: refused RPC_SynchronizeItemParameters"));
}

// After a snap, records of another ability wait only SnapHoldSeconds, so a copy whose owner
// ended the ability first does not keep its pose for good.
TEST_F(CharacterSync, ASnappedAbilityIndexHoldsOtherRecordsOnlyForTheSnapHold) {
    SyncCopy& copy = OnBen();
    copy.Animator->SetAbilityIndexParameter(4);
    // The snap records the current ability index, 4, and starts the hold.
    copy.Animator->SnapAnimator(false);
    ASSERT_EQ(copy.AnimatorSync->SnappedAbilityIndex(), 4);
    NetworkCharacterSyncData data;
    data.AnimatorAbilityIndex = 0;
    copy.AnimatorSync->ProcessData(data);
    EXPECT_EQ(copy.Animator->AbilityIndex(), 4) << "held";
    // These frames have to outlast the SnapHoldSeconds of 1.0 given in SetUp, so a longer hold
    // there needs more of them.
    world.Session.Frames(70);
    // The same record is handed over once more, so the check need not wait for one from the
    // network.
    copy.AnimatorSync->ProcessData(data);
    EXPECT_EQ(copy.Animator->AbilityIndex(), 0) << "the hold lapsed";
    EXPECT_EQ(copy.AnimatorSync->SnappedAbilityIndex(), 0);

    // Slot 0 exists and the values are ordinary, so the refusals below come from the disabled
    // animator alone.
    copy.Object->GetComponent<Platform::Engine::Animator>()->SetEnabled(false);
    EXPECT_FALSE(copy.Animator->SetForwardMovementParameter(1.0f, 1.0f, 0.0f));
    EXPECT_FALSE(copy.Animator->SetAbilityIndexParameter(2));
    EXPECT_FALSE(copy.Animator->SetItemIDParameter(0, 5));
    EXPECT_EQ(copy.Animator->AbilityIndex(), 0) << "a disabled animator takes nothing";
}

// A peer that joins after the owner's record settled applies it at the character's spawn,
// before any new record.
TEST_F(CharacterSync, ALateJoinerAppliesTheCurrentRecordAtTheSpawn) {
    OnAda().Animator->SetForwardMovementParameter(0.5f, 1.0f, 0.0f);
    OnAda().Animator->SetAimingParameter(true);
    // Aiming on Ben's copy proves that the owner's record has passed through the server, which the
    // late joiner depends on.
    ASSERT_TRUE(world.Session.Until([&] { return OnBen().Animator->Aiming(); }));
    world.Session.Frames(5);
    // Joins as the fourth peer. Nobody changes the pose from here on, so what the new copy shows
    // is the record that the server already held.
    SyncPeer& late = world.Join();
    SyncCopy& copy = late.Of(*adaObject);
    EXPECT_TRUE(copy.Animator->Aiming());
    // IsEqual ignores the owner and compares stored words, so no tolerance is needed.
    EXPECT_TRUE(copy.Monitor->LastAppliedValue().IsEqual(world.Server().Of(*adaObject).Monitor->CurrentData()));
}

// The creatures' triggers go through the networked animator from the server alone.
TEST_F(CharacterSync, TheNetworkedAnimatorExtensionFiresTriggersFromTheServerOnly) {
    auto& creature = world.SpawnCreature();
    MultiplayerAnimatorExtension& onServer = *world.Server().Extensions.at(creature.Id());
    MultiplayerAnimatorExtension& onAda = *world.Client(0).Extensions.at(creature.Id());
    // Called without an argument, this reports the switch and leaves it as it is: after it has
    // answered false further down, the trigger still does not fire.
    EXPECT_TRUE(onServer.EnableExtension());
    onAda.SetTrigger("Attack");
    world.Session.Frames(5);
    // Looks at the other client's model, where a trigger that had been passed on would show up.
    EXPECT_TRUE(world.Client(1).Models.at(creature.Id()).Log.empty()) << "a client's trigger goes nowhere";
    onServer.SetTrigger("Attack");
    world.Session.Frames(5);
    // Exactly one entry, which also rules out Ada's earlier trigger arriving late.
    EXPECT_EQ(world.Client(1).Models.at(creature.Id()).Log, std::vector<std::string>{"trigger Attack"});
    onServer.EnableExtension(false);
    EXPECT_FALSE(onServer.EnableExtension());
    onServer.SetTrigger("Attack");
    world.Session.Frames(5);
    EXPECT_EQ(world.Client(1).Models.at(creature.Id()).Log.size(), 1u) << "switched off, nothing fires";
}

// Direction is where the look points; expected is what LookDirection returns for a point away from
// the look's own position.
struct CastCase {
    const char* name;
    float distance;
    Vector3 direction;
    Vector3 expected;
};

// A remote copy's aim meets what its look ray reaches within the look's distance, seen
// from the point asked; short of it, or along no direction, the look direction stands.
TEST_F(CharacterSync, TheRemoteLookCastsAlongTheLookForItsDistance) {
    // Declared ahead of the wall, so a physics world exists when the collider is added.
    Platform::Physics::PhysicsWorld physics;
    auto& wall = world.scene->CreateGameObject("Wall");
    // Centred at z = 5 and 1 deep, so its near face is at z = 4.5. The 10-unit ray from (0, 1, 0)
    // stops at (0, 1, 4.5), and the 3-unit ray ends at z = 3.
    wall.GetTransform().SetPosition({0.0f, 1.0f, 5.0f});
    wall.AddComponent<Platform::Physics::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
    const Vector3 from{0.0f, 1.0f, 0.0f};
    const std::vector<CastCase> cases{
        {"the 10-unit cast meets the wall", 10.0f, Vector3::Forward(), Vector3{3.0f, 0.0f, 4.5f}.Normalized()},
        {"the 3-unit cast falls short", 3.0f, Vector3::Forward(), Vector3::Forward()},
        {"no direction meets nothing", 10.0f, Vector3::Zero(), Vector3::Zero()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCharacterSyncData data;
        data.LookDirectionDistance = CompressedFloat::FromFloat(c.distance);
        data.LookSourcePosition = CompressedVector3::FromVector(from);
        data.LookSourceDirection = CompressedVector3::FromVector(c.direction);
        // A new look source for each case, because the first record places the aim at once. A
        // reused one would only start to approach the next case's values.
        NetworkLookSource& look = *world.scene->CreateGameObject("Look").AddComponent<NetworkLookSource>();
        look.ProcessData(data);
        // Asked from 3 units to the side, so that a hit and a miss give different answers. From
        // (-3, 1, 0) the hit lies along (3, 0, 4.5), about (0.555, 0, 0.832) once normalised,
        // while a miss leaves (0, 0, 1).
        const Vector3 got = look.LookDirection(Vector3{-3.0f, 1.0f, 0.0f}, false, -1, false, false);
        // Comparing by distance also works for the zero direction, which has no angle to compare.
        EXPECT_NEAR(Vector3::Distance(got, c.expected), 0.0f, 1e-3f);
    }
}

TEST(CharacterSyncAuthority, BeforeTheSpawnEveryAnswerButServerAuthorityIsFalse) {
    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
    auto& object = engine.Get().Scenes().LoadScene("World").CreateGameObject("Character");
    // Never bound to a network object, which is the state of a character before its spawn.
    object.AddComponent<NetworkObjectComponent>();
    auto* info = object.AddComponent<NetworkCharacterAuthorityInfo>();
    EXPECT_TRUE(info->IsServerAuthoritative());
    EXPECT_FALSE(info->IsServer());
    EXPECT_FALSE(info->IsLocalPlayer());
    EXPECT_FALSE(info->HasAuthority());
}

// The host's own character: the host is its state authority, so its networked transform
// keeps sending though its owner moves it.
TEST(CharacterSyncHost, TheHostsOwnCharacterStillReachesItsClients) {
    CharacterSyncSession world;
    // The host is a player too, so the join waits for two active players.
    world.Start(Platform::Net::GameMode::Host, 1);
    auto& object = world.SpawnCharacter(world.Server().Runner().LocalPlayer());
    SyncCopy& host = world.Server().Of(object);
    SyncCopy& client = world.Client(0).Of(object);
    EXPECT_TRUE(host.Authority->IsLocalPlayer());
    host.Object->GetTransform().SetPosition({4.0f, 0.0f, 2.0f});
    // The client's position comes through the networked transform, as clients do not take it from
    // the record. It is compared within a small tolerance, with a longer wait.
    EXPECT_TRUE(world.Session.Until(
        [&] {
            return Vector3::Distance(client.Object->GetTransform().GetPosition(), {4.0f, 0.0f, 2.0f}) < 1e-4f;
        },
        100));
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
