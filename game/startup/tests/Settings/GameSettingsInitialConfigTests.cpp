/*
 * Checks the parser of the initial settings on three kinds of text: the asset in the source tree,
 * small texts written here, and malformed ones. Parse returns a result that holds either a config
 * or an error text, so each test first asserts which of the two it got and then reads it. The
 * asset test checks relations between values and not the values themselves, which leaves room to
 * tune them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Testing/SourceTree.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"

namespace Game::Startup {
namespace {

using Platform::Engine::Color;
using Platform::Engine::FogMode;
using ::testing::StartsWith;

using Platform::Testing::ReadSourceFile;
using Platform::Testing::SourceRoot;

TEST(GameSettingsInitialConfig, TheShippedAssetReadsAndKeepsTheFogInsideTheCameraRange) {
    const std::filesystem::path asset = "content/config/GameSettingsInitialConfig.json";
    // An ASSERT, so a missing asset is reported with its full path and the read below is not
    // tried.
    ASSERT_TRUE(std::filesystem::exists(SourceRoot() / asset)) << SourceRoot() / asset;
    const auto parsed = GameSettingsInitialConfig::Parse(ReadSourceFile(asset));
    ASSERT_TRUE(parsed) << parsed.Error();
    const GameSettingsInitialConfig& config = parsed.Value();
    // The edge fog fades between the two distances; past the far clip it would hide nothing.
    EXPECT_GT(config.FogStartDistance, 0.0f);
    // Strictly less, since equal distances would leave no stretch for the fade; meeting the camera
    // distance on the next line is allowed.
    EXPECT_LT(config.FogStartDistance, config.FogEndDistance);
    EXPECT_LE(config.FogEndDistance, config.CameraDistance);
    EXPECT_GE(config.VSyncCount, 0);
    // Full alpha, which a colour in the asset gets only by writing "a", as the partial colour in
    // the next test shows.
    EXPECT_EQ(config.FogColor.a, 1.0f);
}

TEST(GameSettingsInitialConfig, ReadsEveryMemberAndKeepsTheOnesLeftOut) {
    const auto full = GameSettingsInitialConfig::Parse(R"({
        "TestingMode": true, "ShowFPS": true, "Build": "nightly", "DisableEnergyConsumption": true,
        "EnableOnScreenControlsForNonMobile": true, "CameraDistance": 750.5, "EnableFog": true,
        "FogColor": {"r": 0.25, "g": 0.5, "b": 0.75, "a": 1}, "FogDensity": 0.03,
        "FogStartDistance": 120, "FogEndDistance": 360, "FogMode": "ExponentialSquared", "VSyncCount": 2})");
    ASSERT_TRUE(full) << full.Error();
    const GameSettingsInitialConfig& config = full.Value();
    EXPECT_TRUE(config.TestingMode);
    EXPECT_TRUE(config.ShowFPS);
    EXPECT_EQ(config.Build, "nightly");
    EXPECT_TRUE(config.DisableEnergyConsumption);
    EXPECT_TRUE(config.EnableOnScreenControlsForNonMobile);
    EXPECT_EQ(config.CameraDistance, 750.5f);
    EXPECT_TRUE(config.EnableFog);
    EXPECT_EQ(config.FogColor, Color(0.25f, 0.5f, 0.75f, 1.0f));
    // 0.03 has no exact binary form, so this equality holds only if parsing ends at the same float
    // as the literal.
    EXPECT_EQ(config.FogDensity, 0.03f);
    EXPECT_EQ(config.FogStartDistance, 120.0f);
    EXPECT_EQ(config.FogEndDistance, 360.0f);
    EXPECT_EQ(config.FogMode, FogMode::ExponentialSquared);
    EXPECT_EQ(config.VSyncCount, 2);

    // A colour that is given in part has zeros for its other channels, alpha included: {"g": 1}
    // becomes (0, 1, 0, 0). A null member counts as left out, so FogMode stays Linear and is not
    // an error.
    const auto partial = GameSettingsInitialConfig::Parse(R"({"FogColor": {"g": 1}, "FogMode": null})");
    ASSERT_TRUE(partial) << partial.Error();
    EXPECT_EQ(partial.Value().FogColor, Color(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(partial.Value().FogMode, FogMode::Linear);
    EXPECT_FALSE(partial.Value().EnableFog);
}

// The first text is not complete JSON, the second is valid JSON but no object, and the rest have a
// member of the wrong type or an unknown name. Values are not converted: the string "1" is no
// number and the number 1 is no fog mode.
TEST(GameSettingsInitialConfig, AMalformedAssetIsAnErrorNamingTheAsset) {
    const std::vector<const char*> texts = {
        "{",
        "[]",
        R"({"FogMode": "Fast"})",
        R"({"FogMode": 1})",
        R"({"FogColor": "grey"})",
        R"({"FogColor": {"r": "1"}})",
        R"({"TestingMode": "yes"})",
        R"({"CameraDistance": "far"})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto parsed = GameSettingsInitialConfig::Parse(text);
        // Must stop here on success, because Error() below is meant for a failed parse.
        ASSERT_FALSE(parsed);
        EXPECT_THAT(parsed.Error(), StartsWith("GameSettingsInitialConfig: "));
    }
}

}  // namespace
}  // namespace Game::Startup
