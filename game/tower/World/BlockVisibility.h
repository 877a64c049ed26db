#pragma once

#include "Platform/Engine/Component.h"
#include "base/collections/ListenerList.h"
#include "game/tower/api/ILodLevelSource.h"

namespace Game::Tower {

class TowerBlock;

// A block's visibility as its level-of-detail group reports it: a binding in the scene
// calls PublishVisibilityChanged, and OnLODLevelChanged tells the finest level index
// (the level count - 1) when the block became visible and -1 when it stopped being.
class BlockVisibility : public Platform::Engine::Component {
public:
    Base::Collections::ListenerList<int> OnLODLevelChanged;

    // The level source on the same object, when it is no component of the object.
    void SetLodGroup(ILodLevelSource* lodGroup) { _lodGroup = lodGroup; }
    // Nothing happens when visible is the flag already stored.
    void PublishVisibilityChanged(bool visible);

    bool IsVisible() const { return _isVisible; }
    TowerBlock* Block() const { return _block; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    TowerBlock* _block = nullptr;
    ILodLevelSource* _lodGroup = nullptr;
    bool _isVisible = false;
};

}  // namespace Game::Tower
