#pragma once

#include "Platform/Engine/Mathf.h"
#include "game/world/api/World/IWorldGridService.h"

namespace Game::World::Testing {

// The one fake of IWorldGridService: cells of 10 units, the corner at the origin.
class FakeWorldGridService final : public IWorldGridService {
public:
    GridCell GetCellCoordinate(Platform::Engine::Vector3 p) const override {
        return {Platform::Engine::Mathf::FloorToInt(p.x / 10.0f), Platform::Engine::Mathf::FloorToInt(p.z / 10.0f)};
    }
    Platform::Engine::Vector3 GetWorldPosition(GridCell cell) const override {
        return {static_cast<float>(cell.x) * 10.0f + 5.0f, 0.0f, static_cast<float>(cell.y) * 10.0f + 5.0f};
    }
};

}  // namespace Game::World::Testing
