#pragma once

#include "Platform/Engine/Vector3.h"

namespace Runtime::World {

// One tree painted on a terrain.
struct TreeInstance {
    // In the terrain's unit space: 0 to 1 on each axis, scaled by the terrain's size.
    Platform::Engine::Vector3 Position;
    float WidthScale = 1.0f;
    float HeightScale = 1.0f;
    // About the up axis, in radians.
    float Rotation = 0.0f;
    // Index into the terrain's tree prototypes.
    int PrototypeIndex = 0;
};

}  // namespace Runtime::World
