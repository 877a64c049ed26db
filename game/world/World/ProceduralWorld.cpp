/*
 * Builds the visible world (ground, paths, clearings, trees) from the fixed layout in WorldPlaces,
 * and separately the geometry for the navigation mesh. Heights yields fractions of the terrain's
 * height, and GroundMesh multiplies by that height again. Build and NavigationSourceOf both go
 * through GroundMesh and StripCorners, so the ground that is seen and the ground that is walked
 * have the same shape. Layout offsets count from the terrain's middle; Build places them in the
 * terrain's local space and NavigationSourceOf in world space, so each passes its own middle.
 */
#include "game/world/World/ProceduralWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/TerrainData.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "base/math/Random.h"
#include "game/world/World/WorldPlaces.h"

namespace Game::World {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Material;
using Platform::Engine::Mesh;
using Platform::Engine::Terrain;
using Platform::Engine::TerrainData;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Horizontal distance: height is ignored.
float Across(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Projects the point onto the stretch and clamps to its ends. From (0, 0) to (10, 0) in x and z,
// the point (13, 4) gives t = 1.3, clamped to 1, and a distance of 5 from the end. A stretch of no
// length keeps t at 0, which avoids dividing by zero and measures from its start.
float DistanceToStretch(Vector3 point, const WorldPathStretch& stretch) {
    const float dx = stretch.To.x - stretch.From.x;
    const float dz = stretch.To.z - stretch.From.z;
    const float lengthSquared = dx * dx + dz * dz;
    const float t =
        lengthSquared > 0
            ? std::clamp(((point.x - stretch.From.x) * dx + (point.z - stretch.From.z) * dz) / lengthSquared, 0.0f,
                         1.0f)
            : 0.0f;
    return Across(point, {stretch.From.x + t * dx, 0, stretch.From.z + t * dz});
}

std::shared_ptr<Material> Coloured(const char* name, Color color) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->color = color;
    return material;
}

// Returns the object it was given, so a freshly created one can be passed straight through. Mesh
// and material are shared, not copied, which lets all trees use the same ones.
GameObject& Drawn(GameObject& object, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material) {
    object.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

void AddQuad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Taken before the corners are added, so that quads can pile up in one mesh: the second quad
    // starts at 4 and uses 4, 5, 6 and 4, 6, 7. The corners must run in order around the quad, as
    // it is split from a to c.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector3& corner : {a, b, c, d}) {
        mesh.vertices.push_back(corner);
        mesh.normals.push_back(Vector3::Up());
        mesh.uv.push_back({corner.x, corner.z});
    }
    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The corners of a stretch's strip, from the middle, at the given lift.
std::array<Vector3, 4> StripCorners(const WorldPathStretch& stretch, Vector3 middle, float lift) {
    const float dx = stretch.To.x - stretch.From.x;
    const float dz = stretch.To.z - stretch.From.z;
    // The floor avoids a division by zero; a stretch of no length then gets no width either. For a
    // stretch running along +z, side points to -x, and the two halves together make the strip
    // PathWidth wide.
    const float length = std::max(std::hypot(dx, dz), 1e-4f);
    const float half = WorldPlaces::PathWidth / 2;
    // Sideways, to the left of the way from From to To.
    const Vector3 side{-dz / length * half, 0, dx / length * half};
    const Vector3 from = WorldPlaces::At(middle, stretch.From) + Vector3{0, lift, 0};
    const Vector3 to = WorldPlaces::At(middle, stretch.To) + Vector3{0, lift, 0};
    // Listed so that (b - a) x (c - a) points up.
    return {from + side, to + side, to - side, from - side};
}

// A fan around vertex 0, with the rim starting at vertex 1 and running from +z toward +x, which
// makes the triangles face up.
std::shared_ptr<Mesh> Disc(const char* name, float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->vertices.push_back(Vector3::Zero());
    mesh->normals.push_back(Vector3::Up());
    mesh->uv.push_back({0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
        mesh->vertices.push_back({radius * std::sin(angle), 0, radius * std::cos(angle)});
        mesh->normals.push_back(Vector3::Up());
        mesh->uv.push_back({0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
        const auto here = static_cast<std::uint32_t>(i + 1);
        // The remainder closes the circle: with 48 segments the last triangle goes from rim vertex
        // 48 back to 1.
        const auto next = static_cast<std::uint32_t>((i + 1) % segments + 1);
        mesh->triangles.insert(mesh->triangles.end(), {0u, here, next});
    }
    return mesh;
}

// The ground's grid in the terrain's local space, two triangles a cell facing up.
std::shared_ptr<Mesh> GroundMesh(const TerrainData& data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Ground";
    const int nx = data.GetHeightSamplesX();
    const int nz = data.GetHeightSamplesZ();
    const Vector3 size = data.GetSize();
    // Fewer than two samples along a side make no cell, and the divisions by nx - 1 and nz - 1
    // below would have a zero divisor. The caller gets an empty mesh, not null.
    if (nx < 2 || nz < 2) return mesh;
    for (int z = 0; z < nz; ++z) {
        for (int x = 0; x < nx; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(nx - 1);
            const float v = static_cast<float>(z) / static_cast<float>(nz - 1);
            // Samples lie row by row along x, the order Heights writes them in: with nx = 5 the
            // sample x = 2, z = 1 is number 7.
            const float height = data.GetHeights()[static_cast<std::size_t>(z * nx + x)] * size.y;
            mesh->vertices.push_back({u * size.x, height, v * size.z});
            mesh->normals.push_back(Vector3::Up());
            mesh->uv.push_back({u * 50, v * 50});
        }
    }
    for (int z = 0; z + 1 < nz; ++z) {
        for (int x = 0; x + 1 < nx; ++x) {
            // a is the cell's near corner and b the one a row further along z. With nx = 3 the
            // cell x = 1, z = 0 has a = 1 and b = 4, giving the triangles 1, 4, 5 and 1, 5, 2.
            const auto a = static_cast<std::uint32_t>(z * nx + x);
            const auto b = static_cast<std::uint32_t>((z + 1) * nx + x);
            mesh->triangles.insert(mesh->triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    return mesh;
}

}  // namespace

// Returns samples * samples values, row by row along x. They stay all zero, a flat ground, when
// there are too few samples to space out or no height to divide by.
std::vector<float> ProceduralWorld::Heights(Vector3 size, int samples) {
    std::vector<float> heights(static_cast<std::size_t>(samples * samples), 0.0f);
    if (samples < 2 || size.y <= 0) return heights;
    const Vector3 middle{size.x / 2, 0, size.z / 2};
    for (int z = 0; z < samples; ++z) {
        for (int x = 0; x < samples; ++x) {
            const Vector3 at{size.x * static_cast<float>(x) / static_cast<float>(samples - 1), 0,
                             size.z * static_cast<float>(z) / static_cast<float>(samples - 1)};
            const float beyond = Across(at, middle) - WorldPlaces::HillsStartDistance;
            if (beyond <= 0) continue;
            // Rises smoothly from the flat ground, rolling with the direction.
            const float rise = std::min(beyond / 120.0f, 1.0f);
            // Lies between 0.2 and 1, so the hills vary in height but never dip below the flat
            // ground.
            const float roll = 0.6f + 0.4f * std::sin(at.x * 0.02f) * std::cos(at.z * 0.017f);
            // Squaring lets the slope begin level at the foot of the hills, without a crease. At
            // 60 beyond the start, rise is 0.5 and its square 0.25; with a roll of 0.6 the ground
            // reaches 0.15 of HillHeight. The result is a fraction of size.y, so it stays within 1
            // only while HillHeight is no more than size.y.
            heights[static_cast<std::size_t>(z * samples + x)] = WorldPlaces::HillHeight * rise * rise * roll / size.y;
        }
    }
    return heights;
}

// The height is that of the terrain's corner, not a sampled one. A terrain without data answers
// its corner.
Vector3 ProceduralWorld::Middle(const Terrain& terrain) {
    const Vector3 corner = terrain.GetPosition();
    const Vector3 size = terrain.GetTerrainData() ? terrain.GetTerrainData()->GetSize() : Vector3::Zero();
    return {corner.x + size.x / 2, corner.y, corner.z + size.z / 2};
}

// Measured to the middle line of the nearest stretch, not to the strip's edge, so callers add half
// the path's width themselves. The offset counts from the terrain's middle, as the stretches do.
float ProceduralWorld::DistanceToPath(Vector3 offset) {
    float nearest = std::numeric_limits<float>::max();
    for (const WorldPathStretch& stretch : WorldPlaces::Paths)
        nearest = std::min(nearest, DistanceToStretch(offset, stretch));
    return nearest;
}

// The source is seeded anew on each call, so the trees come out the same every time. The order of
// draws, angle before distance, is part of that: swapping them would move the trees.
std::vector<Vector3> ProceduralWorld::TreeOffsets() {
    // Inputs: the seed and the places to keep free. State: the random source. Output:
    // TreeCount offsets, or fewer when too many draws fall on free places.
    Base::Math::Random random(WorldPlaces::TreeSeed);
    std::vector<Vector3> offsets;
    // Enough draws that the count is reached; the bound only keeps a bad layout finite.
    for (int draw = 0; draw < WorldPlaces::TreeCount * 20 && static_cast<int>(offsets.size()) < WorldPlaces::TreeCount;
         ++draw) {
        const float angle = random.Range(0.0f, 2.0f * 3.14159265f);
        // Even over the distance, not over the area, so trees stand closer together toward the
        // inner edge of the ring.
        const float distance = random.Range(WorldPlaces::TreeInnerDistance, WorldPlaces::TreeOuterDistance);
        const Vector3 offset{distance * std::sin(angle), 0, distance * std::cos(angle)};
        bool free = DistanceToPath(offset) > WorldPlaces::PathWidth / 2 + WorldPlaces::TreeClearance;
        for (const WorldClearing& clearing : WorldPlaces::Clearings) {
            // Once a path or clearing has ruled the place out, free stays false whatever the
            // remaining clearings say.
            free = free && Across(offset, clearing.Offset) > clearing.Radius + WorldPlaces::TreeClearance;
        }
        if (free) offsets.push_back(offset);
    }
    return offsets;
}

// The terrain's object must belong to a scene, which is dereferenced at once. Without terrain data
// nothing is created. Objects from an earlier call are neither looked for nor removed, so a second
// call on the same terrain would add another set.
void ProceduralWorld::Build(Terrain& terrain) {
    GameObject& environment = terrain.GetGameObject();
    Platform::Engine::Scene& scene = *environment.GetScene();
    const std::shared_ptr<TerrainData>& data = terrain.GetTerrainData();
    if (!data) return;
    const Vector3 middle = Middle(terrain);
    const Vector3 corner = terrain.GetPosition();
    // Children of the terrain's object: local positions are from the terrain's corner.
    const Vector3 localMiddle = middle - corner;

    Drawn(scene.CreateGameObject(GroundObjectName, &environment.GetTransform()), GroundMesh(*data),
          Coloured("Grass", {0.36f, 0.58f, 0.30f}));

    GameObject& paths = scene.CreateGameObject(PathsObjectName, &environment.GetTransform());
    auto pathMesh = std::make_shared<Mesh>();
    pathMesh->name = "Paths";
    for (const WorldPathStretch& stretch : WorldPlaces::Paths) {
        // No ground height is sampled for paths, clearings or trees, so the layout has to stay on
        // the flat part, within HillsStartDistance of the middle.
        const auto c = StripCorners(stretch, localMiddle, PathLift);
        AddQuad(*pathMesh, c[0], c[1], c[2], c[3]);
    }
    Drawn(paths, pathMesh, Coloured("Path", {0.72f, 0.62f, 0.45f}));
    const auto clearingMaterial = Coloured("Clearing", {0.55f, 0.68f, 0.38f});
    for (const WorldClearing& clearing : WorldPlaces::Clearings) {
        GameObject& object = scene.CreateGameObject(clearing.Name, &environment.GetTransform());
        // A disc's vertices lie around its own centre, so the object is moved instead, unlike the
        // paths, whose mesh already holds positions from the corner. The lift keeps the disc from
        // sharing a plane with the ground.
        object.GetTransform().SetLocalPosition(WorldPlaces::At(localMiddle, clearing.Offset) +
                                               Vector3{0, ClearingLift, 0});
        Drawn(object, Disc(clearing.Name, clearing.Radius, 48), clearingMaterial);
    }

    // The trees: drawn, solid to walkers, and listed on the terrain so that its obstacle
    // creator carves them out of the navigation mesh. The template only lends its collider's
    // shape to the obstacles and stays inactive.
    GameObject& treeTemplate = scene.CreateGameObject(TreeTemplateObjectName, &environment.GetTransform());
    // Radius, height and centre must match the colliders of the trees below, or the carved
    // obstacles would differ from what walkers bump into. The centre at half the height puts the
    // capsule's foot on the ground.
    auto* templateCollider = treeTemplate.AddComponent<Platform::Physics::CapsuleCollider>();
    templateCollider->SetRadius(TrunkRadius);
    templateCollider->SetHeight(TrunkHeight);
    templateCollider->SetCenter({0, TrunkHeight / 2, 0});
    treeTemplate.SetActive(false);
    data->TreePrototypes() = {{&treeTemplate}};
    // The old instances belonged to the prototypes just replaced, so the list is refilled from
    // empty, in step with the tree objects.
    data->TreeInstances().clear();

    GameObject& trees = scene.CreateGameObject(TreesObjectName, &environment.GetTransform());
    const auto trunkMesh = Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Capsule);
    const auto crownMesh = Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Sphere);
    const auto bark = Coloured("Bark", {0.42f, 0.29f, 0.18f});
    const auto leaves = Coloured("Leaves", {0.18f, 0.45f, 0.20f});
    const Vector3 size = data->GetSize();
    int number = 0;
    for (const Vector3& offset : TreeOffsets()) {
        const Vector3 local = WorldPlaces::At(localMiddle, offset);
        GameObject& tree = scene.CreateGameObject("Tree " + std::to_string(number++), &trees.GetTransform());
        tree.GetTransform().SetLocalPosition(local);
        auto* collider = tree.AddComponent<Platform::Physics::CapsuleCollider>();
        collider->SetRadius(TrunkRadius);
        collider->SetHeight(TrunkHeight);
        collider->SetCenter({0, TrunkHeight / 2, 0});
        GameObject& trunk = Drawn(scene.CreateGameObject("Trunk", &tree.GetTransform()), trunkMesh, bark);
        trunk.GetTransform().SetLocalPosition({0, TrunkHeight / 2, 0});
        // Brings a capsule of radius 0.5 and height 2 to the collider's size: a trunk of radius
        // 0.25 and height 3 would be scaled by 0.5, 1.5 and 0.5.
        trunk.GetTransform().SetLocalScale({TrunkRadius * 2, TrunkHeight / 2, TrunkRadius * 2});
        // The crown gets no collider here; only the capsule on the tree object blocks the way.
        GameObject& crown = Drawn(scene.CreateGameObject("Crown", &tree.GetTransform()), crownMesh, leaves);
        // For a sphere one unit across, the scale of 4 reaches 2 below its centre. The centre is
        // 1.5 above the trunk, so the crown covers the top 0.5 of it and leaves no gap.
        crown.GetTransform().SetLocalPosition({0, TrunkHeight + 1.5f, 0});
        crown.GetTransform().SetLocalScale({4.5f, 4.0f, 4.5f});
        Platform::Engine::TreeInstance instance;
        // Instances are stored as fractions of the terrain's size, not in units: a tree at local x
        // 250 on a terrain 1000 wide is stored as 0.25.
        instance.Position = {local.x / size.x, 0, local.z / size.z};
        data->TreeInstances().push_back(instance);
    }
}

// Makes its own ground mesh from the terrain data, so it does not depend on Build's objects. Only
// the terrain's position is applied, not a rotation or scale. Clearings are not added, as the
// ground beneath them already covers their area. Without data the source comes back empty.
Platform::Navigation::NavMeshBuildSource ProceduralWorld::NavigationSourceOf(const Terrain& terrain) {
    Platform::Navigation::NavMeshBuildSource source;
    const TerrainData* data = terrain.GetTerrainData().get();
    if (!data) return source;
    const Vector3 corner = terrain.GetPosition();
    const auto ground = GroundMesh(*data);
    std::vector<Vector3> vertices;
    vertices.reserve(ground->vertices.size());
    for (const Vector3& vertex : ground->vertices) vertices.push_back(corner + vertex);
    // The indices are copied into ints for Append; the last argument is the area, 0 for plain
    // ground.
    source.Append(vertices, std::vector<int>(ground->triangles.begin(), ground->triangles.end()), 0);
    // Just above the ground: where both lie in one voxel the higher area, the path's, wins.
    const Vector3 middle = Middle(terrain);
    for (const WorldPathStretch& stretch : WorldPlaces::Paths) {
        // The middle is in world space here, to match the ground vertices that were moved by the
        // corner above.
        const auto c = StripCorners(stretch, middle, PathLift);
        // The same split into two triangles as in AddQuad, so the walkable strip has the shape of
        // the drawn one.
        source.Append({c[0], c[1], c[2], c[3]}, {0, 1, 2, 0, 2, 3}, WorldPlaces::PathArea);
    }
    return source;
}

}  // namespace Game::World
