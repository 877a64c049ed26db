/*
 * Decides which store items the grid shows, by category and price range, and supplies the texts
 * around that choice. An unset category or bound does not restrict anything, and the conditions
 * that are set must all hold.
 */
#include "game/shop/ShopItemFilter.h"

#include <algorithm>

#include "base/utils/InvariantNumber.h"
#include "base/utils/StringUtils.h"

namespace Game::Shop {

// "All" comes first and the rest follow in the order they first appear: Toys, Books, Toys gives
// All, Toys, Books.
std::vector<std::string> ShopItemFilter::Categories(const std::vector<Game::PlatformData::StoreItem>& items) {
    std::vector<std::string> categories{std::string(AllCategory)};
    for (const auto& item : items) {
        const std::string category = item.Category.value_or("");
        if (std::find(categories.begin() + 1, categories.end(), category) == categories.end()) {
            categories.push_back(category);
        }
    }
    return categories;
}

// Warns only when both bounds are set and the maximum is the lower one: 50 to 20 is invalid, 20 to
// 20 is not.
std::string ShopItemFilter::RangeLabel() const {
    return _minPrice && _maxPrice && *_maxPrice < *_minPrice ? std::string(InvalidRangeText) : std::string();
}

bool ShopItemFilter::Passes(const Game::PlatformData::StoreItem& item) const {
    const bool category = !_category || *_category == AllCategory || item.Category == *_category;
    // Both bounds are inclusive: 10 to 20 keeps prices 10 and 20 but not 21.
    return category && (!_minPrice || item.Price >= *_minPrice) && (!_maxPrice || item.Price <= *_maxPrice);
}

// Uses the same test as Passes and keeps the order of the items.
std::vector<Game::PlatformData::StoreItem> ShopItemFilter::Apply(
    const std::vector<Game::PlatformData::StoreItem>& items) const {
    std::vector<Game::PlatformData::StoreItem> passed;
    for (const auto& item : items) {
        if (Passes(item)) passed.push_back(item);
    }
    return passed;
}

// Blank or unreadable text means no bound rather than a bound of 0.
std::optional<std::int32_t> ShopItemFilter::ParseBound(std::string_view text) {
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(text)) return std::nullopt;
    std::int32_t value = 0;
    if (!Base::Utils::InvariantNumber::TryParseInt32(text, value)) return std::nullopt;
    return value;
}

}  // namespace Game::Shop
