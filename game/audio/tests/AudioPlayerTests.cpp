/*
 * Drives an AudioPlayer through delay, fades, clip end, pause, stop, tasks and object links, and
 * checks its state, volume and callbacks after a counted number of frames. The program's engine
 * runs on a stepped clock of 20 ms a frame, so durations turn into frame counts: 0.5 s is 25
 * frames. Checks sit a little before and a little after the frame where a change is due. The
 * manager that creates the players is ticked by the same frame loop, so a check made without a
 * step in between shows what a call does at once.
 */
#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "game/audio/AudioLinkTrigger.h"
#include "game/audio/tests/AudioProgram.h"

namespace Game::Audio {
namespace {

using Testing::AudioProgram;
using Testing::Tone;
using State = AudioPlayer::State;

class AudioPlayerTest : public ::testing::Test {
protected:
    // Starts an effect without a fade-in, at volume 0.2. The default 10 s outlasts the frames
    // stepped in these tests, so such a player does not end by itself; tests about a clip's end
    // pass a short length.
    AudioPlayerPtr Effect(float seconds = 10.0f) {
        auto player = manager.PlaySE(Tone(0.5f, seconds), 0.0f);
        player->SetVolume(0.2f);
        return player;
    }

    // Has to stay declared before the reference below, which is bound through a pointer that the
    // program's constructor fills in.
    AudioProgram program;
    AudioManager& manager = *program.manager;
};

TEST_F(AudioPlayerTest, ADelayRunsOnUnscaledTimeAndReportsPlayingBeforeTheSourceStarts) {
    Platform::Engine::Time::SetTimeScale(0.0f);
    auto player = Effect();
    // 0.1 s is five frames: after four (0.08 s) the player still waits, after six (0.12 s) it
    // plays. With the time scale at 0, a delay counted in scaled time would not end.
    player->SetDelay(0.1f);
    program.engine.Steps(4);
    EXPECT_EQ(player->GetState(), State::Delay);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->Source()->IsPlaying());
    program.engine.Steps(2);
    EXPECT_EQ(player->GetState(), State::Playing);
    EXPECT_TRUE(player->Source()->IsPlaying()) << "unscaled time moves while the game is paused";
}

TEST_F(AudioPlayerTest, AFadeInRisesOnRealTimeToTheVolumeItStartedWith) {
    auto player = manager.PlaySE(Tone(0.5f, 10.0f), 1.0f);
    // Set before the first frame, so 0.2 becomes the target of the 1 s fade. The first frame
    // begins it at 0; 25 more (0.5 s) reach half, 0.1, and another 25 reach 0.2.
    player->SetVolume(0.2f);
    program.engine.Step();
    EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
    program.engine.Steps(25);
    EXPECT_NEAR(player->Volume(), 0.1f, 0.005f);
    program.engine.Steps(25);
    EXPECT_FLOAT_EQ(player->Volume(), 0.2f);
}

TEST_F(AudioPlayerTest, AClipThatEndsWithoutAutoStopCompletesAndWaitsForTheNextPlay) {
    auto player = Effect(0.1f);
    int completed = 0;
    player->SetAutoStop(false).OnComplete([&completed] { ++completed; });
    // Eight frames are 0.16 s, past the end of the 0.1 s clip. With auto stop off the player rests
    // in Wait and can be played again; the second player below keeps the default and ends in Stop.
    program.engine.Steps(8);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->GetState(), State::Wait);
    player->Play();
    program.engine.Step();
    EXPECT_TRUE(player->Source()->IsPlaying());
    EXPECT_LT(player->Time(), 0.03f) << "from the start";

    auto stopping = Effect(0.1f);
    program.engine.Steps(8);
    EXPECT_EQ(stopping->GetState(), State::Stop) << "autoStop";
}

TEST_F(AudioPlayerTest, AFadedStopKeepsPlayingWhileTheVolumeFallsThenStops) {
    auto player = Effect();
    int stops = 0;
    player->OnStop([&stops] { ++stops; });
    program.engine.Step();
    player->Stop(0.5f);
    // 12 frames are 0.24 s of the 0.5 s fade, so the volume is 0.2 x (1 - 0.24 / 0.5) = 0.104 and
    // the state is still Playing. The next 14 bring the total to 0.52 s, past the end of the fade.
    program.engine.Steps(12);
    EXPECT_EQ(player->GetState(), State::Playing);
    EXPECT_NEAR(player->Volume(), 0.1f, 0.01f);
    program.engine.Steps(14);
    EXPECT_EQ(player->GetState(), State::Stop);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(player->IsAudioSourceDestroyed() || player->Source() == nullptr);
}

TEST_F(AudioPlayerTest, StoppingAPausedOrWaitingPlayerWithAFadeActsAtOnce) {
    auto paused = Effect();
    program.engine.Step();
    paused->Pause();
    // No frame is stepped before the check, so the 1 s fade is skipped: a paused player makes no
    // sound that could fade out.
    paused->Stop(1.0f);
    EXPECT_EQ(paused->GetState(), State::Stop);
    EXPECT_EQ(manager.IdleSourceCount(AudioType::SoundEffect), 1u) << "its source is back in the pool";

    auto waiting = Effect(0.05f);
    waiting->SetAutoStop(false);
    program.engine.Steps(5);
    ASSERT_EQ(waiting->GetState(), State::Wait);
    waiting->Stop(1.0f);
    EXPECT_EQ(waiting->GetState(), State::Stop);
}

TEST_F(AudioPlayerTest, AFadedPauseResumesAtTheVolumeFromBeforeThePause) {
    auto player = Effect();
    program.engine.Step();
    player->Pause(0.2f);
    program.engine.Steps(12);
    ASSERT_EQ(player->GetState(), State::Pause);
    EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
    // Without a fade the volume from before the pause is back at once, not the 0 the pause faded
    // down to. The source's own setting is checked one frame later.
    player->UnPause();
    EXPECT_FLOAT_EQ(player->Volume(), 0.2f);
    program.engine.Step();
    EXPECT_FLOAT_EQ(player->Source()->Settings().Volume, 0.2f);

    player->Pause(0.2f);
    program.engine.Steps(12);
    // 0.4 s is 20 frames: the volume starts at 0, is near 0.1 after 10 frames and has reached 0.2
    // after 22.
    player->UnPause(0.4f);
    EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
    program.engine.Steps(10);
    EXPECT_NEAR(player->Volume(), 0.1f, 0.01f);
    program.engine.Steps(12);
    EXPECT_FLOAT_EQ(player->Volume(), 0.2f);
}

TEST_F(AudioPlayerTest, AStoppedPlayerRefusesToPlayAgainWithItsMessage) {
    auto player = Effect();
    player->Stop();
    EXPECT_NO_THROW(player->Stop());
    // The unary plus turns each captureless lambda into a plain function pointer. Lambdas have
    // distinct types, and the braced list needs one common type for the loop to compile.
    for (auto action : {+[](AudioPlayer& p) { p.Play(); }, +[](AudioPlayer& p) { p.Play(1.0f); },
                        +[](AudioPlayer& p) { p.Restart(); }, +[](AudioPlayer& p) { p.Pause(); },
                        +[](AudioPlayer& p) { p.Pause(1.0f); }, +[](AudioPlayer& p) { p.UnPause(); },
                        +[](AudioPlayer& p) { p.UnPause(1.0f); }}) {
        try {
            action(*player);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(),
                         "A stopped AudioPlayer is not allowed to play again. You need to create a new AudioPlayer.");
        }
    }
}

TEST_F(AudioPlayerTest, ANewFadeReplacesTheRunningOneWhoseCallbackNeverRuns) {
    auto player = Effect();
    program.engine.Step();
    int first = 0, second = 0;
    player->FadePitch(2.0f, 0.2f, [&first] { ++first; });
    program.engine.Steps(5);
    player->FadePitch(0.5f, 0.0f, [&second] { ++second; });
    // The first fade was replaced at 0.1 s of its 0.2 s. These 15 frames (0.3 s) run well past its
    // old end, so its callback would have been counted if it were still active.
    program.engine.Steps(15);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(player->Pitch(), 0.5f);
}

TEST_F(AudioPlayerTest, ToTaskEndsWhenTheSoundEndsAndACancellationPausesOrStopsIt) {
    auto ending = Effect(0.05f);
    auto done = AudioPlayer::ToTask(ending, AudioCancelBehaviour::Stop, {});
    program.engine.Steps(6);
    EXPECT_TRUE(done.IsCompleted());

    struct Case {
        AudioCancelBehaviour behaviour;
        State expected;
    };
    for (const Case& c :
         {Case{AudioCancelBehaviour::Pause, State::Pause}, Case{AudioCancelBehaviour::Stop, State::Stop}}) {
        auto player = Effect();
        Platform::Async::CancellationTokenSource cancellation;
        auto task = AudioPlayer::ToTask(player, c.behaviour, cancellation.Token());
        program.engine.Steps(2);
        // The cancellation gets two frames to take effect. The task then counts as completed, and
        // GetResult is what raises the cancellation to the caller.
        cancellation.Cancel();
        program.engine.Steps(2);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_THROW(task.GetResult(), Platform::Async::OperationCanceledException);
        EXPECT_EQ(player->GetState(), c.expected);
    }
}

class AudioLinkTest : public AudioPlayerTest {
protected:
    // Made from the scene of the base fixture's program, which is fully constructed before this
    // member.
    Platform::Engine::GameObject& target = program.scene->CreateGameObject("Target");
};

TEST_F(AudioLinkTest, LinkingTwiceKeepsOneLinkWithTheLastBehaviour) {
    auto player = Effect();
    player->SetLink(target, AudioLinkBehaviour::StopWhenDisabled);
    player->SetLink(target, AudioLinkBehaviour::PauseWhenDisabled);
    auto* trigger = target.GetComponent<AudioLinkTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->AudioLinkList().size(), 1u);
    EXPECT_EQ(trigger->AudioLinkList()[0].behaviour, AudioLinkBehaviour::PauseWhenDisabled);
}

TEST_F(AudioLinkTest, TheLinkedObjectsEnablingDisablingAndRemovalDriveTheSound) {
    struct Case {
        AudioLinkBehaviour behaviour;
        State afterDisable;
        State afterEnable;
        bool restartedOnEnable;
    };
    const Case cases[] = {
        {AudioLinkBehaviour::StopWhenRemoved, State::Playing, State::Playing, false},
        {AudioLinkBehaviour::StopWhenDisabled, State::Stop, State::Stop, false},
        {AudioLinkBehaviour::PauseWhenDisabled, State::Pause, State::Pause, false},
        {AudioLinkBehaviour::PauseWhenDisabledUnPauseWhenEnabled, State::Pause, State::Playing, false},
        {AudioLinkBehaviour::PauseWhenDisabledRestartWhenEnabled, State::Pause, State::Playing, true},
        {AudioLinkBehaviour::RestartWhenEnabled, State::Playing, State::Playing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        auto& object = program.scene->CreateGameObject("Linked");
        auto player = Effect();
        player->SetLink(object, c.behaviour);
        // Gives the sound 0.2 s of played time, so that a PlayedTime of 0 after enabling shows a
        // restart and not a sound that never advanced. No frame is stepped after this, so the
        // links act within SetActive and DestroyImmediate themselves.
        program.engine.Steps(10);
        object.SetActive(false);
        EXPECT_EQ(player->GetState(), c.afterDisable);
        object.SetActive(true);
        EXPECT_EQ(player->GetState(), c.afterEnable);
        if (c.restartedOnEnable) {
            EXPECT_EQ(player->PlayedTime(), 0.0f);
        }
        Platform::Engine::GameObject::DestroyImmediate(object);
        EXPECT_EQ(player->GetState(), State::Stop) << "removal stops every linked sound";
    }

    // PlayWhenEnabled is tried apart from the table because it needs a player already in Wait: the
    // 0.05 s clip has ended after five frames (0.1 s), and enabling the object plays it again.
    auto waiting = Effect(0.05f);
    waiting->SetAutoStop(false).SetLink(target, AudioLinkBehaviour::PlayWhenEnabled);
    program.engine.Steps(5);
    ASSERT_EQ(waiting->GetState(), State::Wait);
    target.SetActive(false);
    target.SetActive(true);
    EXPECT_EQ(waiting->GetState(), State::Playing);
}

}  // namespace
}  // namespace Game::Audio
