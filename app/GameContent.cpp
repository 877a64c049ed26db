/*
 * Builds the content record by running its group loaders in a fixed order; an exception from one
 * leaves the caller without a partly filled record.
 */
#include "app/GameContent.h"

namespace App {

std::shared_ptr<GameContent> GameContent::Load(const std::filesystem::path& directory) {
    auto content = std::make_shared<GameContent>();
    content->Directory = directory;
    content->LoadStartupConfigs(directory);
    content->LoadServiceConfigs(directory);
    content->LoadGameplayConfigs(directory);
    content->LoadPresentationAssets(directory);
    return content;
}

}  // namespace App
