/*
 * Holds an on/off state, fades a check mark to match it and keeps it in step with an optional
 * group. Clicks and submits pass through InternalToggle, and Set makes the change. Set and the
 * group call each other: turning one toggle on makes the group call Set(false) on the rest.
 */
#include "Platform/Ui/Toggle.h"

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ToggleGroup.h"

namespace Platform::Ui {

namespace {
// Seconds of the check mark's fade.
constexpr float CheckFadeSeconds = 0.1f;
}  // namespace

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) group->RegisterToggle(*this);
    // Snaps to the current state; the fade is kept for changes.
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* previous = _group.Get()) previous->UnregisterToggle(*this);
    _group = group;
    // An inactive toggle is not registered here; OnEnable does it later.
    if (group && IsActive()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    const bool before = _isOn;
    // Stored before the group is asked. When B replaces A, A's own Set(false) must find B on
    // through AnyTogglesOn, or A would turn itself back on.
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group && group->IsActive() && IsActive()) {
        // Switching off the last one in a group that forbids it restores the state, so no callback
        // follows.
        if (_isOn || (!group->AnyTogglesOn() && !group->GetAllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(_toggleTransition == ToggleTransition::None);
    // A group that keeps this toggle on leaves it unchanged: nothing to announce.
    if (sendCallback && _isOn != before) _onValueChanged.Invoke(_isOn);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* graphic = _graphic.Get())
        graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : CheckFadeSeconds, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace Platform::Ui
