#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Game::Hud {

// What shows a button's badge: objects to activate and behaviours to enable. Empty or
// destroyed entries are skipped.
struct BadgeElements {
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> Objects;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::Component>> Components;

    void SetVisible(bool visible) const {
        for (const auto& object : Objects) {
            if (auto* alive = object.Get()) alive->SetActive(visible);
        }
        for (const auto& component : Components) {
            if (auto* alive = component.Get()) alive->SetEnabled(visible);
        }
    }
};

}  // namespace Game::Hud
