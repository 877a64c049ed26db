#pragma once

// The record contract of the profile store; records of the core implement it.
#include "game/profile/api/IUserProfileData.h"

namespace Game::World {
using Game::Profile::IUserProfileData;
}  // namespace Game::World
