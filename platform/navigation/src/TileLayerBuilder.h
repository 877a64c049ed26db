#pragma once

#include <string>
#include <vector>

#include "Platform/Navigation/NavMeshBuild.h"

struct dtTileCacheCompressor;

namespace Platform::Navigation {

// Recast's voxel pipeline for one tile of the grid over the source's bounds: rasterise the
// triangles near the tile, filter what an agent cannot stand on, erode by its radius, split
// into walkable layers, and pack each layer for Detour's tile cache.
// inputs: the source (validated here), the settings;
// state:  the triangles' Recast areas and the triangles near each tile;
// output: per tile, its packed layers (Detour allocations the tile cache takes over).
class TileLayerBuilder {
public:
    struct Layer {
        int tileX;
        int tileZ;
        unsigned char* data;
        int size;
    };

    TileLayerBuilder(const NavMeshBuildSource& source, const NavMeshBuildSettings& settings);

    // Empty when the source and settings can be built; otherwise what is wrong.
    const std::string& Error() const { return _error; }
    const float* BoundsMin() const { return _boundsMin; }
    int TilesX() const { return _tilesX; }
    int TilesZ() const { return _tilesZ; }
    int BorderCells() const { return _border; }

    // Appends the tile's layers; false with the reason in error. Layers past
    // MaxLayersPerTile are dropped and counted.
    bool BuildTile(int tileX, int tileZ, dtTileCacheCompressor& compressor, std::vector<Layer>& layers,
                   int& droppedLayers, std::string& error) const;

private:
    std::string Validate(const NavMeshBuildSource& source) const;

    const NavMeshBuildSettings& _settings;
    std::string _error;
    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<unsigned char> _areas;
    float _boundsMin[3] = {0, 0, 0};
    float _boundsMax[3] = {0, 0, 0};
    int _tilesX = 0;
    int _tilesZ = 0;
    int _border = 0;
    int _walkableHeight = 0;
    int _walkableClimb = 0;
    int _walkableRadius = 0;
    std::vector<std::vector<int>> _trianglesOfTile;
};

}  // namespace Platform::Navigation
