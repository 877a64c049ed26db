#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/TerrainData.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// A terrain in the world: its data spans from the object's position (the rotation and
// scale play no part, as terrains are never turned) to position + size. What a renderer
// draws of it can be switched off part by part while the object stays active.
class Terrain final : public Component {
public:
    // Null until set.
    const std::shared_ptr<TerrainData>& GetTerrainData() const { return _terrainData; }
    void SetTerrainData(std::shared_ptr<TerrainData> terrainData) { _terrainData = std::move(terrainData); }

    // The corner of least x and z.
    Vector3 GetPosition() const { return GetTransform().GetPosition(); }

    // The ground itself.
    bool GetDrawHeightmap() const { return _drawHeightmap; }
    void SetDrawHeightmap(bool draw) { _drawHeightmap = draw; }
    // The trees and foliage on it.
    bool GetDrawTreesAndFoliage() const { return _drawTreesAndFoliage; }
    void SetDrawTreesAndFoliage(bool draw) { _drawTreesAndFoliage = draw; }

private:
    std::shared_ptr<TerrainData> _terrainData;
    bool _drawHeightmap = true;
    bool _drawTreesAndFoliage = true;
};

}  // namespace Platform::Engine
