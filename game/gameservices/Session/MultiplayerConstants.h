#pragma once

#include <string>

namespace Game::GameServices {

// The names the environment file's path is built from: under the streaming-assets folder,
// STREAMING_ASSET_PATH_NAME + "/" + ASSET_NAME + ".json".
struct MultiplayerConstants {
    static constexpr const char* ASSET_NAME = "MultiplayerUntrackedConfiguration";
    static constexpr const char* STREAMING_ASSET_PATH_NAME = "UntrackedConfigurations";

    static std::string EnvironmentFileRelativePath() {
        return std::string(STREAMING_ASSET_PATH_NAME) + "/" + ASSET_NAME + ".json";
    }
};

}  // namespace Game::GameServices
