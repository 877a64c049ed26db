/*
 * Loads the shipped notification and effects settings from the source tree and checks their
 * values, so a broken edit to those files fails a test. It also covers the loader's answers to a
 * missing file, an unknown ease name, a wrong value type and an empty object. One test goes on to
 * load the pictures that the notification looks name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/vfx/api/VFXConfig.h"

namespace Game::Hud::Testing {
namespace {

using Base::Serialization::ConfigAssetLoader;
using Game::UI::NotificationType;

// Starts from the source root, so the tests do not depend on the directory they are run from.
std::filesystem::path ConfigFolder() { return Platform::Testing::SourceRoot() / "content" / "config"; }

TEST(HudConfigAssets, TheShippedNotificationLooksLoadOnePerMessageType) {
    const auto loaded = ConfigAssetLoader::Load<UINotificationsConfig>(ConfigFolder() / "UINotificationsConfig.json");
    // Stops the test on a failed load, because the next line takes the value out of the result.
    ASSERT_TRUE(loaded) << loaded.Error();
    const UINotificationsConfig& config = loaded.Value();
    EXPECT_FLOAT_EQ(config.AnimationDuration, 0.3f);
    EXPECT_EQ(config.AnimationEase, Platform::Tween::Ease::InOutSine);
    for (NotificationType type :
         {NotificationType::Success, NotificationType::Error, NotificationType::Warning, NotificationType::Info}) {
        const NotificationTypeDescriptor* look = config.TryGetNotificationTypeDescriptor(type);
        // An assertion that ends the test, since the descriptor is dereferenced right after it.
        ASSERT_NE(look, nullptr) << Game::UI::ToString(type);
        EXPECT_FLOAT_EQ(look->DefaultLifetime, 2.0f);
    }
    ASSERT_EQ(config.BackgroundPaths.size(), 4u);
    EXPECT_EQ(config.BackgroundPaths[0], "ui/notification-plate.png");
}

// Every shipped look draws the toast's plate picture, decoded once; a picture that is not
// there is reported and leaves its look to its plain colour.
TEST(HudConfigAssets, TheNotificationLooksTakeTheirPlatePictureAndAMissingOneIsReported) {
    auto loaded = ConfigAssetLoader::Load<UINotificationsConfig>(ConfigFolder() / "UINotificationsConfig.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    // A copy, because LoadPictures fills in the looks and the test later replaces the paths.
    UINotificationsConfig config = loaded.Value();
    const auto content = Platform::Testing::SourceRoot() / "content";
    const auto errors = config.LoadPictures(content);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto& plate = config.looksDescriptors.front().Background;
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->GetTexture(), nullptr);
    EXPECT_EQ(plate->GetTexture()->GetWidth(), 420) << "drawn at the toast's own size";
    EXPECT_EQ(plate->GetTexture()->GetHeight(), 72);
    // Comparing pointers shows that the looks share one picture object.
    for (const NotificationTypeDescriptor& look : config.looksDescriptors) EXPECT_EQ(look.Background, plate);

    // Path i belongs to look i: a missing file, no name, a good file and the same missing file
    // again. Looks 0 and 3 lose the plate they had from the first load, look 1 has none and causes
    // no report, and look 2 gets its picture.
    config.BackgroundPaths = {"ui/no-such-plate.png", "", "ui/notification-plate.png", "ui/no-such-plate.png"};
    const auto missing = config.LoadPictures(content);
    ASSERT_EQ(missing.size(), 1u) << "one line for the missing file, however many looks name it";
    EXPECT_NE(missing[0].find("ui/no-such-plate.png"), std::string::npos) << missing[0];
    EXPECT_EQ(config.looksDescriptors[0].Background, nullptr);
    EXPECT_EQ(config.looksDescriptors[1].Background, nullptr) << "no picture named";
    ASSERT_NE(config.looksDescriptors[2].Background, nullptr);
    EXPECT_EQ(config.looksDescriptors[3].Background, nullptr);
}

TEST(HudConfigAssets, ABadNotificationsFileIsAnErrorThatNamesIt) {
    const auto missing = ConfigAssetLoader::Load<UINotificationsConfig>(ConfigFolder() / "NoSuchNotifications.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("NoSuchNotifications.json"), std::string::npos) << missing.Error();

    // Parse reads the text given here; the file name serves only to label the error.
    const auto unknownEase =
        ConfigAssetLoader::Parse<UINotificationsConfig>(R"({"AnimationEase": "Wobbly"})", "UINotificationsConfig.json");
    ASSERT_FALSE(unknownEase);
    EXPECT_NE(unknownEase.Error().find("UINotificationsConfig.json"), std::string::npos) << unknownEase.Error();

    // An empty object is valid: fields it leaves out keep their defaults, and the list of looks
    // stays empty.
    const auto defaults = ConfigAssetLoader::Parse<UINotificationsConfig>("{}", "UINotificationsConfig.json");
    ASSERT_TRUE(defaults) << defaults.Error();
    EXPECT_FLOAT_EQ(defaults.Value().AnimationDuration, 0.3f);
    EXPECT_TRUE(defaults.Value().looksDescriptors.empty());
}

TEST(HudConfigAssets, TheShippedEffectsConfigurationCapsTheDragons) {
    const auto loaded = ConfigAssetLoader::Load<Game::Vfx::VFXConfig>(ConfigFolder() / "VFXConfig.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_FLOAT_EQ(loaded.Value().SecondsDelayBetweenStreakEffects, 2.5f);
    EXPECT_EQ(loaded.Value().MaxDragonCount, 7);
    // A word where a number belongs fails the parse instead of falling back to a default.
    EXPECT_FALSE(ConfigAssetLoader::Parse<Game::Vfx::VFXConfig>(R"({"MaxDragonCount": "many"})", "VFXConfig.json"));
}

}  // namespace
}  // namespace Game::Hud::Testing
