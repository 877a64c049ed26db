/*
 * Builds a Detour navigation mesh from a triangle source, answers position and path queries on it,
 * and carves obstacles into it. A build cuts the source into tile layers, hands them to a tile
 * cache, and lets the cache build the mesh tiles. The cache stays alive next to the mesh because
 * obstacles work through it: adding or removing one only queues a request, and UpdateObstacles
 * later rebuilds the touched tiles a few at a time. Queries read the mesh as last rebuilt, so they
 * see a carve only after its update.
 */
#include "Platform/Navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <unordered_set>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "RecastAdapters.h"
#include "TileLayerBuilder.h"

namespace Platform::Navigation {

namespace {

// Detour numbers a polygon in 32 bits: 10 for the salt, the other 22 shared between the
// tile and the polygon within it.
constexpr int kTileAndPolygonBits = 22;
// Leaves at least 22 - 14 = 8 bits for polygons, so a tile can number 256 of them even in the
// largest mesh.
constexpr int kMaxTileBits = 14;

// Rounds up and keeps exact powers: 5 gives 8, 8 gives 8, and both 0 and 1 give 1.
unsigned int NextPowerOfTwo(unsigned int value) {
    unsigned int power = 1;
    while (power < value) power <<= 1;
    return power;
}

// Exact for powers of two, which is what the build passes in: 8 gives 3 and 1 gives 0.
int Log2(unsigned int power) {
    int bits = 0;
    while ((1u << bits) < power) ++bits;
    return bits;
}

// Detour's objects come from its own allocator, so the smart pointers must release them through
// its matching free functions rather than delete.
struct FreeNavMesh {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct FreeTileCache {
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
};
struct FreeQuery {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

}  // namespace

// Everything a built mesh owns. Members are destroyed in reverse order, so the query goes before
// the mesh it searches, and the cache before the allocator, compressor and area flags it was
// given.
struct NavMesh::Impl {
    NavMeshBuildSettings settings;
    // Declared before the tile cache, which uses them until it goes.
    dtTileCacheAlloc allocator;
    PassThroughCompressor compressor;
    AreaFlags areaFlags;
    std::unique_ptr<dtNavMesh, FreeNavMesh> mesh;
    std::unique_ptr<dtTileCache, FreeTileCache> tiles;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    // Counted once at the end of the build; obstacle rebuilds leave it as it is.
    int tileCount = 0;
    // The obstacles added and not removed: removals wait in the tile cache until an update,
    // so its own states cannot tell a second removal from the first.
    std::unordered_set<NavMesh::ObstacleId> obstacles;

    // A polygon passes when its flags share a bit with the mask. Area 2 has mask 4, and its Recast
    // area 3 gets the flag 1 << 2 = 4, so the two agree. Bits above area 15 are dropped, and a
    // mask of 0 lets nothing through.
    dtQueryFilter Filter(int areaMask) const {
        dtQueryFilter filter;
        filter.setIncludeFlags(static_cast<unsigned short>(areaMask & NavMeshAreas::AllAreas));
        filter.setExcludeFlags(0);
        return filter;
    }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
NavMesh::~NavMesh() = default;

NavMeshBuildResult NavMesh::Build(const NavMeshBuildSource& source, const NavMeshBuildSettings& settings) {
    return BuildCancellable(source, settings, [] { return false; });
}

// Source and settings are taken by value so that the coroutine owns them while the build runs on a
// pool thread. The caller resumes on the main thread whether the build succeeded, failed or threw.
Async::Task<NavMeshBuildResult> NavMesh::BuildAsync(NavMeshBuildSource source, NavMeshBuildSettings settings,
                                                    Async::CancellationToken token) {
    co_await Async::SwitchToThreadPool();
    // A co_await is not allowed inside a catch block, so the exception is carried across the
    // switch to the main thread and thrown again there.
    std::exception_ptr failure;
    NavMeshBuildResult result;
    try {
        result = BuildCancellable(source, settings, [&token] { return token.IsCancellationRequested(); });
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Async::SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);
    // Checked after the build as well, so a cancellation that arrives too late to stop the work
    // still discards its result. An exception from the build takes precedence over it.
    token.ThrowIfCancellationRequested();
    co_return result;
}

// The one build path behind Build and BuildAsync. Failures come back as text in Error, and Mesh is
// set only at the very end, so a failed build never hands out a half-made mesh. Cancellation is
// polled before each tile's layers are made and not in the later stages.
NavMeshBuildResult NavMesh::BuildCancellable(const NavMeshBuildSource& source, const NavMeshBuildSettings& settings,
                                             const std::function<bool()>& cancelled) {
    NavMeshBuildResult result;
    const TileLayerBuilder builder(source, settings);
    if (!builder.Error().empty()) {
        result.Error = builder.Error();
        return result;
    }
    auto impl = std::make_unique<Impl>();
    impl->settings = settings;

    // Every tile's layers first: their number sizes the mesh's ids.
    std::vector<TileLayerBuilder::Layer> layers;
    // The layers hold raw Detour memory with no owner of its own, so each early return before the
    // hand-over to the tile cache has to call this.
    const auto freeLayers = [&layers] {
        for (auto& layer : layers) dtFree(layer.data);
        layers.clear();
    };
    int dropped = 0;
    for (int z = 0; z < builder.TilesZ(); ++z) {
        for (int x = 0; x < builder.TilesX(); ++x) {
            if (cancelled()) {
                freeLayers();
                result.Error = "the build was cancelled";
                return result;
            }
            std::string error;
            if (!builder.BuildTile(x, z, impl->compressor, layers, dropped, error)) {
                freeLayers();
                result.Error = error;
                return result;
            }
        }
    }
    if (layers.empty()) {
        result.Error = "the source has no surface an agent can walk on";
        return result;
    }
    if (dropped > 0) {
        Log::Debug::LogWarning("NavMesh: " + std::to_string(dropped) + " walkable layers above the " +
                               std::to_string(settings.MaxLayersPerTile) + " a tile may stack were left out");
    }

    // Ids give whole bits to the tile, so the slots are rounded up to a power of two. With 300
    // layers there are 512 slots and 9 tile bits, which leaves 13 bits, or 8192 polygons, for each
    // tile.
    const unsigned int tileSlots = NextPowerOfTwo(static_cast<unsigned int>(layers.size()));
    const int tileBits = Log2(tileSlots);
    if (tileBits > kMaxTileBits) {
        result.Error = "the mesh would have " + std::to_string(layers.size()) + " tile layers, more than the " +
                       std::to_string(1 << kMaxTileBits) + " its ids can number: use larger tiles or cells";
        freeLayers();
        return result;
    }
    const int maxPolygons = 1 << (kTileAndPolygonBits - tileBits);

    // Tile size is in cells for the cache but in world units for the mesh: 64 cells of 0.25 make
    // 16 units. Both also share one origin, so tile x, z means the same square in each.
    const float tileWorld = static_cast<float>(settings.TileSize) * settings.CellSize;
    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, builder.BoundsMin());
    cacheParams.cs = settings.CellSize;
    cacheParams.ch = settings.CellHeight;
    cacheParams.width = settings.TileSize;
    cacheParams.height = settings.TileSize;
    cacheParams.walkableHeight = settings.AgentHeight;
    cacheParams.walkableRadius = settings.AgentRadius;
    cacheParams.walkableClimb = settings.AgentMaxClimb;
    cacheParams.maxSimplificationError = settings.MaxSimplificationError;
    // Slots are needed per layer, not per grid square, since one square can hold several stacked
    // layers.
    cacheParams.maxTiles = static_cast<int>(tileSlots);
    cacheParams.maxObstacles = settings.MaxObstacles;

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, builder.BoundsMin());
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = static_cast<int>(tileSlots);
    meshParams.maxPolys = maxPolygons;

    impl->tiles.reset(dtAllocTileCache());
    impl->mesh.reset(dtAllocNavMesh());
    impl->query.reset(dtAllocNavMeshQuery());
    if (!impl->tiles ||
        dtStatusFailed(impl->tiles->init(&cacheParams, &impl->allocator, &impl->compressor, &impl->areaFlags))) {
        freeLayers();
        result.Error = "the tile cache could not be made";
        return result;
    }
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(&meshParams))) {
        freeLayers();
        result.Error = "the navigation mesh could not be made";
        return result;
    }
    // Hands the layers over one by one. With the free-data flag the cache releases those it has
    // accepted, so after a refusal only the refused layer and the ones behind it are freed here.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // From here the tile cache owns each layer's data, added or not.
        const dtStatus status =
            impl->tiles->addTile(layers[i].data, layers[i].size, DT_COMPRESSEDTILE_FREE_DATA, nullptr);
        if (dtStatusFailed(status)) {
            dtFree(layers[i].data);
            for (std::size_t rest = i + 1; rest < layers.size(); ++rest) dtFree(layers[rest].data);
            result.Error = "the tile cache refused a tile layer";
            return result;
        }
    }
    // Squares without layers are visited too; they simply add no tile. From here on nothing needs
    // freeing by hand, because the cache holds the layer data and goes with impl.
    for (int z = 0; z < builder.TilesZ(); ++z) {
        for (int x = 0; x < builder.TilesX(); ++x) {
            if (dtStatusFailed(impl->tiles->buildNavMeshTilesAt(x, z, impl->mesh.get()))) {
                result.Error = "tile " + std::to_string(x) + ", " + std::to_string(z) + " could not be built";
                return result;
            }
        }
    }
    int tileCount = 0;
    const dtNavMesh& mesh = *impl->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // The mesh has a slot for each possible tile, and a slot without a header is unused.
        if (!tile || !tile->header) continue;
        ++tileCount;
        // The polygon limit follows from the tile count, so it can be checked only once the tiles
        // exist. A polygon index past it would not fit in the bits left for it in an id.
        if (tile->header->polyCount > maxPolygons) {
            result.Error = "a tile has " + std::to_string(tile->header->polyCount) + " polygons, more than the " +
                           std::to_string(maxPolygons) + " its ids can number: use smaller tiles";
            return result;
        }
    }
    if (dtStatusFailed(impl->query->init(impl->mesh.get(), settings.MaxSearchNodes))) {
        result.Error = "the path search could not be made";
        return result;
    }
    impl->tileCount = tileCount;
    // Plain new, because the constructor taking an Impl is not open to std::make_unique.
    result.Mesh.reset(new NavMesh(std::move(impl)));
    return result;
}

const NavMeshBuildSettings& NavMesh::Settings() const { return _impl->settings; }
int NavMesh::TileCount() const { return _impl->tileCount; }
int NavMesh::ObstacleCount() const { return static_cast<int>(_impl->obstacles.size()); }

// Finds the nearest mesh point within a ball around the position, on polygons the mask lets
// through. The search leaves the mesh unchanged.
std::optional<NavMeshHit> NavMesh::SamplePosition(Engine::Vector3 position, float maxDistance, int areaMask) {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return std::nullopt;
    const dtQueryFilter filter = _impl->Filter(areaMask);
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef polygon = 0;
    float nearest[3] = {0, 0, 0};
    // Finding nothing in the box is still a success to Detour, so the polygon has to be tested for
    // 0 as well.
    if (dtStatusFailed(_impl->query->findNearestPoly(center, extents, &filter, &polygon, nearest)) || polygon == 0) {
        return std::nullopt;
    }
    // The search box is wider than the ball the caller asked about.
    const float distance = std::sqrt(dtVdistSqr(center, nearest));
    // With a maxDistance of 1, a point offset by 0.8 in both x and z lies inside the box but 1.13
    // away, and is refused here.
    if (distance > maxDistance) return std::nullopt;
    unsigned short flags = 0;
    _impl->mesh->getPolyFlags(polygon, &flags);
    // The flags hold a single bit, that of the polygon's area, so they serve directly as the hit's
    // mask: area 3 gives 8.
    return NavMeshHit{{nearest[0], nearest[1], nearest[2]}, distance, flags};
}

// Works in three steps: snap both ends to the mesh, find the corridor of polygons between them,
// then pull a straight line through it to get the corners. A failure at any step returns the path
// as it was created, invalid and without corners.
NavMeshPath NavMesh::CalculatePath(Engine::Vector3 start, Engine::Vector3 end, int areaMask) {
    NavMeshPath path;
    const NavMeshBuildSettings& settings = _impl->settings;
    const dtQueryFilter filter = _impl->Filter(areaMask);
    const float extents[3] = {settings.PathEndSearchHorizontal, settings.PathEndSearchVertical,
                              settings.PathEndSearchHorizontal};
    const float from[3] = {start.x, start.y, start.z};
    const float to[3] = {end.x, end.y, end.z};
    dtPolyRef startPolygon = 0;
    dtPolyRef endPolygon = 0;
    float startPoint[3];
    float endPoint[3];
    dtNavMeshQuery& query = *_impl->query;
    if (dtStatusFailed(query.findNearestPoly(from, extents, &filter, &startPolygon, startPoint)) || startPolygon == 0) {
        return path;
    }
    if (dtStatusFailed(query.findNearestPoly(to, extents, &filter, &endPolygon, endPoint)) || endPolygon == 0) {
        return path;
    }
    std::vector<dtPolyRef> polygons(static_cast<std::size_t>(std::max(1, settings.MaxPathPolygons)));
    int polygonCount = 0;
    const dtStatus found = query.findPath(startPolygon, endPolygon, startPoint, endPoint, &filter, polygons.data(),
                                          &polygonCount, static_cast<int>(polygons.size()));
    if (dtStatusFailed(found) || polygonCount == 0) return path;
    // Detour reports success even when it only got part of the way, so the last polygon decides.
    // This covers both an end that is cut off and a corridor too long for MaxPathPolygons.
    const bool reached = polygons[static_cast<std::size_t>(polygonCount - 1)] == endPolygon;
    if (!reached) {
        // Head for the point of the last polygon reached that is nearest the end.
        float closest[3];
        if (dtStatusSucceed(query.closestPointOnPoly(polygons[static_cast<std::size_t>(polygonCount - 1)], endPoint,
                                                     closest, nullptr))) {
            dtVcopy(endPoint, closest);
        }
    }
    // At least two, so that the start and the end always fit. Each corner takes three floats,
    // which is why the float buffer is three times as long.
    const auto cornerCapacity = static_cast<std::size_t>(std::max(2, settings.MaxPathCorners));
    std::vector<float> corners(cornerCapacity * 3);
    std::vector<unsigned char> cornerFlags(cornerCapacity);
    std::vector<dtPolyRef> cornerPolygons(cornerCapacity);
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(startPoint, endPoint, polygons.data(), polygonCount, corners.data(),
                                              cornerFlags.data(), cornerPolygons.data(), &cornerCount,
                                              static_cast<int>(cornerCapacity)))) {
        return path;
    }
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    for (int i = 0; i < cornerCount; ++i) {
        const float* corner = &corners[static_cast<std::size_t>(i) * 3];
        path.corners.push_back({corner[0], corner[1], corner[2]});
    }
    return path;
}

namespace {

// The tile cache queues at most 64 requests between updates; when the queue is full, the
// queued ones are processed first and the request is made again.
template <class Add>
std::optional<NavMesh::ObstacleId> AddObstacle(dtTileCache& tiles, dtNavMesh& mesh, Add add,
                                               std::unordered_set<NavMesh::ObstacleId>& obstacles, int maxObstacles) {
    // A full queue is told from other failures by its status detail. Only that case is retried,
    // since processing the queue cannot help when the obstacle slots themselves have run out.
    dtObstacleRef id = 0;
    dtStatus status = add(&id);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        bool upToDate = false;
        // Runs until the queue is empty or an update fails, without the per-update limit of
        // UpdateObstacles, so this one call may rebuild many tiles.
        while (!upToDate && dtStatusSucceed(tiles.update(0.0f, &mesh, &upToDate))) {}
        status = add(&id);
    }
    if (dtStatusFailed(status)) {
        Log::Debug::LogError("NavMesh: the obstacle could not be added: the mesh carries " +
                             std::to_string(obstacles.size()) + " obstacles of the " + std::to_string(maxObstacles) +
                             " it can");
        return std::nullopt;
    }
    obstacles.insert(id);
    return id;
}

}  // namespace

// The sides are widened by the agent's radius because paths are followed by the agent's centre:
// with a half width of 1 and a radius of 0.5, the carve reaches 1.5 out. The height is not
// widened.
std::optional<NavMesh::ObstacleId> NavMesh::AddBoxObstacle(Engine::Vector3 center, Engine::Vector3 halfExtents,
                                                           float yRotationDegrees) {
    const float radius = _impl->settings.AgentRadius;
    const float middle[3] = {center.x, center.y, center.z};
    const float half[3] = {std::fabs(halfExtents.x) + radius, std::fabs(halfExtents.y),
                           std::fabs(halfExtents.z) + radius};
    // Detour turns boxes about y the same way round as the engine does.
    const float radians = yRotationDegrees / 180.0f * std::numbers::pi_v<float>;
    dtTileCache& tiles = *_impl->tiles;
    return AddObstacle(
        tiles, *_impl->mesh, [&](dtObstacleRef* id) { return tiles.addBoxObstacle(middle, half, radians, id); },
        _impl->obstacles, _impl->settings.MaxObstacles);
}

// Takes the centre of the base, not of the volume, and widens the radius by the agent's as the box
// does.
std::optional<NavMesh::ObstacleId> NavMesh::AddCylinderObstacle(Engine::Vector3 bottomCenter, float radius,
                                                                float height) {
    const float bottom[3] = {bottomCenter.x, bottomCenter.y, bottomCenter.z};
    const float widened = std::fabs(radius) + _impl->settings.AgentRadius;
    dtTileCache& tiles = *_impl->tiles;
    return AddObstacle(
        tiles, *_impl->mesh,
        [&](dtObstacleRef* id) { return tiles.addObstacle(bottom, widened, std::fabs(height), id); }, _impl->obstacles,
        _impl->settings.MaxObstacles);
}

// Returns false for an id that was never added or is already removed. The carve itself disappears
// only once an update has rebuilt its tiles.
bool NavMesh::RemoveObstacle(ObstacleId id) {
    if (!_impl->obstacles.contains(id)) return false;
    dtTileCache& tiles = *_impl->tiles;
    dtStatus status = tiles.removeObstacle(id);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        bool upToDate = false;
        while (!upToDate && dtStatusSucceed(tiles.update(0.0f, _impl->mesh.get(), &upToDate))) {}
        status = tiles.removeObstacle(id);
    }
    if (dtStatusFailed(status)) {
        Log::Debug::LogError("NavMesh: obstacle " + std::to_string(id) + " could not be removed");
        return false;
    }
    // Forgotten only after the cache has accepted the request, so a removal that failed can be
    // tried again.
    _impl->obstacles.erase(id);
    return true;
}

// Each pass of the loop rebuilds at most one tile, which bounds the work per call. With a limit of
// 4, six waiting tiles take two calls. True means the mesh has caught up; false means that work is
// left or a rebuild failed.
bool NavMesh::UpdateObstacles() {
    bool upToDate = false;
    for (int i = 0; i < std::max(1, _impl->settings.MaxTileRebuildsPerUpdate) && !upToDate; ++i) {
        if (dtStatusFailed(_impl->tiles->update(0.0f, _impl->mesh.get(), &upToDate))) {
            Log::Debug::LogError("NavMesh: a tile could not be rebuilt around its obstacles");
            return false;
        }
    }
    return upToDate;
}

}  // namespace Platform::Navigation
