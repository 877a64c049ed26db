#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/hud/Framework/HudSectionElement.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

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

// A HUD button with a badge, hidden when the button is constructed; a feature's button
// shows it when it has news.
class BadgeHUDActionButton : public Game::World::CompositeSubscriberComponent,
                             public Platform::Ui::IPointerClickHandler {
public:
    // Content.
    BadgeElements badgeElements;

protected:
    void OnConstruct() override { badgeElements.SetVisible(false); }
};

// A HUD button placed in a section; a feature's button says what its click does.
class BaseHUDActionButton : public HudSectionElement, public Platform::Ui::IPointerClickHandler {};

}  // namespace Game::Hud
