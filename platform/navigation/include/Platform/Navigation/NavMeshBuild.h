#pragma once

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

}  // namespace Platform::Navigation
