#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

class GradePanel;

// Keeps one pooled grade panel per grade of the own tower while grade panels are to be
// shown (the own tower Ready in the tower view).
//   inputs: the own tower's status changes, view-mode changes, the game leaving GameReady;
//   state:  the pool of panels;
//   output: one panel per block group, in tower order, or none at all.
class GradePanelsDrawer : public Game::World::CompositeSubscriberComponent {
public:
    // Builds one fresh panel tree under the parent; the drawer injects it.
    using PanelTemplate = std::function<GradePanel&(Platform::Ui::RectTransform& parent)>;

    // Content.
    PanelTemplate gradePanelInfoTemplate;
    Platform::Ui::RectTransform* panelsContainer = nullptr;

    void RepaintAll();
    void ReleaseAll();
    // The panels lent out, in the order they were taken (tower order, bottom first).
    std::vector<GradePanel*> ActivePanels() const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    using Handle = Platform::Engine::ObjectHandle<GradePanel>;
    using Pool = Base::Pools::ExtendedObjectPool<Handle>;

    void Refresh();

    std::shared_ptr<IPlayerTower> _playerTower;
    std::shared_ptr<IVisualStateManager> _visualStateManager;
    std::unique_ptr<Pool> _pool;
};

}  // namespace Game::Tower
