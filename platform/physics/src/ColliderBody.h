#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/TransformWatcher.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/ColliderShape.h"
#include "Platform/Physics/Fwd.h"
#include "PrimitiveRaycast.h"

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;
class btTriangleIndexVertexArray;

namespace Platform::Physics {

// One collider's Bullet object. It is in the Bullet world only while it has geometry.
// inputs: the collider's shape, its transform's pose and lossy scale;
// state:  the pose and scale last applied, the shapes built from them;
// output: the object's transform, shape and broadphase bounds in the Bullet world.
// It watches its transform: when that may have moved, it enters the world's list of
// bodies to sync (once, until it is synced), so a still world syncs nothing.
class ColliderBody {
public:
    ColliderBody(Collider& collider, btCollisionWorld& world, const PhysicsWorldOptions& options,
                 std::vector<ColliderBody*>& moved);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    Collider& Owner() const { return _collider; }
    int InstanceId() const { return _instanceId; }
    bool HasGeometry() const { return _inWorld; }
    btCollisionObject& Object() const { return *_object; }
    // The box, sphere or capsule as placed now; Kind::None for a mesh or a terrain.
    const Primitive& GetPrimitive() const { return _primitive; }

    // Builds the shape anew from the collider and the transform (after a shape change).
    void Rebuild();
    // Applies a changed pose or scale; returns whether anything changed. It leaves the
    // list of bodies to sync (the caller empties the list).
    bool Sync();

private:
    class Follower final : public Engine::TransformWatcher {
    public:
        explicit Follower(ColliderBody& body) : _body(body) {}

    protected:
        void OnTransformChanged() override;

    private:
        ColliderBody& _body;
    };

    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale;
    };

    Pose ReadPose() const;
    static bool SamePose(const Pose& a, const Pose& b);
    // Builds _shape for the shape and scale; false (and the reason in error) without geometry.
    bool BuildShape(const ColliderShape& shape, Engine::Vector3 scale, std::string& error);
    void ApplyTransform();
    void RemoveFromWorld();
    void ReportError(const std::string& error);

    Collider& _collider;
    int _instanceId;
    btCollisionWorld& _world;
    const PhysicsWorldOptions& _options;
    std::unique_ptr<btCollisionObject> _object;
    std::unique_ptr<btCollisionShape> _shape;
    // A mesh's triangles and tree, kept while the same mesh is set: scaling wraps them.
    std::shared_ptr<const TriangleMesh> _mesh;
    std::unique_ptr<btTriangleIndexVertexArray> _meshTriangles;
    std::unique_ptr<btCollisionShape> _meshTree;
    std::shared_ptr<const HeightField> _heights;
    // Where the shape's own origin sits in the object's space, scaled.
    Engine::Vector3 _localOffset;
    Pose _pose;
    Primitive _primitive;
    bool _inWorld = false;
    std::string _lastError;
    std::vector<ColliderBody*>& _moved;
    bool _inMoved = false;
    Follower _follower{*this};
};

}  // namespace Platform::Physics
