/*
 * Holds one cluster's ids, its standards by value, and the mapping of both to JSON, with the name
 * and mastery percentage taken from the base.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/LumenspireStackBase.h"
#include "game/platformdata/api/LumenspireStackStandard.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A cluster of standards inside a domain.
class LumenspireStackCluster : public LumenspireStackBase {
public:
    std::optional<std::string> ClusterId;
    std::optional<std::string> PlatformClusterId;
    // Grades and the stack keep raw pointers to these elements after reading, so adding, removing
    // or reallocating here leaves those pointers dangling.
    std::optional<std::vector<Game::PlatformData::LumenspireStackStandard>> Standards;
};

// The inherited name and masteryPercentage are listed here beside the cluster's own members.
KORVO_RECORD_JSON(LumenspireStackCluster,
    Platform::Json::Member("name", &LumenspireStackCluster::Name),
    Platform::Json::Member("masteryPercentage", &LumenspireStackCluster::MasteryPercentage),
    Platform::Json::Member("clusterId", &LumenspireStackCluster::ClusterId),
    Platform::Json::Member("platformClusterId", &LumenspireStackCluster::PlatformClusterId),
    Platform::Json::Member("standards", &LumenspireStackCluster::Standards))

}  // namespace Game::PlatformData
