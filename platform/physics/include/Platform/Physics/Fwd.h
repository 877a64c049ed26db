#pragma once

namespace Platform::Physics {

struct Bounds;
class BoxCollider;
struct BoxShape;
class CapsuleCollider;
struct CapsuleShape;
class Collider;
struct HeightField;
struct HeightFieldShape;
class ITriggerReceiver;
class Layers;
class MeshCollider;
struct MeshShape;
class PhysicsWorld;
struct PhysicsWorldOptions;
struct RaycastHit;
class Rigidbody;
class SphereCollider;
struct SphereShape;
class TerrainCollider;
struct TriangleMesh;

// Internal to the layer (src/), named by its own headers.
class ColliderBody;

}  // namespace Platform::Physics
