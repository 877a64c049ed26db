/*
 * Checks that AudioClip decodes sound files, reports the ones it can't use and validates clips
 * made from samples. The fixture writes short tones with libsndfile into a folder of its own,
 * which lasts for one test, and the tests compare what Load returns with what was written.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AudioLevels.h"
#include "Platform/Audio/AudioClip.h"

namespace Platform::Audio {
namespace {

class AudioClipFiles : public ::testing::Test {
protected:
    // Named for this process and test: the random seed is the same for binaries started
    // in the same millisecond, and the suites of other checkouts run at the same time.
    void SetUp() override {
        _folder =
            std::filesystem::temp_directory_path() / ("korvo-audio-clips-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // Writes a tone of peak 0.5 in the given format and returns its path. The file must be closed
    // before a test loads it, so that everything is flushed.
    std::filesystem::path Write(const std::string& name, int format, int channels, int rate, float seconds) {
        const std::filesystem::path path = _folder / name;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
        // ASSERT_NE can't be used here, because it returns without a value and this function
        // returns a path.
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        const auto samples = Testing::Tone(0.5f, seconds, channels, rate);
        // libsndfile counts frames: 0.5 s of stereo at 48000 Hz is 48000 samples but 24000 frames.
        sf_writef_float(file, samples.data(),
                        static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels)));
        sf_close(file);
        return path;
    }

    std::filesystem::path _folder;
};

TEST_F(AudioClipFiles, WaveAndVorbisFilesDecodeToTheirLengthChannelsAndLevel) {
    struct Case {
        const char* name;
        int format;
        int channels;
        int rate;
    };
    for (const Case& c : {Case{"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100},
                          Case{"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 48000}}) {
        SCOPED_TRACE(c.name);
        const AudioClipLoadResult loaded = AudioClip::Load(Write(c.name, c.format, c.channels, c.rate, 0.5f));
        ASSERT_TRUE(loaded) << loaded.Error;
        // The clip is named after the file without its extension.
        EXPECT_EQ(loaded.Clip->GetName(), "tone");
        EXPECT_EQ(loaded.Clip->Channels(), c.channels);
        EXPECT_EQ(loaded.Clip->Frequency(), c.rate);
        EXPECT_NEAR(loaded.Clip->Length(), 0.5f, 0.01f);
        // A peak of 0.5 is about -9.03 dB RMS; the tolerance leaves room for Vorbis, which is
        // lossy.
        EXPECT_NEAR(Testing::LevelDb(loaded.Clip->Data()), Testing::ToneLevelDb(0.5), 0.2);
    }
}

TEST_F(AudioClipFiles, MissingGarbledOrManyChannelFilesAreErrorsNamingThePath) {
    const auto garbled = _folder / "garbled.wav";
    std::ofstream(garbled) << "not a sound";
    // A well-formed wave file, so only its six channels can make Load refuse it.
    const auto surround = Write("surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6, 8000, 0.1f);
    for (const auto& path : {_folder / "missing.ogg", garbled, surround}) {
        const AudioClipLoadResult loaded = AudioClip::Load(path);
        EXPECT_FALSE(loaded);
        EXPECT_NE(loaded.Error.find(path.string()), std::string::npos) << loaded.Error;
    }
}

TEST(AudioClip, MadeInMemoryChecksItsShape) {
    EXPECT_THROW(AudioClip::Create("x", {0.0f}, 3, 48000), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("x", {0.0f}, 1, 0), std::invalid_argument);
    // 96000 floats on two channels are 48000 samples per channel, which last one second at 48000
    // Hz.
    const auto clip = AudioClip::Create("x", std::vector<float>(96000, 0.0f), 2, 48000);
    EXPECT_EQ(clip->Samples(), 48000);
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
}

}  // namespace
}  // namespace Platform::Audio
