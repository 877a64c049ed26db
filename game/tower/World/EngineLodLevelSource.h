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
    // Set by the template.
    Platform::Engine::LODGroup* lodGroup = nullptr;
    BlockVisibility* visibility = nullptr;

    int LodCount() const override { return lodGroup ? lodGroup->GetLODCount() : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Tower
