#pragma once

#include "game/profile/api/BaseQuestSaveData.h"

namespace Game::Profile {

// The base of the quest records that follow objects of the world (givers, indicators,
// the journal).
class QuestWorldObjectsSaveData : public BaseQuestSaveData {};

}  // namespace Game::Profile
