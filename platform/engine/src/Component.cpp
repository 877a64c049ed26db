#include "Platform/Engine/Component.h"

#include <stdexcept>

#include "Lifecycle.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Engine {

Component::~Component() { Lifecycle::Unregister(*this); }

GameObject& Component::GetGameObject() const {
    if (!_gameObject) {
        throw std::logic_error(
            "A component has no game object until AddComponent attaches it; use Awake, not the constructor");
    }
    return *_gameObject;
}

Transform& Component::GetTransform() const { return GetGameObject().GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject) Lifecycle::Refresh(*this);
}

std::string Component::GetName() const { return _gameObject ? _gameObject->GetName() : Object::GetName(); }

void Component::SetName(std::string name) {
    if (_gameObject) {
        _gameObject->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

}  // namespace Platform::Engine
