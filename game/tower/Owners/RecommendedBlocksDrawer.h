#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Ui/Fwd.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/tower/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

class RecommendedBlockView;

// The arrows of the own tower's recommended blocks, only in the tower view while the
// recommendation is to be learned.
//   inputs: the own tower's status messages, view-mode changes, game states other than
//           GameReady;
//   state:  the pool of arrow views;
//   output: one view per visible block carrying the Recommended flag, in tower order;
//           every view given back and taken anew on each repaint, all given back when the
//           game leaves GameReady.
class RecommendedBlocksDrawer : public Game::World::CompositeSubscriberComponent {
public:
    // Builds one fresh view tree under the parent; the drawer injects it.
    using ItemTemplate = std::function<RecommendedBlockView*(Platform::Engine::Transform& parent)>;

    // Content.
    ItemTemplate itemTemplate;
    Platform::Ui::RectTransform* itemsContainer = nullptr;

    void Repaint();
    void ReleaseAll();
    const std::vector<RecommendedBlockView*>& ActiveViews() const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    using Pool = Base::Pools::ExtendedObjectPool<RecommendedBlockView*>;

    std::unique_ptr<Pool> _recommendedBlockViewsPool;
    std::shared_ptr<IPlayerTower> _playerTower;
    std::shared_ptr<IVisualStateManager> _visualStateManager;
};

}  // namespace Game::Tower
