#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/input/api/InputEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

class TowerBlock;

// The pointer on one block: entering, leaving and a click with the primary button are
// announced as BlockInputEventArgs with the block on the same object. The block's flags
// answer through its tower, which listens once for all its blocks.
class BlockInput : public Game::World::CompositeSubscriberComponent,
                   public Platform::Ui::IPointerEnterHandler,
                   public Platform::Ui::IPointerExitHandler,
                   public Platform::Ui::IPointerClickHandler {
public:
    void OnPointerEnter(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerExit(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    void Publish(Game::Input::BlockInteractionEventType type);

    TowerBlock* _block = nullptr;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>> _publisher;
};

}  // namespace Game::Tower
