#pragma once

#include <map>
#include <string>

namespace Platform::Services {

// What a fetch tells the backend about the player and the application, for targeted
// values. The embedded backend serves one configuration to everybody and reads neither.
struct RemoteConfigAttributes {
    std::map<std::string, std::string> User;
    std::map<std::string, std::string> App;
};

}  // namespace Platform::Services
