#pragma once

#include <vector>

#include "Platform/Engine/Vector3.h"

namespace Platform::Navigation {

// Triangles in world space that agents may walk on (and that block them). A triangle is
// walkable from its front, the side its normal (b - a) x (c - a) points to, and only where
// its slope is within the agent's.
struct NavMeshBuildSource {
    std::vector<Engine::Vector3> Vertices;
    // Three vertex indices per triangle.
    std::vector<int> Triangles;
    // One area (0..15) per triangle; empty: every triangle is NavMeshAreas::Walkable.
    std::vector<int> Areas;

    // Adds another piece of geometry, its indices moved past the vertices already here.
    void Append(const std::vector<Engine::Vector3>& vertices, const std::vector<int>& triangles, int area);
};

}  // namespace Platform::Navigation
