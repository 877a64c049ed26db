/*
 * Checks the pets' shared data types on their own, with no session or network: which text a
 * feeding refusal shows, whether the shipped localization table matches the built-in texts, how a
 * partial JSON asset is filled in, and where a pet is sold. The asset tests go through
 * ConfigAssetLoader::Parse and compare the result with a default-constructed config. The table is
 * read from the source tree, so changing a text only in the JSON or only in the code fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Json/ParseResult.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/pets/api/IFeedablePet.h"
#include "game/pets/api/IPetFoodSpawnService.h"
#include "game/pets/api/IPetServerCharges.h"
#include "game/pets/api/PetEventArgs.h"
#include "game/pets/api/PetFood.h"
#include "game/pets/api/PetGameplayConfigs.h"
#include "game/pets/api/PetLocalizationConfig.h"
#include "game/pets/api/PetShopItem.h"
#include "game/pets/api/testing/FakePetFoodSpawnService.h"
#include "game/pets/api/testing/FakePetServerCharges.h"

namespace Game::Pets {
namespace {

// Six different texts, so a refusal mapped to the wrong member fails instead of matching by
// accident.
PetLocalizationConfig DistinctTexts() {
    PetLocalizationConfig texts;
    texts.NotYourPetError.defaultValue = "not yours";
    texts.NotFeedableError.defaultValue = "not feedable";
    texts.NotEnoughFoodError.defaultValue = "not enough";
    texts.TooFarError.defaultValue = "too far";
    texts.InvalidFeederError.defaultValue = "invalid feeder";
    texts.CurrencyNotFound.defaultValue = "no currency";
    return texts;
}

// Each feeding refusal shows its own text; success and an unknown value show none.
TEST(PetLocalizationConfig, FeedErrorsMapToTheirTexts) {
    const PetLocalizationConfig texts = DistinctTexts();
    const struct {
        PetFeedError error;
        std::string text;
    } cases[] = {
        {PetFeedError::None, ""},
        {PetFeedError::InvalidFeeder, "invalid feeder"},
        {PetFeedError::NotEnoughFood, "not enough"},
        {PetFeedError::TooFar, "too far"},
        {PetFeedError::NotYourPet, "not yours"},
        {PetFeedError::NotFeedable, "not feedable"},
        {PetFeedError::CurrencyNotFound, "no currency"},
        {static_cast<PetFeedError>(42), ""},
    };
    // The number is printed on failure because two rows expect an empty text and would otherwise
    // look alike.
    for (const auto& c : cases)
        EXPECT_EQ(texts.GetPetFeedErrorMessage(c.error).GetValue(), c.text) << static_cast<int>(c.error);
}

// The shipped table names every text the pets read, each with its key and a text to show,
// and holds no other; read as an asset it gives the built-in texts.
TEST(PetLocalizationConfig, TheShippedTableHoldsEveryTextOfThePets) {
    const std::string text = Platform::Testing::ReadSourceFile("content/localization/PetLocalizationConfig.json");
    const auto table = Platform::Json::ParseDocument(text);
    ASSERT_TRUE(table.Success()) << table.Error();
    // Converting a default config to JSON gives the list of expected names, so the loop below
    // follows the config's own serialized members instead of a list kept here.
    const Platform::Json::Document builtIn = PetLocalizationConfig{};
    for (const auto& [name, entry] : builtIn.items()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table.Value().contains(name)) << "missing from the table";
        // The empty fallback makes an entry without the member fail just like one whose text is
        // empty.
        EXPECT_FALSE(table.Value()[name].value("localizationKey", std::string()).empty());
        EXPECT_FALSE(table.Value()[name].value("defaultValue", std::string()).empty());
    }
    // The loop has found each built-in name in the table, so equal sizes leave no room for an
    // extra entry.
    EXPECT_EQ(table.Value().size(), builtIn.size()) << "a text no pet reads";
    const auto shipped = Base::Serialization::ConfigAssetLoader::Parse<PetLocalizationConfig>(text, "shipped");
    ASSERT_TRUE(shipped) << shipped.Error();
    EXPECT_EQ(shipped.Value(), PetLocalizationConfig{}) << "the table and the built-in texts agree";
    // The equality above would still hold if both sides lost the placeholder, so it is looked for
    // separately.
    EXPECT_NE(shipped.Value().YouTamedPetMessageBody.GetValue().find("{0}"), std::string::npos);
}

// An asset that leaves members out keeps the new asset's values for them.
TEST(PetGameplayConfigs, MissingMembersKeepTheirDefaults) {
    const auto levels = Base::Serialization::ConfigAssetLoader::Parse<PetLevelsConfig>(R"({"FeedCost": 10})", "test");
    ASSERT_TRUE(levels.Success()) << levels.Error();
    EXPECT_EQ(levels.Value().FeedCost, 10);
    EXPECT_FLOAT_EQ(levels.Value().ScaleChangePerFeed.y, 0.1f);
    EXPECT_FLOAT_EQ(levels.Value().ScaleAnimationDuration, 0.3f);
    // Checked only for being positive, so the default can be tuned without touching this test.
    EXPECT_GT(levels.Value().MaxFoodPerFeed, 0);

    const auto feedable =
        Base::Serialization::ConfigAssetLoader::Parse<FeedablePetGameplayConfig>(R"({"EatAnimationId": 3})", "test");
    ASSERT_TRUE(feedable.Success()) << feedable.Error();
    EXPECT_EQ(feedable.Value().EatAnimationId, 3);
    EXPECT_FLOAT_EQ(feedable.Value().LookAtFoodMinAngle, 30.0f);
}

TEST(PetShopItem, IsSoldInThePetsShop) {
    EXPECT_EQ(PetShopItem().ShopType(), Game::Shop::InGameShopType::Pets);
    // Pins the enumerator's number as well as its name: inserting a shop type before it would
    // shift the value and fail here.
    EXPECT_EQ(static_cast<int>(Game::Shop::InGameShopType::Pets), 3);
}

}  // namespace
}  // namespace Game::Pets
