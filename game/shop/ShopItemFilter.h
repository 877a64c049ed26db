#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/platformdata/api/StoreItem.h"

namespace Game::Shop {

// The prize grid's category and price filters, kept across fetches.
class ShopItemFilter {
public:
    static constexpr std::string_view AllCategory = "All";
    static constexpr std::string_view InvalidRangeText = "Invalid range";

    // "All" first, then the items' categories in order of first appearance.
    static std::vector<std::string> Categories(const std::vector<Game::PlatformData::StoreItem>& items);

    void SelectCategory(std::optional<std::string> category) { _category = std::move(category); }
    const std::optional<std::string>& SelectedCategory() const { return _category; }
    // Blank text, or text that is no whole 32-bit number, clears the bound.
    void SetMinPrice(std::string_view text) { _minPrice = ParseBound(text); }
    void SetMaxPrice(std::string_view text) { _maxPrice = ParseBound(text); }
    const std::optional<std::int32_t>& MinPrice() const { return _minPrice; }
    const std::optional<std::int32_t>& MaxPrice() const { return _maxPrice; }
    // "Invalid range" when the maximum is below the minimum, else empty.
    std::string RangeLabel() const;

    bool Passes(const Game::PlatformData::StoreItem& item) const;
    std::vector<Game::PlatformData::StoreItem> Apply(const std::vector<Game::PlatformData::StoreItem>& items) const;

private:
    static std::optional<std::int32_t> ParseBound(std::string_view text);

    std::optional<std::string> _category;
    std::optional<std::int32_t> _minPrice;
    std::optional<std::int32_t> _maxPrice;
};

}  // namespace Game::Shop
