/*
 * Checks that animator parameters, layer states and triggers written on the server's instance
 * reach the client copies, both through a fake model that logs and through the engine's animator
 * behind its model. Each test spawns one object through ComponentSession, changes an instance,
 * steps frames until a copy shows the change, then compares values and log lines. Parameters and
 * states act as current values that a late or re-enabled receiver takes whole, while a trigger is
 * a passing event that such a receiver does not get afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ComponentSession.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Net::Tests {
namespace {

using Lines = std::vector<std::string>;

std::string Play(int layer, std::string_view state, float time) {
    return "play " + std::to_string(layer) + " " + std::to_string(AnimatorHash(state)) + " " + std::to_string(time);
}

long CountOf(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

class NetworkAnimatorSessionTests : public ::testing::TestWithParam<bool> {};

TEST_P(NetworkAnimatorSessionTests, ParametersTriggersAndStatesReachEveryPeerOnce) {
    ComponentSession s(GetParam());
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    Instance& server = *s.Server.Of(id);
    server.Model.SetBool("Moving", true);
    server.Model.SetFloat("Speed", 2.5f);
    server.Model.SetInteger("Ability", 3);
    server.Model.Layers[1] = {AnimatorHash("Run"), 0.25f};
    ASSERT_TRUE(server.Animator->SetTrigger("Attack"));
    // The server's own model fires at once, before any frame is stepped, and neither the parameter
    // setters nor the write to Layers leaves a log line.
    EXPECT_EQ(server.Model.Log, (Lines{"trigger Attack"}));

    auto arrived = [&](ComponentPeer& peer) { return CountOf(peer.Of(id)->Model.Log, "trigger Attack") == 1; };
    ASSERT_TRUE(s.Session.Until([&] { return arrived(s.A) && arrived(s.B); }));
    // The layer's time moves on in the same state: that alone sends nothing.
    server.Model.Layers[1].NormalizedTime = 0.75f;
    s.Session.Frames(20);
    for (ComponentPeer* peer : {&s.A, &s.B}) {
        Testing::FakeAnimatorModel& model = peer->Of(id)->Model;
        EXPECT_TRUE(model.GetBool("Moving"));
        EXPECT_EQ(model.GetFloat("Speed"), 2.5f);
        EXPECT_EQ(model.GetInteger("Ability"), 3);
        EXPECT_EQ(CountOf(model.Log, "trigger Attack"), 1) << "fired once";
        EXPECT_EQ(CountOf(model.Log, Play(1, "Run", 0.25f)), 1);
        // One trigger line and one play line: a further play caused by the move from 0.25 to 0.75
        // would break this count.
        EXPECT_EQ(model.Log.size(), 2u);
    }

    server.Model.Layers[1] = {AnimatorHash("Jump"), 0.1f};
    ASSERT_TRUE(server.Animator->SetTrigger("Hit"));
    ASSERT_TRUE(server.Animator->SetTrigger("Hit"));
    ASSERT_TRUE(s.Session.Until([&] { return CountOf(s.B.Of(id)->Model.Log, Play(1, "Jump", 0.1f)) == 1; }));
    s.Session.Frames(10);
    // Both Hit calls fall between the same two frames, and the test holds whether they arrive as
    // one firing or as two, so only a lower bound is checked.
    EXPECT_GE(CountOf(s.B.Of(id)->Model.Log, "trigger Hit"), 1);
}

INSTANTIATE_TEST_SUITE_P(Transports, NetworkAnimatorSessionTests, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Udp" : "Loopback"; });

TEST(NetworkAnimatorTests, ATriggerFiredWithoutStateAuthorityDoesNothing) {
    Platform::Testing::ScopedRecordingLogHandler log;
    ComponentSession s;
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    EXPECT_FALSE(s.A.Of(id)->Animator->SetTrigger("Attack"));
    EXPECT_FALSE(s.A.Of(id)->Animator->SetTrigger("Attack"));
    // The server does have state authority, so this refusal comes from the undeclared name alone.
    EXPECT_FALSE(s.Server.Of(id)->Animator->SetTrigger("Dance")) << "not declared";
    s.Session.Frames(20);
    for (ComponentPeer* peer : {&s.Server, &s.A, &s.B}) EXPECT_EQ(peer->Of(id)->Model.Log, Lines{});
    EXPECT_TRUE(log.Contains(Log::LogType::Warning, "The trigger Attack of object " + std::to_string(id) +
                                                        " is fired without state authority; it does nothing"));
    EXPECT_TRUE(log.Contains(Log::LogType::Warning, "has no networked trigger Dance"));
}

TEST(NetworkAnimatorTests, ALateJoinerTakesTheCurrentStateAndFiresNoPastTrigger) {
    ComponentSession s;
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    Instance& server = *s.Server.Of(id);
    server.Model.SetFloat("Speed", 4.f);
    server.Model.Layers[0] = {AnimatorHash("Idle"), 0.5f};
    ASSERT_TRUE(server.Animator->SetTrigger("Attack"));
    // Gives the trigger time to pass before the client joins, so that for the joiner it lies in
    // the past.
    s.Session.Frames(10);

    ComponentPeer& late = s.AddClient();
    ASSERT_TRUE(s.Session.Until([&] { return late.Of(id) != nullptr; }));
    s.Session.Frames(10);
    EXPECT_EQ(late.Of(id)->Model.GetFloat("Speed"), 4.f);
    EXPECT_EQ(late.Of(id)->Model.Log, (Lines{Play(0, "Idle", 0.5f)}));
}

TEST(NetworkAnimatorTests, ADisabledReceiverAppliesNothingAndTakesTheStateWholeWhenEnabled) {
    ComponentSession s;
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    Instance& server = *s.Server.Of(id);
    Instance& onA = *s.A.Of(id);
    onA.Animator->SetEnabled(false);
    server.Model.SetInteger("Ability", 9);
    server.Model.Layers[0] = {AnimatorHash("Swim"), 0.f};
    ASSERT_TRUE(server.Animator->SetTrigger("Attack"));
    // B serves as the witness that the changes have gone out; without it, an untouched A could
    // merely mean that nothing had been delivered yet.
    ASSERT_TRUE(s.Session.Until([&] { return CountOf(s.B.Of(id)->Model.Log, "trigger Attack") == 1; }));
    s.Session.Frames(5);
    EXPECT_EQ(onA.Model.GetInteger("Ability"), 0);
    EXPECT_EQ(onA.Model.Log, Lines{});

    onA.Animator->SetEnabled(true);
    s.Session.Frames(3);
    EXPECT_EQ(onA.Model.GetInteger("Ability"), 9);
    EXPECT_EQ(onA.Model.Log, (Lines{Play(0, "Swim", 0.f)})) << "the state whole, no stale trigger";
}

TEST(NetworkAnimatorTests, TheEnginesAnimatorIsCarriedThroughItsModel) {
    ComponentSession s;
    std::uint32_t id = s.Spawn();
    ASSERT_NE(id, 0u);
    Instance& server = *s.Server.Of(id);
    server.EngineAnimator->SetFloat("Speed", 3.f);
    server.EngineAnimator->SetBool("Moving", true);
    server.EngineModel->SetState(1, {AnimatorHash("Wave"), 0.5f});
    // The animator has no layer 5, so this write must leave no trace: the copies report hash 0
    // there, and Snaps counts only the Wave state on layer 1.
    server.EngineModel->SetState(5, {AnimatorHash("None"), 0.f});
    ASSERT_TRUE(server.EngineSync->SetTrigger("Hit"));
    ASSERT_TRUE(s.Session.Until([&] { return s.A.Of(id)->EngineAnimator->IsTriggerSet("Hit"); }));
    // The wait above watched only A; these frames let B catch up and would also expose a repeated
    // firing, which TimesSet counts.
    s.Session.Frames(5);
    for (ComponentPeer* peer : {&s.A, &s.B}) {
        Instance& copy = *peer->Of(id);
        EXPECT_EQ(copy.EngineAnimator->GetFloat("Speed"), 3.f);
        EXPECT_TRUE(copy.EngineAnimator->GetBool("Moving"));
        EXPECT_EQ(copy.EngineModel->GetLayerState(1).StateHash, AnimatorHash("Wave"));
        EXPECT_EQ(copy.EngineModel->GetLayerState(5).StateHash, 0) << "no such layer";
        EXPECT_EQ(copy.EngineAnimator->Snaps(), 1) << "the played state is snapped to";
        EXPECT_EQ(copy.EngineAnimator->TimesSet("Hit"), 1);
    }
}

}  // namespace
}  // namespace Platform::Net::Tests
