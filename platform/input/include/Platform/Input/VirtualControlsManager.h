#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Input/Fwd.h"

namespace Platform::Input {

class VirtualControl;
class VirtualInputSource;

// The registry of the on-screen controls by input name, for the character the camera
// follows. Its object (the controls' parent) is shown exactly while a character is
// attached. With axis or button input not allowed, that kind of input comes from the
// virtual-input source's player input instead of the controls.
//
// At start it registers itself with the virtual-input source it was given, takes the
// character the camera object's ICharacterCamera follows and hears that camera attach
// the next ones.
class VirtualControlsManager : public Engine::Component {
public:
    bool allowAxisInput = true;
    bool allowButtonInput = true;
    // Content: the camera whose character the controls steer.
    Engine::ObjectHandle<Engine::GameObject> cameraObject;

    void SetVirtualInput(std::shared_ptr<VirtualInputSource> virtualInput) { _virtualInput = std::move(virtualInput); }
    const std::shared_ptr<VirtualInputSource>& GetVirtualInput() const { return _virtualInput; }

    // A later control under the same name replaces the earlier one; unregistering only
    // removes the control that is registered under the name.
    void RegisterVirtualControl(const std::string& name, VirtualControl& control);
    void UnregisterVirtualControl(std::string_view name, const VirtualControl& control);
    VirtualControl* FindVirtualControl(std::string_view name) const;

    virtual bool GetButton(std::string_view name, Character::ButtonAction action) const;
    virtual float GetAxis(std::string_view name) const;

    Engine::GameObject* Character() const { return _character.Get(); }
    void DetachCharacter() { OnAttachCharacter(nullptr); }
    // Keeps the character and shows the manager's object exactly when there is one.
    virtual void OnAttachCharacter(Engine::GameObject* character);

protected:
    void Start() override { Initialize(); }
    virtual void Initialize();
    // Hears the camera object's ICharacterCamera attach characters; false when the
    // object has none.
    bool ListenToCamera(Engine::GameObject& camera);
    Engine::GameObject* OwnObject() const { return _ownObject.Get(); }
    void SetOwnObject(Engine::GameObject* object) { _ownObject = object; }

private:
    std::shared_ptr<VirtualInputSource> _virtualInput;
    std::map<std::string, Engine::ObjectHandle<VirtualControl>, std::less<>> _controls;
    Engine::ObjectHandle<Engine::GameObject> _character;
    Engine::ObjectHandle<Engine::GameObject> _ownObject;
    Engine::EventConnection _attachConnection;
};

}  // namespace Platform::Input
