/*
 * Keeps one Bullet collision object in step with one collider, turning its geometry, scale and
 * pose into a Bullet shape, a local offset and a plain description in _primitive. Rebuild does the
 * whole job and leaves the object out of the world when there is no usable geometry. A transform
 * change only queues the body in the shared _moved list; Sync later applies the new pose, or
 * rebuilds when the scale differs. Source meshes and height fields are held here because Bullet
 * reads their arrays in place.
 */
#include "ColliderBody.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "BulletMath.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorldOptions.h"

namespace Platform::Physics {

namespace {

// The mesh hands Bullet its vertex array as packed floats.
static_assert(sizeof(Engine::Vector3) == 3 * sizeof(float));

using Engine::Vector3;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxComponent(Vector3 v) { return std::max({v.x, v.y, v.z}); }

// Bullet takes the length of the cylinder between the caps, not the full height. Along Y with
// radius 0.5, height 2 and scale (1, 2, 3), the radius becomes 1.5 and the height 4, which leaves
// a cylinder of 1 and a halfSegment of 0.5. Raising the height to at least two radii keeps the
// cylinder from going negative; at 0 the capsule is a sphere.
std::unique_ptr<btCollisionShape> MakeCapsule(const CapsuleShape& capsule, Vector3 scale, Primitive& primitive) {
    const int axis = static_cast<int>(capsule.Direction);
    const Vector3 absScale = Abs(scale);
    const float radiusScale = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
    const float radius = std::fabs(capsule.Radius) * radiusScale;
    const float height = std::max(std::fabs(capsule.Height) * absScale[axis], 2.0f * radius);
    const float cylinder = height - 2.0f * radius;
    primitive.kind = Primitive::Kind::Capsule;
    primitive.radius = radius;
    primitive.halfSegment = cylinder * 0.5f;
    primitive.axis = axis;
    switch (capsule.Direction) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case CapsuleDirection::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace

ColliderBody::ColliderBody(Collider& collider, btCollisionWorld& world, const PhysicsWorldOptions& options,
                           std::vector<ColliderBody*>& moved)
    : _collider(collider),
      _instanceId(collider.GetInstanceID()),
      _world(world),
      _options(options),
      _object(std::make_unique<btCollisionObject>()),
      _moved(moved) {
    // Leads from the Bullet object back to this body.
    _object->setUserPointer(this);
    // Nothing here sleeps: every object is always a candidate for the queries.
    _object->forceActivationState(DISABLE_DEACTIVATION);
    Rebuild();
    _follower.Watch(collider.GetTransform());
}

ColliderBody::~ColliderBody() {
    // The list holds plain pointers, so a body destroyed while queued has to take itself out.
    if (_inMoved) std::erase(_moved, this);
    RemoveFromWorld();
}

void ColliderBody::Follower::OnTransformChanged() {
    // The flag keeps a body in the list at most once, however often its transform changes before
    // the next Sync.
    if (_body._inMoved) return;
    _body._inMoved = true;
    _body._moved.push_back(&_body);
}

void ColliderBody::Rebuild() {
    // The object leaves the world before its shape is replaced, so the world never holds an object
    // whose shape is gone.
    RemoveFromWorld();
    _pose = ReadPose();
    std::string error;
    if (!BuildShape(_collider.GetShape(), _pose.scale, error)) {
        _shape.reset();
        // An empty error means there is simply no geometry yet, which is not worth a log line.
        if (!error.empty()) ReportError(error);
        return;
    }
    // Forgetting the last error lets the same one be logged again if the geometry later turns bad
    // once more.
    _lastError.clear();
    _object->setCollisionShape(_shape.get());
    ApplyTransform();
    _world.addCollisionObject(_object.get());
    _inWorld = true;
}

// Returns whether the pose or scale changed. Clearing the flag allows the body to be queued again,
// but its entry in _moved stays, so removing that is up to the caller.
bool ColliderBody::Sync() {
    _inMoved = false;
    // Read at every sync: the transform tells of a move again only once it was read.
    const Pose pose = ReadPose();
    if (SamePose(pose, _pose)) return false;
    const bool rescaled =
        pose.scale.x != _pose.scale.x || pose.scale.y != _pose.scale.y || pose.scale.z != _pose.scale.z;
    if (rescaled) {
        // The shapes carry the scale in their dimensions: build them again.
        Rebuild();
        return true;
    }
    _pose = pose;
    // Without geometry there is nothing in Bullet to move, but the stored pose still serves the
    // next comparison.
    if (!_inWorld) return true;
    ApplyTransform();
    // Setting the transform does not touch the broad phase, which would go on finding the object
    // at its old place without this.
    _world.updateSingleAabb(_object.get());
    return true;
}

ColliderBody::Pose ColliderBody::ReadPose() const {
    const Engine::Transform& transform = _collider.GetTransform();
    return {transform.GetPosition(), transform.GetRotation(), transform.GetLossyScale()};
}

// Exact comparison on purpose: the engine's approximate equality would let a slow mover
// drift away from its collider a hundred-thousandth of a unit at a time.
bool ColliderBody::SamePose(const Pose& a, const Pose& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w && a.scale.x == b.scale.x && a.scale.y == b.scale.y && a.scale.z == b.scale.z;
}

// Fills _shape, _localOffset and _primitive for the given scale, but does not place anything:
// ApplyTransform has to follow. On false, error tells invalid data from absent geometry, and
// Rebuild drops the old shape.
bool ColliderBody::BuildShape(const ColliderShape& shape, Vector3 scale, std::string& error) {
    _primitive = Primitive{};
    return std::visit(
        [&](const auto& value) -> bool {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return false;
            } else if constexpr (std::is_same_v<T, BoxShape>) {
                const Vector3 half = Abs(Vector3::Scale(value.Size, scale)) * 0.5f;
                auto box = std::make_unique<btBoxShape>(ToBullet(half));
                // Bullet takes the margin out of the half sizes, so it may not exceed the smallest
                // one: a box with a half side of 0.0005 gets that as its margin instead of the
                // default 0.001.
                box->setMargin(std::min(_options.BoxMargin, std::min({half.x, half.y, half.z})));
                _shape = std::move(box);
                _primitive.kind = Primitive::Kind::Box;
                _primitive.halfExtents = half;
                // The scale keeps its sign here, so a mirrored object also mirrors the centre,
                // while the half sizes above are absolute.
                _localOffset = Vector3::Scale(value.Center, scale);
                return true;
            } else if constexpr (std::is_same_v<T, SphereShape>) {
                _primitive.kind = Primitive::Kind::Sphere;
                _primitive.radius = std::fabs(value.Radius) * MaxComponent(Abs(scale));
                _shape = std::make_unique<btSphereShape>(_primitive.radius);
                _localOffset = Vector3::Scale(value.Center, scale);
                return true;
            } else if constexpr (std::is_same_v<T, CapsuleShape>) {
                _shape = MakeCapsule(value, scale, _primitive);
                _localOffset = Vector3::Scale(value.Center, scale);
                return true;
            } else if constexpr (std::is_same_v<T, MeshShape>) {
                if (!value.Mesh) return false;
                // The triangle tree is costly to build and independent of scale, so it is kept
                // while the collider has the same mesh object; a rescale only makes a new scaled
                // wrapper around it.
                if (value.Mesh != _mesh) {
                    // Released from user to used: the tree refers to the triangle array, which
                    // refers to the mesh's data. With _mesh left null, an invalid mesh is
                    // validated again at the next rebuild.
                    _meshTree.reset();
                    _meshTriangles.reset();
                    _mesh.reset();
                    error = value.Mesh->Validate();
                    if (!error.empty()) return false;
                    const TriangleMesh& mesh = *value.Mesh;
                    // The vertices are read where they are: the shared mesh is kept alive here.
                    _meshTriangles = std::make_unique<btTriangleIndexVertexArray>(
                        mesh.TriangleCount(), const_cast<int*>(mesh.Triangles.data()),
                        3 * static_cast<int>(sizeof(int)), static_cast<int>(mesh.Vertices.size()),
                        const_cast<btScalar*>(&mesh.Vertices.front().x), static_cast<int>(sizeof(Vector3)));
                    _meshTree = std::make_unique<btBvhTriangleMeshShape>(_meshTriangles.get(), true);
                    _mesh = value.Mesh;
                }
                _shape = std::make_unique<btScaledBvhTriangleMeshShape>(
                    static_cast<btBvhTriangleMeshShape*>(_meshTree.get()), ToBullet(scale));
                _localOffset = Vector3::Zero();
                return true;
            } else if constexpr (std::is_same_v<T, HeightFieldShape>) {
                if (!value.Heights) return false;
                error = value.Heights->Validate();
                if (!error.empty()) return false;
                const HeightField& field = *value.Heights;
                // Bullet does not copy the samples, so the field must live as long as the shape.
                _heights = value.Heights;
                // The range bounds the shape, and its middle gives the vertical offset below:
                // fractions 0.2 to 0.6 with Size.y 10 lift the shape by 4 at scale 1.
                const auto [low, high] = std::minmax_element(field.Heights.begin(), field.Heights.end());
                auto terrain = std::make_unique<btHeightfieldTerrainShape>(field.SamplesX, field.SamplesZ,
                                                                           field.Heights.data(), *low, *high, 1, false);
                const Vector3 absScale = Abs(scale);
                // Bullet spaces samples one unit apart, so the scale is the width of a cell: 5
                // samples over 100 units make 4 cells of 25. Absolute scale means a negative one
                // does not mirror the terrain.
                terrain->setLocalScaling(ToBullet(
                    {field.Size.x / static_cast<float>(field.SamplesX - 1) * absScale.x, field.Size.y * absScale.y,
                     field.Size.z / static_cast<float>(field.SamplesZ - 1) * absScale.z}));
                // Precomputes height ranges for blocks of cells, which lets ray casts skip blocks
                // they cannot hit.
                terrain->buildAccelerator();
                _shape = std::move(terrain);
                // Bullet centres the field on its own origin, the heights on their middle.
                _localOffset = Vector3::Scale(
                    {field.Size.x * 0.5f, (*low + *high) * 0.5f * field.Size.y, field.Size.z * 0.5f}, absScale);
                return true;
            }
        },
        shape);
}

void ColliderBody::ApplyTransform() {
    // The offset already carries the scale, so it is only rotated and added: offset (0, 1, 0)
    // turned 180 degrees about z at position (5, 0, 0) gives (5, -1, 0).
    const Vector3 origin = _pose.position + _pose.rotation * _localOffset;
    _primitive.center = origin;
    _primitive.rotation = _pose.rotation;
    _object->setWorldTransform(btTransform(ToBullet(_pose.rotation), ToBullet(origin)));
}

void ColliderBody::RemoveFromWorld() {
    // Makes the call harmless when the object is already out, as after a failed Rebuild.
    if (!_inWorld) return;
    _world.removeCollisionObject(_object.get());
    _inWorld = false;
}

void ColliderBody::ReportError(const std::string& error) {
    // Rebuilds can repeat often, for instance while the scale changes, so the same error is logged
    // once until it changes or a valid shape clears it.
    if (error == _lastError) return;
    _lastError = error;
    Log::Debug::LogError(_collider.GetName() + ": the collider has no geometry: " + error, &_collider);
}

}  // namespace Platform::Physics
