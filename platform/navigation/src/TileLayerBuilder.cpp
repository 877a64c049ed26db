/*
 * Turns a triangle mesh into packed walkable layers, one grid tile at a time. The constructor
 * checks the source, converts the agent's measures into voxels, gives each triangle an area and
 * lists the triangles near each tile; BuildTile then runs Recast's steps over one tile's list
 * alone. A source or setting that fails leaves the error set and the tile counts at zero, so
 * Error() has to be read before BuildTile, which indexes the lists unchecked. BuildTile is const
 * and keeps its voxel fields and log local, so tiles share only what the constructor prepared.
 */
#include "TileLayerBuilder.h"

#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "Platform/Navigation/NavMeshQueries.h"
#include "RecastAdapters.h"

namespace Platform::Navigation {

namespace {

// Recast allocates these objects with its own allocator, so each unique_ptr has to release them
// through the matching rcFree function instead of delete.
struct FreeHeightfield {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct FreeCompactHeightfield {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct FreeLayerSet {
    void operator()(rcHeightfieldLayerSet* set) const { rcFreeHeightfieldLayerSet(set); }
};

// Detour's layers count their cells in a byte.
constexpr int kMaxLayerCells = 255;

}  // namespace

// settings is kept by reference and read again in BuildTile, so the caller's object must outlive
// the builder and stay unchanged. The source is copied and needed only during this call. _settings
// is set before the body runs because Validate reads it.
TileLayerBuilder::TileLayerBuilder(const NavMeshBuildSource& source, const NavMeshBuildSettings& settings)
    : _settings(settings) {
    _error = Validate(source);
    if (!_error.empty()) return;

    // Height and radius round up and climb rounds down, so rounding to voxels errs on the strict
    // side. With cells 0.2 high, an agent 1.9 tall needs 10 free cells (9.5 rounded up) and a
    // climb of 0.5 passes 2 cells (2.5 rounded down).
    _walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / settings.CellHeight));
    _walkableClimb = static_cast<int>(std::floor(settings.AgentMaxClimb / settings.CellHeight));
    _walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize));
    // Erosion also eats inwards from the field's outer edge. The border has to be wider than the
    // radius, so that this loss falls on border cells and not on the tile's own.
    _border = _walkableRadius + 3;
    // The border counts twice, once on each side. With a radius of 2 cells it is 5, so a tile size
    // of 245 just fits (245 + 10 = 255) and 246 is refused.
    if (settings.TileSize < 1 || settings.TileSize + 2 * _border > kMaxLayerCells) {
        _error = "the tile size " + std::to_string(settings.TileSize) + " with a border of " + std::to_string(_border) +
                 " cells passes the " + std::to_string(kMaxLayerCells) + " cells a tile may have";
        return;
    }

    // Flattened to the x, y, z floats Recast reads: vertex i starts at 3 * i, which is why the
    // lookups below multiply an index by 3.
    for (const Engine::Vector3& v : source.Vertices) _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
    _triangles = source.Triangles;
    rcCalcBounds(_vertices.data(), static_cast<int>(source.Vertices.size()), _boundsMin, _boundsMax);

    // Each triangle's area, or Recast's null area where it is too steep (or seen from
    // behind): such triangles still block, as walls do.
    const float minimumUp = std::cos(settings.AgentMaxSlopeDegrees / 180.0f * std::numbers::pi_v<float>);
    const int triangleCount = static_cast<int>(_triangles.size() / 3);
    _areas.resize(static_cast<std::size_t>(triangleCount));
    for (int t = 0; t < triangleCount; ++t) {
        const float* a = &_vertices[static_cast<std::size_t>(_triangles[static_cast<std::size_t>(3 * t)]) * 3];
        const float* b = &_vertices[static_cast<std::size_t>(_triangles[static_cast<std::size_t>(3 * t + 1)]) * 3];
        const float* c = &_vertices[static_cast<std::size_t>(_triangles[static_cast<std::size_t>(3 * t + 2)]) * 3];
        float ab[3], ac[3], normal[3];
        dtVsub(ab, b, a);
        dtVsub(ac, c, a);
        dtVcross(normal, ab, ac);
        const float length = dtVlen(normal);
        // The cross product's length is twice the triangle's area, so a degenerate triangle has
        // length 0 and is ruled out before the division. Otherwise normal[1] / length is the
        // cosine of the slope: with a limit of 45 degrees it must reach about 0.707, and a face
        // that looks down gives a negative value and fails.
        const bool walkable = length > 0.0f && normal[1] / length >= minimumUp;
        // A source without areas is walkable throughout; otherwise Validate has made sure there is
        // one area per triangle, so t is in range.
        const int area = source.Areas.empty() ? NavMeshAreas::Walkable : source.Areas[static_cast<std::size_t>(t)];
        _areas[static_cast<std::size_t>(t)] = walkable ? AreaFlags::RecastArea(area) : RC_NULL_AREA;
    }

    // Which triangles each tile rasterises: those whose bounds reach into it or its border.
    const float tileWorld = static_cast<float>(settings.TileSize) * settings.CellSize;
    int width = 0;
    int height = 0;
    rcCalcGridSize(_boundsMin, _boundsMax, settings.CellSize, &width, &height);
    // Rounded up, so that a last, partly filled tile covers the rest: 100 cells in tiles of 48
    // give (100 + 47) / 48 = 3. The minimum of 1 keeps a grid for a source whose width rounds to
    // no cells.
    _tilesX = std::max(1, (width + settings.TileSize - 1) / settings.TileSize);
    _tilesZ = std::max(1, (height + settings.TileSize - 1) / settings.TileSize);
    _trianglesOfTile.resize(static_cast<std::size_t>(_tilesX * _tilesZ));
    const float reach = static_cast<float>(_border) * settings.CellSize;
    const auto tileOf = [&](float coordinate, float origin, int tiles) {
        // Clamped because a triangle at the edge of the bounds, once widened by the border,
        // reaches outside the grid on that side.
        return std::clamp(static_cast<int>(std::floor((coordinate - origin) / tileWorld)), 0, tiles - 1);
    };
    for (int t = 0; t < triangleCount; ++t) {
        // Starts inside out, so the first corner replaces both ends. Only x and z are tracked, as
        // height plays no part in choosing a tile.
        float low[2] = {1e30f, 1e30f};
        float high[2] = {-1e30f, -1e30f};
        for (int corner = 0; corner < 3; ++corner) {
            const float* v =
                &_vertices[static_cast<std::size_t>(_triangles[static_cast<std::size_t>(3 * t + corner)]) * 3];
            low[0] = std::min(low[0], v[0]);
            low[1] = std::min(low[1], v[2]);
            high[0] = std::max(high[0], v[0]);
            high[1] = std::max(high[1], v[2]);
        }
        // Widening by the border lists a triangle near a seam in the tiles on both sides, so both
        // see the same geometry there. With tiles 14.4 wide and a border of 1.5, a triangle at x
        // 13..14 from the origin becomes 11.5..15.5 and goes to tiles 0 and 1.
        const int x0 = tileOf(low[0] - reach, _boundsMin[0], _tilesX);
        const int x1 = tileOf(high[0] + reach, _boundsMin[0], _tilesX);
        const int z0 = tileOf(low[1] - reach, _boundsMin[2], _tilesZ);
        const int z1 = tileOf(high[1] + reach, _boundsMin[2], _tilesZ);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) _trianglesOfTile[static_cast<std::size_t>(z * _tilesX + x)].push_back(t);
        }
    }
}

// Returns the first problem found, or an empty string. The index check keeps the constructor's
// vertex lookups in range, and it also catches a source with triangles but no vertices, since no
// index is below 0.
std::string TileLayerBuilder::Validate(const NavMeshBuildSource& source) const {
    if (source.Triangles.empty()) return "the source has no triangles";
    if (source.Triangles.size() % 3 != 0) return "the source's triangle indices are not a multiple of 3";
    for (int index : source.Triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= source.Vertices.size()) {
            return "the source has a triangle index " + std::to_string(index) + " outside its " +
                   std::to_string(source.Vertices.size()) + " vertices";
        }
    }
    for (const Engine::Vector3& v : source.Vertices) {
        // A NaN or infinite coordinate would spread into the bounds and from there into the float
        // to int conversions that size the grid.
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "the source has a vertex that is not finite";
    }
    if (!source.Areas.empty()) {
        // Areas are optional, but when given there must be one per triangle: 6 indices need
        // exactly 2.
        if (source.Areas.size() != source.Triangles.size() / 3) return "the source's areas do not match its triangles";
        for (int area : source.Areas) {
            if (area < 0 || area >= NavMeshAreas::Count) {
                return "the source has an area " + std::to_string(area) + " outside 0.." +
                       std::to_string(NavMeshAreas::Count - 1);
            }
        }
    }
    // Written as a negated comparison because a NaN setting makes every comparison false and so
    // fails here too; a test such as CellSize <= 0 would let it through.
    if (!(_settings.CellSize > 0.0f) || !(_settings.CellHeight > 0.0f) || !(_settings.AgentHeight > 0.0f) ||
        !(_settings.AgentRadius >= 0.0f) || !(_settings.AgentMaxClimb >= 0.0f)) {
        return "the cell sizes and the agent's height must be positive, its radius and climb not negative";
    }
    return {};
}

// Both coordinates must lie inside the grid (0..TilesX() - 1, 0..TilesZ() - 1). When a later layer
// fails, those already appended stay in layers, so the caller still owns their data after a false
// result.
bool TileLayerBuilder::BuildTile(int tileX, int tileZ, dtTileCacheCompressor& compressor, std::vector<Layer>& layers,
                                 int& droppedLayers, std::string& error) const {
    const std::vector<int>& nearby = _trianglesOfTile[static_cast<std::size_t>(tileZ * _tilesX + tileX)];
    // A tile with no triangles near it is a success without layers, not an error.
    if (nearby.empty()) return true;

    const float cellSize = _settings.CellSize;
    const float tileWorld = static_cast<float>(_settings.TileSize) * cellSize;
    const float reach = static_cast<float>(_border) * cellSize;
    // The field covers the tile and its border on all four sides, the same reach the triangles
    // were listed with. Its height spans the whole source, so all tiles count their voxels from
    // the same floor.
    float low[3] = {_boundsMin[0] + static_cast<float>(tileX) * tileWorld - reach, _boundsMin[1],
                    _boundsMin[2] + static_cast<float>(tileZ) * tileWorld - reach};
    float high[3] = {_boundsMin[0] + static_cast<float>(tileX + 1) * tileWorld + reach, _boundsMax[1],
                     _boundsMin[2] + static_cast<float>(tileZ + 1) * tileWorld + reach};
    const int cells = _settings.TileSize + 2 * _border;

    RecastLog log;
    // Adds Recast's last error where there is one and returns false, so a failing step can return
    // it directly. The log belongs to this call, so no other tile's message can end up in the
    // text.
    const auto fail = [&](const std::string& step) {
        error = "tile " + std::to_string(tileX) + ", " + std::to_string(tileZ) + ": " + step +
                (log.LastError().empty() ? std::string() : " (" + log.LastError() + ")");
        return false;
    };
    std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&log, *solid, cells, cells, low, high, cellSize, _settings.CellHeight)) {
        return fail("the voxel field could not be made");
    }
    // Gathers this tile's triangles as Recast takes them: three indices and one area each, in the
    // same order. The indices still refer to the full vertex list, which is therefore passed
    // whole.
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    triangles.reserve(nearby.size() * 3);
    areas.reserve(nearby.size());
    for (int t : nearby) {
        for (int corner = 0; corner < 3; ++corner)
            triangles.push_back(_triangles[static_cast<std::size_t>(3 * t + corner)]);
        areas.push_back(_areas[static_cast<std::size_t>(t)]);
    }
    if (!rcRasterizeTriangles(&log, _vertices.data(), static_cast<int>(_vertices.size() / 3), triangles.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, _walkableClimb)) {
        return fail("the triangles could not be rasterised");
    }
    // The order matters. The first filter makes low obstacles within the climb walkable, such as
    // kerbs and steps, which would undo the ledge filter's work if it ran later. The other two
    // then take out spans beside a drop and spans without headroom.
    rcFilterLowHangingWalkableObstacles(&log, _walkableClimb, *solid);
    rcFilterLedgeSpans(&log, _walkableHeight, _walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, _walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&log, _walkableHeight, _walkableClimb, *solid, *compact)) {
        return fail("the compact field could not be made");
    }
    // The compact field holds all that the later steps need, so the voxel field's memory is given
    // back before they allocate more.
    solid.reset();
    // Pulls the walkable area in by the agent's radius, so that a path for a point keeps the whole
    // body off the walls. It has to come before the layers, which copy the areas as they are then.
    if (!rcErodeWalkableArea(&log, _walkableRadius, *compact)) return fail("the walkable area could not be eroded");

    std::unique_ptr<rcHeightfieldLayerSet, FreeLayerSet> layerSet(rcAllocHeightfieldLayerSet());
    // Passing the border cuts it off here: the layers cover the tile's own cells only, so
    // neighbouring tiles meet without overlapping.
    if (!layerSet || !rcBuildHeightfieldLayers(&log, *compact, _border, _walkableHeight, *layerSet)) {
        return fail("the walkable layers could not be made");
    }
    // Layers past the limit are left out from the end of Recast's order: 10 layers with a limit of
    // 8 keep 0..7 and count 2. The count is added to, not set, so one variable can total all
    // tiles.
    const int kept = std::min(layerSet->nlayers, _settings.MaxLayersPerTile);
    droppedLayers += layerSet->nlayers - kept;
    for (int i = 0; i < kept; ++i) {
        const rcHeightfieldLayer& layer = layerSet->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tileX;
        // Detour calls the grid's second axis y, so the tile's z goes there. The layer number
        // tells apart the floors stacked in one tile.
        header.ty = tileZ;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // Without the border a layer is TileSize cells a side, which the constructor holds below
        // 256, so these byte conversions lose nothing.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        // Detour allocates the packed block, header included. The pointer goes into layers, and
        // whoever takes it must free it with dtFree or hand it to the tile cache.
        unsigned char* data = nullptr;
        int size = 0;
        const dtStatus status =
            dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size);
        if (dtStatusFailed(status)) return fail("layer " + std::to_string(i) + " could not be packed");
        layers.push_back({tileX, tileZ, data, size});
    }
    return true;
}

}  // namespace Platform::Navigation
