#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/Fwd.h"

namespace Platform::Navigation {

// How a navigation mesh is built and searched, with the defaults of a human-sized agent.
struct NavMeshBuildSettings {
    // The agent the mesh is for: it keeps AgentRadius from walls and obstacles, needs
    // AgentHeight of headroom, steps up AgentMaxClimb and walks slopes up to AgentMaxSlope.
    float AgentRadius = 0.5f;
    float AgentHeight = 2.0f;
    float AgentMaxClimb = 0.4f;
    float AgentMaxSlopeDegrees = 45.0f;

    // The voxels the geometry is sampled into: a third of the radius across, so that
    // the radius is kept to within a voxel; half that high.
    float CellSize = 0.5f / 3.0f;
    float CellHeight = 0.5f / 6.0f;
    // Cells per tile side: an obstacle rebuilds only the tiles it touches, so smaller
    // tiles carve faster; 48 keeps a tile's layers under Detour's 255-cell limit.
    int TileSize = 48;
    // Walkable layers one tile may stack (floors above one another); more are dropped,
    // and logged.
    int MaxLayersPerTile = 8;
    // How far a polygon's edge may stray from the voxel outline, in world units.
    float MaxSimplificationError = 1.3f;

    // Obstacles the mesh can carry at once: Detour numbers them in 16 bits; a terrain's
    // trees each take one.
    int MaxObstacles = 4096;
    // Tiles rebuilt by one UpdateObstacles call at most, so that one frame never stalls
    // on a large change; the rest follow at the next calls.
    int MaxTileRebuildsPerUpdate = 64;

    // Search nodes of a path query; paths through more polygons than this end partial.
    int MaxSearchNodes = 2048;
    int MaxPathPolygons = 256;
    int MaxPathCorners = 256;
    // How far from a path's ends (across, and up or down) their polygons are looked for.
    float PathEndSearchHorizontal = 2.0f;
    float PathEndSearchVertical = 4.0f;
};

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

// A built mesh, or why there is none.
struct NavMeshBuildResult {
    std::unique_ptr<NavMesh> Mesh;
    std::string Error;

    bool Succeeded() const { return Mesh != nullptr; }
};

}  // namespace Platform::Navigation
