/*
 * Keeps one block's flags and makes its indicators, collider and entry in the tower's flag index
 * follow them. Repaint stores the references and works out a fresh state, while a settings change
 * adjusts single flags through SetFlags; both end in SetState, the one place that assigns the
 * flags, switches the objects and tells the listeners. The block leaves the flag index on disable,
 * on destroy and when it moves to another tower. The size, height and edge queries read the
 * collider, the recorded pose and the camera and leave the state alone.
 */
#include "game/tower/Entities/TowerBlock.h"

#include <limits>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Bounds.h"
#include "Platform/Physics/Collider.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/Entities/BlockFlagIndex.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/api/ITowerSearchService.h"
#include "game/tower/api/IWorldCamera.h"

namespace Game::Tower {

namespace {

using Base::SceneObjects::SceneObjectUtils;
using Base::Utils::HasAnyFlag;

// The indicators in the order the look updates them, each with the flag it shows.
struct Indicator {
    // A pointer to member, so one constant table serves every block; SetState applies it to its
    // own instance.
    Platform::Engine::GameObject* TowerBlock::*Object;
    BlockState Flag;
};
constexpr Indicator Indicators[] = {
    {&TowerBlock::selectedIndicator, BlockState::Selected},
    {&TowerBlock::hoveredIndicator, BlockState::Hovered},
    {&TowerBlock::recommendedIndicator, BlockState::Recommended},
    {&TowerBlock::completedIndicator, BlockState::Completed},
    {&TowerBlock::searchHitIndictor, BlockState::SearchHit},
};

}  // namespace

void TowerBlock::OnConstruct() {
    _worldCamera = Resolver().TryResolve<IWorldCamera>();
    _settings = Resolver().TryResolve<Game::Startup::IGameSettings>();
    _search = Resolver().TryResolve<ITowerSearchService>();
}

std::vector<Platform::Bus::Subscription> TowerBlock::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    using Changed = Game::Startup::GameSettingChangedEventArgs;
    auto subscriber = Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Changed>>();
    if (!subscriber) return subscriptions;
    subscriptions.push_back(SubscribeAsync<Changed>(
        *subscriber, [this](std::shared_ptr<const Changed> args, Platform::Async::CancellationToken) {
            const auto setting = args->ChangedSetting();
            if ((setting == Game::Startup::GameSetting::CompletedBlocksFilterMode ||
                 setting == Game::Startup::GameSetting::HighlightCompletedBlocks) &&
                _dataContext) {
                // Highlightable decides whether the flag is added or removed, so one call covers
                // both switching the highlight on and narrowing the filter. The other flags stay
                // as they are.
                SetFlags(Highlightable(), true, {BlockState::Completed});
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void TowerBlock::OnDisable() {
    CompositeSubscriberComponent::OnDisable();
    LeaveFlagIndex();
    ResetBlock();
}

void TowerBlock::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    LeaveFlagIndex();
    _destroyed = true;
}

void TowerBlock::LeaveFlagIndex() {
    if (const auto index = _flagIndex.lock()) index->Forget(this);
    _flagIndex.reset();
}

void TowerBlock::Repaint(IKorvoTower* tower, TowerBlockGroup* gradeGroup, TowerRow* row, Standard* blockData,
                         bool isLocked, bool isSelected) {
    // Must come before the new index is stored below, or the old tower's index would keep an entry
    // for a block that has moved away.
    if (_tower != tower) LeaveFlagIndex();
    _group = gradeGroup;
    _tower = tower;
    _row = row;
    _dataContext = blockData;
    _isLocked = isLocked;
    if (auto* korvo = dynamic_cast<KorvoTower*>(tower)) _flagIndex = korvo->FlagIndex();

    // Starts from None, so flags not derived here, such as Hovered and Hidden, are dropped by a
    // repaint. The fields above must be set first, because IsRecommended and Highlightable read
    // them.
    BlockState state = BlockState::None;
    if (IsRecommended() && tower && tower->ActiveStack() &&
        tower->ActiveStack()->Recommendation.Intent ==
            Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn) {
        state |= BlockState::Recommended;
    }
    if (Highlightable()) state |= BlockState::Completed;
    if (isLocked) state |= BlockState::Locked;
    if (isSelected) state |= BlockState::Selected;
    if (_search && _search->Matches(*this)) state |= BlockState::SearchHit;
    SetState(state);
    OnRepainted.Raise();
}

bool TowerBlock::IsRecommended() const {
    if (!_dataContext || !_tower || !_tower->ActiveStack()) return false;
    // Compares addresses, not ids: the block's data must be the very record that the active
    // stack's recommendation points to, and a copy with the same id does not count.
    return _tower->ActiveStack()->Recommendation.Standard == _dataContext;
}

void TowerBlock::SetState(BlockState newState) {
    const BlockState oldState = _state;
    // Stored before anything is raised, so a listener that asks for State() gets the new flags.
    _state = newState;
    const bool wasVisible = IsVisible(oldState);
    const bool visible = IsVisible(newState);
    const bool visibilityChanged = wasVisible != visible;
    for (const Indicator& indicator : Indicators) {
        Platform::Engine::GameObject* object = this->*indicator.Object;
        if (!object) continue;
        const bool flagChanged = HasAnyFlag(oldState, indicator.Flag) != HasAnyFlag(newState, indicator.Flag);
        // A visibility change also concerns indicators whose own flag stayed the same. Going from
        // Selected to Selected and Locked, the Selected flag is unchanged but its indicator must
        // go off; dropping Locked later brings it back.
        if (visibilityChanged || flagChanged) {
            SceneObjectUtils::SetActiveNoGC(*object, visible && HasAnyFlag(newState, indicator.Flag));
        }
    }
    ToggleVisiblityBasedObjects(visible);
    if (const auto index = _flagIndex.lock()) index->Update(this, newState);
    StateChanged.Raise(*this, newState);
    if (visibilityChanged) VisibilityChanged.Raise(visible);
}

bool TowerBlock::Highlightable() const {
    if (!_tower || !_tower->IsMyTower() || !_dataContext || !_settings) return false;
    if (!_settings->HighlightCompletedBlocks()) return false;
    return _dataContext->IsCompletedWithinFilter(_settings->CompletedBlocksFilterMode());
}

void TowerBlock::SetFlags(bool add, bool enforceRules, const std::vector<BlockState>& flags) {
    BlockState state = _state;
    for (BlockState flag : flags) {
        if (!add) {
            state &= ~flag;
            continue;
        }
        // The rules edit the loop's own copy of the flag, so a refused one adds nothing and the
        // rest of the list still applies. Removal skips the rules.
        if (enforceRules) {
            if (_dataContext && !IsRecommended()) flag &= ~BlockState::Recommended;
            if (HasAnyFlag(flag, BlockState::Completed) && !Highlightable()) flag &= ~BlockState::Completed;
        }
        state |= flag;
    }
    SetState(state);
}

// The local pose is what ResetBlock puts back, also when the block is disabled; the world position
// is what GetHeightInformation reads.
void TowerBlock::RecordTransformState() {
    _localTransformState.From(GetTransform());
    _worldTransformState.From(GetTransform());
}

void TowerBlock::ResetBlock() { _localTransformState.To(GetTransform()); }

// The result points into Edges, so changing that vector can invalidate it; it is null without a
// camera or when no edge has a transform.
TowerBlockEdge* TowerBlock::GetClosestEdgeToCamera() {
    Platform::Engine::Camera* camera = _worldCamera ? _worldCamera->Camera() : nullptr;
    if (!camera) return nullptr;
    const Platform::Engine::Vector3 eye = camera->GetTransform().GetPosition();
    TowerBlockEdge* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (TowerBlockEdge& edge : Edges) {
        if (!edge.Transform) continue;
        const Platform::Engine::Vector3 d = edge.Transform->GetPosition() - eye;
        // Squared distances order the edges just as real ones do and save the square root. On a
        // tie the earlier edge stays, since the comparison is strict.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < best) {
            best = distance;
            closest = &edge;
        }
    }
    return closest;
}

Platform::Engine::Vector3 TowerBlock::GetSize() const {
    if (!blockCollider) return {};
    const auto bounds = Platform::Physics::WorldBounds(*blockCollider);
    if (!bounds) return {};
    return {bounds->Extents.x * 2, bounds->Extents.y * 2, bounds->Extents.z * 2};
}

TowerBlockHeightInformation TowerBlock::GetHeightInformation() const {
    // Takes the last recorded world position, not the live one. With y 10, a size of 2 and a tower
    // scale of 1.5, h is 3, so Min is 8.5, Max 11.5 and Center 10.
    const float y = _worldTransformState.Position.y;
    const float scaleY = _tower ? _tower->TowerScale().y : 1.0f;
    const float h = GetSize().y * scaleY;
    TowerBlockHeightInformation information;
    information.Min = y - h / 2;
    information.Max = y + h / 2;
    information.Center = (information.Min + information.Max) / 2;
    return information;
}

void TowerBlock::ToggleColliders(bool isOn) {
    if (blockCollider) SceneObjectUtils::SetEnabledNoGC(*blockCollider, isOn);
}

void TowerBlock::ToggleVisiblityBasedObjects(bool isVisible) {
    ToggleColliders(isVisible);
    for (Platform::Engine::GameObject* object : visibilityBasedObjects) {
        if (object) SceneObjectUtils::SetActiveNoGC(*object, isVisible);
    }
}

Platform::Engine::GameObject* TowerBlock::SceneObject() const { return &GetGameObject(); }
Platform::Engine::Transform* TowerBlock::transform() const { return &GetTransform(); }

}  // namespace Game::Tower
