#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "game/input/api/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/ui/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// The on-screen arrow of a recommended block: after every camera update it stands over
// the block's edge nearest the world camera, on the arrows' canvas; clicking it clicks
// the block without moving the camera.
class RecommendedBlockArrow : public Game::World::CompositeSubscriberComponent {
public:
    // Set by the template.
    Platform::Ui::RectTransform* uiArrow = nullptr;
    Platform::Ui::Button* selectBlockButton = nullptr;

    // Stores the block; none leaves the arrow where it is.
    void Repaint(TowerBlock* block);
    // Moves the arrow over the block's nearest edge (what each camera update does).
    void UpdatePosition();
    void Click();

    TowerBlock* Block() const { return _hasBlock ? _block.Get() : nullptr; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    Platform::Engine::ObjectHandle<TowerBlock> _block;
    bool _hasBlock = false;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>> _blockInputPublisher;
    std::shared_ptr<IWorldCamera> _worldCamera;
    std::shared_ptr<Game::UI::IUIReferencer> _uiReferencer;
};

}  // namespace Game::Tower
