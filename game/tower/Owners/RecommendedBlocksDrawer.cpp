/*
 * Rebuilds the arrows from scratch when a message may have changed them: Repaint gives back the
 * views in use, then takes one from the pool per matching block and binds it. OnConstruct sets up
 * the pool and the services that Repaint relies on. Giving a view back deactivates its object,
 * which runs the view's OnDisable and so ends its block subscription.
 */
#include "game/tower/Owners/RecommendedBlocksDrawer.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/Owners/RecommendedBlockView.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Tower {

void RecommendedBlocksDrawer::OnConstruct() {
    _playerTower = Resolver().TryResolve<IPlayerTower>();
    _visualStateManager = Resolver().TryResolve<IVisualStateManager>();
    auto create = [this]() -> RecommendedBlockView* {
        // Without a template there is no view; the hooks below and Repaint skip a null item.
        if (!itemTemplate) return nullptr;
        Platform::Engine::Transform& parent = itemsContainer ? itemsContainer->GetTransform() : GetTransform();
        RecommendedBlockView* view = itemTemplate(parent);
        // Injection happens on creation, so a view taken again from the pool keeps the services it
        // got the first time.
        if (view) Resolver().InjectGameObject(view->GetGameObject());
        return view;
    };
    auto take = [](RecommendedBlockView* const& view) {
        if (!view) return;
        view->GetGameObject().SetActive(true);
        Platform::Engine::Transform& transform = view->GetTransform();
        Platform::Engine::Vector3 position = transform.GetPosition();
        // Just the world depth is reset; x and y stay as they were, and the arrow inside is placed
        // by its own camera handler.
        position.z = 0.0f;
        transform.SetPosition(position);
    };
    auto release = [](RecommendedBlockView* const& view) {
        if (view) view->GetGameObject().SetActive(false);
    };
    auto destroy = [](RecommendedBlockView* const& view) {
        if (view) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    };
    _recommendedBlockViewsPool = std::make_unique<Pool>(create, take, release, destroy);
}

std::vector<Platform::Bus::Subscription> RecommendedBlocksDrawer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& args) {
            if (args.IsMyTower()) Repaint();
        }));
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> message,
               Platform::Async::CancellationToken) {
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) Repaint();
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message,
               Platform::Async::CancellationToken) {
            // Coming back to GameReady draws nothing by itself; the arrows return with the next
            // own-tower status or view-mode message.
            if (message && message->GameState() != Game::Startup::GameState::GameReady) ReleaseAll();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void RecommendedBlocksDrawer::Repaint() {
    // Released before the checks, so the arrows also vanish when recommendations are no longer to
    // be shown, and a block does not end up with a second view.
    ReleaseAll();
    if (!_playerTower || !_visualStateManager || !_visualStateManager->ShowRecommendationBlocks()) return;
    for (int g = 0; g < _playerTower->BlockGroupsCount(); ++g) {
        TowerBlockGroup* group = _playerTower->GetTowerBlockGroup(g);
        if (!group) continue;
        for (TowerBlock* block : group->GetBlocks(true)) {
            if (!block || !Base::Utils::HasAnyFlag(block->State(), BlockState::Recommended)) continue;
            // The pool needs no test here: the same OnConstruct sets _playerTower and makes the
            // pool, so past the check above it exists.
            RecommendedBlockView* view = _recommendedBlockViewsPool->Get();
            if (view) view->Repaint(block);
        }
    }
}

void RecommendedBlocksDrawer::ReleaseAll() {
    if (_recommendedBlockViewsPool) _recommendedBlockViewsPool->ReleaseAll();
}

const std::vector<RecommendedBlockView*>& RecommendedBlocksDrawer::ActiveViews() const {
    // A static empty list gives the returned reference something lasting to refer to while there
    // is no pool.
    static const std::vector<RecommendedBlockView*> none;
    return _recommendedBlockViewsPool ? _recommendedBlockViewsPool->GetActiveItems() : none;
}

void RecommendedBlocksDrawer::OnDestroy() {
    // Views in use are given back first, so they are deactivated before the pool destroys them.
    ReleaseAll();
    if (_recommendedBlockViewsPool) _recommendedBlockViewsPool->DestroyAll();
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Tower
