#pragma once

#include <memory>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/CanvasGroup.h"
#include "game/hud/Framework/IHudElementFactory.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// The fixed screen regions of the HUD.
enum class HudSectionType {
    TopRightActionButtons = 0,
    TopRightSection = 1,
    MiddleLeftSection = 2,
    BottomLeftSection = 3,
    ButtonMenu = 4,
};

// An element that places itself into the HUD section of its type, at OrderInSection.
// It registers on its first frame update while enabled and unregisters when disabled.
class HudSectionElement : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    HudSectionType HudSection = HudSectionType::TopRightActionButtons;
    int OrderInSection = 0;
    Platform::Engine::ObjectHandle<Platform::Ui::CanvasGroup> canvasGroup;

    bool IsRegistered() const { return _registered; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDisable() override;
    void OnDestroy() override;
    virtual void Update() override;

private:
    std::shared_ptr<IHudElementFactory> _hudElementFactory;
    bool _registered = false;
};

}  // namespace Game::Hud
