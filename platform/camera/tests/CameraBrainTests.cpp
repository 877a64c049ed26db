/*
 * Checks how a camera brain picks the live virtual camera, cuts or blends to it, and moves the
 * main camera in the step its update method names. A test sets up virtual cameras, changes a
 * priority, an enabled flag or an object between frames, then steps the engine and reads the main
 * camera and the recorded events. Such a change takes effect at the brain's next update, which
 * starts a blend at progress zero, so a one-second blend needs four more frames of 0.25 s to end.
 * Mover and Probe serve the tests of ordering within a single frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CameraRigFixture.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Camera {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::VirtualCamera;
using Tween::Ease;

// Records the brain's events in the order they arrive, so a test can compare whole lists and catch
// a surplus event as well as a missing one. The opening cut is recorded too, which puts the change
// under test at index 1.
class CameraBrainTest : public Testing::CameraRigFixture {
protected:
    CameraBrainTest() {
        activations = brain->OnCameraActivated([this](const CameraActivation& a) { activated.push_back(a); });
        finishes = brain->OnBlendFinished([this](VirtualCamera* c) { finished.push_back(c); });
    }

    Engine::EventConnection activations;
    Engine::EventConnection finishes;
    std::vector<CameraActivation> activated;
    std::vector<VirtualCamera*> finished;
};

struct BlendCase {
    const char* name;
    Ease curve;
    // The blend's eased progress after half its time.
    float halfway;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failure prints the parameter as raw bytes.
void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter: the fixture already derives from ::testing::Test,
// and TestWithParam would bring in a second copy of that base.
class CameraBrainBlendTest : public CameraBrainTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBrainBlendTest, AHigherPriorityTakesOverWithATimedBlend) {
    const BlendCase& c = GetParam();
    brain->SetDefaultBlend({c.curve, 1.0f});
    VirtualCamera* a = Virtual("A", Vector3(0.0f, 0.0f, 0.0f), 10, 40.0f);
    VirtualCamera* b = Virtual("B", Vector3(10.0f, 0.0f, 0.0f), 5, 60.0f);
    b->GetTransform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));

    engine.Step(0.25);
    ASSERT_EQ(brain->GetActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending()) << "the first camera of the run is a cut";
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40.0f);

    b->SetPriority(20);
    engine.Step(0.25);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f) << "the blend starts where the outgoing camera is";

    engine.Steps(2, 0.25);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 10.0f * c.halfway, 1e-3f);
    EXPECT_NEAR(camera->GetFieldOfView(), 40.0f + 20.0f * c.halfway, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(camera->GetTransform().GetRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)),
                90.0f * (1.0f - c.halfway), 0.05f);
    EXPECT_TRUE(finished.empty());

    engine.Steps(2, 0.25);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 60.0f);
    EXPECT_TRUE(camera->GetTransform().GetRotation() == Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(finished, (std::vector<VirtualCamera*>{b}));

    ASSERT_EQ(activated.size(), 2u);
    EXPECT_EQ(activated[1].Incoming, b);
    EXPECT_EQ(activated[1].Outgoing, a);
    EXPECT_FALSE(activated[1].IsCut);
}

// Progress at t = 0.5: Linear gives 0.5, OutCubic 1 - 0.5^3 = 0.875, InQuad 0.5^2 = 0.25. The
// names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Curves, CameraBrainBlendTest,
                         ::testing::Values(BlendCase{"Linear", Ease::Linear, 0.5f},
                                           BlendCase{"OutCubic", Ease::OutCubic, 0.875f},
                                           BlendCase{"InQuad", Ease::InQuad, 0.25f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CameraBrainTest, ABlendTimeOfZeroCutsToTheNewCamera) {
    brain->SetDefaultBlend({Ease::Linear, 0.0f});
    VirtualCamera* a = Virtual("A", Vector3(0.0f, 0.0f, 0.0f), 10);
    VirtualCamera* b = Virtual("B", Vector3(0.0f, 5.0f, 0.0f), 5, 70.0f);
    engine.Step();
    b->SetPriority(11);
    engine.Step();

    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(CameraPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 70.0f);
    ASSERT_EQ(activated.size(), 2u);
    EXPECT_TRUE(activated[0].IsCut);
    EXPECT_EQ(activated[0].Outgoing, nullptr);
    EXPECT_EQ(activated[0].Incoming, a);
    EXPECT_TRUE(activated[1].IsCut);
    EXPECT_EQ(activated[1].Outgoing, a);
    EXPECT_TRUE(finished.empty()) << "a cut is no blend";
}

// Lower is created last and still loses with 9 against 10: recency decides just among equals.
TEST_F(CameraBrainTest, OfEqualPrioritiesTheOneActivatedLastIsLive) {
    brain->SetDefaultBlend({Ease::Linear, 0.0f});
    VirtualCamera* first = Virtual("First", Vector3(1.0f, 0.0f, 0.0f), 10);
    VirtualCamera* second = Virtual("Second", Vector3(2.0f, 0.0f, 0.0f), 10);
    Virtual("Lower", Vector3(3.0f, 0.0f, 0.0f), 9);
    engine.Step();
    EXPECT_EQ(brain->GetActiveVirtualCamera(), second);

    // Off and on again with no frame between: the brain does not update while the camera is
    // disabled, so the re-enabling itself has to put First ahead of Second.
    first->SetEnabled(false);
    first->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(brain->GetActiveVirtualCamera(), first);
    EXPECT_FLOAT_EQ(CameraPosition().x, 1.0f);

    second->GetGameObject().SetActive(false);
    second->GetGameObject().SetActive(true);
    engine.Step();
    EXPECT_EQ(brain->GetActiveVirtualCamera(), second) << "an object made active again counts as activated";
}

TEST_F(CameraBrainTest, ADestroyedFollowTargetOrLiveCameraIsDroppedSafely) {
    brain->SetDefaultBlend({Ease::Linear, 1.0f});
    Engine::Transform& target = Create("Target", Vector3(0.0f, 3.0f, 0.0f));
    VirtualCamera* follower = Virtual("Follower", Vector3(7.0f, 0.0f, 0.0f), 10);
    follower->SetFollow(&target);
    VirtualCamera* fallback = Virtual("Fallback", Vector3(-5.0f, 0.0f, 0.0f), 1);
    engine.Step();
    EXPECT_FLOAT_EQ(CameraPosition().y, 3.0f);

    // Destroy takes effect at the end of the first of the two frames, and the second brings the
    // first update without the target. The follower then goes back from the target's (0, 3, 0) to
    // its own (7, 0, 0).
    Engine::GameObject::Destroy(target.GetGameObject());
    engine.Steps(2);
    EXPECT_EQ(follower->GetFollow(), nullptr);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), follower);
    EXPECT_FLOAT_EQ(CameraPosition().x, 7.0f) << "without its target the camera frames from its own place";
    EXPECT_FLOAT_EQ(CameraPosition().y, 0.0f);

    Engine::GameObject::Destroy(follower->GetGameObject());
    engine.Step(0.5);  // destroyed at the frame's end; the next update sees it gone
    engine.Step(0.5);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), fallback);
    EXPECT_TRUE(brain->IsBlending());
    ASSERT_FALSE(activated.empty());
    EXPECT_EQ(activated.back().Incoming, fallback);
    // The frame before started the blend at x = 7 with no progress; half of its one second now
    // gives 7 + (-5 - 7) * 0.5 = 1.
    engine.Step(0.5);
    EXPECT_NEAR(CameraPosition().x, 1.0f, 1e-4f) << "halfway from where the destroyed camera left the view";

    // Destroyed at the end of the frame whose update ends the blend.
    Engine::GameObject::Destroy(fallback->GetGameObject());
    engine.Step(0.5);
    ASSERT_NEAR(CameraPosition().x, -5.0f, 1e-4f);
    engine.Steps(3, 0.5);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, -5.0f, 1e-4f) << "with no camera left the view stays";
}

// The outgoing side of a blend is read afresh as the blend runs, while a change in the middle of a
// blend holds the current view as a fixed starting point.
TEST_F(CameraBrainTest, ABlendFollowsTheMovingOutgoingCameraAndAChangeMidBlendStartsFromTheView) {
    brain->SetDefaultBlend({Ease::Linear, 1.0f});
    VirtualCamera* a = Virtual("A", Vector3(0.0f, 0.0f, 0.0f), 10);
    VirtualCamera* b = Virtual("B", Vector3(10.0f, 0.0f, 0.0f), 5);
    VirtualCamera* c = Virtual("C", Vector3(0.0f, 0.0f, 20.0f), 1);
    engine.Step(0.25);
    b->SetPriority(20);
    engine.Step(0.25);
    a->GetTransform().SetPosition(Vector3(-10.0f, 0.0f, 0.0f));
    engine.Steps(2, 0.25);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f) << "halfway between the moved A (-10) and B (10)";

    // The blend from A to B stands at x = 0 when C takes over. The next update starts from that
    // view and does not first advance the old blend, which would have reached x = 5 at three
    // quarters and left x at 2.5 in the check below.
    c->SetPriority(30);
    engine.Step(0.25);
    // A far move that must leave no trace: were the new blend still reading A, x would not stay at
    // 0.
    a->GetTransform().SetPosition(Vector3(-100.0f, 0.0f, 0.0f));
    engine.Steps(2, 0.25);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(CameraPosition().z, 10.0f, 1e-4f) << "halfway from the held view (0, 0, 0) to C";
    EXPECT_TRUE(finished.empty()) << "the interrupted blend never finished";
}

// Moves its transform one unit along x in the step it is told.
class Mover final : public Engine::Component {
public:
    enum class Step { Fixed, Late, None };
    Step step = Step::Fixed;

protected:
    void FixedUpdate() override {
        if (step == Step::Fixed) Nudge();
    }
    void LateUpdate() override {
        if (step == Step::Late) Nudge();
    }

private:
    void Nudge() { GetTransform().SetPosition(GetTransform().GetPosition() + Vector3(1.0f, 0.0f, 0.0f)); }
};

// Notes at each Update whether the camera already stands where the target is.
class Probe final : public Engine::Component {
public:
    // Both pointers must be set before the first frame, as Update dereferences them unchecked.
    const Engine::Transform* camera = nullptr;
    const Engine::Transform* target = nullptr;
    // Overwritten at each Update, so after a run of frames it tells about the last one.
    bool caughtUpAtUpdate = false;

protected:
    void Update() override { caughtUpAtUpdate = camera->GetPosition() == target->GetPosition(); }
};

struct UpdateMethodCase {
    const char* name;
    BrainUpdateMethod method;
    Mover::Step warmUp;
    Mover::Step checked;
    // The camera is on the target at the Update of the checked frame, and at its end.
    bool atUpdate;
    bool atEnd;
};

void PrintTo(const UpdateMethodCase& c, std::ostream* os) { *os << c.name; }

class CameraBrainUpdateMethodTest : public Testing::CameraRigFixture,
                                    public ::testing::WithParamInterface<UpdateMethodCase> {};

// Frames of exactly one fixed step each. A mover of the fixed step moves the target
// before the frame's Update, one of the late update after it.
TEST_P(CameraBrainUpdateMethodTest, TheBrainMovesTheCameraInTheStepOfItsMethod) {
    const UpdateMethodCase& c = GetParam();
    brain->SetUpdateMethod(c.method);
    Engine::Transform& target = Create("Target");
    auto* mover = target.GetGameObject().AddComponent<Mover>();
    mover->step = c.warmUp;
    Virtual("Follower", Vector3(0.0f, 0.0f, -50.0f), 10)->SetFollow(&target);
    auto* probe = Create("Probe").GetGameObject().AddComponent<Probe>();
    probe->camera = &camera->GetTransform();
    probe->target = &target;

    // The warm-up takes the target off the origin, where the main camera also starts, and gives
    // the smart method frames in which to see the step that moves the target.
    engine.Steps(5);
    mover->step = c.checked;
    engine.Step();

    EXPECT_EQ(probe->caughtUpAtUpdate, c.atUpdate);
    EXPECT_EQ(CameraPosition() == target.GetPosition(), c.atEnd);
    if (c.method == BrainUpdateMethod::ManualUpdate) {
        EXPECT_EQ(CameraPosition(), Vector3()) << "never told to update";
        brain->ManualUpdate();
        EXPECT_EQ(CameraPosition(), target.GetPosition());
    }
}

using Step = Mover::Step;
// Within a frame the order is fixed step, Update, late update. In FixedWithLateMover the camera's
// fixed step reaches where the target went in the last frame's late update, so they match at
// Update; then the target moves on and the end is false. LateWithFixedMover is the reverse: the
// target has moved before Update and the camera catches up after it. LateWithLateMover ends true,
// which needs the brain's late update to run after the mover's.
INSTANTIATE_TEST_SUITE_P(
    Methods, CameraBrainUpdateMethodTest,
    ::testing::Values(
        UpdateMethodCase{"FixedWithFixedMover", BrainUpdateMethod::FixedUpdate, Step::Fixed, Step::Fixed, true, true},
        UpdateMethodCase{"FixedWithLateMover", BrainUpdateMethod::FixedUpdate, Step::Late, Step::Late, true, false},
        UpdateMethodCase{"LateWithFixedMover", BrainUpdateMethod::LateUpdate, Step::Fixed, Step::Fixed, false, true},
        UpdateMethodCase{"LateWithLateMover", BrainUpdateMethod::LateUpdate, Step::Late, Step::Late, true, true},
        UpdateMethodCase{"SmartWithFixedMover", BrainUpdateMethod::SmartUpdate, Step::Fixed, Step::Fixed, true, true},
        UpdateMethodCase{"SmartWithLateMover", BrainUpdateMethod::SmartUpdate, Step::Late, Step::Late, true, true},
        // A target that the fixed step stops moving and late update moves instead.
        UpdateMethodCase{"SmartBackToLate", BrainUpdateMethod::SmartUpdate, Step::Fixed, Step::Late, true, true},
        UpdateMethodCase{"ManualWithFixedMover", BrainUpdateMethod::ManualUpdate, Step::Fixed, Step::Fixed, false,
                         false},
        UpdateMethodCase{"ManualWithLateMover", BrainUpdateMethod::ManualUpdate, Step::Late, Step::Late, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Under this method a frame without a fixed step must leave the camera where it was, although the
// virtual camera has already moved.
TEST_F(CameraBrainTest, TheFixedMethodWaitsForAFixedStep) {
    brain->SetUpdateMethod(BrainUpdateMethod::FixedUpdate);
    VirtualCamera* a = Virtual("A", Vector3(4.0f, 0.0f, 0.0f), 10);
    engine.Steps(3);
    ASSERT_FLOAT_EQ(CameraPosition().x, 4.0f);

    a->GetTransform().SetPosition(Vector3(8.0f, 0.0f, 0.0f));
    engine.Step(0.01);  // too short for a fixed step
    EXPECT_FLOAT_EQ(CameraPosition().x, 4.0f);
    engine.Step(0.01);  // completes one
    EXPECT_FLOAT_EQ(CameraPosition().x, 8.0f);
}

TEST_F(CameraBrainTest, TheManualMethodUpdatesAndBlendsOnlyWhenTold) {
    brain->SetUpdateMethod(BrainUpdateMethod::ManualUpdate);
    brain->SetDefaultBlend({Ease::Linear, 1.0f});
    Virtual("A", Vector3(0.0f, 0.0f, 0.0f), 10);
    VirtualCamera* b = Virtual("B", Vector3(10.0f, 0.0f, 0.0f), 5);
    engine.Steps(3, 0.25);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), nullptr);

    engine.Step(0.25);
    brain->ManualUpdate();
    b->SetPriority(20);
    engine.Steps(8, 0.25);
    EXPECT_FLOAT_EQ(CameraPosition().x, 0.0f) << "the change waits for the next manual update";
    brain->ManualUpdate();
    EXPECT_TRUE(brain->IsBlending());
    engine.Steps(8, 0.25);
    EXPECT_TRUE(brain->IsBlending()) << "frames alone do not advance the blend";

    // A manual update advances the blend by the length of the current frame, not by the time since
    // the last call: the 2 s of frames before this loop are not made up, and two calls give 0.5 s.
    for (int i = 0; i < 2; ++i) {
        engine.Step(0.25);
        brain->ManualUpdate();
    }
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-4f) << "two manual updates of 0.25 s";
    for (int i = 0; i < 2; ++i) {
        engine.Step(0.25);
        brain->ManualUpdate();
    }
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(CameraPosition().x, 10.0f);
}

TEST_F(CameraBrainTest, ABrainWithoutACameraMovesItsTransformAndSaysSoOnce) {
    Platform::Testing::ScopedRecordingLogHandler log;
    Engine::GameObject& bare = scene->CreateGameObject("Bare Rig");
    auto* bareBrain = bare.AddComponent<CameraBrain>();
    Virtual("A", Vector3(0.0f, 6.0f, 0.0f), 10);
    // Three frames, so that a warning given at each update would stand three times in the list
    // compared below. The fixture's own brain has a camera beside it and adds no line.
    engine.Steps(3);

    EXPECT_FLOAT_EQ(bare.GetTransform().GetPosition().y, 6.0f);
    EXPECT_EQ(bareBrain->GetActiveVirtualCamera(), brain->GetActiveVirtualCamera());
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines(Log::LogType::Warning)) warnings.push_back(line.Message);
    EXPECT_EQ(
        warnings,
        (std::vector<std::string>{"The camera brain on Bare Rig has no Camera beside it: only its transform moves"}));
}

}  // namespace
}  // namespace Platform::Camera
