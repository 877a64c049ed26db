#pragma once

#include <string_view>

namespace Game::Input {

// The game's input-action asset (content/input/KorvoInput.inputactions) as the build
// embedded it: the source that defines Json() is generated from the file at build time.
class KorvoInputAsset {
public:
    // The asset's JSON text, the same for the whole run.
    static std::string_view Json();
};

}  // namespace Game::Input
