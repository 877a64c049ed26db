/*
 * Forwards input queries to another ActionInputSource held in _target. Each query resolves that
 * handle anew and answers zero, false or a default vector when it yields null, so callers need no
 * check of their own. Initialize hooks the proxy in between the character's player input and the
 * target, and OnDestroy unhooks it again, with _linked recording whether there is anything to
 * undo.
 */
#include "Platform/Input/InputProxy.h"

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Input {

float InputProxy::GetAxis(std::string_view name) const {
    const ActionInputSource* target = _target.Get();
    return target ? target->GetAxis(name) : 0.0f;
}

float InputProxy::GetAxisRaw(std::string_view name) const {
    const ActionInputSource* target = _target.Get();
    return target ? target->GetAxisRaw(name) : 0.0f;
}

bool InputProxy::GetButton(std::string_view name) const {
    const ActionInputSource* target = _target.Get();
    return target && target->GetButton(name);
}

bool InputProxy::GetButtonDown(std::string_view name) const {
    const ActionInputSource* target = _target.Get();
    return target && target->GetButtonDown(name);
}

bool InputProxy::GetButtonUp(std::string_view name) const {
    const ActionInputSource* target = _target.Get();
    return target && target->GetButtonUp(name);
}

bool InputProxy::GetDoublePress(std::string_view name) const {
    const ActionInputSource* target = _target.Get();
    return target && target->GetDoublePress(name);
}

Engine::Vector2 InputProxy::GetLookVector() const {
    const ActionInputSource* target = _target.Get();
    return target ? target->GetLookVector() : Engine::Vector2{};
}

// Without a target nothing is linked: the player input keeps its source and _linked stays false,
// which makes OnDestroy a no-op.
void InputProxy::Initialize() {
    ActionInputSource* target = _target.Get();
    if (!target) return;
    if (auto* playerInput = GetComponent<Character::PlayerInput>()) playerInput->SetSource(this);
    target->SetLinkedObject(&GetGameObject());
    _linked = true;
}

void InputProxy::OnDestroy() {
    if (!_linked) return;
    _linked = false;
    // Another source may have been set since Initialize, so the player input is cleared only while
    // it still points at this proxy.
    if (auto* playerInput = GetComponent<Character::PlayerInput>(); playerInput && playerInput->GetSource() == this) {
        playerInput->SetSource(nullptr);
    }
    ActionInputSource* target = _target.Get();
    // The same rule holds for the target: a link made later by a different object is left alone.
    if (target && target->LinkedObject() == &GetGameObject()) target->SetLinkedObject(nullptr);
}

}  // namespace Platform::Input
