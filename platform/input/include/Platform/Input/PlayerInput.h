#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Input/Fwd.h"

namespace Platform::Input {

// The player's input on a game object: an action asset with one current map, enabled
// while the component is active and enabled. One local player: every device of the
// current input system is paired with it.
class PlayerInput : public Engine::Component {
public:
    // The asset is shared with whoever made it (scene content); setting another while
    // enabled disables the old current map and enables the default map of the new one.
    void SetActions(std::shared_ptr<InputActionAsset> actions);
    const std::shared_ptr<InputActionAsset>& Actions() const { return _actions; }
    // The map made current when the component is first enabled.
    void SetDefaultActionMap(std::string mapNameOrId) { _defaultActionMap = std::move(mapNameOrId); }
    const std::string& DefaultActionMap() const { return _defaultActionMap; }

    InputActionMap* CurrentActionMap() const { return _current; }
    // Disables the current map and enables the named one (while the component is enabled;
    // otherwise it becomes current for the next enabling). A name the asset has no map for
    // is logged and the current map stays; the answer says whether the switch happened.
    bool SwitchCurrentActionMap(std::string_view mapNameOrId);
    // In the current map first, then anywhere in the asset; null when none has it.
    InputAction* FindAction(std::string_view actionNameOrId) const;

    std::vector<InputDevice*> Devices() const;
    // The first paired device of the type (a Pointer, a Mouse, ...); null when none is.
    template <class T>
    T* FindFirstPairedDevice() const {
        for (InputDevice* device : Devices()) {
            if (T* match = dynamic_cast<T*>(device)) return match;
        }
        return nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    InputActionMap* Resolve(std::string_view mapNameOrId, const char* what) const;

    std::shared_ptr<InputActionAsset> _actions;
    std::string _defaultActionMap;
    InputActionMap* _current = nullptr;
};

}  // namespace Platform::Input
