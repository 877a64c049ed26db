#include "Platform/Engine/Component.h"

#include <stdexcept>

#include "Lifecycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

void Cancel(Async::CancellationTokenSource& source, const Log::ILogContext* context) {
    try {
        source.Cancel();
    } catch (...) {
        // A cancellation callback that throws must not stop the destruction.
        Log::Debug::LogException(std::current_exception(), context);
    }
}

}  // namespace

Component::~Component() {
    // The game object ends every component's life before deleting it; this is the
    // last line for a component freed some other way (half destroyed: no context).
    if (!_lifeEnded && _destroySource) Cancel(*_destroySource, nullptr);
    Lifecycle::Unregister(*this);
}

Async::CancellationToken Component::GetDestroyCancellationToken() const {
    if (!_destroySource) {
        _destroySource = std::make_unique<Async::CancellationTokenSource>();
        if (_lifeEnded) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

void Component::EndLife() {
    if (_lifeEnded) return;
    _lifeEnded = true;
    if (_destroySource) Cancel(*_destroySource, this);
}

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
