#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/HeightField.h"
#include "core/World/TreeInstance.h"
#include "core/World/TreePrototype.h"

namespace Runtime::World {

// What a terrain is made of: its size, its heights and the trees painted on it. The
// heights are shared with the terrain's collider (a TerrainCollider takes the same field).
class TerrainData {
public:
    // World units: width (x), the height of a full sample (y), length (z).
    Platform::Engine::Vector3 GetSize() const { return _size; }
    void SetSize(Platform::Engine::Vector3 size) { _size = size; }

    // Null until heights are set. Setting heights sets the size to the field's.
    const std::shared_ptr<const Platform::Physics::HeightField>& GetHeightField() const { return _heights; }
    void SetHeightField(std::shared_ptr<const Platform::Physics::HeightField> heights);

    std::vector<TreePrototype>& TreePrototypes() { return _treePrototypes; }
    const std::vector<TreePrototype>& TreePrototypes() const { return _treePrototypes; }
    std::vector<TreeInstance>& TreeInstances() { return _treeInstances; }
    const std::vector<TreeInstance>& TreeInstances() const { return _treeInstances; }

private:
    Platform::Engine::Vector3 _size;
    std::shared_ptr<const Platform::Physics::HeightField> _heights;
    std::vector<TreePrototype> _treePrototypes;
    std::vector<TreeInstance> _treeInstances;
};

}  // namespace Runtime::World
