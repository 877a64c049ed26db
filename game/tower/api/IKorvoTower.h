#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "base/pools/ExtendedObjectPool.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/TowerEnums.h"

namespace Game::Tower {

// A student's tower in the world. The tower entities implement every member; the members
// after the first two answer "nothing" by default, so a stand-in that has no stack,
// centre or spawn points yet reads as such and a reader of the core keeps compiling.
//
// The stack objects are shared: the tower keeps the stack it was given, and a caller
// that compares two towers' stacks compares the objects.
class IKorvoTower {
public:
    using StatusChangedListener = std::function<void(IKorvoTower& tower, Game::Tower::TowerState newState)>;
    using TransformableStateChangedListener = std::function<void()>;
    using BlockCompletionUpdatedListener = std::function<void(TowerBlock& block)>;
    using Stack = std::shared_ptr<Game::PlatformData::LumenspireStack>;

    virtual ~IKorvoTower() = default;
    // True for the tower of the local player's own student.
    virtual bool IsMyTower() const = 0;
    virtual Game::Tower::TowerState TowerState() const = 0;

    // The tower's reading of its stack (streaks, XP, current grade); null before the
    // stack is in place or while nothing reads the stack that way.
    virtual const ILumenspireStackProgress* DataContext() const { return nullptr; }
    // The active stack the tower shows; null before one is set.
    virtual Stack ActiveStack() const { return nullptr; }
    // The transform on the tower's centre line; null when the tower has none.
    virtual Platform::Engine::Transform* CenterOfMass() const { return nullptr; }
    virtual std::vector<Platform::Engine::Transform*> DragonSpawnPoints() const { return {}; }

    // Raised on every state change of this tower, after the bus message. The id removes
    // the listener; 0 means the tower raises nothing.
    virtual std::uint64_t AddTowerStatusChangedListener(StatusChangedListener) { return 0; }
    virtual void RemoveTowerStatusChangedListener(std::uint64_t) {}
    // Raised when the tower is given a stack (Initialize, AddOrUpdateStack).
    virtual std::uint64_t AddTowerTransformableStateChangedListener(TransformableStateChangedListener) { return 0; }
    virtual void RemoveTowerTransformableStateChangedListener(std::uint64_t) {}
    // Raised when the selected block's standard was given a new completion.
    virtual std::uint64_t AddBlockCompletionUpdatedListener(BlockCompletionUpdatedListener) { return 0; }
    virtual void RemoveBlockCompletionUpdatedListener(std::uint64_t) {}

    // The selected block's platform standard id and the selected grade's name; none when
    // nothing is selected.
    virtual std::optional<std::string> SelectedPlatformStandardId() const { return std::nullopt; }
    virtual std::optional<std::string> SelectedGradeName() const { return std::nullopt; }
    virtual Platform::Engine::Vector3 TowerScale() const { return Platform::Engine::Vector3::One(); }
    // True for a tower of another student placed beside the own one.
    virtual bool IsStandalone() const { return false; }
    virtual Game::Tower::BlockObjectKind BlocksKind() const { return BlockObjectKind::Normal; }
    virtual void SetBlocksKind(Game::Tower::BlockObjectKind) {}
    virtual int BlockGroupsCount() const { return 0; }
    // The student whose tower it is; null before Initialize.
    virtual std::shared_ptr<const Game::PlatformData::LumenspireStudent> Owner() const { return nullptr; }

    // Selects the grade of the group (none deselects) and announces it, also unchanged.
    virtual void SelectGrade(TowerBlockGroup*, bool /*triggerCameraFocus*/) {}
    // Takes the handle; the group or row is parented under the tower with a reset pose.
    virtual void AddTowerBlockGroup(Base::Pools::ExtendedPooledObject<TowerBlockGroup*>) {}
    virtual void AddRow(Base::Pools::ExtendedPooledObject<TowerRow*>) {}
    // The group at that index from the bottom; null outside the list.
    virtual TowerBlockGroup* GetTowerBlockGroup(int /*indexOnTower*/) const { return nullptr; }
    // The first group whose grade has that name (ordinal); null for none or an empty name.
    virtual TowerBlockGroup* GetTowerBlockGroup(const std::string& /*gradeName*/) const { return nullptr; }
    // The first block, hidden ones included, of that platform standard id (ordinal); null
    // for none or an empty id.
    virtual TowerBlock* GetBlock(const std::string& /*platformStandardId*/) const { return nullptr; }
    // The first visible block (neither hidden nor locked) of that platform standard id
    // (ordinal), groups bottom first; null for none or an empty id.
    virtual ITowerBlock* GetFirstVisibleBlock(const std::string& /*platformStandardId*/) const { return nullptr; }
    // (group below, group above); either is null at an end, both when the group is not here.
    virtual std::pair<TowerBlockGroup*, TowerBlockGroup*> GetAdjacentTowerBlockGroups(const TowerBlockGroup*) const {
        return {nullptr, nullptr};
    }
    virtual std::vector<TowerRow*> GetRows() const { return {}; }

    // The stored stack becomes the active one; false when there is none.
    virtual bool TrySetActiveStack(Stack& stack) {
        stack = nullptr;
        return false;
    }
    virtual void Initialize(Stack /*defaultStack*/, std::shared_ptr<const Game::PlatformData::LumenspireStudent>) {}
    virtual void AddOrUpdateStack(Stack /*stack*/, bool /*isDefault*/) {}
    virtual bool TryGetStack(Stack& stack) const {
        stack = nullptr;
        return false;
    }
    virtual Stack GetDefaultStack() const { return nullptr; }
    // Gives every group, block and row back to its pool; the state becomes None silently.
    virtual void Clear() {}
    // False, announcing nothing, when the state is already newState.
    virtual bool SetState(Game::Tower::TowerState, TowerStateChangeTrigger, bool /*focusCamera*/) { return false; }
    virtual void SetPositionAndScale(Platform::Engine::Vector3, Platform::Engine::Vector3) {}
    virtual void SetPositionRotationAndScale(Platform::Engine::Vector3, Platform::Engine::Quaternion,
                                             Platform::Engine::Vector3) {}
    virtual void UpdateStandardCompletion(const std::string& /*platformStandardId*/,
                                          std::optional<Base::Results::UtcDateTime> /*completedAt*/,
                                          std::optional<float> /*completionPercentage*/) {}
};

}  // namespace Game::Tower
