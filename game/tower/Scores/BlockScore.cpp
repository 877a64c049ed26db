/*
 * Takes one score marker through its pooled life: fetched, bound to a block, moved with its target
 * and released. The block's state and the released flag feed IsShown, and ApplyVisibility passes
 * the result to both graphics. Repaint must come before UpdatePosition can move anything, as it
 * sets the target.
 */
#include "game/tower/Scores/BlockScore.h"

#include <string>
#include <utility>

#include "Platform/Engine/Transform.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/ui/api/Config/UIConfig.h"

namespace Game::Tower {

BlockScore::BlockScore(Icon icon, Label label) : _icon(std::move(icon)), _label(std::move(label)) {}

void BlockScore::OnFetch() {
    _isReleased = false;
    _iconTransform = _icon.Item() ? &_icon.Item()->GetTransform() : nullptr;
    _labelTransform = _label.Item() ? &_label.Item()->GetTransform() : nullptr;
    ApplyVisibility();
}

void BlockScore::OnRelease() {
    _isReleased = true;
    // Ends the tie to the old block, whose later changes must not touch a marker waiting in the
    // pool.
    _blockStateChanged.Dispose();
    ApplyVisibility();
}

void BlockScore::Repaint(TowerBlock& block, Platform::Engine::Transform* followTarget) {
    _block = &block;
    _followTarget = followTarget;
    const auto* standard = block.DataContext();
    // A block without a standard shows 0.
    if (BlockScoreText* label = _label.Item())
        label->SetText(std::to_string(standard ? standard->MasteryCurrencyReward : 0));
    _blockStateChanged = block.StateChanged.Add([this](TowerBlock& changed, BlockState) {
        _isBlockVisible = changed.IsVisible();
        ApplyVisibility();
    });
    // The event reports only later changes, so the present state is read once here.
    _isBlockVisible = block.IsVisible();
    ApplyVisibility();
}

void BlockScore::ApplyVisibility() {
    const bool shown = IsShown();
    if (BlockScoreImage* icon = _icon.Item()) icon->SetVisible(shown);
    if (BlockScoreText* label = _label.Item()) label->SetVisible(shown);
}

void BlockScore::UpdatePosition(const Game::UI::UIConfig& config) {
    Platform::Engine::Transform* target = _followTarget.Get();
    if (!target || !IsShown()) return;
    // With a depth of 0.1 and an icon offset of -0.3, the icon sits 0.1 forward of the target and
    // 0.3 to its left.
    const Platform::Engine::Vector3 at = target->GetPosition() + target->GetForward() * config.BlockScoresZOffset;
    const Platform::Engine::Vector3 right = target->GetRight();
    const Platform::Engine::Quaternion rotation = target->GetRotation();
    if (_iconTransform) _iconTransform->SetPositionAndRotation(at + right * config.BlockScoreIconOffset.x, rotation);
    if (_labelTransform) _labelTransform->SetPositionAndRotation(at + right * config.BlockScoreLabelOffset.x, rotation);
}

}  // namespace Game::Tower
