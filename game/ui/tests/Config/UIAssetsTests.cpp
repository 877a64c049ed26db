/*
 * Loads the UI's JSON config, first into a UIConfig that holds picture paths, then through
 * LoadPictures, which fills in the textures found under a given root. Loading or parsing gives
 * either a value or one error text. Picture problems come back as a list instead, and the config
 * stays usable.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/ui/Config/UIIconsDirectory.h"
#include "game/ui/api/Config/UIConfig.h"

namespace Game::UI::Testing {
namespace {

using Base::Serialization::ConfigAssetLoader;

TEST(UIAssets, TheShippedFilesLoadAndLeftOutMembersKeepTheirDefaults) {
    const auto root = Platform::Testing::SourceRoot() / "content/config/ui";
    const auto config = ConfigAssetLoader::Load<UIConfig>(root / "UIConfig.json");
    ASSERT_TRUE(config) << config.Error();
    EXPECT_FLOAT_EQ(config.Value().BlockScoresZOffset, -0.05f);
    EXPECT_EQ(config.Value().VezResourceCompletedAtDateFormat, "MMM dd, yyyy");
    EXPECT_EQ(config.Value().NoProfilePictureImage.Path, "ui/no-profile-picture.png");
    // LoadPictures writes into the config, so it gets a copy. Paths count from the content folder,
    // not from the folder of the JSON file.
    UIConfig shipped = config.Value();
    const auto shippedErrors = shipped.LoadPictures(Platform::Testing::SourceRoot() / "content");
    // The message is built only on failure, so front() is not reached on an empty list.
    EXPECT_TRUE(shippedErrors.empty()) << shippedErrors.front();
    ASSERT_NE(shipped.NoProfilePictureImage.Texture, nullptr) << "the player card has a picture to show";
    EXPECT_EQ(shipped.NoProfilePictureImage.Texture->GetWidth(), 128);
    ASSERT_TRUE(ConfigAssetLoader::Load<UIIconsDirectory>(root / "UIIconsDirectory.json"));

    const auto partial = ConfigAssetLoader::Parse<UIConfig>(R"({"ShopItemListNameFontSize": 30,
        "NoProfilePictureImage": "pictures/none.png"})",
                                                            "partial");
    ASSERT_TRUE(partial) << partial.Error();
    EXPECT_FLOAT_EQ(partial.Value().ShopItemListNameFontSize, 30.0f);
    EXPECT_FLOAT_EQ(partial.Value().GradePanelTextSizeMinWidth, 450.0f);
    EXPECT_EQ(partial.Value().NoProfilePictureImage.Path, "pictures/none.png");
    // No such picture stands under this root, which gives exactly one error; the picture members
    // left out of the JSON add none.
    UIConfig missing = partial.Value();
    const auto errors = missing.LoadPictures(root);
    ASSERT_EQ(errors.size(), 1u) << "a picture that is not there is reported, not fatal";
    EXPECT_NE(errors[0].find("pictures/none.png"), std::string::npos);
    EXPECT_EQ(missing.NoProfilePictureImage.Texture, nullptr);
}

TEST(UIAssets, AMalformedPictureOrValueIsAnErrorNamingTheFile) {
    // Each text has the wrong JSON type for its member: a number for a picture, then a string for
    // a number. The path passed to Parse only labels the error.
    for (const char* text : {R"({"NoQuestionPictureImage": 12})", R"({"MaxScoreDisplayLODLevel": "one"})"}) {
        const auto parsed = ConfigAssetLoader::Parse<UIConfig>(text, "content/config/ui/UIConfig.json");
        ASSERT_FALSE(parsed) << text;
        EXPECT_NE(parsed.Error().find("UIConfig.json"), std::string::npos) << parsed.Error();
    }
}

}  // namespace
}  // namespace Game::UI::Testing
