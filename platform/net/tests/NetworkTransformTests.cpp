/*
 * Moves networked objects on a server and watches where two clients, A and B, show them. A
 * ComponentSession spawns the object on all three peers, and PositionOn reads the transform a
 * player would see. That differs from Pose(), which holds the newest received state: after a move
 * the transform glides towards it, after a teleport it is there at once. Tests therefore wait on
 * Pose() to catch the frame of arrival and on the transform to catch the end of a glide. Where one
 * client must stay unchanged, the other shows that the update did go out.
 */
#include <gtest/gtest.h>

#include "ComponentSession.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Net::Tests {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

Vector3 PositionOn(const ComponentPeer& peer, std::uint32_t id) {
    return peer.Of(id)->Object->GetTransform().GetPosition();
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << where;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << where;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << where;
}

// Counts warnings that contain the text, adding 1 for each match, so one message logged twice
// counts as two.
std::size_t WarningsWith(const Platform::Testing::RecordingLogHandler& log, std::string_view text) {
    std::size_t count = 0;
    for (const auto& line : log.Lines(Log::LogType::Warning)) count += line.Message.find(text) != std::string::npos;
    return count;
}

class NetworkTransformSessionTests : public ::testing::TestWithParam<bool> {};

TEST_P(NetworkTransformSessionTests, TheSpawnPoseAMoveAndATeleportReachEveryPeer) {
    ComponentSession s(GetParam());
    // The pose is set while the object is being spawned, so the clients' copies start there and do
    // not glide in from the origin.
    std::uint32_t id = s.Spawn([](NetworkObject& o) {
        NetworkTransform::SetSpawnPose(o, {1, 0, 0}, Quaternion::Euler(0, 90, 0));
    });
    ASSERT_NE(id, 0u);
    for (ComponentPeer* peer : {&s.Server, &s.A, &s.B}) {
        ExpectNear(PositionOn(*peer, id), {1, 0, 0}, "placed at its spawn pose at once");
        EXPECT_NEAR(peer->Of(id)->Object->GetTransform().GetEulerAngles().y, 90.f, 0.01f);
    }

    s.Server.Of(id)->Object->GetTransform().SetPosition({1, 0, 10});
    // The copies glide to the new pose, so the wait ends just short of 10 and does not ask for
    // equality.
    ASSERT_TRUE(s.Session.Until([&] { return PositionOn(s.A, id).z > 9.999f && PositionOn(s.B, id).z > 9.999f; }));

    ASSERT_TRUE(s.Server.Of(id)->Transform->Teleport({-5, 2, 0}, Quaternion::Identity()));
    // Waits on x because the teleport takes it from 1 to -5, a side the earlier move did not
    // touch.
    ASSERT_TRUE(s.Session.Until([&] { return PositionOn(s.A, id).x < -4.999f && PositionOn(s.B, id).x < -4.999f; }));
    ExpectNear(PositionOn(s.A, id), {-5, 2, 0}, "client A");
    ExpectNear(PositionOn(s.Server, id), {-5, 2, 0}, "server");
}

INSTANTIATE_TEST_SUITE_P(Transports, NetworkTransformSessionTests, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Udp" : "Loopback"; });

// On the stepped clock: a move after a long rest glides over MaxSmoothingSeconds (0.25 s),
// from the pose before to the new one, while a teleport is placed in the frame it arrives.
TEST(NetworkTransformTests, AReceivedMoveIsSmoothedBetweenTheLastTwoPosesAndATeleportIsNot) {
    ComponentSession s;
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    // 20 frames of 0.02 s are 0.4 s of rest, longer than the 0.25 s a glide may last, so the move
    // gets the full smoothing time.
    s.Session.Frames(20);
    NetworkTransform& onA = *s.A.Of(id)->Transform;
    const std::uint32_t before = onA.Pose().Tick;

    s.Server.Of(id)->Object->GetTransform().SetPosition({0, 0, 10});
    // Ends in the very frame the pose arrives, which makes the positions below countable from it.
    ASSERT_TRUE(s.Session.Until([&] { return onA.Pose().Tick != before; }));
    EXPECT_NEAR(PositionOn(s.A, id).z, 0.f, 1e-4f) << "the frame it arrives shows the pose before";
    std::vector<float> seen;
    for (int frame = 1; frame <= 15; ++frame) {
        s.Session.Frames(1);
        seen.push_back(PositionOn(s.A, id).z);
    }
    // 0.02 s frames over 0.25 s: 0.8 units a frame, then at rest on the new pose.
    EXPECT_NEAR(seen[0], 0.8f, 1e-3f);
    // The fifth frame: 5 x 0.8 = 4.0, so the glide is linear.
    EXPECT_NEAR(seen[4], 4.0f, 1e-3f);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "never back, frame " << i;
    // 0.25 / 0.02 is 12.5, so the glide ends in the thirteenth frame and the last of fifteen is at
    // rest.
    EXPECT_NEAR(seen.back(), 10.f, 1e-4f);

    const std::uint32_t teleports = onA.Pose().Teleports;
    ASSERT_TRUE(s.Server.Of(id)->Transform->Teleport({0, 0, -20}, Quaternion::Identity()));
    // The teleport count is what tells a teleport from a move, and the wait stops in the frame it
    // changes.
    ASSERT_TRUE(s.Session.Until([&] { return onA.Pose().Teleports != teleports; }));
    EXPECT_NEAR(PositionOn(s.A, id).z, -20.f, 1e-4f) << "a teleport is placed in the frame it arrives";
}

// A client's own character: its copy leaves the transform to local code, while the state
// authority with the same switch still sends (a host's own character).
TEST(NetworkTransformTests, APeerThatDoesNotReceiveKeepsItsOwnPoseAndAnAuthorityStillSends) {
    ComponentSession s;
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    s.A.Of(id)->Transform->SetReceiving(false);
    s.Server.Of(id)->Transform->SetReceiving(false);
    s.A.Of(id)->Object->GetTransform().SetPosition({3, 0, 0});
    s.Server.Of(id)->Object->GetTransform().SetPosition({0, 0, 7});
    // B still receives, so its copy proves that the server sent although its own receiving is off.
    ASSERT_TRUE(s.Session.Until([&] { return PositionOn(s.B, id).z > 6.999f; }));
    // Leaves time for the same pose to reach A as well; without it A might look untouched just
    // because nothing had come yet.
    s.Session.Frames(20);
    ExpectNear(PositionOn(s.A, id), {3, 0, 0}, "the copy that does not receive");
}

TEST(NetworkTransformTests, AWalkSeenOnAClientNeverStepsBackAndEndsWhereTheServersDid) {
    ComponentSession s(false, {.LatencySeconds = 0.03, .JitterSeconds = 0.01, .Seed = 3});
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    Engine::Transform& walker = s.Server.Of(id)->Object->GetTransform();
    float last = PositionOn(s.B, id).z;
    for (int frame = 0; frame < 60; ++frame) {
        walker.SetPosition({0, 0, walker.GetPosition().z + 0.1f});
        s.Session.Frames(1);
        float seen = PositionOn(s.B, id).z;
        // With jitter, poses arrive unevenly. Even so the shown position may stand still but not
        // go back.
        EXPECT_GE(seen, last) << "frame " << frame;
        // Holds strictly, as the server steps 0.1 ahead in each frame and B sees that at least
        // 0.02 s later.
        EXPECT_LT(seen, walker.GetPosition().z) << "behind the server by the wire's delay";
        last = seen;
    }
    // 0.6 s is enough for the last pose to cross the wire and for its glide to finish.
    s.Session.Frames(30);
    EXPECT_NEAR(PositionOn(s.B, id).z, walker.GetPosition().z, 1e-4f);
}

TEST(NetworkTransformTests, OnlyTheStateAuthoritysWritesCount) {
    // Opened before the session, so it hears the warnings of all its peers.
    Platform::Testing::ScopedRecordingLogHandler log;
    ComponentSession s;
    std::uint32_t id = s.Spawn([](NetworkObject& o) { NetworkTransform::SetSpawnPose(o, {3, 0, 3}, {}); });
    ASSERT_NE(id, 0u);

    // A client moving its copy: the network puts it back at the next render; nobody else sees it.
    s.A.Of(id)->Object->GetTransform().SetPosition({99, 99, 99});
    EXPECT_FALSE(s.A.Of(id)->Transform->Teleport({50, 0, 0}, Quaternion::Identity()));
    // The same component a second time: this one is refused too but adds no warning. With the one
    // from B's rigid body that makes the two counted below.
    EXPECT_FALSE(s.A.Of(id)->Transform->Teleport({51, 0, 0}, Quaternion::Identity()));
    EXPECT_FALSE(s.B.Of(id)->Rigidbody->SetPosition({7, 7, 7}));
    s.Session.Frames(20);
    for (ComponentPeer* peer : {&s.Server, &s.A, &s.B}) ExpectNear(PositionOn(*peer, id), {3, 0, 3}, "unchanged");
    // No teleport was accepted since the spawn, so the count is still the 1 the object started
    // with.
    EXPECT_EQ(s.Server.Of(id)->Transform->Pose().Teleports, 1u);
    EXPECT_EQ(WarningsWith(log, "teleported without state authority"), 2u) << "once per component and peer";

    // Disabled on a client (its owner moves it itself): the network no longer places it.
    s.A.Of(id)->Transform->SetEnabled(false);
    s.A.Of(id)->Object->GetTransform().SetPosition({8, 0, 8});
    s.Server.Of(id)->Object->GetTransform().SetPosition({4, 0, 4});
    // B's arrival shows that the move was sent; the frames after it give A's disabled copy the
    // chance to be moved wrongly.
    ASSERT_TRUE(s.Session.Until([&] { return PositionOn(s.B, id).x > 3.999f; }));
    s.Session.Frames(20);
    ExpectNear(PositionOn(s.A, id), {8, 0, 8}, "disabled client");
    ExpectNear(PositionOn(s.Server, id), {4, 0, 4}, "server");
}

TEST(NetworkTransformTests, ARigidBodysPositionSetOnTheServerIsPlacedEverywhereAtOnce) {
    ComponentSession s;
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    // The body has a transform apart from the object's own, and the network rigid body drives this
    // one.
    Engine::Transform& body = s.Server.Of(id)->Body->GetTransform();
    body.SetRotation(Quaternion::Euler(0, 45, 0));
    // Lets the rotation reach the clients first, so that the position set below is the one change
    // left to arrive.
    s.Session.Frames(30);

    NetworkRigidbody& onB = *s.B.Of(id)->Rigidbody;
    const std::uint32_t teleports = onB.Pose().Teleports;
    // Gives a position and no rotation. It counts as a teleport, so the copies jump there and the
    // 45 degrees must survive.
    ASSERT_TRUE(s.Server.Of(id)->Rigidbody->SetPosition({2, 1, 6}));
    ASSERT_TRUE(s.Session.Until([&] { return onB.Pose().Teleports != teleports; }));
    for (ComponentPeer* peer : {&s.Server, &s.A, &s.B}) {
        Engine::Transform& placed = peer->Of(id)->Body->GetTransform();
        ExpectNear(placed.GetPosition(), {2, 1, 6}, "body");
        EXPECT_NEAR(placed.GetEulerAngles().y, 45.f, 0.01f) << "its rotation stays";
    }
    ExpectNear(onB.GetPosition(), {2, 1, 6}, "the networked position");
    ExpectNear(PositionOn(s.B, id), {0, 0, 0}, "the object's own transform is not the body's");
}

}  // namespace
}  // namespace Platform::Net::Tests
