#pragma once

#include "Platform/Json/Members.h"

namespace Game::Tower {

// The world's layers; nothing reads it yet but the content.
struct WorldConfig {
    int BlocksLayers = 0;
};

KORVO_JSON_MEMBERS(WorldConfig, Platform::Json::Member("BlocksLayers", &WorldConfig::BlocksLayers))

}  // namespace Game::Tower
