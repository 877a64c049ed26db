#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "base/pools/ExtendedObjectPool.h"
#include "base/sceneobjects/TransformState.h"
#include "game/input/api/InputEventArgs.h"
#include "game/tower/Entities/BlockFlagIndex.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerEntity.h"
#include "game/tower/api/LazySequence.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// A student's tower: its grade groups and rows (pool handles, bottom first), the stack
// it shows and its owner, its build state and pose, and the block and grade selection.
//
// Pointer input reaches the tower, not each block: on a hover or a click the tower moves
// the Selected and Hovered flags of its own blocks, and it touches only the blocks that
// carry them (BlockFlagIndex), so the work of one input does not grow with the blocks of
// the world. A click on another tower's block clears this tower's selection; the
// selection is forgotten when the tower gets a new default stack (another student may
// share standard ids) and when it goes back to its pool.
class KorvoTower : public Game::World::CompositeSubscriberComponent, public IPlayerTower, public ITowerEntity {
public:
    // Set by the template.
    Platform::Engine::Transform* centerOfMass = nullptr;
    Platform::Engine::Transform* TowerBlockGroupsContainer = nullptr;
    std::vector<Platform::Engine::Transform*> dragonSpawnPoints;
    Platform::Engine::Transform* rotationTarget = nullptr;

    // IKorvoTower
    bool IsMyTower() const override { return false; }
    bool IsStandalone() const override { return false; }
    Game::Tower::TowerState TowerState() const override { return _towerState; }
    Stack ActiveStack() const override { return _dataContext; }
    Platform::Engine::Transform* CenterOfMass() const override { return centerOfMass; }
    std::vector<Platform::Engine::Transform*> DragonSpawnPoints() const override { return dragonSpawnPoints; }
    std::uint64_t AddTowerStatusChangedListener(StatusChangedListener listener) override;
    void RemoveTowerStatusChangedListener(std::uint64_t id) override { _statusListeners.erase(id); }
    std::uint64_t AddTowerTransformableStateChangedListener(TransformableStateChangedListener listener) override;
    void RemoveTowerTransformableStateChangedListener(std::uint64_t id) override { _transformListeners.erase(id); }
    std::uint64_t AddBlockCompletionUpdatedListener(BlockCompletionUpdatedListener listener) override;
    void RemoveBlockCompletionUpdatedListener(std::uint64_t id) override { _completionListeners.erase(id); }
    std::optional<std::string> SelectedPlatformStandardId() const override { return _selectedPlatformStandardId; }
    std::optional<std::string> SelectedGradeName() const override { return _selectedGradeName; }
    Platform::Engine::Vector3 TowerScale() const override { return _towerScale; }
    Game::Tower::BlockObjectKind BlocksKind() const override { return _blocksKind; }
    void SetBlocksKind(Game::Tower::BlockObjectKind kind) override { _blocksKind = kind; }
    int BlockGroupsCount() const override { return static_cast<int>(_groups.size()); }
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> Owner() const override { return _owner; }
    void SelectGrade(TowerBlockGroup* newSelection, bool triggerCameraFocus) override;
    void AddTowerBlockGroup(Base::Pools::ExtendedPooledObject<TowerBlockGroup*> group) override;
    void AddRow(Base::Pools::ExtendedPooledObject<TowerRow*> row) override;
    TowerBlockGroup* GetTowerBlockGroup(int indexOnTower) const override;
    TowerBlockGroup* GetTowerBlockGroup(const std::string& gradeName) const override;
    TowerBlock* GetBlock(const std::string& platformStandardId) const override;
    ITowerBlock* GetFirstVisibleBlock(const std::string& platformStandardId) const override;
    std::pair<TowerBlockGroup*, TowerBlockGroup*> GetAdjacentTowerBlockGroups(
        const TowerBlockGroup* group) const override;
    std::vector<TowerRow*> GetRows() const override;
    bool TrySetActiveStack(Stack& stack) override;
    void Initialize(Stack defaultStack, std::shared_ptr<const Game::PlatformData::LumenspireStudent> owner) override;
    void AddOrUpdateStack(Stack stack, bool isDefault) override;
    bool TryGetStack(Stack& stack) const override;
    Stack GetDefaultStack() const override { return _defaultStack; }
    void Clear() override;
    bool SetState(Game::Tower::TowerState newState, TowerStateChangeTrigger changeTrigger, bool focusCamera) override;
    void SetPositionAndScale(Platform::Engine::Vector3 position, Platform::Engine::Vector3 scale) override;
    void SetPositionRotationAndScale(Platform::Engine::Vector3 position, Platform::Engine::Quaternion rotation,
                                     Platform::Engine::Vector3 scale) override;
    void UpdateStandardCompletion(const std::string& platformStandardId,
                                  std::optional<Base::Results::UtcDateTime> completedAt,
                                  std::optional<float> completionPercentage) override;

    // IPlayerTower
    std::optional<std::string> CurrentGradeShortName() const override { return std::nullopt; }
    Platform::Engine::Transform* RotationTarget() const override { return rotationTarget; }

    // ITowerEntity
    Platform::Engine::GameObject* SceneObject() const override;
    Platform::Engine::Transform* transform() const override;
    bool Destroyed() const override { return _destroyed; }

    // Walked lazily: the groups bottom first and in each its blocks in order; without
    // the invisible blocks when visibleOnly.
    LazySequence<TowerBlock> GetBlocks(bool visibleOnly) const;
    LazySequence<TowerBlockGroup> GetTowerBlockGroups() const;
    // Selects the block's standard, or deselects when it is the selected one or none;
    // selects its grade and announces both.
    void SelectBlock(TowerBlock* newSelectedBlock, bool triggerCameraFocus, bool userInput);

    const Base::SceneObjects::TransformState& TransformState() const { return _transformState; }
    // The blocks of this tower that carry pointer flags; kept up to date by the blocks,
    // which hold it weakly: a block may outlive the tower it stood in.
    const std::shared_ptr<BlockFlagIndex>& FlagIndex() const { return _flagIndex; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBlockInput(const Game::Input::BlockInputEventArgs& args);
    void OnWorldInput(const Game::Input::WorldInputEventArgs& args);
    void OnGradeStackInput(const Game::Input::GradeStackInputEventArgs& args);
    bool SharesStackWith(const IKorvoTower* other) const;
    void ResetSelection();
    void ParentUnderContainer(Platform::Engine::Transform& child);

    std::shared_ptr<Platform::Bus::IPublisher<TowerStatusChangedEventArgs>> _statusPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<BlockSelectionEventArgs>> _blockSelectionPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<BlockGroupSelectionEventArgs>> _gradeSelectionPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>> _blockInputPublisher;

    std::map<std::uint64_t, StatusChangedListener> _statusListeners;
    std::map<std::uint64_t, TransformableStateChangedListener> _transformListeners;
    std::map<std::uint64_t, BlockCompletionUpdatedListener> _completionListeners;
    std::uint64_t _lastListenerId = 0;

    std::optional<std::string> _selectedGradeName;
    std::optional<std::string> _selectedPlatformStandardId;
    Stack _dataContext;
    Stack _defaultStack;
    std::vector<Stack> _stacks;
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> _owner;
    Platform::Engine::Vector3 _towerScale = Platform::Engine::Vector3::One();
    Game::Tower::TowerState _towerState = Game::Tower::TowerState::None;
    Game::Tower::BlockObjectKind _blocksKind = Game::Tower::BlockObjectKind::Normal;
    std::vector<Base::Pools::ExtendedPooledObject<TowerBlockGroup*>> _groups;
    std::vector<Base::Pools::ExtendedPooledObject<TowerRow*>> _rows;
    Base::SceneObjects::TransformState _transformState{false, false};
    std::shared_ptr<BlockFlagIndex> _flagIndex = std::make_shared<BlockFlagIndex>();
    bool _destroyed = false;
};

// The local student's own tower, placed in the world scene and registered as IPlayerTower.
class PlayerKorvoTower final : public KorvoTower {
public:
    bool IsMyTower() const override { return true; }
};

// A tower of another student, taken from the builder's pool of standalone towers.
class StandaloneKorvoTower final : public KorvoTower {
public:
    bool IsStandalone() const override { return true; }
};

}  // namespace Game::Tower
