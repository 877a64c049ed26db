/*
 * Builds a repeatable scene of random solids and rays, and checks the physics world against the
 * exact baseline on it. The constructor draws the solids first, since the scene callback reads
 * them to create one collider each, and then draws the rays from the same generator. Solids and
 * colliders are kept in parallel lists, so that an index names the same solid on both sides.
 * CompareNearestHits casts each ray both ways and reports where the answers differ.
 */
#include "RaycastScene.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"

namespace Platform::Physics::Benchmarks {

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Cells of 4 units; no solid reaches further than 1.8 from its cell's centre.
constexpr float kCell = 4.0f;
// A layer holds 25 × 10 = 250 cells, and further solids add layers along z.
constexpr int kCellsX = 25;
constexpr int kCellsY = 10;
constexpr std::uint32_t kSeed = 20240611;

// Draws from the shared generator, so one more or one fewer draw here changes the solids and rays
// that follow.
Solid RandomSolid(std::mt19937& random, Vector3 cellCenter) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    Solid solid;
    // The cast relies on Kind having exactly three enumerators, numbered from 0.
    solid.kind = static_cast<Solid::Kind>(random() % 3);
    // Shifts the centre by at most 0.2 on each axis.
    solid.center = cellCenter + Vector3{unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f} * 0.4f;
    solid.rotation = Quaternion::Euler(angle(random), angle(random), angle(random));
    switch (solid.kind) {
        case Solid::Kind::Box:
            // Half extents reach 0.9, so a turned box's corner can lie 0.9 × √3 ≈ 1.56 from its
            // centre. With the 0.2 shift that is 1.76 along an axis, still inside the cell's half
            // width of 2. Larger sizes need a larger kCell.
            solid.size = {0.3f + unit(random) * 0.6f, 0.3f + unit(random) * 0.6f, 0.3f + unit(random) * 0.6f};
            break;
        case Solid::Kind::Sphere:
            solid.size = {0.4f + unit(random) * 1.0f, 0, 0};
            break;
        case Solid::Kind::Capsule:
            // The height can be less than twice the radius, such as 1.2 with 0.7; the exact test
            // then treats the capsule as a sphere.
            solid.size = {0.3f + unit(random) * 0.4f, 1.2f + unit(random) * 1.6f, 0};
            break;
    }
    return solid;
}

void AddCollider(Engine::GameObject& object, const Solid& solid) {
    switch (solid.kind) {
        case Solid::Kind::Box:
            // Solid holds half extents but the collider takes full sides, hence the doubling.
            object.AddComponent<BoxCollider>()->SetSize(solid.size * 2.0f);
            return;
        case Solid::Kind::Sphere:
            object.AddComponent<SphereCollider>()->SetRadius(solid.size.x);
            return;
        case Solid::Kind::Capsule: {
            auto& capsule = *object.AddComponent<CapsuleCollider>();
            capsule.SetRadius(solid.size.x);
            capsule.SetHeight(solid.size.y);
            return;
        }
    }
}

}  // namespace

RaycastScene::RaycastScene(int solidCount, int rayCount) {
    Engine::EngineOptions options;
    options.BatchMode = true;
    options.Clock = &_clock;
    _engine = std::make_unique<Engine::Engine>(options);
    _world = std::make_unique<PhysicsWorld>();

    std::mt19937 random(kSeed);
    // Rounds up to whole layers: 5000 solids need 20, 251 need 2.
    const int cellsZ = (solidCount + kCellsX * kCellsY - 1) / (kCellsX * kCellsY);
    for (int i = 0; i < solidCount; ++i) {
        // x runs fastest, then y, then z: solid 1234 is in cell (9, 9, 4).
        const int x = i % kCellsX;
        const int y = (i / kCellsX) % kCellsY;
        const int z = i / (kCellsX * kCellsY);
        _solids.push_back(
            RandomSolid(random, Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} * kCell +
                                    Vector3{kCell, kCell, kCell} * 0.5f));
    }
    const Vector3 extent{kCellsX * kCell, kCellsY * kCell, static_cast<float>(cellsZ) * kCell};

    _engine->Scenes().RegisterScene("Scenes/Raycasts.scene", [this](Engine::Scene& scene) {
        for (const Solid& solid : _solids) {
            Engine::GameObject& object = scene.CreateGameObject("solid");
            object.GetTransform().SetPositionAndRotation(solid.center, solid.rotation);
            AddCollider(object, solid);
        }
    });
    _engine->Scenes().LoadScene("Scenes/Raycasts.scene");
    // SolidOf takes a position in this list as an index into _solids, so the search has to return
    // colliders in the order they were created.
    for (Collider* collider : _engine->Scenes().FindObjectsOfType<Collider>()) _colliders.push_back(collider);

    // From a sphere well outside the grid towards a point inside it.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Vector3 middle = extent * 0.5f;
    // The grid's full diagonal, twice the distance from its middle to a corner, so each origin is
    // outside. A point in the grid is at most 1.5 times reach from an origin, within the ray
    // length of 2 × reach.
    const float reach = extent.Magnitude();
    for (int i = 0; i < rayCount; ++i) {
        const Vector3 outward = Vector3{unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f}.Normalized();
        const Vector3 origin = middle + outward * reach;
        const Vector3 target = Vector3::Scale({unit(random), unit(random), unit(random)}, extent);
        // The direction keeps its full length here; ExactRaycast::Nearest normalises it, so its
        // distances and maxDistance are in world units.
        _rays.push_back({origin, target - origin, reach * 2.0f});
    }
}

RaycastScene::~RaycastScene() {
    // The world goes before the engine that owns the colliders' scene, and both go while _solids,
    // which the scene callback reads, still exists.
    _world.reset();
    _engine.reset();
}

// A linear search, giving -1 for a collider that is not in the list.
int RaycastScene::SolidOf(const Collider* collider) const {
    const auto found = std::find(_colliders.begin(), _colliders.end(), collider);
    return found == _colliders.end() ? -1 : static_cast<int>(found - _colliders.begin());
}

std::string RaycastScene::CompareNearestHits(int& hits) {
    hits = 0;
    std::ostringstream differences;
    int mismatches = 0;
    for (std::size_t i = 0; i < _rays.size(); ++i) {
        const BenchmarkRay& ray = _rays[i];
        const auto world = _world->Raycast(ray.origin, ray.direction, ray.maxDistance);
        const auto exact = ExactRaycast::Nearest(_solids, ray.origin, ray.direction, ray.maxDistance);
        if (world) ++hits;
        // Two misses agree. Two hits agree only on the same solid and nearly the same distance,
        // the tolerance covering the world's float distance against the baseline's double.
        const bool same = world.has_value() == exact.has_value() &&
                          (!world || (SolidOf(world->collider) == exact->solid &&
                                      std::fabs(static_cast<double>(world->distance) - exact->distance) < 0.001));
        if (same) continue;
        // Describes the first five mismatches but counts all of them, which keeps the message
        // short. A miss is written as solid -1 at distance 0.
        if (++mismatches <= 5) {
            differences << "ray " << i << ": world " << (world ? SolidOf(world->collider) : -1) << " at "
                        << (world ? world->distance : 0.0f) << ", exact " << (exact ? exact->solid : -1) << " at "
                        << (exact ? exact->distance : 0.0) << "; ";
        }
    }
    if (mismatches > 0) differences << mismatches << " rays differ";
    return differences.str();
}

}  // namespace Platform::Physics::Benchmarks
