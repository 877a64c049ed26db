#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// The shape a terrain is drawn from, shared by the terrains that show it: for now its
// extent in world units (x and z across, y the greatest height), from the terrain's
// position. Height samples come with the physics layer's height field.
class TerrainData {
public:
    Vector3 GetSize() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

private:
    // The engine's default terrain.
    Vector3 _size{1000.0f, 600.0f, 1000.0f};
};

}  // namespace Platform::Engine
