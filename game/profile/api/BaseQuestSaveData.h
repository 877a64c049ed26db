#pragma once

#include "game/profile/api/IUserProfileData.h"

namespace Game::Profile {

// The base of the quest records: a new quest record is no first-time user.
class BaseQuestSaveData : public IUserProfileData {
public:
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = false;
};

}  // namespace Game::Profile
