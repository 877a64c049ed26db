#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "game/audio/AudioMixerService.h"
#include "game/audio/tests/AudioProgram.h"

namespace Game::Audio {
namespace {

using Game::Startup::AudioType;
using Testing::AudioProgram;
using Testing::Tone;

using Platform::Testing::LevelDb;

// What a person would hear: the manager's music through its mixer, mixed into memory
// by the loopback output at the pace of the stepped clock. The clip is a tone of peak
// 0.5, so its own level is 20 log10(0.5 / sqrt 2) = -9.03 dB.
class AudioLoopbackTest : public ::testing::Test {
protected:
    AudioLoopbackTest() {
        auto& object = program.scene->CreateGameObject("Mixers");
        mixers = object.AddComponent<AudioMixerService>();
        mixers->Profiles = {Testing::MusicProfile(program.config->BackgroundMusicMixer)};
        program.container->Resolve<IAudioMixerService>();
    }

    // The level over `frames` frames after one frame for the output to take up changes.
    double Level(int frames = 10) {
        program.engine.Step();
        program.Rendered();
        program.engine.Steps(frames);
        return LevelDb(program.Rendered());
    }

    static constexpr double ClipDb = -9.0309;
    AudioProgram program{Platform::Audio::AudioOutputKind::Loopback};
    AudioMixerService* mixers = nullptr;
    ClipPtr clip = Tone(0.5f, 30.0f, "Music");
};

TEST_F(AudioLoopbackTest, MusicSoundsAtTheSumOfItsSettingItsChannelAndTheMasterLevel) {
    ASSERT_EQ(Platform::Audio::AudioSystem::Current().ActiveOutput(), Platform::Audio::AudioOutputKind::Loopback);
    mixers->SetGlobalVolume(0.5f);
    auto player = program.manager->PlayBGM(clip, 0.0f);
    program.engine.Step();
    // Setting 20 -> -13.98 dB, channel -10 dB, attenuation -5 dB, master 0.5 -> -6.02 dB.
    const double expected = ClipDb + 20.0 * std::log10(0.2) - 10.0 - 5.0 + 20.0 * std::log10(0.5);
    EXPECT_NEAR(Level(), expected, 0.5);

    mixers->SetGlobalVolume(1.0f);
    EXPECT_NEAR(Level(), expected + 6.02, 0.5);

    mixers->SetGlobalVolume(0.0f);
    float mixerDb = 0.0f;
    program.config->BackgroundMusicMixer->GetFloat("MasterVolume", mixerDb);
    EXPECT_EQ(mixerDb, -80.0f);
    EXPECT_LT(Level(), expected - 60.0) << "master 0 is -80 dB: nothing is heard";

    mixers->SetGlobalVolume(1.0f);
    player->Stop();
    EXPECT_LT(Level(), -150.0) << "a stopped player renders silence";
}

TEST_F(AudioLoopbackTest, AFadeInRisesOverItsDurationOfRealTime) {
    mixers->RestoreVolume(AudioType::Global);
    program.manager->PlayBGM(clip, 1.0f);
    program.engine.Step();
    program.Rendered();
    // Five windows of 0.2 s: each louder than the one before, the last near full level.
    std::vector<double> levels;
    for (int window = 0; window < 5; ++window) {
        program.engine.Steps(10);
        levels.push_back(LevelDb(program.Rendered()));
    }
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i], levels[i - 1] + 1.0) << i;
    const double full = ClipDb + 20.0 * std::log10(0.2) - 15.0;
    EXPECT_LT(levels.front(), full - 10.0);
    EXPECT_NEAR(levels.back(), full - 0.95, 0.5) << "the window's mean of a linear rise from 0.8 to 1";
    EXPECT_NEAR(Level(), full, 0.5);
}

}  // namespace
}  // namespace Game::Audio
