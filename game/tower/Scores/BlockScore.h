#pragma once

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/tower/Scores/BlockScoreGraphic.h"
#include "game/ui/api/Fwd.h"

namespace Game::Tower {

class TowerBlock;

// One score marker: an icon and a number on one edge of a block, in world space. It is
// shown while its block is visible (neither Hidden nor Locked) and it is lent out; a
// hidden block's marker keeps its objects and only turns transparent, and follows the
// block's state changes without a rebuild. The icon and the label are taken with the
// marker and kept for its whole life.
class BlockScore {
public:
    using Icon = Base::Pools::ExtendedPooledObject<BlockScoreImage*>;
    using Label = Base::Pools::ExtendedPooledObject<BlockScoreText*>;

    BlockScore(Icon icon, Label label);
    BlockScore(const BlockScore&) = delete;
    BlockScore& operator=(const BlockScore&) = delete;

    // The pool's take and release steps.
    void OnFetch();
    void OnRelease();
    // Shows the block's mastery reward on that edge and follows the block's state.
    void Repaint(TowerBlock& block, Platform::Engine::Transform* followTarget);
    // Places the icon and the label on the edge, pushed along its forward axis by the
    // configured depth and sideways by each one's offset, turned as the edge is.
    void UpdatePosition(const Game::UI::UIConfig& config);

    // Shown: its block is visible and it is not released.
    bool IsShown() const { return _isBlockVisible && !_isReleased; }
    bool IsReleased() const { return _isReleased; }
    TowerBlock* Block() const { return _block.Get(); }
    Platform::Engine::Transform* FollowTarget() const { return _followTarget.Get(); }
    BlockScoreImage* IconGraphic() const { return _icon.Item(); }
    BlockScoreText* LabelGraphic() const { return _label.Item(); }

private:
    void ApplyVisibility();

    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _followTarget;
    Platform::Engine::ObjectHandle<TowerBlock> _block;
    Platform::Engine::Transform* _iconTransform = nullptr;
    Platform::Engine::Transform* _labelTransform = nullptr;
    bool _isBlockVisible = false;
    bool _isReleased = true;
    Icon _icon;
    Label _label;
    Platform::Bus::Subscription _blockStateChanged;
};

}  // namespace Game::Tower
