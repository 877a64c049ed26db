#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Json/Document.h"
#include "Platform/Ui/Texture2D.h"

namespace Game::UI {

// A picture of a UI asset: in JSON its content path (relative to content/), in memory the
// decoded texture once Load has run. An empty path is no picture.
struct UIPicture {
    std::string Path;
    std::shared_ptr<const Platform::Ui::Texture2D> Texture;

    // Decodes the file under the content root; false with the reason when it cannot be
    // read or decoded (the texture stays none). No path: true, nothing to load.
    bool Load(const std::filesystem::path& contentRoot, std::string& error);
};

void to_json(Platform::Json::Document& json, const UIPicture& picture);
void from_json(const Platform::Json::Document& json, UIPicture& picture);

}  // namespace Game::UI
