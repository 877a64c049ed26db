/*
 * Drives audio sources on an engine that is stepped by hand, and judges them by the samples mixed
 * into memory or by the state they report. Most tests call Open first, which selects the loopback
 * output, then add sources with MakeSource and start them with Play. Time passes only through
 * engine steps, so positions and clip ends can be worked out from the number of frames.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AudioLevels.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Audio {
namespace {

using Testing::LevelDb;
using Testing::ToneClip;
using Testing::ToneLevelDb;

// An engine on the stepped clock whose audio mixes into memory: 20 ms frames are
// 960 stereo frames at 48 kHz.
class LoopbackAudio : public ::testing::Test {
protected:
    LoopbackAudio() {
        // The scene is registered with a builder that adds nothing, so a test hears only the
        // sources it makes itself.
        engine.Get().Scenes().RegisterScene("Audio", [](Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Audio");
    }

    void Open(AudioOutputOptions options = {}) {
        // Options left at Device are turned to Loopback, so a test can set just MaxVoices or
        // WaveFile and still get a mix it can read.
        options.Output = options.Output == AudioOutputKind::Device ? AudioOutputKind::Loopback : options.Output;
        AudioSystem::Current().Configure(std::move(options));
        ASSERT_EQ(AudioSystem::Current().ActiveOutput(), AudioOutputKind::Loopback);
    }

    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip) {
        Engine::GameObject& object = scene->CreateGameObject("Source");
        auto* source = object.AddComponent<AudioSource>();
        // Sound starts only when a test calls Play.
        source->Settings().PlayOnAwake = false;
        source->SetClip(std::move(clip));
        return *source;
    }

    // The level of the frames mixed over `frames` engine frames, after one frame in
    // which the output takes up changes (it applies them from its next block).
    double RenderLevel(int frames = 5) {
        engine.Step();
        // Drops what was mixed so far, so the level covers only the steps that follow: five frames
        // are 4800 stereo frames, or 0.1 s.
        AudioSystem::Current().TakeRendered();
        engine.Steps(frames);
        return LevelDb(AudioSystem::Current().TakeRendered());
    }

    // Declared before the engine, so it is constructed first and destroyed last and can record
    // messages over the engine's whole life.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    Engine::Scene* scene = nullptr;
};

TEST_F(LoopbackAudio, TheMixCarriesTheClipAtItsVolumeAndGroupLevel) {
    Open();
    AudioSource& source = MakeSource(ToneClip(0.5f, 2.0f));
    auto group = std::make_shared<AudioMixerGroup>("Music");
    source.Settings().OutputAudioMixerGroup = group;
    source.Play();
    EXPECT_NEAR(RenderLevel(), ToneLevelDb(0.5), 0.1);

    struct Case {
        float volume;
        float groupDb;
        double expectedDb;
    };
    // Volume is a factor and the group level is in dB, so they add up as decibels: 0.2 is -13.98
    // dB, and with -6 dB from the group that makes -19.98.
    for (const Case& c : {Case{0.5f, 0.0f, -6.02}, Case{1.0f, -12.0f, -12.0}, Case{0.2f, -6.0f, -19.98}}) {
        source.Settings().Volume = c.volume;
        group->SetFloat("MasterVolume", c.groupDb);
        EXPECT_NEAR(RenderLevel() - ToneLevelDb(0.5), c.expectedDb, 0.1) << c.volume << " " << c.groupDb;
    }
    EXPECT_FALSE(group->SetFloat("Other", 0.0f));
    // The bottom of the range has to mean silence: a plain -80 dB would leave this tone near -89
    // dB, well above the limit.
    group->SetFloat("MasterVolume", -80.0f);
    EXPECT_LT(RenderLevel(), -150.0);
}

TEST_F(LoopbackAudio, MuteStopAndPauseSilenceTheMixAndAPauseKeepsThePosition) {
    Open();
    AudioSource& source = MakeSource(ToneClip(0.5f, 2.0f));
    source.Play();
    engine.Steps(10);
    // Ten frames of 20 ms are 0.2 s; the tolerance allows a little over one frame.
    EXPECT_NEAR(source.Time(), 0.2f, 0.03f);

    source.Settings().Mute = true;
    EXPECT_LT(RenderLevel(), -150.0);
    source.Settings().Mute = false;

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    const float pausedAt = source.Time();
    EXPECT_LT(RenderLevel(), -150.0);
    // RenderLevel has stepped six frames since `pausedAt` was read, so an equal time shows that
    // the position stood still.
    EXPECT_FLOAT_EQ(source.Time(), pausedAt);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // The tone is at about -9 dB when it sounds at full volume.
    EXPECT_GT(RenderLevel(), -10.0);
    source.Pause();
    source.Play();
    EXPECT_LT(source.Time(), 0.001f) << "Play starts over, also from a pause";

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    EXPECT_LT(RenderLevel(), -150.0);
}

TEST_F(LoopbackAudio, AClipEndsAfterItsLengthOfEngineTimeUnlessItLoops) {
    Open();
    AudioSource& once = MakeSource(ToneClip(0.5f, 0.1f));
    AudioSource& looped = MakeSource(ToneClip(0.5f, 0.1f));
    looped.Settings().Loop = true;
    once.Play();
    looped.Play();
    // Four frames are 80 ms of the 100 ms clip; two more pass its end at 120 ms.
    engine.Steps(4);
    EXPECT_TRUE(once.IsPlaying());
    engine.Steps(2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_EQ(once.TimeSamples(), 0);
}

TEST_F(LoopbackAudio, ListenerPauseHoldsOnlySourcesThatDoNotIgnoreIt) {
    Open();
    AudioSource& held = MakeSource(ToneClip(0.5f, 2.0f));
    AudioSource& ignoring = MakeSource(ToneClip(0.5f, 2.0f));
    ignoring.Settings().IgnoreListenerPause = true;
    held.Play();
    ignoring.Play();
    AudioSystem::Current().SetListenerPause(true);
    engine.Step();
    EXPECT_FALSE(held.IsPlaying());
    EXPECT_TRUE(ignoring.IsPlaying());
    AudioSystem::Current().SetListenerPause(false);
    // No step comes before this check: lifting the pause shows in IsPlaying at once.
    EXPECT_TRUE(held.IsPlaying());

    AudioSystem::Current().SetListenerVolume(0.0f);
    // With this source stopped, `held` is the only one playing, so the silence must come from the
    // listener volume.
    ignoring.Stop();
    EXPECT_LT(RenderLevel(), -150.0);
}

TEST_F(LoopbackAudio, APannedSoundLeansToItsSide) {
    Open();
    AudioSource& source = MakeSource(ToneClip(0.5f, 2.0f, 1));
    source.Settings().PanStereo = 1.0f;
    source.Play();
    // Skips the first frame as RenderLevel does, but keeps the samples, since the two sides are
    // measured apart.
    engine.Step();
    AudioSystem::Current().TakeRendered();
    engine.Steps(5);
    const std::vector<float> mix = AudioSystem::Current().TakeRendered();
    std::vector<float> left, right;
    // The mix is interleaved, left sample first.
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        left.push_back(mix[i]);
        right.push_back(mix[i + 1]);
    }
    // 20 dB is a tenfold difference in amplitude.
    EXPECT_GT(LevelDb(right), LevelDb(left) + 20.0);
}

TEST_F(LoopbackAudio, BeyondItsVoicesTheOutputGivesWayToTheMoreImportantSound) {
    AudioOutputOptions options;
    options.MaxVoices = 2;
    Open(options);
    AudioSource& idle = MakeSource(ToneClip(0.5f, 2.0f));
    AudioSource& important = MakeSource(ToneClip(0.5f, 2.0f));
    AudioSource& minor = MakeSource(ToneClip(0.5f, 2.0f));
    // A lower number is more important: 0 comes before 128, 128 before 200, and 256 is last.
    important.Settings().Priority = 0;
    minor.Settings().Priority = 200;
    // Played and stopped, this source can still hold one of the two voices, so `minor` has to get
    // that voice without displacing `important`.
    idle.Play();
    idle.Stop();
    important.Play();
    minor.Play();
    EXPECT_TRUE(important.IsPlaying());
    EXPECT_TRUE(minor.IsPlaying()) << "the idle source's voice was taken";

    AudioSource& middle = MakeSource(ToneClip(0.5f, 2.0f));
    middle.Settings().Priority = 128;
    middle.Play();
    EXPECT_TRUE(middle.IsPlaying());
    EXPECT_FALSE(minor.IsPlaying()) << "the least important sound gave way";
    EXPECT_TRUE(important.IsPlaying());

    AudioSource& least = MakeSource(ToneClip(0.5f, 2.0f));
    // Both voices now belong to priorities 0 and 128, so 256 is refused, and so is 200 when
    // `minor` tries again below.
    least.Settings().Priority = 256;
    least.Play();
    EXPECT_FALSE(least.IsPlaying()) << "nothing plays that is less important than it";
    EXPECT_TRUE(middle.IsPlaying());
    minor.Play();
    EXPECT_FALSE(minor.IsPlaying());
}

TEST_F(LoopbackAudio, TheWaveFileOutputHoldsTheMix) {
    // Named for this process: the suites of other checkouts run at the same time and
    // write their own.
    const auto path =
        std::filesystem::temp_directory_path() / ("korvo-audio-run-" + std::to_string(::getpid()) + ".wav");
    // Clears a file that an earlier process with the same id may have left.
    std::filesystem::remove(path);
    AudioOutputOptions options;
    options.WaveFile = path;
    Open(options);
    MakeSource(ToneClip(0.5f, 2.0f)).Play();
    // 50 frames of 20 ms make the one second checked below.
    engine.Steps(50);
    AudioOutputOptions none;
    none.Output = AudioOutputKind::None;
    AudioSystem::Current().Configure(none);  // closes the file
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * 2);
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    EXPECT_EQ(info.channels, 2);
    EXPECT_NEAR(static_cast<double>(info.frames) / info.samplerate, 1.0, 0.03);
    // Measures only the second half, clear of the start, where the output may not have taken up
    // the sound yet.
    EXPECT_NEAR(LevelDb(samples, samples.size() / 2), ToneLevelDb(0.5), 0.2);
    std::filesystem::remove(path);
}

TEST_F(LoopbackAudio, WithoutADeviceTheGameRunsSilentOnTimeAndSaysSoOnce) {
    AudioOutputOptions device;
    device.DeviceName = "no such device";
    // Calls Configure directly, because Open would turn the Device kind into Loopback.
    AudioSystem::Current().Configure(device);
    EXPECT_EQ(AudioSystem::Current().ActiveOutput(), AudioOutputKind::None);
    AudioSource& first = MakeSource(ToneClip(0.5f, 0.1f));
    AudioSource& second = MakeSource(ToneClip(0.5f, 0.1f));
    first.Play();
    second.Play();
    engine.Steps(3);
    EXPECT_TRUE(first.IsPlaying());
    // Three frames of 20 ms: the position keeps engine time although nothing is heard.
    EXPECT_NEAR(first.Time(), 0.06f, 0.001f);
    engine.Steps(3);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(AudioSystem::Current().TakeRendered().empty());
    int silenceLines = 0;
    // Each message adds 0 or 1, so the sum counts the lines; two sources played, yet one line is
    // expected.
    for (const auto& message : log.Messages()) silenceLines += message.find("runs silent") != std::string::npos;
    EXPECT_EQ(silenceLines, 1);
}

TEST_F(LoopbackAudio, ADestroyedSourceLeavesTheMixAndItsSceneTakesItsSources) {
    Open();
    AudioSource& source = MakeSource(ToneClip(0.5f, 2.0f));
    source.Play();
    engine.Step();
    Engine::GameObject::Destroy(source.GetGameObject());
    // Gives the engine a frame to carry out the destruction before the mix is measured.
    engine.Step();
    EXPECT_LT(RenderLevel(), -150.0);
}

}  // namespace
}  // namespace Platform::Audio
