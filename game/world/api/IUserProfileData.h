#pragma once

// The record contract of the profile store; records of the core implement it.
#include "game/profile/api/IUserProfileData.h"

namespace Runtime::Events {
using Runtime::Profile::IUserProfileData;
}  // namespace Runtime::Events
