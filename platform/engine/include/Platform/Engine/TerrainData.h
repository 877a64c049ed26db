#pragma once

#include <utility>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// One tree painted on a terrain.
struct TreeInstance {
    // In the terrain's unit space: 0 to 1 on each axis, scaled by the terrain's size.
    Vector3 Position;
    float WidthScale = 1.0f;
    float HeightScale = 1.0f;
    // About the up axis, in radians.
    float Rotation = 0.0f;
    // Index into the terrain's tree prototypes.
    int PrototypeIndex = 0;
};

// A kind of tree painted on a terrain: the template object each of its trees is drawn
// from. The template belongs to its scene; null when the prototype has none.
struct TreePrototype {
    GameObject* Prefab = nullptr;
};

// What a terrain is made of, shared by the terrains that show it: its extent in world
// units (x and z across, y the greatest height) from the terrain's position, its heights
// and the trees painted on it. The heights are a plain grid so the engine stays free of
// physics; the terrain's collider is built from them on the side that owns physics.
class TerrainData {
public:
    Vector3 GetSize() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    // Samples on a regular grid whose first sample is at the terrain's position and which
    // spans the size along x and z; each height is a fraction 0..1 of the size's y, x
    // fastest: heights[z * samplesX + x]. Empty (0 by 0) until set. Whether the grid is
    // usable is judged where a collider is built from it, which logs what is wrong.
    int GetHeightSamplesX() const { return _heightSamplesX; }
    int GetHeightSamplesZ() const { return _heightSamplesZ; }
    const std::vector<float>& GetHeights() const { return _heights; }
    void SetHeights(int samplesX, int samplesZ, std::vector<float> heights) {
        _heightSamplesX = samplesX;
        _heightSamplesZ = samplesZ;
        _heights = std::move(heights);
    }

    std::vector<TreePrototype>& TreePrototypes() { return _treePrototypes; }
    const std::vector<TreePrototype>& TreePrototypes() const { return _treePrototypes; }
    std::vector<TreeInstance>& TreeInstances() { return _treeInstances; }
    const std::vector<TreeInstance>& TreeInstances() const { return _treeInstances; }

private:
    // The engine's default terrain.
    Vector3 _size{1000.0f, 600.0f, 1000.0f};
    int _heightSamplesX = 0;
    int _heightSamplesZ = 0;
    std::vector<float> _heights;
    std::vector<TreePrototype> _treePrototypes;
    std::vector<TreeInstance> _treeInstances;
};

}  // namespace Platform::Engine
