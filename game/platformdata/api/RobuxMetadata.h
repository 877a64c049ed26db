#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StoreItemMetadata.h"

namespace Game::PlatformData {

// The Roblox account that is to receive the Robux bought.
class RobuxMetadata : public StoreItemMetadata {
public:
    std::optional<std::string> RobloxUsername;

    Platform::Json::Document ToJson() const override;
};

KORVO_RECORD_JSON(RobuxMetadata, Platform::Json::Member("robloxUsername", &RobuxMetadata::RobloxUsername))

}  // namespace Game::PlatformData
