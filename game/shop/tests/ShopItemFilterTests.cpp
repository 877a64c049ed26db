/*
 * Tests how ShopItemFilter narrows a list of prizes by price range and category. The bounds go in
 * as typed text, Apply returns the items that pass both conditions, and Categories derives the
 * choices from the items themselves.
 */
#include <gtest/gtest.h>

#include "game/shop/ShopItemFilter.h"

namespace Game::Shop {
namespace {

Game::PlatformData::StoreItem Item(const char* name, const char* category, std::int32_t price) {
    Game::PlatformData::StoreItem item;
    item.Id = name;
    item.Name = name;
    item.Category = category;
    item.Price = price;
    return item;
}

std::vector<std::string> Names(const std::vector<Game::PlatformData::StoreItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.Name.value_or(""));
    return names;
}

// "School" appears first and last, so a category list that repeats entries would be caught.
const std::vector<Game::PlatformData::StoreItem> Prizes{Item("pencil", "School", 15), Item("stickers", "Fun", 30),
                                                        Item("headphones", "Gadgets", 60), Item("ruler", "School", 40)};

TEST(ShopItemFilterTest, AMaximumBelowTheMinimumShowsInvalidRangeAndNothing) {
    ShopItemFilter filter;
    EXPECT_EQ(filter.RangeLabel(), "");
    filter.SetMinPrice("50");
    filter.SetMaxPrice("20");
    EXPECT_EQ(filter.RangeLabel(), "Invalid range");
    EXPECT_TRUE(filter.Apply(Prizes).empty());
    // Empty text removes the bound instead of setting it to 0, so the headphones at 60 pass the
    // minimum of 50.
    filter.SetMaxPrice("");
    EXPECT_EQ(filter.RangeLabel(), "");
    EXPECT_EQ(Names(filter.Apply(Prizes)), (std::vector<std::string>{"headphones"}));
}

TEST(ShopItemFilterTest, BoundsThatAreNoWholeNumberCountAsNone) {
    // The last text is a whole number but too large for 32 bits; it is dropped like the others,
    // not clamped or wrapped.
    for (const char* text : {"abc", "  ", "12.5", "99999999999"}) {
        ShopItemFilter filter;
        filter.SetMinPrice(text);
        EXPECT_EQ(filter.MinPrice(), std::nullopt) << text;
        EXPECT_EQ(filter.Apply(Prizes).size(), Prizes.size());
    }
}

TEST(ShopItemFilterTest, CategoriesComeInOrderOfFirstAppearanceAfterAll) {
    EXPECT_EQ(ShopItemFilter::Categories(Prizes), (std::vector<std::string>{"All", "School", "Fun", "Gadgets"}));
    EXPECT_EQ(ShopItemFilter::Categories({}), (std::vector<std::string>{"All"}));
    ShopItemFilter filter;
    filter.SelectCategory("School");
    filter.SetMaxPrice("20");
    EXPECT_EQ(Names(filter.Apply(Prizes)), (std::vector<std::string>{"pencil"}));
    filter.SelectCategory("school");
    EXPECT_TRUE(filter.Apply(Prizes).empty()) << "categories compare exactly";
    // "All" lifts the category alone. The maximum of 20 still applies and leaves just the pencil
    // at 15.
    filter.SelectCategory("All");
    EXPECT_EQ(filter.Apply(Prizes).size(), 1u);
}

}  // namespace
}  // namespace Game::Shop
