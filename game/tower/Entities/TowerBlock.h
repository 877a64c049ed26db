#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Physics/Fwd.h"
#include "base/collections/ListenerList.h"
#include "base/sceneobjects/TransformState.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/startup/api/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/ITowerEntity.h"
#include "game/tower/api/TowerBlockGeometry.h"
#include "game/tower/api/TowerEnums.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

class BlockFlagIndex;

// One block of a tower: one standard of the student's stack. Its flags (BlockState)
// decide which indicators it shows; while it is hidden or locked it shows none, and its
// collider and visibility-based objects are off. Every switch of an object or the
// collider is made only when the object's own flag differs, so re-applying an unchanged
// state costs no engine calls.
class TowerBlock : public Game::World::CompositeSubscriberComponent, public ITowerBlock {
public:
    using Standard = Game::PlatformData::LumenspireStackStandard;

    // Set by the template.
    Platform::Engine::GameObject* selectedIndicator = nullptr;
    Platform::Engine::GameObject* hoveredIndicator = nullptr;
    Platform::Engine::GameObject* recommendedIndicator = nullptr;
    Platform::Engine::GameObject* completedIndicator = nullptr;
    Platform::Engine::GameObject* searchHitIndictor = nullptr;
    std::vector<Platform::Engine::GameObject*> visibilityBasedObjects;
    Platform::Physics::Collider* blockCollider = nullptr;
    std::vector<TowerBlockEdge> Edges;

    // Raised on every SetState, with the new flags.
    Base::Collections::ListenerList<TowerBlock&, BlockState> StateChanged;
    // After every Repaint.
    Base::Collections::ListenerList<> OnRepainted;
    // When the block becomes visible or invisible.
    Base::Collections::ListenerList<bool> VisibilityChanged;

    // Called by the builder for every placed block: stores the references and derives the
    // whole state from them and the tower's stack.
    void Repaint(IKorvoTower* tower, TowerBlockGroup* gradeGroup, TowerRow* row, Standard* blockData, bool isLocked,
                 bool isSelected);
    void SetState(BlockState newState);
    // Adds or removes each flag; with enforceRules, Recommended only on the recommended
    // standard and Completed only where Highlightable. Always ends in SetState.
    void SetFlags(bool add, bool enforceRules, const std::vector<BlockState>& flags);
    // May show Completed: an own tower's block whose standard is completed within the
    // filter of the settings, while completed blocks are highlighted.
    bool Highlightable() const;

    void RecordTransformState();
    virtual void ResetBlock();
    TowerBlockEdge* GetClosestEdgeToCamera();
    Platform::Engine::Vector3 GetSize() const;
    TowerBlockHeightInformation GetHeightInformation() const;
    void ToggleColliders(bool isOn);
    void ToggleVisiblityBasedObjects(bool isVisible);

    Standard* DataContext() const { return _dataContext; }
    bool IsLocked() const { return _isLocked; }
    BlockState State() const { return _state; }
    const Base::SceneObjects::TransformState& LocalTransformState() const { return _localTransformState; }

    // ITowerBlock
    Platform::Engine::GameObject* SceneObject() const override;
    Platform::Engine::Transform* transform() const override;
    bool Destroyed() const override { return _destroyed; }
    TowerRow* Row() const override { return _row; }
    TowerBlockGroup* Group() const override { return _group; }
    IKorvoTower* Tower() const override { return _tower; }
    bool IsVisible() const override { return IsVisible(_state); }
    const Base::SceneObjects::TransformState& WorldTransformState() const override { return _worldTransformState; }

    static bool IsVisible(BlockState state) {
        return !Base::Utils::HasAnyFlag(state, BlockState::Hidden | BlockState::Locked);
    }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsRecommended() const;
    void LeaveFlagIndex();

    std::shared_ptr<IWorldCamera> _worldCamera;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<ITowerSearchService> _search;
    TowerBlockGroup* _group = nullptr;
    IKorvoTower* _tower = nullptr;
    TowerRow* _row = nullptr;
    Standard* _dataContext = nullptr;
    std::weak_ptr<BlockFlagIndex> _flagIndex;
    bool _isLocked = false;
    BlockState _state = BlockState::None;
    Base::SceneObjects::TransformState _localTransformState{true, true};
    Base::SceneObjects::TransformState _worldTransformState{false, true};
    bool _destroyed = false;
};

}  // namespace Game::Tower
