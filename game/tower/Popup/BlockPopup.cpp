/*
 * Turns bus events into showing, repainting or hiding the block popup, and follows the tower whose
 * block is shown. A selection shows the popup first, then paints the view and attaches two
 * listeners to that tower; attaching registers them only while the popup is visible, so this order
 * matters. From then on the tower's Ready status and its block completions repaint the view.
 * Hiding or disabling the popup drops both listeners, while the tower itself stays remembered
 * beside a handle that notices its destruction.
 */
#include "game/tower/Popup/BlockPopup.h"

#include "Platform/Bus/Interfaces.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/api/IKorvoTower.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/UIElementEventArgs.h"

namespace Game::Tower {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;
using Game::UI::UIPopupVisibilityChangedEventArgs;

// The view mode handler calls the settings without a null check, so they must be resolved before
// its first event arrives.
void BlockPopup::OnConstruct() { _gameSettings = Resolver().Resolve<Game::Startup::IGameSettings>(); }

std::vector<Platform::Bus::Subscription> BlockPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<BlockSelectionEventArgs>>()->Subscribe(
        [this](const BlockSelectionEventArgs& args) { OnBlockSelected(args); }));
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
            if (args && args->ChangedSetting() == Game::Startup::GameSetting::GameViewMode &&
                _gameSettings->GameViewMode() == Game::Startup::GameViewMode::Roaming) {
                SetVisible(false);
            }
            return Platform::Async::CompletedTask();
        }));
    // The sender is compared with this popup, since its own opening reported through the same
    // event would otherwise close it at once.
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<UIPopupVisibilityChangedEventArgs>>()->Subscribe(
            [this](const UIPopupVisibilityChangedEventArgs& args) {
                // At most one popup shows: another one opening closes this one.
                if (args.Popup() && args.Popup() != popup && args.Popup()->IsVisible() && IsVisible())
                    SetVisible(false);
            }));
    // Leaving GameReady clears the towers without a word: the shown block goes back to its
    // pool, so the popup goes with it and forgets the block.
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, Platform::Async::CancellationToken) {
            if (args && args->GameState() != Game::Startup::GameState::GameReady) {
                SetVisible(false);
                if (view) view->Clear();
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void BlockPopup::SetVisible(bool visible, Game::UI::UIElementVisibilityFlags flags) {
    BaseWindow<BlockPopupView>::SetVisible(visible, flags);
    if (!visible) DetachFromContextTower();
}

void BlockPopup::OnDisable() {
    BaseWindow<BlockPopupView>::OnDisable();
    DetachFromContextTower();
}

void BlockPopup::OnBlockSelected(const BlockSelectionEventArgs& args) {
    // Showing before painting lets AttachTo see a visible popup. An empty selection ends as a
    // hide, which also detaches the listeners.
    SetVisible(args.HasSelection());
    if (!args.HasSelection() || !args.Tower()) return;
    TowerBlock* block = args.Tower()->GetBlock(*args.NewSelection());
    if (!block) return;
    if (view) view->Repaint(block);
    AttachTo(args.Tower());
}

void BlockPopup::OnContextTowerStatusChanged(IKorvoTower& tower, TowerState state) {
    if (state != TowerState::Ready) return;
    // The block is looked up anew by the selected id instead of reusing the view's pointer, so the
    // view gets the block the tower holds now. No selection, or no such block, hides the popup.
    const std::optional<std::string> selected = tower.SelectedPlatformStandardId();
    TowerBlock* block = selected ? tower.GetBlock(*selected) : nullptr;
    if (!block) {
        SetVisible(false);
        return;
    }
    if (view) view->Repaint(block);
}

void BlockPopup::OnBlockCompletionUpdated(TowerBlock& block) {
    TowerBlock* shown = view ? view->DataContext() : nullptr;
    if (!shown || !shown->DataContext() || !block.DataContext()) return;
    // Blocks are matched by standard id, not by address: a different block object with the shown
    // id still repaints the view and becomes its data context.
    if (block.DataContext()->PlatformStandardId != shown->DataContext()->PlatformStandardId) return;
    view->Repaint(&block);
}

IKorvoTower* BlockPopup::ContextTower() const { return _contextTowerObject.Get() ? _contextTower : nullptr; }

void BlockPopup::AttachTo(IKorvoTower* tower) {
    // Selecting another block of the same tower keeps the listeners already held; without this
    // check each selection would remove and add them again.
    if (tower == ContextTower() && (_statusListener != 0 || _completionListener != 0)) return;
    DetachFromContextTower();
    _contextTower = tower;
    _contextTowerObject = dynamic_cast<Platform::Engine::Component*>(tower);
    if (!IsVisible()) return;
    _statusListener = tower->AddTowerStatusChangedListener(
        [this](IKorvoTower& changed, TowerState state) { OnContextTowerStatusChanged(changed, state); });
    _completionListener =
        tower->AddBlockCompletionUpdatedListener([this](TowerBlock& block) { OnBlockCompletionUpdated(block); });
}

void BlockPopup::DetachFromContextTower() {
    // A destroyed tower yields null here, so nothing is called on it, yet both ids still return to
    // 0, which stands for no listener.
    if (IKorvoTower* tower = ContextTower()) {
        if (_statusListener != 0) tower->RemoveTowerStatusChangedListener(_statusListener);
        if (_completionListener != 0) tower->RemoveBlockCompletionUpdatedListener(_completionListener);
    }
    _statusListener = 0;
    _completionListener = 0;
}

}  // namespace Game::Tower
