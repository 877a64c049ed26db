/*
 * Pins down the timing rules of single tweens and of the manager that runs them. Tests create a
 * tween, often with Record noting its hooks by name in a shared list, step the engine by exact
 * fractions of a second and compare the value, the hooks and the tween's state. FloatTo's tweens
 * move the fixture's value linearly, so expected numbers follow from start + (end - start) *
 * progress. Since value is shared, loops over cases reset it before each new tween and make sure
 * the old one has ended.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "TweenFixture.h"

namespace Platform::Tween {
namespace {

using Strings = std::vector<std::string>;
using TweenTest = TweenFixture;

TEST_F(TweenTest, PlaysFromThePropertysValueAtItsStartToItsEndWithItsHooksInOrder) {
    auto tween = FloatTo(1.0f, 1.0f);
    Record(*tween, "a");
    value = 0.5f;  // changed after creation: the start is read when it starts

    engine.Step(0.25);
    // A quarter of the way from 0.5 to 1: 0.5 + 0.5 * 0.25 = 0.625. A start read at creation would
    // give 0.25.
    EXPECT_FLOAT_EQ(value, 0.625f);
    EXPECT_EQ(hooks, (Strings{"a:start", "a:update"}));
    engine.Steps(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.875f);
    EXPECT_FLOAT_EQ(tween->StartValue(), 0.5f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.75f);

    // Cleared so that the next check sees the hooks of the last step alone.
    hooks.clear();
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The final value is written first, then the hooks run in this order; a single loop also
    // reports its step.
    EXPECT_EQ(hooks, (Strings{"a:update", "a:step", "a:complete", "a:kill"}));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // A write from outside after the end; a tween still running would overwrite it.
    value = 3.0f;
    engine.Steps(3, 0.25);
    EXPECT_FLOAT_EQ(value, 3.0f) << "a finished tween writes nothing more";
}

TEST_F(TweenTest, KilledHalfwayKeepsItsValueAndNeverCallsItsCompleteHook) {
    auto tween = FloatTo(10.0f, 1.0f);
    Record(*tween, "a");
    engine.Steps(2, 0.25);
    ASSERT_FLOAT_EQ(value, 5.0f);

    tween->Kill();
    // 2.5 s is far more than the 0.5 s left, so a tween that still ran would reach 10 and
    // complete.
    engine.Steps(10, 0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(Count("a:complete"), 0);
    EXPECT_EQ(Count("a:kill"), 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    tween->Kill();
    EXPECT_EQ(Count("a:kill"), 1) << "a second kill does nothing";
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEndWithTheCompleteHook) {
    for (bool viaKill : {true, false}) {
        SCOPED_TRACE(viaKill ? "Kill(true)" : "Complete()");
        hooks.clear();
        // The start is read from value, so the second round must not begin at the 8 the first one
        // left.
        value = 0.0f;
        auto tween = FloatTo(8.0f, 1.0f);
        tween->SetLoops(3, LoopType::Yoyo);
        Record(*tween, "a");
        // Only 0.25 s of the 3 s are played, so the calls below have to jump over the rest, later
        // loops included.
        engine.Step(0.25);
        if (viaKill) {
            tween->Kill(true);
        } else {
            tween->Complete();
        }
        // Three yoyo loops end going forwards, at the end value.
        EXPECT_FLOAT_EQ(value, 8.0f);
        EXPECT_EQ(Count("a:complete"), 1);
        EXPECT_EQ(Count("a:kill"), 1);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, AHookThatKillsItsTweenEndsTheUpdateThere) {
    auto tween = FloatTo(1.0f, 0.5f);
    Record(*tween, "a");
    // Replaces the update hook set by Record, so it has to come after that call and note its own
    // entry.
    tween->OnUpdate([&] {
        hooks.push_back("a:update");
        tween->Kill();
    });
    engine.Step(1.0);  // the last loop and the end fall in this one update
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The time reached the end, and the value was written, but the kill inside the update hook
    // leaves out the step and complete hooks.
    EXPECT_EQ(hooks, (Strings{"a:start", "a:update", "a:kill"}));
}

TEST_F(TweenTest, EasesAndCustomCurvesShapeTheProgress) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> configure;
        float expectedAtHalf;
    };
    // Values halfway from 0 to 10: OutQuad 1 - 0.5 * 0.5 = 0.75 gives 7.5, InQuad 0.25 gives 2.5,
    // InBack with no overshoot is a plain cube, 0.125, and gives 1.25. The linear curve is read at
    // its middle time 3, where it stands at 0.25, so 2.5.
    const Case cases[] = {
        {"default ease (OutQuad)", [](Tween&) {}, 7.5f},
        {"InQuad", [](Tween& t) { t.SetEase(Ease::InQuad); }, 2.5f},
        {"InBack without overshoot", [](Tween& t) { t.SetEase(Ease::InBack, 0.0f); }, 1.25f},
        {"smooth curve", [](Tween& t) { t.SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)); }, 5.0f},
        // The curve's own time span (2..4) is stretched over the tween.
        {"curve on its own times", [](Tween& t) { t.SetEase(AnimationCurve::Linear(2.0f, 0.0f, 4.0f, 0.5f)); }, 2.5f},
        {"function", [](Tween& t) { t.SetEase([](float f) { return f * f * f; }); }, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        // Made through the manager and not with FloatTo, so that the first case keeps the default
        // ease.
        auto tween = tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
        c.configure(*tween);
        engine.Step(0.5);
        EXPECT_NEAR(value, c.expectedAtHalf, 1e-4f);
        // The tween is only half done and would go on writing value during the next case.
        tween->Kill();
    }
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndCountTheirSteps) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        double seconds;
        float expected;
        int steps;
        bool active;
    };
    // The whole part of the seconds is the number of finished loops, the rest the progress in the
    // current one. A yoyo loop runs backwards when that number is odd: 1.25 s is one loop and a
    // quarter back, 1 - 0.25 = 0.75; 10.25 s is ten loops and a quarter forwards, 0.25.
    const Case cases[] = {
        {"restart, in the second loop", 2, LoopType::Restart, 1.25, 0.25f, 1, true},
        {"restart, at the end", 2, LoopType::Restart, 2.0, 1.0f, 2, false},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 0.75f, 1, true},
        {"yoyo, back at the start", 2, LoopType::Yoyo, 2.0, 0.0f, 2, false},
        {"yoyo, third loop forwards again", 3, LoopType::Yoyo, 2.5, 0.5f, 2, true},
        {"endless yoyo", -1, LoopType::Yoyo, 10.25, 0.25f, 10, true},
        {"endless restart", -1, LoopType::Restart, 7.75, 0.75f, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        hooks.clear();
        auto tween = FloatTo(1.0f, 1.0f);
        tween->SetLoops(c.loops, c.type);
        Record(*tween, "a");
        // The times are multiples of 0.25, which binary floating point holds exactly, so the cast
        // drops nothing: 10.25 / 0.25 = 41 steps.
        engine.Steps(static_cast<int>(c.seconds / 0.25), 0.25);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(Count("a:step"), c.steps);
        // The last loop counts as well, so a finished tween of two loops reports 2.
        EXPECT_EQ(tween->CompletedLoops(), c.steps);
        EXPECT_EQ(tween->IsActive(), c.active);
        EXPECT_EQ(Count("a:complete"), c.active ? 0 : 1);
        // Needed for the endless and unfinished cases; on the finished ones it does nothing.
        tween->Kill();
    }
}

TEST_F(TweenTest, ADelayPassesBeforeTheStartIsReadAndTheStartHookRuns) {
    auto tween = FloatTo(2.0f, 1.0f);
    tween->SetDelay(0.5f);
    Record(*tween, "a");
    engine.Step(0.25);
    EXPECT_TRUE(hooks.empty());
    EXPECT_FALSE(tween->HasStarted());
    // Changed while the delay still runs, so the start must be read as 1 and not 0.
    value = 1.0f;
    engine.Step(0.5);  // 0.25 s past the delay
    EXPECT_FLOAT_EQ(tween->StartValue(), 1.0f);
    EXPECT_FLOAT_EQ(value, 1.25f);
    EXPECT_EQ(hooks, (Strings{"a:start", "a:update"}));
    // Elapsed leaves the delay out: 0.75 s were stepped, 0.5 of them waiting.
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.25f);
}

TEST_F(TweenTest, UnscaledTweensPlayOnUnderATimeScaleOfZero) {
    float unscaled = 0.0f;
    auto scaledTween = FloatTo(1.0f, 1.0f);
    auto unscaledTween = tweens.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f);
    // SetUpdate(true) takes the tween off the engine's time scale, though not off the manager's,
    // as the last check shows.
    unscaledTween->SetEase(Ease::Linear).SetUpdate(true);
    engine.Step(0.25);
    Engine::Time::SetTimeScale(0.0f);
    engine.Steps(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    // A time scale of zero holds the value but does not pause the tween.
    EXPECT_TRUE(scaledTween->IsPlaying());

    // Time scales multiply: the engine's, the manager's and the tween's own.
    Engine::Time::SetTimeScale(1.0f);
    tweens.SetTimeScale(0.5f);
    scaledTween->SetTimeScale(0.5f);
    engine.Step(0.5);
    // 0.5 s * 0.5 (manager) * 0.5 (tween) = 0.125 s, added to 0.25.
    EXPECT_FLOAT_EQ(value, 0.375f);
    // Here only the manager's 0.5 applies: 0.75 + 0.25 = 1.
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, WholeNumbersRoundHalfToEvenAndVectorsAndColoursBlendPerChannel) {
    std::int64_t three = 0;
    std::int64_t five = 0;
    Engine::Vector3 vector;
    Engine::Color color = Engine::Color::Black();
    // The returned handle is dropped at once; the manager keeps the tween alive.
    tweens.To<std::int64_t>([&] { return three; }, [&](std::int64_t v) { three = v; }, 3, 1.0f)->SetEase(Ease::Linear);
    tweens.To<std::int64_t>([&] { return five; }, [&](std::int64_t v) { five = v; }, 5, 1.0f)->SetEase(Ease::Linear);
    tweens
        .To<Engine::Vector3>([&] { return vector; }, [&](Engine::Vector3 v) { vector = v; },
                             Engine::Vector3(2.0f, -4.0f, 6.0f), 1.0f)
        ->SetEase(Ease::Linear);
    tweens
        .To<Engine::Color>([&] { return color; }, [&](Engine::Color c) { color = c; },
                           Engine::Color(1.0f, 0.5f, 0.0f, 0.0f), 1.0f)
        ->SetEase(Ease::Linear);
    engine.Step(0.5);
    EXPECT_EQ(three, 2) << "1.5 rounds up to the even 2";
    EXPECT_EQ(five, 2) << "2.5 rounds down to the even 2";
    EXPECT_FLOAT_EQ(vector.x, 1.0f);
    EXPECT_FLOAT_EQ(vector.y, -2.0f);
    EXPECT_FLOAT_EQ(vector.z, 3.0f);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.25f);
    EXPECT_FLOAT_EQ(color.b, 0.0f);
    // Alpha blends like the other channels, from black's opaque 1 down to 0.
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    engine.Step(0.5);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(five, 5);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextOne) {
    float other = 0.0f;
    std::shared_ptr<Tweener<float>> late;
    // Ten seconds long, so it outlasts the test; only its start hook matters.
    auto first = FloatTo(1.0f, 10.0f);
    // The start hook runs inside the manager's update, so the new tween joins while that frame is
    // being processed.
    first->OnStart([&] {
        late = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
        late->SetEase(Ease::Linear);
    });
    engine.Step(0.25);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->HasStarted());
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(other, 0.25f) << "one frame's delta, not two";
}

TEST_F(TweenTest, PauseHoldsPlayResumesGotoJumpsAndRestartBeginsAgain) {
    auto tween = FloatTo(4.0f, 1.0f);
    Record(*tween, "a");
    engine.Step(0.25);
    tween->Pause();
    // As long as the whole tween: if paused time counted, it would have finished.
    engine.Steps(4, 0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(value, 2.0f);

    tween->Goto(0.75f);
    // Goto writes the value in the call itself, with no step: 4 * 0.75 = 3.
    EXPECT_FLOAT_EQ(value, 3.0f);
    tween->Restart();
    EXPECT_FLOAT_EQ(value, 0.0f) << "back at the start value at once";
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(Count("a:start"), 1) << "the start hook runs once in a tween's life";
    EXPECT_EQ(Count("a:complete"), 0);

    // A complete hook that restarts its tween keeps it alive for another round.
    int rounds = 0;
    tween->OnComplete([&] {
        if (++rounds < 2) tween->Restart();
    });
    // A quarter was played since Restart, so three steps end the first round; the round begun by
    // the hook needs four.
    engine.Steps(3, 0.25);
    EXPECT_EQ(rounds, 1);
    EXPECT_TRUE(tween->IsActive());
    engine.Steps(4, 0.25);
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, FailingHooksAreLoggedAndAFailingSetterEndsItsTween) {
    Testing::ScopedRecordingLogHandler log;
    auto hooked = FloatTo(1.0f, 0.5f);
    hooked->OnUpdate([] { throw std::runtime_error("update hook failed"); });
    float other = 0.0f;
    // Sits between the two other tweens, so its failure would show if it broke off the manager's
    // update.
    auto failing =
        tweens.To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f, 1.0f);
    auto after = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
    after->SetEase(Ease::Linear);
    engine.Steps(2, 0.25);
    EXPECT_FLOAT_EQ(value, 1.0f) << "the hook's failure does not stop its tween";
    EXPECT_FALSE(hooked->IsActive());
    EXPECT_FALSE(failing->IsActive());
    EXPECT_FLOAT_EQ(other, 1.0f) << "nor the tweens after it";
    // Step one logs the hook, then the setter, whose tween ends there. Step two logs only the hook
    // again, as that tween is still running.
    EXPECT_EQ(log.ExceptionMessages(), (Strings{"update hook failed", "setter failed", "update hook failed"}));
}

TEST_F(TweenTest, TheManagerKillsByTargetAndTimelinesCannotChangeOncePlaying) {
    Testing::ScopedRecordingLogHandler log;
    int targetA = 0;
    int targetB = 0;
    auto a1 = FloatTo(1.0f, 1.0f);
    auto a2 = FloatTo(1.0f, 1.0f);
    auto b = FloatTo(1.0f, 1.0f);
    // Targets serve only as identities here: the address of a plain int is enough to group tweens.
    a1->SetTarget(&targetA);
    a2->SetTarget(&targetA);
    b->SetTarget(&targetB);
    EXPECT_TRUE(tweens.IsTweening(&targetA));
    // Returns how many tweens it ended; those with another target play on.
    EXPECT_EQ(tweens.Kill(&targetA), 2);
    EXPECT_FALSE(tweens.IsTweening(&targetA));
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1);

    engine.Step(0.25);
    // The step above started the tween, so both settings are refused, each with a logged error,
    // and the old values stand.
    b->SetDelay(1.0f).SetLoops(3);
    EXPECT_EQ(b->Delay(), 0.0f);
    EXPECT_EQ(b->Loops(), 1);
    EXPECT_EQ(log.Count(Log::LogType::Error), 2u);
    EXPECT_EQ(tweens.KillAll(), 1);
}

TEST(TweenManager, HandlesOutliveTheManagerWhichEndsItsTweensWithoutHooksAndIsCurrentAlone) {
    Testing::SteppedEngine engine;
    float value = 0.0f;
    int hooks = 0;
    std::shared_ptr<Tweener<float>> kept;
    {
        // The inner block ends the manager while the handle outside still holds the tween.
        TweenManager tweens;
        EXPECT_EQ(&TweenManager::Current(), &tweens);
        // One manager may exist at a time; making another throws.
        EXPECT_THROW(TweenManager second, std::logic_error);
        kept = tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        kept->OnComplete([&] { ++hooks; }).OnKill([&] { ++hooks; });
    }
    EXPECT_EQ(TweenManager::TryCurrent(), nullptr);
    EXPECT_THROW(TweenManager::Current(), std::logic_error);
    EXPECT_FALSE(kept->IsActive());
    engine.Steps(3, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(hooks, 0) << "no hooks run when the manager goes";
    // The tween has already ended, so its kill hook stays silent even now.
    kept->Kill();
    EXPECT_EQ(hooks, 0);
}

TEST(TweenManager, OutlivingItsEngineItMakesTweensThatNeverRun) {
    // Held in an optional so that the engine can go first; as plain locals, the manager, declared
    // later, would be destroyed before it.
    std::optional<Testing::SteppedEngine> engine(std::in_place);
    TweenManager tweens;
    engine.reset();
    float value = 0.0f;
    auto tween = tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    // Without an engine the tween can still be made and counts as active, but no frame ever moves
    // it.
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace Platform::Tween
