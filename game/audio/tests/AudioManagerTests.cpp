/*
 * Drives the real audio manager inside a stepped engine and checks its players, pooled sources,
 * volumes and timed plays. Much here depends on the frame: a new player joins the manager's list
 * on the next tick, and a stopped one stays listed until the tick after. The tests therefore step
 * the engine between starting sounds and selecting them, and leave the step out where that gap is
 * the thing tested.
 */
#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "game/audio/tests/AudioProgram.h"

namespace Game::Audio {
namespace {

using Testing::AudioProgram;
using Testing::Config;
using Testing::Tone;
using State = AudioPlayer::State;

// The program is declared first because the manager reference is taken from it. Both clips are ten
// seconds long, so they do not run out during the short stretches that the tests step through.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioProgram program;
    AudioManager& manager = *program.manager;
    ClipPtr music = Tone(0.5f, 10.0f, "Music");
    ClipPtr effect = Tone(0.5f, 10.0f, "Effect");
};

TEST_F(AudioManagerTest, APlayerMadeThisFrameIsNotSelectedAndStartsOnTheNextTick) {
    auto player = manager.PlaySE(effect, 0.0f);
    ASSERT_NE(player, nullptr);
    // The player is not in the list yet, so this bulk stop passes it over and it goes on to play.
    manager.StopAllSfx();
    EXPECT_EQ(player->GetState(), State::Playing);
    EXPECT_FALSE(player->Source()->IsPlaying()) << "the source starts on the next tick";
    EXPECT_TRUE(manager.GetPlayers().empty());
    program.engine.Step();
    EXPECT_TRUE(player->Source()->IsPlaying());
    ASSERT_EQ(manager.GetPlayers().size(), 1u);
    manager.StopAllSfx();
    EXPECT_EQ(player->GetState(), State::Stop);
    // The source is back in the idle queue as soon as the player stops, while the player itself
    // stays listed until the next tick.
    EXPECT_EQ(manager.IdleSourceCount(AudioType::SoundEffect), 1u);
    program.engine.Step();
    EXPECT_TRUE(manager.GetPlayers().empty()) << "the next tick drops stopped players";
}

TEST_F(AudioManagerTest, SourcesArePooledPerChannelUnderOneRootAndNamedAfterTheirChannel) {
    auto first = manager.PlayBGM(music, 0.0f);
    auto second = manager.PlayAnnouncement(effect, 0.0f);
    EXPECT_EQ(first->Source()->GetGameObject().GetName(), "BackgroundMusic Player");
    EXPECT_EQ(second->Source()->GetGameObject().GetName(), "Announcement Player");
    auto* root = first->Source()->GetTransform().GetParent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGameObject().GetName(), "AudioManager");
    EXPECT_EQ(second->Source()->GetTransform().GetParent(), root);
    EXPECT_TRUE(first->Source()->Settings().Loop) << "music loops";
    EXPECT_FALSE(second->Source()->Settings().Loop);
    EXPECT_EQ(first->Source()->Settings().OutputAudioMixerGroup, program.config->BackgroundMusicMixer);
    EXPECT_EQ(second->Source()->Settings().OutputAudioMixerGroup, program.config->AnnouncerEffectsMixer);

    // The source is remembered before the stop, so that the next music player can be shown to
    // reuse that very object and not an equal one.
    auto* source = first->Source();
    first->Stop();
    auto third = manager.PlayBGM(music, 0.0f);
    EXPECT_EQ(third->Source(), source) << "the idle source is taken again";
    // The empty pointers are typed to choose between the clip and config overloads; a bare nullptr
    // would be ambiguous.
    EXPECT_EQ(manager.PlaySE(ClipPtr{}, 0.0f), nullptr);
    EXPECT_EQ(manager.PlayBGM(ClipConfigPtr{}, 0.0f), nullptr);
}

TEST_F(AudioManagerTest, IdleSourcesThatWentWithTheirSceneAreDroppedAndTheRootIsMadeAgain) {
    // The sources live in the active scene; when it goes, so do they.
    program.engine.Get().Scenes().UnloadSceneAsync(*program.scene);
    auto& level = program.engine.Get().Scenes().LoadScene("Level");
    // The unload is asynchronous and needs frames to finish, and until then the old scene's
    // objects may still exist.
    program.engine.Steps(3);
    auto first = manager.PlaySE(effect, 0.0f);
    program.engine.Step();
    // Leaves one idle source behind in Level. Unloading that scene destroys the source while the
    // manager still has it queued.
    first->Stop();
    ASSERT_EQ(manager.IdleSourceCount(AudioType::SoundEffect), 1u);
    program.engine.Get().Scenes().LoadScene("Main");
    // Main must be active before the next sound, since a new source and its root are made in the
    // active scene.
    program.engine.Get().Scenes().SetActiveScene(*program.engine.Get().Scenes().GetSceneByName("Main"));
    program.engine.Get().Scenes().UnloadSceneAsync(level);
    program.engine.Steps(3);

    // The queue now holds only a destroyed source. The manager has to discard it and build a new
    // source under a new root rather than hand out the dead one.
    auto second = manager.PlaySE(effect, 0.0f);
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(second->IsAudioSourceDestroyed());
    EXPECT_EQ(second->Source()->GetGameObject().GetScene()->GetName(), "Main");
    EXPECT_EQ(second->Source()->GetTransform().GetParent()->GetGameObject().GetName(), "AudioManager");
    program.engine.Step();
    EXPECT_TRUE(second->Source()->IsPlaying());
}

// Level is loaded only so that it can be unloaded. The unload stops announcements too, which
// StopAll leaves playing.
TEST_F(AudioManagerTest, ASceneUnloadStopsEverySoundAndReturnsItsSource) {
    program.engine.Get().Scenes().LoadScene("Level");
    auto bgm = manager.PlayBGM(music, 0.0f);
    auto announcement = manager.PlayAnnouncement(effect, 0.0f);
    program.engine.Step();
    program.engine.Get().Scenes().UnloadSceneAsync(*program.engine.Get().Scenes().GetSceneByName("Level"));
    program.engine.Steps(2);
    EXPECT_EQ(bgm->GetState(), State::Stop);
    EXPECT_EQ(announcement->GetState(), State::Stop);
    EXPECT_EQ(manager.IdleSourceCount(AudioType::BackgroundMusic), 1u);
    EXPECT_EQ(manager.IdleSourceCount(AudioType::Announcement), 1u);
}

TEST_F(AudioManagerTest, StopAllSparesAnnouncementsAndSelectionsFilterByClipAndId) {
    auto bgm = manager.PlayBGM(music, 0.0f);
    auto sfx = manager.PlaySE(effect, 0.0f);
    auto tagged = manager.PlaySE(music, 0.0f);
    tagged->SetID("tag");
    auto announcement = manager.PlayAnnouncement(effect, 0.0f);
    program.engine.Step();

    // No player carries this ID, so nothing stops; the tagged player falls only to the clip filter
    // on the next line.
    manager.StopAllSfxById("other");
    manager.StopAllSfx(music, 0.0f);
    EXPECT_EQ(tagged->GetState(), State::Stop) << "the effect of that clip";
    EXPECT_EQ(sfx->GetState(), State::Playing);
    // Selection by clip crosses channels: the sound effect and the announcement both play this
    // clip, which makes two.
    EXPECT_EQ(manager.GetPlayersByClip(effect).size(), 2u);
    EXPECT_EQ(manager.GetPlayersByID("tag").size(), 1u) << "any state until the next tick";

    manager.StopAll();
    EXPECT_EQ(bgm->GetState(), State::Stop);
    EXPECT_EQ(sfx->GetState(), State::Stop);
    EXPECT_EQ(announcement->GetState(), State::Playing);
    manager.StopAllAnnouncement();
    EXPECT_EQ(announcement->GetState(), State::Stop);
}

TEST_F(AudioManagerTest, BulkPauseResumeAndRestartPassOverPlayersStoppedThisFrame) {
    auto stopped = manager.PlaySE(effect, 0.0f);
    auto running = manager.PlaySE(effect, 0.0f);
    // Lets some played time build up, so that the zero after the restart means something.
    program.engine.Steps(10);
    // No step follows, so the stopped player is still listed and each bulk call below comes across
    // it. The calls must skip it without throwing.
    stopped->Stop();
    EXPECT_NO_THROW(manager.PauseAll());
    EXPECT_EQ(running->GetState(), State::Pause);
    EXPECT_NO_THROW(manager.UnPauseAll());
    EXPECT_EQ(running->GetState(), State::Playing);
    EXPECT_NO_THROW(manager.RestartAll());
    EXPECT_EQ(running->PlayedTime(), 0.0f);
}

TEST_F(AudioManagerTest, VolumesComeFromTheSettingsAndFollowTheirChanges) {
    // The config's multipliers count when the player is made: 20 x 0.5 / 100 gives a volume of
    // 0.1, and the pitch becomes 1.5.
    auto sfx = manager.PlaySE(Config(effect, 0.5f, 1.5f), 0.0f);
    auto bgm = manager.PlayBGM(music, 0.0f);
    auto announcement = manager.PlayAnnouncement(effect, 0.0f);
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.1f) << "effects volume 20 x multiplier 0.5 / 100";
    EXPECT_FLOAT_EQ(sfx->Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(bgm->Volume(), 0.2f);
    program.engine.Step();

    // The new setting gives 40 / 100 = 0.4. With the multiplier still applied it would be 0.2.
    program.Run(program.Settings().SetSFXVolume(40));
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.4f) << "a change no longer applies the multiplier";
    EXPECT_FLOAT_EQ(bgm->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(announcement->Volume(), 0.2f) << "announcements keep their first volume";
    program.Run(program.Settings().SetMusicVolume(70));
    EXPECT_FLOAT_EQ(bgm->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(sfx->Source()->Settings().Volume, 0.4f);

    // Changes the players directly and leaves the setting at 40.
    manager.SetAllSfxVolume(10);
    manager.SetMuteAllBGM(true);
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.1f);
    EXPECT_TRUE(bgm->Mute());
    // A newly loaded scene applies both settings again.
    program.engine.Get().Scenes().LoadScene("Level");
    // The load applies the stored 40 again and overwrites the direct 0.1.
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.4f);
}

TEST_F(AudioManagerTest, TimedPlayWaitsItsDelayInGameTimeAndStopsOnlyItsOwnPlayerAtTheEnd) {
    auto config = Config(music);
    // Plays the same config on the same channel, so a timed play that stopped its sound by clip
    // would stop this one as well.
    auto other = manager.PlayBGM(config, 0.0f);
    program.engine.Step();
    Platform::Async::Task<void> timed = manager.Play(config, AudioType::BackgroundMusic, {}, 0.1f, 0.0f, 0.2f, 0.0f);
    // A step is 0.02 s: four make 0.08 s, short of the 0.1 s delay, and three more make 0.14 s,
    // past it.
    program.engine.Steps(4);
    EXPECT_EQ(manager.GetPlayersByClip(music).size(), 1u) << "still in its delay";
    program.engine.Steps(3);
    ASSERT_EQ(manager.GetPlayersByClip(music).size(), 2u);
    // Players are listed in the order they started, so the last one belongs to the timed play.
    auto own = manager.GetPlayersByClip(music).back();
    EXPECT_TRUE(own->Source()->IsPlaying());
    // Twelve more steps reach 0.38 s, beyond the end at 0.1 + 0.2 = 0.3 s.
    program.engine.Steps(12);
    ASSERT_TRUE(timed.IsCompleted());
    // Throws if the task failed, so an error inside the timed play is not taken for a normal end.
    timed.GetResult();
    EXPECT_EQ(own->GetState(), State::Stop);
    EXPECT_EQ(other->GetState(), State::Playing) << "another player of the same clip plays on";
}

TEST_F(AudioManagerTest, ACancelledTimedPlayStopsItsOwnLoopingSoundAndEndsCancelled) {
    Platform::Async::CancellationTokenSource cancellation;
    auto other = manager.PlayBGM(music, 0.0f);
    Platform::Async::Task<void> timed =
        manager.Play(Config(music), AudioType::BackgroundMusic, cancellation.Token(), 0.0f, 0.0f, 30.0f, 0.0f);
    program.engine.Steps(3);
    auto own = manager.GetPlayersByClip(music).back();
    ASSERT_NE(own, other);
    // Only 0.06 s of the 30 s have passed and music loops, so nothing but the cancellation can
    // stop this sound here.
    cancellation.Cancel();
    // Gives the waiting task frames in which to notice the cancellation and stop its player.
    program.engine.Steps(2);
    ASSERT_TRUE(timed.IsCompleted());
    EXPECT_THROW(timed.GetResult(), Platform::Async::OperationCanceledException);
    EXPECT_EQ(own->GetState(), State::Stop);
    EXPECT_EQ(other->GetState(), State::Playing);

    // A null config completes at once, without a step and without waiting out the duration of 1 s.
    Platform::Async::Task<void> nothing = manager.Play(nullptr, AudioType::SoundEffect, {}, 0.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_TRUE(nothing.IsCompleted());
}

}  // namespace
}  // namespace Game::Audio
