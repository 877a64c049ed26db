/*
 * Reads the JSON settings for cloud, sign-up, storage, downloads, file reading, rewards and new
 * profiles from the config folder into the shared pointers of GameContent. Load runs this group
 * after the start-up one and before the gameplay one. The assignments don't use one another's
 * results, so their order within the group carries no data.
 */
#include "app/GameContent.h"

#include "app/ContentAsset.h"
#include "base/files/FileReaderConfig.h"
#include "base/files/ImageDownloadConfig.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/UsernameConfig.h"
#include "game/gameservices/api/Storage/StorageConfig.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/profile/api/DefaultUserProfileData.h"
#include "game/shop/RewardStoreConfig.h"

namespace App {

void GameContent::LoadServiceConfigs(const std::filesystem::path& directory) {
    const auto config = directory / "config";
    // GameProgram calls ApplyEnvironment through this pointer right after Load returns, with no
    // null test, so it has to be filled here.
    CloudConfig = LoadContentAsset<Game::PlatformData::CloudConfig>(config / "CloudConfig.json");
    SignUpConfig = LoadContentAsset<Game::Auth::SignUpConfig>(config / "SignUpConfig.json");
    UsernameConfig = LoadContentAsset<Game::Auth::UsernameConfig>(config / "UsernameConfig.json");
    StorageConfig = LoadContentAsset<Game::GameServices::StorageConfig>(config / "StorageConfig.json");
    ImageDownloadConfig = LoadContentAsset<Base::Files::ImageDownloadConfig>(config / "ImageDownloadConfig.json");
    FileReaderConfig = LoadContentAsset<Base::Files::FileReaderConfig>(config / "FileReaderConfig.json");
    RewardStoreConfig = LoadContentAsset<Game::Shop::RewardStoreConfig>(config / "RewardStoreConfig.json");
    DefaultUserProfileData =
        LoadContentAsset<Game::Profile::DefaultUserProfileData>(config / "DefaultUserProfileData.json");
}

}  // namespace App
