#pragma once

#include "Platform/Net/NetworkEnums.h"

namespace Game::GameServices {

// Why the networking framework ended a multiplayer session: the framework's own reasons,
// by their numbers.
using ShutdownReason = Platform::Net::SessionShutdownReason;

}  // namespace Game::GameServices
