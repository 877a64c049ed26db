#pragma once

#include "contracts/Profile/BaseQuestSaveData.h"

namespace Runtime::Profile {

// The base of the quest records that follow objects of the world (givers, indicators,
// the journal).
class QuestWorldObjectsSaveData : public BaseQuestSaveData {};

}  // namespace Runtime::Profile
