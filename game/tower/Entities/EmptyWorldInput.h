#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/input/api/InputEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// The target of the world camera's pointer ray where it meets no world object: a click
// with the primary button there is a block click without a block, which ends the
// towers' selections.
class EmptyWorldInput final : public Game::World::CompositeSubscriberComponent,
                              public Platform::Ui::IPointerClickHandler {
public:
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>> _publisher;
};

}  // namespace Game::Tower
