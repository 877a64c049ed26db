#pragma once

#include <string>

namespace Platform::Services {

// How the backend is started: the environment whose data it reaches (each environment
// keeps its own data) and the profile, which tells apart several players of one device
// (a game client and a second editor client, or the dedicated server).
struct InitializationOptions {
    std::string EnvironmentName;
    std::string ProfileName;
};

}  // namespace Platform::Services
