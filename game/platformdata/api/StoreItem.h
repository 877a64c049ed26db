/*
 * Describes one store item as exchanged in JSON, with optional texts and plain numbers that start
 * at zero.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One item of the platform store; a cart line names it by Id.
class StoreItem {
public:
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    std::optional<std::string> Category;
    // Zero is also the starting value, so it does not by itself prove that an item is free.
    std::int32_t Price = 0;
    // Both grade bounds are text: compared as strings, "10" sorts before "9".
    std::optional<std::string> MinGrade;
    std::optional<std::string> MaxGrade;
    std::optional<std::string> ImageUrl;
    // Starts at zero like Price, so test it before dividing by it.
    std::int32_t BundleSize = 0;
};

// Keys fall back to a match without regard to case: "imageURL" fills ImageUrl when "imageUrl" is
// absent.
KORVO_RECORD_JSON(StoreItem, Platform::Json::Member("id", &StoreItem::Id),
                  Platform::Json::Member("name", &StoreItem::Name),
                  Platform::Json::Member("category", &StoreItem::Category),
                  Platform::Json::Member("price", &StoreItem::Price),
                  Platform::Json::Member("minGrade", &StoreItem::MinGrade),
                  Platform::Json::Member("maxGrade", &StoreItem::MaxGrade),
                  Platform::Json::Member("imageUrl", &StoreItem::ImageUrl),
                  Platform::Json::Member("bundleSize", &StoreItem::BundleSize))

}  // namespace Game::PlatformData
