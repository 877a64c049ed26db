/*
 * Reacts to three tower messages by asking ITowerController for height bounds, focus points and
 * zooms; it moves nothing itself. SubscribeToEvents routes grade selections, status changes and
 * block selections to their handlers, which pick a block, a grade or a band of rows to look at.
 * The tower, controller and configuration come from OnConstruct and may be null, in which case a
 * request is dropped or, for the configuration, a default is used.
 */
#include "game/tower/Camera/TowerEventsListener.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/Transform.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerController.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Tower {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

void TowerEventsListener::OnConstruct() {
    _tower = Resolver().TryResolve<IPlayerTower>();
    _controller = Resolver().TryResolve<ITowerController>();
    _config = Resolver().TryResolve<Game::Startup::GameConfig>();
}

std::vector<Platform::Bus::Subscription> TowerEventsListener::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto grades = Resolver().TryResolve<Platform::Bus::ISubscriber<BlockGroupSelectionEventArgs>>()) {
        subscriptions.push_back(
            grades->Subscribe([this](const BlockGroupSelectionEventArgs& args) { OnGradeSelection(args); }));
    }
    if (auto status = Resolver().TryResolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()) {
        subscriptions.push_back(
            status->Subscribe([this](const TowerStatusChangedEventArgs& args) { OnTowerStatus(args); }));
    }
    if (auto blocks = Resolver().TryResolve<Platform::Bus::ISubscriber<BlockSelectionEventArgs>>()) {
        subscriptions.push_back(
            blocks->Subscribe([this](const BlockSelectionEventArgs& args) { OnBlockSelection(args); }));
    }
    return subscriptions;
}

// Null when no player tower was resolved or when it is not a KorvoTower, so callers test the
// result.
KorvoTower* TowerEventsListener::OwnTower() const { return dynamic_cast<KorvoTower*>(_tower.get()); }

void TowerEventsListener::UpdateHeightBounds() {
    KorvoTower* tower = OwnTower();
    if (!tower || !_controller || tower->BlockGroupsCount() == 0) return;
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    bool any = false;
    for (TowerBlock* block : tower->GetBlocks(false)) {
        const float y = block->GetTransform().GetPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        any = true;
    }
    // With no blocks the start values would go out as bounds, so nothing is sent. Blocks at 0.5,
    // 1.5 and 2.5 give {0.5, 2.5}; these are positions, not the edges from GetHeightInformation.
    if (any) _controller->SetHeightBounds(Vector2{lowest, highest});
}

void TowerEventsListener::OnTowerStatus(const TowerStatusChangedEventArgs& args) {
    if (!_tower || args.Tower() != static_cast<IKorvoTower*>(_tower.get())) return;
    // Bounds go first: SetFocusPoint clamps to them, and SetHeightBounds would replace a focus
    // move already under way.
    if (args.State() == TowerState::Ready) UpdateHeightBounds();
    if (args.FocusCamera() && !FocusOnRecommendedBlockOrLowestGrade()) FocusOnVisibleTop();
}

bool TowerEventsListener::FocusOnRecommendedBlockOrLowestGrade() {
    KorvoTower* tower = OwnTower();
    if (!tower || !_controller) return false;
    const auto stack = tower->ActiveStack();
    const auto* recommended = stack ? stack->Recommendation.Standard : nullptr;
    if (recommended) {
        for (TowerBlock* block : tower->GetBlocks(true)) {
            // Matched by address: the block must hold the very standard object the stack
            // recommends. If no block does, the lowest grade is taken instead.
            if (block->DataContext() != recommended) continue;
            _controller->SetFocusPoint(block->GetTransform().GetPosition(), false);
            _controller->SetZoom(_controller->InitialZoom(), false);
            return true;
        }
    }
    TowerBlockGroup* lowest = tower->GetTowerBlockGroup(0);
    if (!lowest) return false;
    FrameGrade(*lowest, true);
    return true;
}

void TowerEventsListener::FrameGrade(TowerBlockGroup& grade, bool capped) {
    KorvoTower* tower = OwnTower();
    if (!_controller) return;
    const TowerGradeHeightInformation info = grade.GetHeightInformation();
    _controller->SetFocusPoint(info.Center, false);
    float height = info.HighestRow.Max - info.LowestRow.Min;
    if (tower) {
        // With the default share, an own height of 4 and neighbours of 3 and 5 give 4 + 0.75 +
        // 1.25 = 6. A missing neighbour adds nothing.
        const auto [below, above] = tower->GetAdjacentTowerBlockGroups(&grade);
        if (below) height += below->GetTotalHeight() * adjacentGradesFitPercent;
        if (above) height += above->GetTotalHeight() * adjacentGradesFitPercent;
    }
    const float cap = capped ? _controller->InitialZoom() : std::numeric_limits<float>::max();
    _controller->SetZoom(std::min(cap, _controller->CalculateFitDistance(height)), false);
}

void TowerEventsListener::FocusOnVisibleTop() {
    KorvoTower* tower = OwnTower();
    if (!tower || !_controller) return;
    std::vector<TowerBlock*> visible;
    for (TowerBlock* block : tower->GetBlocks(true)) visible.push_back(block);
    if (visible.empty()) return;
    // Relies on GetBlocks listing blocks from the bottom up, so that the last one is the top.
    TowerBlock* top = visible.back();
    TowerBlock* low = top;
    const std::uint32_t rows =
        _config ? _config->TopRowCountToFocusCameraOn : Game::Startup::GameConfig{}.TopRowCountToFocusCameraOn;
    std::uint32_t steps = 0;
    // Walks down from the block before the last; each strictly lower position counts as one step,
    // so blocks level with the current one are passed over. With heights 3, 4, 4, 5, 5 and rows at
    // 2, low ends on the block at 3. A single block gives no passes and low stays the top.
    for (std::size_t i = visible.size() - 1; i-- > 0 && steps < rows;) {
        if (visible[i]->GetTransform().GetPosition().y < low->GetTransform().GetPosition().y) {
            low = visible[i];
            ++steps;
        }
    }
    const float a = top->GetHeightInformation().Max;
    const float b = low->GetHeightInformation().Min;
    const Platform::Engine::Transform* center = tower->CenterOfMass();
    const Vector3 middle = center ? center->GetPosition() : tower->GetTransform().GetPosition();
    _controller->SetFocusPoint(Vector3{middle.x, (a + b) / 2.0f, middle.z}, false);
    const float span = a - b;
    // By default a quarter of the span is added for each side: 4 becomes 6.
    _controller->SetZoom(std::min(_controller->InitialZoom(),
                                  _controller->CalculateFitDistance(span + span * adjacentGradesFitPercent * 2.0f)),
                         false);
}

void TowerEventsListener::OnBlockSelection(const BlockSelectionEventArgs& args) {
    // Moves the focus only; the zoom stays as it was.
    if (!args.HasSelection() || !args.TriggerCameraFocus() || !_tower || !_controller) return;
    if (TowerBlock* block = _tower->GetBlock(*args.NewSelection())) {
        _controller->SetFocusPoint(block->GetTransform().GetPosition(), false);
    }
}

void TowerEventsListener::OnGradeSelection(const BlockGroupSelectionEventArgs& args) {
    if (!args.HasSelection() || !args.TriggerCameraFocus() || !_tower) return;
    // The selection is looked up in the own tower, so one made on another tower would pick an
    // unrelated grade here.
    if (args.Tower() != static_cast<IKorvoTower*>(_tower.get())) return;
    if (TowerBlockGroup* grade = _tower->GetTowerBlockGroup(*args.NewSelection())) FrameGrade(*grade, false);
}

}  // namespace Game::Tower
