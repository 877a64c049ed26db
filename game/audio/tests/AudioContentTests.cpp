/*
 * Checks the loader of the audio content from both sides. One test loads the asset in the source
 * tree and compares its mixers, clips and multipliers with expected values. The other writes
 * malformed assets to a scratch folder and expects each to come back as an error whose text names
 * the problem, not as an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/Testing/SourceTree.h"
#include "game/audio/AudioContent.h"
#include "tools/standin/testing/ScratchDirectory.h"

namespace Game::Audio {
namespace {

using Game::Startup::AudioType;

TEST(AudioContentAsset, TheShippedAssetNamesItsMixersAndDecodesEveryClipOnce) {
    const auto content = Platform::Testing::SourceRoot() / "content";
    const auto loaded = AudioContent::Load(content, content / "config" / "AudioContent.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    const AudioContent& audio = loaded.Value();
    // An assertion rather than an expectation, because the lines below index up to element 2.
    ASSERT_EQ(audio.MixerProfiles.size(), 3u);
    EXPECT_EQ(audio.MixerProfiles[0].AudioType, AudioType::BackgroundMusic);
    // Compares pointers: the profile and the config must share one mixer object, or a level set
    // through the one would not reach sounds routed through the other.
    EXPECT_EQ(audio.MixerProfiles[0].Mixer, audio.Config->BackgroundMusicMixer);
    EXPECT_EQ(audio.MixerProfiles[2].Mixer, audio.Config->AnnouncerEffectsMixer);
    ASSERT_NE(audio.Directory->BlockHoveredAudioClip, nullptr);
    EXPECT_FLOAT_EQ(audio.Directory->BlockHoveredAudioClip->VolumeMultiplier, 0.5f);
    EXPECT_GT(audio.Directory->GradeRangeChangeAudioClip->Clip->Length(), 0.1f);
    // Two slots hold the same clip object, which shows that the clip was decoded once and shared.
    // Equal samples in two separate clips would fail here.
    EXPECT_EQ(audio.Directory->CombatWorldEventTheme->Clip, audio.Directory->BossWorldEventTheme->Clip);
    EXPECT_EQ(audio.Directory->GoldWorldEventIntro, nullptr) << "a slot the asset leaves out plays nothing";
    ASSERT_NE(audio.UISounds->UIClickClip, nullptr);
    ASSERT_NE(audio.UISounds->CoinGainSound, nullptr);
    EXPECT_FLOAT_EQ(audio.UISounds->CoinGainSound->VolumeMultiplier, 0.8f);
    ASSERT_NE(audio.UISounds->LightningStrikeSound, nullptr);
    EXPECT_NE(audio.UISounds->CoinGainSound->Clip, audio.UISounds->UIClickClip) << "each moment has a sound of its own";
}

TEST(AudioContentAsset, BadAssetsAreErrorsThatSayWhatIsWrong) {
    // A folder of this run's own: test binaries of other checkouts run at the same time.
    const Tools::Standin::Testing::ScratchDirectory scratch;
    const std::filesystem::path& folder = scratch.Path();
    // An asset's text and a fragment that the error must contain. A fragment leaves the rest of
    // the wording, such as a path, free to change.
    struct Case {
        const char* json;
        const char* error;
    };
    for (
        const Case& c : {
            // The cases run from the whole document down to single entries. Global is a real
            // AudioType yet is refused for a mixer just like the unknown name Music, and a sound
            // given as a bare string instead of an object is malformed.
            Case{"[1]", "is not a JSON object"},
            Case{R"({"Directory": {"NoSuchSlot": {"Clip": "a.wav"}}})", "has no slot NoSuchSlot"},
            Case{R"({"Directory": {"FireworkLaunch": {"Clip": "missing.wav"}}})", "missing.wav"},
            Case{R"({"Mixers": [{"Name": "M", "AudioType": "Global"}]})", "names no channel"},
            Case{R"({"Mixers": [{"Name": "M", "AudioType": "Music"}]})", "names no channel"},
            Case{
                R"({"Mixers": [{"Name": "A", "AudioType": "SoundEffect"}, {"Name": "B", "AudioType": "SoundEffect"}]})",
                "two mixers for SoundEffect"},
            Case{R"({"Mixers": [{"AudioType": "SoundEffect"}]})", "is malformed"},
            Case{R"({"CoinGainSound": {"Clip": "missing-coin.wav"}})", "missing-coin.wav"},
            Case{R"({"LightningStrikeSound": "audio/lightning-strike.wav"})", "is malformed"},
        }) {
        const auto path = folder / "AudioContent.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Each case overwrites the file of the one before.
        std::ofstream(path) << c.json;
        const auto loaded = AudioContent::Load(folder, path);
        EXPECT_FALSE(loaded) << c.json;
        EXPECT_NE(loaded.Error().find(c.error), std::string::npos) << loaded.Error();
    }
}

}  // namespace
}  // namespace Game::Audio
