/*
 * Turns tower, view-mode and load-state events into a set of pooled grade panels. Status and
 * view-mode events go through Refresh, which asks the visual state manager whether panels are
 * wanted and then repaints or releases all of them; leaving GameReady releases them directly. A
 * repaint is never partial: every panel goes back to the pool and one is taken again for each
 * block group. OnConstruct must have made the pool first, and without it the methods do nothing.
 */
#include "game/tower/GradePanels/GradePanelsDrawer.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/GradePanels/GradePanel.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Tower {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;

void GradePanelsDrawer::OnConstruct() {
    _playerTower = Resolver().Resolve<IPlayerTower>();
    _visualStateManager = Resolver().Resolve<IVisualStateManager>();
    auto create = [this]() -> Handle {
        // An empty handle stands for "no panel"; the steps below and RepaintAll check for it.
        if (!gradePanelInfoTemplate || !panelsContainer) return Handle();
        GradePanel& panel = gradePanelInfoTemplate(*panelsContainer);
        panel.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // The panel is made at run time, so its components get their dependencies here, before its
        // first Repaint.
        Resolver().InjectGameObject(panel.GetGameObject());
        return Handle(&panel);
    };
    auto take = [](const Handle& handle) {
        if (GradePanel* panel = handle.Get()) panel->GetGameObject().SetActive(true);
    };
    auto release = [](const Handle& handle) {
        // Going back to the pool only calls OnReleased; the object itself is kept for the next
        // take.
        if (GradePanel* panel = handle.Get()) panel->OnReleased();
    };
    auto destroy = [](const Handle& handle) {
        if (GradePanel* panel = handle.Get()) Platform::Engine::GameObject::Destroy(panel->GetGameObject());
    };
    _pool = std::make_unique<Pool>(create, take, release, destroy);
}

std::vector<Platform::Bus::Subscription> GradePanelsDrawer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& args) {
            if (args.IsMyTower()) Refresh();
        }));
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
            // Other settings do not affect whether panels are shown, so they cause no repaint.
            if (args && args->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) Refresh();
            return Platform::Async::CompletedTask();
        }));
    // Leaving GameReady clears the towers without a status message: the panels go too.
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, Platform::Async::CancellationToken) {
            if (args && args->GameState() != Game::Startup::GameState::GameReady) ReleaseAll();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void GradePanelsDrawer::Refresh() {
    if (_visualStateManager && _visualStateManager->ShowGradePanels()) {
        RepaintAll();
    } else {
        ReleaseAll();
    }
}

void GradePanelsDrawer::RepaintAll() {
    // Releasing first keeps a second call from adding a second panel per group. This method does
    // not ask whether panels are wanted; Refresh does.
    ReleaseAll();
    if (!_pool || !_playerTower) return;
    for (int i = 0; i < _playerTower->BlockGroupsCount(); ++i) {
        TowerBlockGroup* group = _playerTower->GetTowerBlockGroup(i);
        if (!group) continue;
        GradePanel* panel = _pool->Get().Get();
        if (!panel) continue;
        panel->Repaint(group);
        // A reused panel still has its old place among its siblings, so it is moved to its group's
        // index; with groups 0, 1 and 2 the panel of group 2 is drawn last, over the others.
        if (auto* rect = panel->GetGameObject().GetComponent<Platform::Ui::RectTransform>()) rect->SetSiblingIndex(i);
    }
}

void GradePanelsDrawer::ReleaseAll() {
    if (_pool) _pool->ReleaseAll();
}

std::vector<GradePanel*> GradePanelsDrawer::ActivePanels() const {
    std::vector<GradePanel*> panels;
    if (!_pool) return panels;
    for (const Handle& handle : _pool->GetActiveItems()) {
        // Handles whose panel no longer exists are left out, so the result can be shorter than the
        // pool's active list.
        if (GradePanel* panel = handle.Get()) panels.push_back(panel);
    }
    return panels;
}

void GradePanelsDrawer::OnDestroy() {
    // Destroys the panels through the pool's destroy step before the base class shuts down.
    if (_pool) _pool->DestroyAll();
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Tower
