/*
 * Reads and writes a picture as its path and decodes the texture separately, so a picture read
 * from JSON has none until Load is called.
 */
#include "game/ui/api/Config/UIPicture.h"

#include <stdexcept>

#include "Platform/Ui/TextureLoader.h"

namespace Game::UI {

bool UIPicture::Load(const std::filesystem::path& contentRoot, std::string& error) {
    // Dropped first, so a failed load cannot leave an old texture beside a new path.
    Texture.reset();
    if (Path.empty()) return true;
    auto loaded = Platform::Ui::TextureLoader::LoadFromFile(contentRoot / Path);
    if (!loaded.Ok()) {
        error = "UI picture " + Path + ": " + loaded.Error;
        return false;
    }
    Texture = loaded.Loaded;
    return true;
}

void to_json(Platform::Json::Document& json, const UIPicture& picture) {
    // An empty path is written as null, which from_json turns back into an empty picture.
    json = picture.Path.empty() ? Platform::Json::Document() : Platform::Json::Document(picture.Path);
}

void from_json(const Platform::Json::Document& json, UIPicture& picture) {
    if (json.is_null()) {
        picture = {};
        return;
    }
    if (!json.is_string()) throw std::invalid_argument("a UI picture is its content path (a string)");
    picture.Path = json.get<std::string>();
    picture.Texture.reset();
}

}  // namespace Game::UI
