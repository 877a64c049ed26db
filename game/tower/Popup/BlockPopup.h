#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/Popup/BaseWindow.h"
#include "game/tower/Popup/BlockPopupView.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/TowerEnums.h"

namespace Game::Tower {

// Describes the selected block of any tower.
//   inputs: block selections, the view mode, other popups opening, the game leaving
//           GameReady, and the shown block's tower becoming Ready again or updating a
//           block's completion;
//   state:  the context tower (the shown block's) and its two listeners, held only while
//           the popup shows;
//   output: the popup shown with its view painted from the selected block, or hidden.
class BlockPopup : public BaseWindow<BlockPopupView> {
public:
    using BaseWindow<BlockPopupView>::SetVisible;
    void SetVisible(bool visible, Game::UI::UIElementVisibilityFlags flags) override;

    // None once that tower's object is gone.
    IKorvoTower* ContextTower() const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDisable() override;

private:
    void OnBlockSelected(const BlockSelectionEventArgs& args);
    void OnContextTowerStatusChanged(IKorvoTower& tower, TowerState state);
    void OnBlockCompletionUpdated(TowerBlock& block);
    void AttachTo(IKorvoTower* tower);
    void DetachFromContextTower();

    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;
    IKorvoTower* _contextTower = nullptr;
    // The tower's object, so that a tower destroyed first is never called again.
    Platform::Engine::ObjectHandle<Platform::Engine::Component> _contextTowerObject;
    std::uint64_t _statusListener = 0;
    std::uint64_t _completionListener = 0;
};

}  // namespace Game::Tower
