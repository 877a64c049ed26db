#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Input/Fwd.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Input {

class VirtualControlsManager;

// An on-screen control read by input name. While enabled and active it is registered
// under each of its names with its controls manager (the one given, else the first above
// it in the hierarchy), so a hidden control reads as none.
class VirtualControl : public Engine::Component {
public:
    // Content: the manager of a control placed outside the manager's object.
    Engine::ObjectHandle<VirtualControlsManager> controlsManager;

    // The axis of the name (-1..1); 0 for a name it does not answer.
    virtual float GetAxis(std::string_view name) const {
        (void)name;
        return 0.0f;
    }
    // Held, pressed this frame or released this frame.
    virtual bool GetButton(Character::ButtonAction action) const {
        (void)action;
        return false;
    }
    virtual std::vector<std::string> InputNames() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectHandle<VirtualControlsManager> _manager;
};

// A button on screen under one input name, pressed by a pointer.
class VirtualButton : public VirtualControl, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    std::string inputName;

    bool GetButton(Character::ButtonAction action) const override;
    std::vector<std::string> InputNames() const override { return {inputName}; }

    // The pointer went down on the button or was lifted from it.
    void Press();
    void Release();
    void OnPointerDown(Ui::PointerEventData& eventData) override;
    void OnPointerUp(Ui::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool _held = false;
    int _downFrame = -1;
    int _upFrame = -1;
};

}  // namespace Platform::Input
