/*
 * Turns a glTF asset into engine meshes, one for each triangle primitive that has positions.
 * tinygltf parses the file into a model; Load then walks its meshes, and ReadFloats and
 * ReadIndices copy attribute and index data out of the raw buffers after checking indices, types
 * and extents. The first failure ends the load with a message prefixed by the file's path and
 * returns no meshes, not even those already converted.
 */
#include "Platform/Render/GltfMeshLoader.h"

#include <cstring>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include "TinyGltf.h"

namespace Platform::Render {

namespace {

// Pictures are the materials' business; the mesh loader skips them.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Returning true reports the picture as handled; false would make tinygltf fail the whole
    // load.
    return true;
}

// The accessor's elements as floats (count x components); false when it is not float
// data of that shape or its view runs past its buffer.
bool ReadFloats(const tinygltf::Model& model, int accessorIndex, int components, std::vector<float>& out,
                std::string& error) {
    // tinygltf stores -1 for a reference the asset left out, so the lower bound matters as much as
    // the upper one.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) {
        error = "an attribute names no accessor";
        return false;
    }
    const auto& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components) {
        error = "an attribute is not float data of " + std::to_string(components) + " components";
        return false;
    }
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) {
        error = "an accessor has no buffer view";
        return false;
    }
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
        error = "a buffer view names no buffer";
        return false;
    }
    const auto& buffer = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t element = static_cast<std::size_t>(components) * sizeof(float);
    // A stride of 0 means tightly packed, so elements follow each other directly; a nonzero one
    // steps over attributes interleaved in the same view.
    const std::size_t stride = view.byteStride ? view.byteStride : element;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Checks the end of the last element against both the buffer and the view. Three float triples
    // with stride 32 starting at byte 12 end at 12 + 32 * 2 + 12 = 88. The stride is counted only
    // count - 1 times because nothing needs to follow the last element. An empty accessor skips
    // the test, since count - 1 would wrap around in unsigned arithmetic.
    if (accessor.count > 0 && (start + stride * (accessor.count - 1) + element > buffer.size() ||
                               start + stride * (accessor.count - 1) + element > view.byteOffset + view.byteLength)) {
        error = "an accessor reads past its buffer";
        return false;
    }
    // Resizing discards the previous length, which lets Load reuse one vector for positions,
    // normals and texture coordinates.
    out.resize(accessor.count * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < accessor.count; ++i) {
        // Copies one element at a time, closing the gaps that the stride leaves; memcpy also works
        // where the source bytes are not aligned for float.
        std::memcpy(&out[i * static_cast<std::size_t>(components)], buffer.data() + start + i * stride, element);
    }
    return true;
}

// Widens 8, 16 or 32 bit indices to 32 bits. It checks only that the indices can be read, not that
// they name existing vertices.
bool ReadIndices(const tinygltf::Model& model, int accessorIndex, std::vector<std::uint32_t>& out, std::string& error) {
    // The asset is outside input: an index that names nothing is an error, not a throw.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) {
        error = "the indices name no accessor";
        return false;
    }
    const auto& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) {
        error = "the indices have no buffer view";
        return false;
    }
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
        error = "the indices' buffer view names no buffer";
        return false;
    }
    const auto& buffer = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    std::size_t size = 0;
    // The component type decides the element size, which the stride, the bounds test and the
    // decoding below all depend on.
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            size = 1;
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            size = 2;
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            size = 4;
            break;
        default:
            error = "the indices are not unsigned integers";
            return false;
    }
    const std::size_t stride = view.byteStride ? view.byteStride : size;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    if (accessor.count > 0 && (start + stride * (accessor.count - 1) + size > buffer.size() ||
                               start + stride * (accessor.count - 1) + size > view.byteOffset + view.byteLength)) {
        error = "the indices read past their buffer";
        return false;
    }
    out.resize(accessor.count);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* at = buffer.data() + start + i * stride;
        std::uint32_t value = 0;
        // glTF stores numbers with the low byte first: the bytes 44 and 1 give 44 + 256 = 300.
        if (size == 1) value = at[0];
        else if (size == 2) value = static_cast<std::uint32_t>(at[0] | (at[1] << 8));
        else std::memcpy(&value, at, 4);
        out[i] = value;
    }
    return true;
}

}  // namespace

GltfMeshLoader::Result GltfMeshLoader::Load(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(SkipImage, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                           : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
    if (!ok) return {{}, file.string() + ": " + (error.empty() ? std::string("not a glTF asset") : error)};

    Result result;
    // Goes through the model's mesh list rather than its scene nodes, so node transforms are not
    // applied and a mesh that several nodes share is returned once.
    for (const auto& gltfMesh : model.meshes) {
        for (std::size_t p = 0; p < gltfMesh.primitives.size(); ++p) {
            const auto& primitive = gltfMesh.primitives[p];
            // tinygltf leaves the mode at -1 when it is not set, and glTF's default is triangles.
            // Other modes, such as lines, points and strips, are skipped without an error.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
            const auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end()) continue;
            auto mesh = std::make_shared<Engine::Mesh>();
            // The suffix keeps the primitives of one mesh apart: "Body" with two becomes "Body/0"
            // and "Body/1". It is the position in the asset, so skipped primitives leave gaps in
            // the numbering.
            mesh->name = gltfMesh.name + (gltfMesh.primitives.size() > 1 ? "/" + std::to_string(p) : "");
            std::vector<float> values;
            if (!ReadFloats(model, position->second, 3, values, error)) return {{}, file.string() + ": " + error};
            for (std::size_t i = 0; i + 2 < values.size(); i += 3)
                mesh->vertices.push_back({values[i], values[i + 1], values[i + 2]});
            if (auto normal = primitive.attributes.find("NORMAL"); normal != primitive.attributes.end()) {
                if (!ReadFloats(model, normal->second, 3, values, error)) return {{}, file.string() + ": " + error};
                for (std::size_t i = 0; i + 2 < values.size(); i += 3)
                    mesh->normals.push_back({values[i], values[i + 1], values[i + 2]});
            }
            if (auto uv = primitive.attributes.find("TEXCOORD_0"); uv != primitive.attributes.end()) {
                if (!ReadFloats(model, uv->second, 2, values, error)) return {{}, file.string() + ": " + error};
                // glTF's v runs down the picture; ours runs up.
                for (std::size_t i = 0; i + 1 < values.size(); i += 2)
                    mesh->uv.push_back({values[i], 1.0f - values[i + 1]});
            }
            if (primitive.indices >= 0) {
                if (!ReadIndices(model, primitive.indices, mesh->triangles, error))
                    return {{}, file.string() + ": " + error};
            } else {
                // Without indices, glTF takes the vertices in order, three to a triangle, so the
                // list is simply 0, 1, 2 and so on.
                for (std::uint32_t i = 0; i < mesh->vertices.size(); ++i) mesh->triangles.push_back(i);
            }
            // Attributes are optional and each accessor has its own count. An array that does not
            // match the positions is replaced whole, so that normals and texture coordinates have
            // one entry for each vertex.
            if (mesh->normals.size() != mesh->vertices.size())
                mesh->normals.assign(mesh->vertices.size(), Engine::Vector3::Up());
            if (mesh->uv.size() != mesh->vertices.size()) mesh->uv.assign(mesh->vertices.size(), {});
            // Runs once all arrays are filled, so it judges the mesh as it will be handed out.
            if (const std::string problem = mesh->Validate(); !problem.empty())
                return {{}, file.string() + ": " + problem};
            result.meshes.push_back(std::move(mesh));
        }
    }
    // An asset that parses but holds only skipped primitives also counts as a failure, so a
    // successful result has at least one mesh.
    if (result.meshes.empty()) result.error = file.string() + ": no triangle meshes";
    return result;
}

}  // namespace Platform::Render
