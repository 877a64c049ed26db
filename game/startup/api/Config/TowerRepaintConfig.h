#pragma once

#include "Platform/Json/Members.h"

namespace Game::Startup {

// How a tower is repainted: the player's own tower and other students' towers have one each.
struct TowerRepaintConfig {
    bool ShowAllGradeRange = true;
    bool AllowGradesCutoff = true;
};

KORVO_JSON_MEMBERS(TowerRepaintConfig,
                   Platform::Json::Member("ShowAllGradeRange", &TowerRepaintConfig::ShowAllGradeRange),
                   Platform::Json::Member("AllowGradesCutoff", &TowerRepaintConfig::AllowGradesCutoff))

}  // namespace Game::Startup
