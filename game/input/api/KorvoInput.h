#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/InputActionAsset.h"
#include "game/input/api/KorvoInputMaps.h"

namespace Game::Input {

// The game's input-action asset (content/input/KorvoInput.inputactions) as the build
// embedded it: the source that defines Json() is generated from the file at build time.
class KorvoInputAsset {
public:
    // The asset's JSON text, the same for the whole run.
    static std::string_view Json();
};

// The game's input vocabulary: the four action maps of the embedded input-action asset
// (idle, tower mode, UI, roaming mode) with one typed view per map. It owns its asset,
// built from the embedded text at construction; the asset goes with it. Every operation
// on the whole asset forwards to it. Main thread only.
class KorvoInput {
public:
    // Throws std::runtime_error when the embedded text does not read as an asset or lacks
    // a map or an action the views name.
    KorvoInput();
    ~KorvoInput();
    KorvoInput(const KorvoInput&) = delete;
    KorvoInput& operator=(const KorvoInput&) = delete;

    // A separate asset from the same embedded text, for a player-input component: it
    // switches its own maps on and off, which must not touch the maps of this wrapper.
    static std::unique_ptr<Platform::Input::InputActionAsset> CreateAsset();

    Platform::Input::InputActionAsset& Asset() const { return *_asset; }

    const std::optional<std::string>& BindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { _asset->SetBindingMask(std::move(group)); }
    std::optional<std::vector<Platform::Input::InputDevice*>> Devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<Platform::Input::InputDevice*>> devices) {
        _asset->SetDevices(std::move(devices));
    }
    const std::vector<Platform::Input::InputControlScheme>& ControlSchemes() const { return _asset->ControlSchemes(); }
    // Every binding of every map, maps in order.
    std::vector<Platform::Input::InputBinding> Bindings() const;
    bool Contains(const Platform::Input::InputAction& action) const { return _asset->Contains(action); }
    // Every action, maps in order.
    std::vector<Platform::Input::InputAction*> Actions() const { return _asset->Actions(); }
    void Enable() const { _asset->Enable(); }
    void Disable() const { _asset->Disable(); }
    Platform::Input::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return _asset->FindAction(nameOrId, throwIfNotFound);
    }
    int FindBinding(const Platform::Input::InputBinding& mask, Platform::Input::InputAction*& action) const {
        return _asset->FindBinding(mask, action);
    }

    LoadingScreenInputActions& LoadingScreenInput() { return _loadingScreenInput; }
    TowerModeInputActions& TowerModeInput() { return _towerModeInput; }
    UIActions& UI() { return _ui; }
    RoamingModeInputActions& RoamingModeInput() { return _roamingModeInput; }

private:
    std::unique_ptr<Platform::Input::InputActionAsset> _asset;
    // Made from the asset in asset order; they point into it, so they are declared after it.
    LoadingScreenInputActions _loadingScreenInput;
    TowerModeInputActions _towerModeInput;
    UIActions _ui;
    RoamingModeInputActions _roamingModeInput;
};

}  // namespace Game::Input
