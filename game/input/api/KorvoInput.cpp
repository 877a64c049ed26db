/*
 * Parses the embedded JSON into a new asset on each CreateAsset call and builds the four map views
 * over one such asset; a failed parse throws before a view looks up its map.
 */
#include "game/input/api/KorvoInput.h"

#include <stdexcept>

namespace Game::Input {

std::unique_ptr<Platform::Input::InputActionAsset> KorvoInput::CreateAsset() {
    std::string error;
    auto asset = Platform::Input::InputActionAsset::FromJson(KorvoInputAsset::Json(), error);
    if (!asset) throw std::runtime_error("KorvoInput: the embedded input-action asset does not read: " + error);
    return asset;
}

KorvoInput::KorvoInput()
    : _asset(CreateAsset()),
      _loadingScreenInput(*_asset),
      _towerModeInput(*_asset),
      _ui(*_asset),
      _roamingModeInput(*_asset) {}

KorvoInput::~KorvoInput() = default;

std::vector<Platform::Input::InputBinding> KorvoInput::Bindings() const {
    std::vector<Platform::Input::InputBinding> bindings;
    // Bindings are copied out map by map, so the returned list does not follow later changes.
    for (const Platform::Input::InputActionMap* map : _asset->ActionMaps()) {
        bindings.insert(bindings.end(), map->Bindings().begin(), map->Bindings().end());
    }
    return bindings;
}

}  // namespace Game::Input
