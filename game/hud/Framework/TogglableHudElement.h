#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/CanvasGroup.h"
#include "game/hud/Framework/IHudElementGroupsService.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// A HUD element in a named group: shown and hidden through its alpha group, from its
// construction until it is destroyed.
class TogglableHudElement : public Game::World::CompositeSubscriberComponent, public ITogglableHudElement {
public:
    // Content.
    std::string group;
    Platform::Engine::ObjectHandle<Platform::Ui::CanvasGroup> canvasGroup;

    const std::string& Group() const override { return group; }
    bool IsVisible() const override;
    void SetVisible(bool visible) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

private:
    std::shared_ptr<IHudElementGroupsService> _groups;
};

}  // namespace Game::Hud
