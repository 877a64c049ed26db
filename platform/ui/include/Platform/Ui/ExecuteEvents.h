#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Ui {

// Sends a UI event to the components of an object that take it (implement the handler
// interface and are active and enabled), in component order. Handlers may destroy
// anything: each is checked to be alive before it is called, and an exception from one
// is logged with it as context while the others still run.
class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const Engine::GameObject& target) {
        for (const auto& component : target.Components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
        }
        return false;
    }

    // The object or the nearest one above it that takes the event, or null.
    template <class Handler>
    static Engine::GameObject* GetEventHandler(Engine::GameObject* root) {
        for (Engine::GameObject* current = root; current;
             current = current->GetTransform().GetParent() ? &current->GetTransform().GetParent()->GetGameObject()
                                                           : nullptr) {
            if (CanHandle<Handler>(*current)) return current;
        }
        return nullptr;
    }

    // True when at least one handler was called.
    template <class Handler, class Data, class Method>
    static bool Execute(Engine::GameObject* target, Data& eventData, Method method) {
        if (!target) return false;
        std::vector<Engine::ObjectHandle<Engine::Component>> handlers;
        for (const auto& component : target->Components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
                handlers.emplace_back(component.get());
        }
        for (const auto& handle : handlers) {
            Engine::Component* component = handle.Get();
            if (!component || !component->IsActiveAndEnabled()) continue;
            try {
                std::invoke(method, *dynamic_cast<Handler*>(component), eventData);
            } catch (...) {
                Log::Debug::LogException(std::current_exception(), component);
            }
        }
        return !handlers.empty();
    }

    // Sends to the nearest object from target up that takes the event; returns it, or
    // null when the handlers destroyed it.
    template <class Handler, class Data, class Method>
    static Engine::GameObject* ExecuteHierarchy(Engine::GameObject* target, Data& eventData, Method method) {
        Engine::ObjectHandle<Engine::GameObject> handler(GetEventHandler<Handler>(target));
        if (handler.Get()) Execute<Handler>(handler.Get(), eventData, method);
        return handler.Get();
    }
};

}  // namespace Platform::Ui
