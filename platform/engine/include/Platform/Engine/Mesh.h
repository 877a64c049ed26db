#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// How one vertex of a skinned mesh follows the bones: up to four bones, each by its index
// in the mesh's bind poses (and the skinned renderer's bone list), with weights that add
// up to 1. A slot of weight 0 has no effect.
struct BoneWeight {
    std::array<int, 4> boneIndices{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};

    // The slot of the largest weight; slots are compared from 0 to 3 and a later one wins
    // only when strictly greater, so a tie keeps the earlier slot.
    int MainSlot() const;
    int MainBoneIndex() const { return boneIndices[static_cast<std::size_t>(MainSlot())]; }
};

// Triangles over shared vertices, in the object's local space. Normals and texture
// coordinates are per vertex; a renderer draws the triangles as they are listed, so
// every index must name a vertex (Validate). A skinned mesh also has a bone weight per
// vertex and a bind pose per bone: the matrix from mesh space into that bone's space as
// the mesh was modelled.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;
    // Empty for a rigid mesh; else one per vertex, set through SetBoneWeights.
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    // The box round the vertices as RecalculateBounds last found it.
    Bounds bounds;

    // Empty when the mesh can be drawn; else what is wrong with it.
    std::string Validate() const;

    // Takes one weight per vertex, each scaled so that its weights add up to 1. Refused
    // (the mesh keeps its weights, the answer says why) when the count is not the vertex
    // count, a bone index is outside the bind poses, a weight is negative, not a number
    // or infinite, or a vertex's weights add up to 0. Empty when taken.
    std::string SetBoneWeights(std::vector<BoneWeight> weights);

    // The box round the vertices (an empty mesh: a box of size 0 at the origin).
    void RecalculateBounds();
    // Each vertex's normal from the triangles it belongs to, each weighted by its area, so
    // shared vertices are smooth and split ones keep hard edges. A vertex on no triangle
    // of some area keeps its normal, or points up when it had none.
    void RecalculateNormals();

    // The engine's built-in shapes, centred on the origin: a unit cube; a 10 x 10 plane
    // facing up; a sphere of diameter 1; a capsule 2 high and 1 wide along y.
    static std::shared_ptr<const Mesh> CreatePrimitive(PrimitiveType type);
};

}  // namespace Platform::Engine
