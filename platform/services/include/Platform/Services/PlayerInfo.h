#pragma once

#include <string>

namespace Platform::Services {

// The signed-in player as the backend knows it.
struct PlayerInfo {
    // Stable per identity provider and subject: the same person gets the same id at every
    // sign-in, in this environment.
    std::string Id;
};

}  // namespace Platform::Services
