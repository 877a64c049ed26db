#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// An axis-aligned box: its centre and half its size on each axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 GetMin() const { return center - extents; }
    Vector3 GetMax() const { return center + extents; }
    Vector3 GetSize() const { return extents * 2.0f; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

}  // namespace Platform::Engine
