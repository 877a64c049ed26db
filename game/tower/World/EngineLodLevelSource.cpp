/*
 * Links an engine level group to a block's visibility through a callback that stays set until
 * OnDestroy; both are borrowed pointers.
 */
#include "game/tower/World/EngineLodLevelSource.h"

#include "game/tower/World/BlockVisibility.h"

namespace Game::Tower {

void EngineLodLevelSource::Bind(Platform::Engine::LODGroup& lodGroup, BlockVisibility& visibility) {
    _lodGroup = &lodGroup;
    _visibility = &visibility;
    visibility.SetLodGroup(this);
    // With 3 levels, 0 to 2 mean visible; 3 or a negative level means hidden.
    lodGroup.SetOnLODLevelChanged(
        [this](int level) { _visibility->PublishVisibilityChanged(level >= 0 && level < LodCount()); });
}

void EngineLodLevelSource::OnDestroy() {
    // The callback captures this, so the group must not keep it once this component is gone.
    if (_lodGroup) _lodGroup->SetOnLODLevelChanged({});
}

}  // namespace Game::Tower
