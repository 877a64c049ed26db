/*
 * Forms the level between course and cluster: it owns its clusters by value and maps them, its two
 * ids and the inherited members to JSON.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/LumenspireStackBase.h"
#include "game/platformdata/api/LumenspireStackCluster.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A domain of a course: its clusters.
class LumenspireStackDomain : public LumenspireStackBase {
public:
    std::optional<std::string> DomainId;
    std::optional<std::string> PlatformDomainId;
    // Owns the clusters that a grade's Clusters list points to, so changing this vector after
    // reading can invalidate those pointers; a missing list fails the grade's after-read step.
    std::optional<std::vector<Game::PlatformData::LumenspireStackCluster>> Clusters;
};

KORVO_RECORD_JSON(LumenspireStackDomain,
    Platform::Json::Member("name", &LumenspireStackDomain::Name),
    Platform::Json::Member("masteryPercentage", &LumenspireStackDomain::MasteryPercentage),
    Platform::Json::Member("domainId", &LumenspireStackDomain::DomainId),
    Platform::Json::Member("platformDomainId", &LumenspireStackDomain::PlatformDomainId),
    Platform::Json::Member("clusters", &LumenspireStackDomain::Clusters))

}  // namespace Game::PlatformData
