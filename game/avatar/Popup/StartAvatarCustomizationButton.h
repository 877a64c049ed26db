#pragma once

#include <memory>
#include <vector>

#include "Platform/Ui/EventSystemHandlers.h"
#include "game/avatar/api/IAvatarCustomizationService.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Avatar {

// The HUD's customise button: a click with the primary pointer button starts a
// customisation of the local character. In a program without the avatar module the
// click is a logged no-op.
class StartAvatarCustomizationButton : public Game::World::CompositeSubscriberComponent,
                                       public Platform::Ui::IPointerClickHandler {
public:
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<IAvatarCustomizationService> _service;
};

}  // namespace Game::Avatar
