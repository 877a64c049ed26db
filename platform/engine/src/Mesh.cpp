/*
 * Builds the primitive shapes and maintains a mesh's derived data: bounds, normals and normalised
 * bone weights. Flat shapes are put together from AddQuad, round ones from AddLathe, and both
 * append to the vertex, normal and texture coordinate arrays in lockstep, so that one index serves
 * all three. Make picks the builder and CreatePrimitive names and shares the result. Validate and
 * SetBoneWeights report a problem as text, with an empty string for success, and both judge
 * weights through CheckWeight.
 */
#include "Platform/Engine/Mesh.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Platform::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Segments around and along the round shapes: enough that a sphere a few hundred pixels
// wide shows no corners, few enough that thousands of them stay cheap.
constexpr int RoundSegments = 24;
constexpr int RoundRings = 16;

void AddQuad(Mesh& mesh, Vector3 origin, Vector3 right, Vector3 up, Vector3 normal) {
    // Indices are relative to the vertices already present, so several quads can go into one mesh.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vector3 corners[4] = {origin, origin + right, origin + right + up, origin + up};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.uv.push_back(uvs[i]);
    }
    // Two triangles share the diagonal from origin to the opposite corner. For the second quad of
    // a mesh base is 4, giving 4 5 6 and 4 6 7.
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.triangles.push_back(base + index);
}

// Each face has four vertices of its own, 24 in all, because a corner needs a different normal for
// each of the three faces that meet there. In each call right cross up points along the outward
// normal.
Mesh Cube() {
    Mesh mesh;
    const float h = 0.5f;
    AddQuad(mesh, {-h, -h, h}, {2 * h, 0, 0}, {0, 2 * h, 0}, {0, 0, 1});
    AddQuad(mesh, {h, -h, -h}, {-2 * h, 0, 0}, {0, 2 * h, 0}, {0, 0, -1});
    AddQuad(mesh, {h, -h, h}, {0, 0, -2 * h}, {0, 2 * h, 0}, {1, 0, 0});
    AddQuad(mesh, {-h, -h, -h}, {0, 0, 2 * h}, {0, 2 * h, 0}, {-1, 0, 0});
    AddQuad(mesh, {-h, h, h}, {2 * h, 0, 0}, {0, 0, -2 * h}, {0, 1, 0});
    AddQuad(mesh, {-h, -h, -h}, {2 * h, 0, 0}, {0, 0, 2 * h}, {0, -1, 0});
    return mesh;
}

// The size is the full edge length, centred on the origin: 10 spans -5 to 5 in x and z with a
// single quad.
Mesh Plane(float size) {
    Mesh mesh;
    const float h = size / 2.0f;
    AddQuad(mesh, {-h, 0, -h}, {size, 0, 0}, {0, 0, size}, {0, 1, 0});
    return mesh;
}

Mesh Quad() {
    Mesh mesh;
    AddQuad(mesh, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return mesh;
}

// A surface of revolution about y: ring r sits at height heightOf(r) with radius
// radiusOf(r) and the normal's vertical part normalY(r).
template <class Height, class Radius, class NormalY>
void AddLathe(Mesh& mesh, int rings, Height heightOf, Radius radiusOf, NormalY normalY) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float y = heightOf(r);
        const float radius = radiusOf(r);
        const float ny = normalY(r);
        // Completes ny to a unit vector. Rounding can push ny slightly past 1, and the clamp keeps
        // the square root from returning NaN.
        const float horizontal = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
        // The last step repeats the position of the first, so that u can end at 1 instead of
        // wrapping back to 0 within one segment. A ring therefore has 25 vertices for 24 segments.
        for (int s = 0; s <= RoundSegments; ++s) {
            const float angle = 2.0f * Pi * static_cast<float>(s) / RoundSegments;
            const float cx = std::cos(angle);
            const float cz = std::sin(angle);
            mesh.vertices.push_back({radius * cx, y, radius * cz});
            mesh.normals.push_back(Vector3{horizontal * cx, ny, horizontal * cz}.Normalized());
            mesh.uv.push_back(
                {static_cast<float>(s) / RoundSegments, static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(RoundSegments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(RoundSegments); ++s) {
            // Here a is a vertex on ring r and b the one above it on the next ring. With base 0, r
            // = 1 and s = 2, a is 27 and b is 52, which gives the triangles 27 52 28 and 28 52 53.
            const std::uint32_t a = base + r * stride + s;
            const std::uint32_t b = a + stride;
            for (std::uint32_t index : {a, b, a + 1, a + 1, b, b + 1}) mesh.triangles.push_back(index);
        }
    }
}

Mesh Sphere() {
    Mesh mesh;
    // Latitude by ring: ring 0 is the bottom pole at -90 degrees, ring 8 the equator and ring 16
    // the top pole. On a sphere about the origin the sine of the latitude is also the vertical
    // part of the normal.
    const auto polar = [](int r) { return -Pi / 2.0f + Pi * static_cast<float>(r) / RoundRings; };
    AddLathe(
        mesh, RoundRings, [&](int r) { return 0.5f * std::sin(polar(r)); },
        [&](int r) { return 0.5f * std::cos(polar(r)); }, [&](int r) { return std::sin(polar(r)); });
    return mesh;
}

// Two half spheres of radius 0.5 joined by a 1-high cylinder: 2 high in all.
Mesh Capsule() {
    Mesh mesh;
    const int half = RoundRings / 2;
    const auto polar = [half](int r) {
        // The equator occurs twice: ring 8 ends the lower half at angle 0 and ring 9 starts the
        // upper half at angle 0. Their heights are -0.5 and 0.5, so the band between them forms
        // the cylinder. That extra ring is why AddLathe gets 2 * half + 1 bands.
        return r <= half ? -Pi / 2.0f + (Pi / 2.0f) * static_cast<float>(r) / static_cast<float>(half)
                         : (Pi / 2.0f) * static_cast<float>(r - half - 1) / static_cast<float>(half);
    };
    const auto height = [&](int r) { return 0.5f * std::sin(polar(r)) + (r <= half ? -0.5f : 0.5f); };
    AddLathe(
        mesh, 2 * half + 1, height, [&](int r) { return 0.5f * std::cos(polar(r)); },
        [&](int r) { return std::sin(polar(r)); });
    return mesh;
}

Mesh Cylinder() {
    Mesh mesh;
    AddLathe(
        mesh, 1, [](int r) { return r == 0 ? -1.0f : 1.0f; }, [](int) { return 0.5f; }, [](int) { return 0.0f; });
    // The caps need their own vertices because the side's normals are horizontal. As y is -1 or 1,
    // it serves as both the height and the vertical part of the normal.
    for (const float y : {-1.0f, 1.0f}) {
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({0, y, 0});
        mesh.normals.push_back({0, y, 0});
        mesh.uv.push_back({0.5f, 0.5f});
        for (int s = 0; s <= RoundSegments; ++s) {
            const float angle = 2.0f * Pi * static_cast<float>(s) / RoundSegments;
            mesh.vertices.push_back({0.5f * std::cos(angle), y, 0.5f * std::sin(angle)});
            mesh.normals.push_back({0, y, 0});
            mesh.uv.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(RoundSegments); ++s) {
            // The rim starts right after the centre. The last triangle reaches centre + 25, the
            // repeated first rim point, so the index needs no wrapping.
            for (std::uint32_t index : {centre, centre + 1 + s, centre + 2 + s}) mesh.triangles.push_back(index);
        }
    }
    return mesh;
}

Mesh Make(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Plane:
            return Plane(10.0f);
        case PrimitiveType::Quad:
            return Quad();
    }
    // Reached by a value outside the cases above; NameOf falls back to the cube as well, so shape
    // and name still agree.
    return Cube();
}

const char* NameOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Cube";
}

}  // namespace

// The comparison is strict, so the lowest slot wins a tie: 0.4, 0.4, 0.2, 0 gives slot 0.
int BoneWeight::MainSlot() const {
    int main = 0;
    for (int slot = 1; slot < 4; ++slot) {
        if (weights[static_cast<std::size_t>(slot)] > weights[static_cast<std::size_t>(main)]) main = slot;
    }
    return main;
}

namespace {

// Empty when the weight of vertex `vertex` can skin with `boneCount` bones; else why not.
std::string CheckWeight(const std::string& mesh, std::size_t vertex, const BoneWeight& weight, std::size_t boneCount) {
    const std::string where = "mesh " + mesh + ": vertex " + std::to_string(vertex);
    float sum = 0.0f;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const int bone = weight.boneIndices[slot];
        // Slots of zero weight are checked too, so an unused slot must still name an existing
        // bone. With no bones at all, every weight fails here.
        if (bone < 0 || static_cast<std::size_t>(bone) >= boneCount) {
            return where + " names bone " + std::to_string(bone) + " of " + std::to_string(boneCount);
        }
        const float w = weight.weights[slot];
        if (!std::isfinite(w) || w < 0.0f) return where + " has a weight that is not a finite number of 0 or more";
        sum += w;
    }
    // Four finite weights can still overflow to infinity when added, and a zero sum would make
    // SetBoneWeights divide by zero.
    if (!(sum > 0.0f) || !std::isfinite(sum)) return where + " has weights that add up to " + std::to_string(sum);
    return {};
}

}  // namespace

// Returns the first problem found. Bone weights are optional; when present, there must be one per
// vertex, and the number of bind poses counts as the number of bones.
std::string Mesh::Validate() const {
    if (normals.size() != vertices.size()) return "mesh " + name + ": normals do not match the vertices";
    if (uv.size() != vertices.size()) return "mesh " + name + ": texture coordinates do not match the vertices";
    if (triangles.size() % 3 != 0) return "mesh " + name + ": the index count is not a multiple of 3";
    for (std::uint32_t index : triangles) {
        if (index >= vertices.size()) return "mesh " + name + ": index " + std::to_string(index) + " has no vertex";
    }
    if (!boneWeights.empty()) {
        if (boneWeights.size() != vertices.size()) return "mesh " + name + ": bone weights do not match the vertices";
        for (std::size_t vertex = 0; vertex < boneWeights.size(); ++vertex) {
            if (std::string problem = CheckWeight(name, vertex, boneWeights[vertex], bindposes.size());
                !problem.empty())
                return problem;
        }
    }
    return {};
}

// Vertices and bindposes must be filled in first, since the weights are checked against both.
// Every check comes before the first change, so a failure leaves the mesh's old weights in place.
std::string Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    if (weights.size() != vertices.size()) {
        return "mesh " + name + ": " + std::to_string(weights.size()) + " bone weights for " +
               std::to_string(vertices.size()) + " vertices";
    }
    for (std::size_t vertex = 0; vertex < weights.size(); ++vertex) {
        if (std::string problem = CheckWeight(name, vertex, weights[vertex], bindposes.size()); !problem.empty())
            return problem;
    }
    for (BoneWeight& weight : weights) {
        // The sum is taken before the loop changes the weights in place. Weights 2, 1, 1, 0 add up
        // to 4 and become 0.5, 0.25, 0.25, 0.
        const float sum = weight.weights[0] + weight.weights[1] + weight.weights[2] + weight.weights[3];
        for (float& w : weight.weights) w /= sum;
    }
    boneWeights = std::move(weights);
    return {};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 low = vertices.front();
    Vector3 high = low;
    for (const Vector3& v : vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    // The cross product of two edges is the face's normal at twice its area: summing them
    // weighs each face by its size.
    std::vector<Vector3> sums(vertices.size());
    // The bound skips an incomplete triangle at the end, and triangles with an index out of range
    // are passed over below, so this also works on a mesh that Validate would reject.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i];
        const std::uint32_t b = triangles[i + 1];
        const std::uint32_t c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sums[a] = sums[a] + face;
        sums[b] = sums[b] + face;
        sums[c] = sums[c] + face;
    }
    normals.resize(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const float length = sums[v].Magnitude();
        // Without a usable face sum, as for a vertex in no triangle or in degenerate ones, an
        // existing normal is kept and a zero one becomes up.
        if (length > 0.0f && std::isfinite(length)) {
            normals[v] = sums[v] / length;
        } else if (normals[v].SqrMagnitude() <= 0.0f) {
            normals[v] = Vector3::Up();
        }
    }
}

// Builds a new mesh on every call, so callers who want to share one must keep the pointer.
std::shared_ptr<const Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>(Make(type));
    mesh->name = NameOf(type);
    return mesh;
}

}  // namespace Platform::Engine
