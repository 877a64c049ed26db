/*
 * Checks sequences by building timelines of float tweens, stepping the engine by chosen amounts
 * and comparing the properties, the hook log and the item counts with values worked out by hand.
 * Timelines are filled before the first step, since a playing one takes no more items. Steps are
 * mostly multiples of a quarter second, which floating point holds exactly, so item borders fall
 * right on frames.
 */
#include <gtest/gtest.h>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "TweenFixture.h"

namespace Platform::Tween {
namespace {

using Strings = std::vector<std::string>;

class SequenceTest : public TweenFixture {
protected:
    // Linear easing makes the expected value plain arithmetic: 0.25 s into a 0.5 s tween from 0 to
    // 1 gives 0.5. The property is captured by reference and must outlive the tween.
    std::shared_ptr<Tweener<float>> Linear(float& property, float endValue, float duration) {
        auto tween = tweens.To<float>([&property] { return property; }, [&property](float v) { property = v; },
                                      endValue, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    // One property per part, so that parts running at the same time can be told apart.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The timeline: x 0..1 s, a gap to 1.5 s, y 1.5..2.5 s with z joined to it (1.5..2 s),
// callbacks at 0.25 s (inserted) and at the end (appended), and a length of 2.5 s.
TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlaceItemsOnOneTimeline) {
    auto sequence = tweens.CreateSequence();
    sequence->Append(Linear(x, 1.0f, 1.0f))
        .AppendInterval(0.5f)
        .Append(Linear(y, 1.0f, 1.0f))
        .Join(Linear(z, 1.0f, 0.5f))
        .InsertCallback(0.25f, [&] { hooks.push_back("at 0.25"); })
        .AppendCallback([&] { hooks.push_back("at end"); });
    Record(*sequence, "seq");
    // 1 + 0.5 + 1 seconds; z lies within y's span and adds nothing.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    // Three tweens and two callbacks: the interval adds length but is no item.
    EXPECT_EQ(sequence->ItemCount(), 5);

    struct Frame {
        float x, y, z;
        Strings hooks;
    };
    // One row per 0.25 s frame. The hook lists also fix the order within a frame: start, then
    // timeline callbacks, then update, and on the last frame step, complete and kill.
    const Frame frames[] = {
        {0.25f, 0.0f, 0.0f, {"seq:start", "at 0.25", "seq:update"}},
        {0.5f, 0.0f, 0.0f, {"seq:update"}},
        {0.75f, 0.0f, 0.0f, {"seq:update"}},
        {1.0f, 0.0f, 0.0f, {"seq:update"}},
        {1.0f, 0.0f, 0.0f, {"seq:update"}},  // 1.25 s: in the interval
        {1.0f, 0.0f, 0.0f, {"seq:update"}},  // 1.5 s: y and z start from their values now
        {1.0f, 0.25f, 0.5f, {"seq:update"}},
        {1.0f, 0.5f, 1.0f, {"seq:update"}},
        {1.0f, 0.75f, 1.0f, {"seq:update"}},
        {1.0f, 1.0f, 1.0f, {"at end", "seq:update", "seq:step", "seq:complete", "seq:kill"}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(engine.Get().FrameClock().FrameCount() + 1);
        // Cleared before the step, so each row is compared with the calls of its own frame alone.
        hooks.clear();
        engine.Step(0.25);
        EXPECT_FLOAT_EQ(x, frame.x);
        EXPECT_FLOAT_EQ(y, frame.y);
        EXPECT_FLOAT_EQ(z, frame.z);
        EXPECT_EQ(hooks, frame.hooks);
    }
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, StepsOnOnePropertyStartWhereThePreviousEndedEvenWhenAFrameJumpsAStep) {
    value = 1.0f;
    auto sequence = tweens.CreateSequence();
    // The second step must start from 2, the end of the first, although no frame ever showed that
    // value. At 1.5 s this gives 2 - 1.5 * 0.5 = 1.25, and at 1.75 s 2 - 1.5 * 0.75 = 0.875.
    sequence->Append(FloatTo(2.0f, 1.0f)).Append(FloatTo(0.5f, 1.0f));
    engine.Step(1.5);  // over the first step and halfway into the second
    EXPECT_FLOAT_EQ(value, 1.25f);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(value, 0.875f);

    // Prepend moves what is there later; the prepended part starts the timeline.
    sequence->Kill();
    value = 0.0f;
    auto prepended = tweens.CreateSequence();
    // The result is a wait until 0.5 s, 0 to 2 until 1 s, then 2 to 4 until 2 s. At 0.75 s the
    // value is 1 and at 1.5 s it is 3.
    prepended->Append(FloatTo(4.0f, 1.0f)).Prepend(FloatTo(2.0f, 0.5f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(prepended->Duration(), 2.0f);
    engine.Step(0.75);
    EXPECT_FLOAT_EQ(value, 1.0f);
    engine.Step(0.75);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(SequenceTest, PartsKeepTheirDelaysAndLoopsAndNestedSequencesPlayInside) {
    auto inner = tweens.CreateSequence();
    inner->Append(Linear(y, 1.0f, 0.5f));
    auto looping = Linear(x, 1.0f, 0.5f);
    looping->SetLoops(2, LoopType::Yoyo).SetDelay(0.25f);
    auto sequence = tweens.CreateSequence();
    sequence->Append(looping).Append(inner);
    // The delay of 0.25 and two loops of 0.5 make 1.25, and the inner sequence adds 0.5.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.75f);
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // At 1 s the looping part is 0.75 s past its delay, so halfway through its second, backward
    // loop.
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(x, 0.5f) << "on its way back";
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsAndRestartLoopsRewindSilently) {
    auto yoyo = tweens.CreateSequence();
    yoyo->Append(Linear(x, 1.0f, 1.0f))
        .Append(Linear(y, 1.0f, 1.0f))
        .InsertCallback(1.0f, [&] { hooks.push_back("middle"); })
        .SetLoops(2, LoopType::Yoyo);
    // A loop lasts 2 s, so 3 s is position 1 s on the way back: y is undone, x not yet, and the
    // callback there is reached a second time.
    engine.Steps(6, 0.5);  // 3 s: a second into the way back
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(hooks, (Strings{"middle", "middle"})) << "passed once each way";
    engine.Steps(2, 0.5);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(yoyo->IsActive());

    hooks.clear();
    // The second half reuses the properties, which must read 0 when the new tweens take their
    // start values.
    x = y = 0.0f;
    auto restart = tweens.CreateSequence();
    restart->Append(Linear(x, 1.0f, 1.0f))
        .Append(Linear(y, 1.0f, 1.0f))
        .InsertCallback(0.0f, [&] { hooks.push_back("begin"); })
        .SetLoops(3, LoopType::Restart);
    engine.Steps(5, 0.5);  // 2.5 s: halfway into x of the second loop
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f) << "the rewind put y back to its start";
    // Once for each loop begun; a rewind that ran callbacks would add entries.
    EXPECT_EQ(hooks, (Strings{"begin", "begin"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsPartsAndACallbackMayKillIt) {
    auto first = Linear(x, 1.0f, 1.0f);
    auto second = Linear(y, 1.0f, 1.0f);
    Record(*second, "second");
    auto sequence = tweens.CreateSequence();
    // The single 1.5 s step below spans the first part, the callback and half of the second part,
    // so the kill happens in the middle of one advance. The callback captures the pointer by
    // reference, so the sequence does not come to own itself.
    sequence->Append(first).AppendCallback([&] { sequence->Kill(); }).Append(second);
    Record(*sequence, "seq");
    engine.Step(1.5);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f) << "nothing after the callback that killed the sequence ran";
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(Count("seq:complete"), 0);
    EXPECT_EQ(Count("seq:kill"), 1);
    // A part that never started still gets its kill hook, exactly once.
    EXPECT_EQ(Count("second:kill"), 1);
    EXPECT_EQ(Count("second:start"), 0);
}

TEST_F(SequenceTest, PartsAreControlledThroughTheirSequenceAndBadItemsAreRefused) {
    Testing::ScopedRecordingLogHandler log;
    auto part = Linear(x, 1.0f, 1.0f);
    auto endless = Linear(y, 1.0f, 1.0f);
    endless->SetLoops(-1);
    auto sequence = tweens.CreateSequence();
    sequence->Append(part).Append(endless);
    EXPECT_TRUE(part->IsNested());
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f) << "an endless part plays once";
    EXPECT_EQ(log.Count(Log::LogType::Warning), 1u);

    // Calls on a nested part are refused with an error each and change nothing.
    part->Kill();
    part->Pause();
    EXPECT_TRUE(part->IsActive());
    sequence->Append(part).Append(sequence).Append(nullptr);
    auto killed = Linear(z, 1.0f, 1.0f);
    killed->Kill();
    sequence->Append(killed);
    EXPECT_EQ(sequence->ItemCount(), 2);
    // Kill and Pause on the part, then appending a nested part, the sequence itself, null and a
    // killed tween: six errors.
    EXPECT_EQ(log.Count(Log::LogType::Error), 6u);

    engine.Step(0.5);
    sequence->Append(Linear(z, 1.0f, 1.0f)).AppendInterval(1.0f);
    EXPECT_EQ(sequence->ItemCount(), 2) << "a playing timeline takes nothing more";
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 2) << "the sequence and the refused tween; the parts count with the sequence";
}

TEST_F(SequenceTest, EasedSequencesMapTheirOwnTimeAndCompleteRunsThePassedCallbacks) {
    auto sequence = tweens.CreateSequence();
    sequence->Append(Linear(x, 1.0f, 1.0f)).InsertCallback(0.9f, [&] { hooks.push_back("late"); });
    sequence->SetEase(Ease::InQuad);
    // Half the time eased by InQuad is position 0.25. The callback at 0.9 compares with that eased
    // position, so it has not run yet.
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(x, 0.25f);
    // Jumps to the end and passes 0.9 on the way, which runs the callback.
    sequence->Complete();
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(hooks, (Strings{"late"}));
    EXPECT_FALSE(sequence->IsActive());
}

}  // namespace
}  // namespace Platform::Tween
