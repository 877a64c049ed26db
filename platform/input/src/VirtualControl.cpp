/*
 * Connects on-screen controls to a manager that looks them up by input name, and implements a held
 * button on top. Enabling registers the control under each of its names and disabling takes them
 * back.
 */
#include "Platform/Input/VirtualControl.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Input/VirtualControlsManager.h"

namespace Platform::Input {

void VirtualControl::OnEnable() {
    VirtualControlsManager* manager = controlsManager.Get();
    if (!manager) manager = GetComponentInParent<VirtualControlsManager>(true);
    // Remembered so that OnDisable unregisters from this same manager even if controlsManager has
    // changed meanwhile.
    _manager = manager;
    if (!manager) return;
    for (const std::string& name : InputNames()) manager->RegisterVirtualControl(name, *this);
}

void VirtualControl::OnDisable() {
    if (VirtualControlsManager* manager = _manager.Get()) {
        for (const std::string& name : InputNames()) manager->UnregisterVirtualControl(name, *this);
    }
    _manager.Reset();
}

bool VirtualButton::GetButton(Character::ButtonAction action) const {
    switch (action) {
        case Character::ButtonAction::GetButton:
            return _held;
        case Character::ButtonAction::GetButtonDown:
            // Down and up are compared by frame rather than consumed, so every reader in that
            // frame sees them. Pressed in frame 10 and released in 12, the button reports down in
            // 10 and up in 12.
            return _downFrame == Engine::Time::FrameCount();
        case Character::ButtonAction::GetButtonUp:
            return _upFrame == Engine::Time::FrameCount();
    }
    return false;
}

void VirtualButton::Press() {
    // A repeated press must not move _downFrame, or the button would report down again.
    if (_held) return;
    _held = true;
    _downFrame = Engine::Time::FrameCount();
}

void VirtualButton::Release() {
    if (!_held) return;
    _held = false;
    _upFrame = Engine::Time::FrameCount();
}

void VirtualButton::OnPointerDown(Ui::PointerEventData&) { Press(); }

void VirtualButton::OnPointerUp(Ui::PointerEventData&) { Release(); }

void VirtualButton::OnDisable() {
    // A hidden button lets go: no finger can lift from it any more.
    Release();
    VirtualControl::OnDisable();
}

}  // namespace Platform::Input
