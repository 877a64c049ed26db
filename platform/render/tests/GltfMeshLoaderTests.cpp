/*
 * Saves small glTF assets to disk, loads them with GltfMeshLoader::Load and checks the meshes or
 * the error that come back. The fixture writes one binary buffer, and each test wraps it in JSON
 * text from Asset, stores that with Write and loads the returned path. The JSON names the buffer
 * by a relative uri, so both files have to lie in the same folder. Broken assets reuse the same
 * text with one accessor or primitive replaced.
 */
#include "Platform/Render/GltfMeshLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Platform::Render {
namespace {

// A folder of its own with one triangle's buffer: three positions, three normals, three
// texture coordinates and three 16-bit indices, in that order.
class GltfFiles : public ::testing::Test {
protected:
    // Byte offsets into triangle.bin. Nine floats of positions take 36 bytes, nine of normals end
    // at 72 and six of texture coordinates at 96. Asset repeats these numbers as literals in its
    // JSON, so a change here must be made there too.
    static constexpr std::size_t PositionsAt = 0;
    static constexpr std::size_t NormalsAt = 36;
    static constexpr std::size_t UvAt = 72;
    static constexpr std::size_t IndicesAt = 96;
    // The three indices end at byte 102; the last two bytes stay zero and round the length up to a
    // multiple of four.
    static constexpr std::size_t BufferLength = 104;

    GltfFiles() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which the destructor deletes whole.
        folder = std::filesystem::temp_directory_path() / ("korvo-gltf-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const float values[] = {0, 0, 0, 1, 0, 0,    0, 1, 0,  // positions
                                0, 0, 1, 0, 0, 1,    0, 0, 1,  // normals
                                0, 0, 1, 0, 0, 0.25f};         // texture coordinates
        std::vector<std::uint8_t> bytes(BufferLength, 0);
        std::memcpy(bytes.data(), values, sizeof(values));
        const std::uint16_t indices[] = {0, 1, 2};
        std::memcpy(bytes.data() + IndicesAt, indices, sizeof(indices));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(folder / "triangle.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~GltfFiles() override { std::filesystem::remove_all(folder); }

    // The asset's text: accessors 0..3 are positions, normals, uvs and indices; the
    // primitive's attributes and indices are given as JSON members.
    static std::string Asset(
        const std::string& primitive,
        const std::string& positionAccessor = R"({"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"})") {
        // The primitive text lands between the array's brackets, so a caller may pass several
        // primitives separated by commas.
        return R"({"asset":{"version":"2.0"},
          "buffers":[{"uri":"triangle.bin","byteLength":104}],
          "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":36},
                         {"buffer":0,"byteOffset":72,"byteLength":24},{"buffer":0,"byteOffset":96,"byteLength":6}],
          "accessors":[)" +
               positionAccessor + R"(,
                       {"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"},
                       {"bufferView":2,"componentType":5126,"count":3,"type":"VEC2"},
                       {"bufferView":3,"componentType":5123,"count":3,"type":"SCALAR"}],
          "meshes":[{"name":"Tri","primitives":[)" +
               primitive + R"(]}]})";
    }

    // Replaces a file of the same name, and has closed it by the time the path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto file = folder / name;
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path folder;
};

TEST_F(GltfFiles, ATriangleComesWithItsNormalsAndTextureCoordinatesTurnedUpright) {
    const auto result = GltfMeshLoader::Load(
        Write("full.gltf", Asset(R"({"attributes":{"POSITION":0,"NORMAL":1,"TEXCOORD_0":2},"indices":3})")));
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.meshes.size(), 1u);
    const Engine::Mesh& mesh = *result.meshes[0];
    EXPECT_EQ(mesh.name, "Tri");
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(mesh.vertices[1].x, 1.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].y, 1.0f);
    EXPECT_FLOAT_EQ(mesh.normals[0].z, 1.0f);
    // glTF's v runs down the picture.
    EXPECT_FLOAT_EQ(mesh.uv[0].y, 1.0f);
    // The buffer holds 0.25 for the third vertex, and 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(mesh.uv[2].y, 0.75f);
    EXPECT_EQ(mesh.triangles, (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST_F(GltfFiles, PositionsAloneGetDefaultNormalsAndEveryVertexInOrder) {
    const auto result = GltfMeshLoader::Load(
        Write("bare.gltf", Asset(R"({"attributes":{"POSITION":0}},{"attributes":{"POSITION":0},"mode":1})")));
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.meshes.size(), 1u);  // the line primitive is not a triangle mesh
    const Engine::Mesh& mesh = *result.meshes[0];
    // With two primitives in the asset the expected name carries the primitive's index, though
    // just one becomes a mesh; the single primitive of the test above is plain Tri.
    EXPECT_EQ(mesh.name, "Tri/0");
    EXPECT_EQ(mesh.triangles, (std::vector<std::uint32_t>{0, 1, 2}));
    ASSERT_EQ(mesh.normals.size(), 3u);
    // The buffer's own normals point along z, so a y of 1 can't have been read from it.
    EXPECT_FLOAT_EQ(mesh.normals[0].y, 1.0f);
    ASSERT_EQ(mesh.uv.size(), 3u);
}

// A broken asset is an error naming the file, never a throw or a half-read mesh.
TEST_F(GltfFiles, ABrokenAssetIsAnErrorNamingTheFile) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case breaks one thing. Thirty positions need 360 bytes where the view has 36; view 7
    // and accessor 9 don't exist, as there are four of each; index accessor 1 holds the float
    // normals; and with two positions the index 2 has no vertex.
    const Case cases[] = {
        {"not JSON", "{ this is not"},
        {"no meshes", R"({"asset":{"version":"2.0"}})"},
        {"positions not floats",
         Asset(R"({"attributes":{"POSITION":0}})", R"({"bufferView":0,"componentType":5123,"count":3,"type":"VEC3"})")},
        {"positions past the buffer", Asset(R"({"attributes":{"POSITION":0}})",
                                            R"({"bufferView":0,"componentType":5126,"count":30,"type":"VEC3"})")},
        {"positions without a view",
         Asset(R"({"attributes":{"POSITION":0}})", R"({"bufferView":7,"componentType":5126,"count":3,"type":"VEC3"})")},
        {"no such attribute accessor", Asset(R"({"attributes":{"POSITION":9}})")},
        {"no such index accessor", Asset(R"({"attributes":{"POSITION":0},"indices":9})")},
        {"indices not integers", Asset(R"({"attributes":{"POSITION":0},"indices":1})")},
        {"an index with no vertex", Asset(R"({"attributes":{"POSITION":0},"indices":3})",
                                          R"({"bufferView":0,"componentType":5126,"count":2,"type":"VEC3"})")},
    };
    for (const auto& c : cases) {
        const auto file = Write("broken.gltf", c.text);
        GltfMeshLoader::Result result;
        // The result is declared outside the macro because the checks below still need it.
        ASSERT_NO_THROW(result = GltfMeshLoader::Load(file)) << c.what;
        EXPECT_FALSE(result.Ok()) << c.what;
        EXPECT_TRUE(result.meshes.empty()) << c.what;
        EXPECT_NE(result.error.find(file.string()), std::string::npos) << c.what << ": " << result.error;
    }
    const auto missing = GltfMeshLoader::Load(folder / "missing.gltf");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("missing.gltf"), std::string::npos);
}

}  // namespace
}  // namespace Platform::Render
