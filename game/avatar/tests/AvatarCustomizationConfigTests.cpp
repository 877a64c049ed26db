/*
 * Checks the avatar customisation config as the asset loader reads it, once from the JSON file in
 * the source tree and once from inline text. The first test compares whole documents and the
 * second picks out members, so a default changed in code has to be changed in the asset and in
 * these expectations too.
 */
#include <gtest/gtest.h>

#include "Platform/Json/Document.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"

namespace Game::Avatar {
namespace {

// Comparing two configs as JSON covers each member that is serialised, without naming them one by
// one.
Platform::Json::Document Written(const AvatarCustomizationConfig& config) { return Platform::Json::Document(config); }

// The shipped asset holds every member, each at the new asset's value.
TEST(AvatarCustomizationConfig, TheShippedAssetHoldsTheDefaults) {
    const auto path = Platform::Testing::SourceRoot() / "content" / "config" / "AvatarCustomizationConfig.json";
    const auto loaded = Base::Serialization::ConfigAssetLoader::Load<AvatarCustomizationConfig>(path);
    ASSERT_TRUE(loaded.Success()) << loaded.Error();
    EXPECT_EQ(Written(loaded.Value()), Written(AvatarCustomizationConfig()));
    EXPECT_EQ(loaded.Value().MaxAvatarJsonBytes, 4096);
    EXPECT_TRUE(loaded.Value().DefaultCustomizationData.IsFirstTimeUser());
}

// Members left out keep their defaults; a reversed range stays reversed and runs downwards.
TEST(AvatarCustomizationConfig, MissingMembersKeepTheirDefaults) {
    const auto parsed = Base::Serialization::ConfigAssetLoader::Parse<AvatarCustomizationConfig>(
        R"({"MaxAvatarJsonBytes": 2048, "DefaultCustomizationData": {"hair": "Hair_Bun"}})", "test");
    ASSERT_TRUE(parsed.Success()) << parsed.Error();
    const AvatarCustomizationConfig& config = parsed.Value();
    EXPECT_EQ(config.MaxAvatarJsonBytes, 2048);
    EXPECT_EQ(config.DefaultCustomizationData.Hair, "Hair_Bun");
    // The inner object names hair alone, so this default shows that a partly filled nested object
    // is merged and not replaced.
    EXPECT_FLOAT_EQ(config.DefaultCustomizationData.Femininity, 0.4f);
    EXPECT_EQ(config.RightHandCategory, "Weapon");
    EXPECT_FLOAT_EQ(config.FaceNarrowness.Lerp(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(config.FaceNarrowness.Lerp(1.0f), 0.9f);
    // A member of the wrong type fails the parse instead of falling back to its default.
    EXPECT_FALSE(
        Base::Serialization::ConfigAssetLoader::Parse<AvatarCustomizationConfig>(R"({"BodyScale": "big"})", "test")
            .Success());
}

}  // namespace
}  // namespace Game::Avatar
