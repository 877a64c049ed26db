#include "game/tower/World/EngineLodLevelSource.h"

#include "game/tower/World/BlockVisibility.h"

namespace Game::Tower {

void EngineLodLevelSource::Awake() {
    if (!lodGroup) return;
    lodGroup->SetOnLODLevelChanged([this](int level) {
        if (visibility) visibility->PublishVisibilityChanged(level >= 0 && level < LodCount());
    });
}

void EngineLodLevelSource::OnDestroy() {
    if (lodGroup) lodGroup->SetOnLODLevelChanged({});
}

}  // namespace Game::Tower
