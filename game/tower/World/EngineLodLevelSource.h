#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/LODGroup.h"
#include "game/tower/api/ILodLevelSource.h"

namespace Game::Tower {

class BlockVisibility;

// A block's level-of-detail group as the block reads it: the engine's group on the same
// object tells the level, and the block is visible while the level is one of its levels
// (a level equal to the count is culled).
class EngineLodLevelSource final : public Platform::Engine::Component, public ILodLevelSource {
public:
    // Called by the template: from now on the group's level changes reach the visibility.
    void Bind(Platform::Engine::LODGroup& lodGroup, BlockVisibility& visibility);

    int LodCount() const override { return _lodGroup ? _lodGroup->GetLODCount() : 0; }

protected:
    void OnDestroy() override;

private:
    Platform::Engine::LODGroup* _lodGroup = nullptr;
    BlockVisibility* _visibility = nullptr;
};

}  // namespace Game::Tower
