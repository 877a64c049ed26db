#pragma once

#include <string>
#include <vector>

namespace Game::PlatformData {

// Base of the backend configuration assets; the environment names are kept for the
// content editor and read by no service.
class BaseCloudConfig {
public:
    virtual ~BaseCloudConfig() = default;

    std::vector<std::string> Environments;
};

}  // namespace Game::PlatformData
