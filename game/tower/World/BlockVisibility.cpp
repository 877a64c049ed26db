/*
 * Turns a visible flag into level indexes for listeners, raising an event only when the flag
 * changes; disabling goes through the same path as hiding.
 */
#include "game/tower/World/BlockVisibility.h"

#include "Platform/Engine/GameObject.h"
#include "game/tower/Entities/TowerBlock.h"

namespace Game::Tower {

void BlockVisibility::Awake() {
    _block = GetComponent<TowerBlock>();
    // A source handed over through SetLodGroup before this runs is kept.
    if (!_lodGroup) _lodGroup = GetComponent<ILodLevelSource>();
}

void BlockVisibility::PublishVisibilityChanged(bool visible) {
    if (visible == _isVisible) return;
    _isVisible = visible;
    const int levels = _lodGroup ? _lodGroup->LodCount() : 0;
    // With 3 levels, becoming visible raises 2. The flag is stored first, so a listener asking
    // IsVisible sees the new state.
    OnLODLevelChanged.Raise(visible ? levels - 1 : -1);
}

void BlockVisibility::OnDisable() { PublishVisibilityChanged(false); }

}  // namespace Game::Tower
