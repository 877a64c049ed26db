/*
 * Checks that ParseAudioOutput turns each accepted text into its output kind with a device name or
 * wave path, and refuses other texts with an error.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioOutputText.h"

namespace Platform::Audio {
namespace {

TEST(AudioOutputText, NamesTheOutputAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        AudioOutputKind kind;
        const char* device;
        const char* wave;
    };
    for (const Case& c : {Case{"device", AudioOutputKind::Device, "", ""},
                          Case{"device:USB Headset", AudioOutputKind::Device, "USB Headset", ""},
                          Case{"none", AudioOutputKind::None, "", ""},
                          Case{"wav:/tmp/run.wav", AudioOutputKind::Loopback, "", "/tmp/run.wav"}}) {
        std::string error;
        const auto options = ParseAudioOutput(c.text, error);
        // Fatal on failure, because the lines below dereference the options.
        ASSERT_TRUE(options) << c.text << ": " << error;
        EXPECT_EQ(options->Output, c.kind);
        EXPECT_EQ(options->DeviceName, c.device);
        EXPECT_EQ(options->WaveFile.string(), c.wave);
    }
    // The refused texts include "wav" with no path or an empty one, and "none" with an argument it
    // doesn't take.
    for (const char* text : {"", "wav", "wav:", "none:x", "speakers"}) {
        std::string error;
        EXPECT_FALSE(ParseAudioOutput(text, error)) << text;
        EXPECT_NE(error.find("is none of"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Platform::Audio
