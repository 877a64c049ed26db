/*
 * Encodes one small picture as PNG, JPEG, WebP and BMP in memory and checks that the loader
 * returns its size and colours with the bottom row first. Other tests give the loader low limits,
 * damaged or foreign bytes and special files, and read the error text of the result. The file
 * tests work in a temporary folder and complete an asynchronous load by stepping an engine. The
 * last test scales textures down and checks rounding, averaging and the case where nothing needs
 * doing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>
#include <webp/encode.h>

#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/TextureLoader.h"

namespace Platform::Ui {
namespace {

// A 4 x 2 picture, top row red then green..., as encoders take it (top row first).
std::vector<std::uint8_t> Pixels() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool top = y == 0;
            // Red marks the top row and green the bottom, so a flipped picture is noticed. Blue is
            // 0, 60, 120, 180 from left to right, so a mirrored one is too. Alpha is 255
            // throughout.
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(top ? 255 : 0), static_cast<std::uint8_t>(top ? 0 : 255),
                           static_cast<std::uint8_t>(x * 60), 255});
        }
    }
    return pixels;
}

// The encoder may hand over its output in several pieces, so each call adds to the end. `context`
// is the vector whose address the caller passed beside this function.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

std::vector<std::uint8_t> Png() {
    std::vector<std::uint8_t> out;
    const auto pixels = Pixels();
    // The last argument is the length of a row in bytes: 4 pixels of 4 channels make 16.
    stbi_write_png_to_func(Append, &out, 4, 2, 4, pixels.data(), 16);
    return out;
}

std::vector<std::uint8_t> Jpeg() {
    std::vector<std::uint8_t> out;
    const auto pixels = Pixels();
    // The last argument is the quality. Even at 100 JPEG is lossy, which is why its case below has
    // a tolerance.
    stbi_write_jpg_to_func(Append, &out, 4, 2, 4, pixels.data(), 100);
    return out;
}

std::vector<std::uint8_t> WebP() {
    const auto pixels = Pixels();
    std::uint8_t* encoded = nullptr;
    // The encoder allocates the buffer itself and returns its size, or 0 on failure, which gives
    // an empty vector below.
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), 4, 2, 16, &encoded);
    std::vector<std::uint8_t> out(encoded, encoded + size);
    // The bytes have been copied by now. The buffer belongs to the WebP library's allocator, so it
    // goes back through WebPFree.
    WebPFree(encoded);
    return out;
}

std::vector<std::uint8_t> Bmp() {
    std::vector<std::uint8_t> out;
    const auto pixels = Pixels();
    stbi_write_bmp_to_func(Append, &out, 4, 2, 4, pixels.data());
    return out;
}

TEST(TextureLoader, DecodesPngJpegAndWebPBottomRowFirst) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        float tolerance;
    };
    // The lossless formats must give the exact colours; JPEG may be off by 0.1, about 25 of 255
    // steps.
    const Case cases[] = {{"PNG", Png(), 0.0f}, {"JPEG", Jpeg(), 0.1f}, {"WebP", WebP(), 0.0f}, {"BMP", Bmp(), 0.0f}};
    for (const auto& c : cases) {
        const TextureLoadResult result = TextureLoader::LoadFromMemory(c.bytes, c.what);
        // An assertion that ends the test, because the lines below dereference the loaded texture.
        ASSERT_TRUE(result.Ok()) << c.what << ": " << result.Error;
        EXPECT_EQ(result.Loaded->GetWidth(), 4) << c.what;
        EXPECT_EQ(result.Loaded->GetHeight(), 2) << c.what;
        const Engine::Color bottom = result.Loaded->GetPixel(0, 0);
        // Column 3 of row 1 is the top right corner: red 255 and blue 3 * 60 = 180.
        const Engine::Color top = result.Loaded->GetPixel(3, 1);
        // The added 1e-6 leaves room for float rounding where the tolerance is 0.
        EXPECT_NEAR(bottom.g, 1.0f, c.tolerance + 1e-6) << c.what << ": row 0 is the picture's bottom (green)";
        EXPECT_NEAR(top.r, 1.0f, c.tolerance + 1e-6) << c.what;
        EXPECT_NEAR(top.b, 180.0f / 255.0f, c.tolerance + 1e-6) << c.what;
    }
}

TEST(TextureLoader, LimitsAndDamageAreReportedBeforeAnythingIsDecoded) {
    ImageLoadLimits narrow;
    // One less than the picture's 4 columns; the other limits keep their defaults.
    narrow.MaxWidth = 3;
    const TextureLoadResult wide = TextureLoader::LoadFromMemory(Png(), "Wide", narrow);
    EXPECT_FALSE(wide.Ok());
    EXPECT_NE(wide.Error.find("its size 4x2 is above the limit"), std::string::npos) << wide.Error;
    ImageLoadLimits fewPixels;
    // The picture has 4 * 2 = 8 pixels, one too many, though its width and height are not limited
    // here.
    fewPixels.MaxPixels = 7;
    EXPECT_FALSE(TextureLoader::LoadFromMemory(WebP(), "Many", fewPixels).Ok());
    ImageLoadLimits small;
    small.MaxFileBytes = 10;
    // The actual byte count comes earlier in the message and depends on the encoder, so the test
    // looks for the fixed part alone.
    EXPECT_NE(TextureLoader::LoadFromMemory(Jpeg(), "Big", small).Error.find("bytes is above the limit of 10"),
              std::string::npos);

    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(TextureLoader::LoadFromMemory(text, "Text").Error,
              "Cannot load the picture 'Text': it is neither PNG, JPEG, WebP, BMP nor GIF");
    std::vector<std::uint8_t> truncated = Png();
    // A PNG has an 8-byte signature and a 25-byte header chunk, 33 bytes together. Thirty bytes
    // keep the signature and the size but no pixel data, so the format is recognisable and the
    // load must still fail.
    truncated.resize(30);
    EXPECT_FALSE(TextureLoader::LoadFromMemory(truncated, "Cut").Ok());
    EXPECT_NE(TextureLoader::LoadFromFile("/nonexistent/a.png").Error.find("cannot be read"), std::string::npos);
}

// A GIF's first frame: one red pixel of a two-colour palette.
TEST(TextureLoader, DecodesAGif) {
    const std::vector<std::uint8_t> gif{'G', 'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0,    0, 0,   0,
                                        0,   0x2C, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, 0x3B};
    const TextureLoadResult result = TextureLoader::LoadFromMemory(gif, "Dot");
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Loaded->GetWidth(), 1);
    EXPECT_NEAR(result.Loaded->GetPixel(0, 0).r, 1.0f, 1e-6);
    EXPECT_NEAR(result.Loaded->GetPixel(0, 0).g, 0.0f, 1e-6);
}

// Formats a photo library holds that no decoder of ours reads: the error names them.
TEST(TextureLoader, TiffAndHeicAreRefusedByName) {
    // Both arrays end after a few opening bytes with no picture behind them, so the format named
    // in the error has to come from those bytes.
    const std::vector<std::uint8_t> tiff{'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0};
    const std::vector<std::uint8_t> heic{0, 0, 0, 24, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c', 0, 0, 0, 0};
    EXPECT_EQ(TextureLoader::LoadFromMemory(tiff, "Scan").Error,
              "Cannot load the picture 'Scan': TIFF pictures cannot be loaded");
    EXPECT_EQ(TextureLoader::LoadFromMemory(heic, "Photo").Error,
              "Cannot load the picture 'Photo': HEIC pictures cannot be loaded");
}

// Gives each test an empty folder of its own and an engine to step. The engine is a member, so it
// exists before SetUp and outlives TearDown.
class TextureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("korvo-texture-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::filesystem::path folder;
    Platform::Testing::SteppedEngine engine;
};

// The file is read and decoded on the pool; the task ends on the main thread.
TEST_F(TextureFileTest, LoadsAFileOffTheMainThread) {
    auto loading = TextureLoader::LoadFromFileAsync(Write("face.png", Png()), {}, {});
    // The task ends on the main thread, which is the one running this test, so the engine has to
    // be stepped here for it to complete.
    ASSERT_TRUE(engine.PumpUntil([&] { return loading.IsCompleted(); }, 1.0 / 60.0));
    const TextureLoadResult result = loading.GetResult();
    ASSERT_TRUE(result.Ok()) << result.Error;
    // The texture is named after the file without its extension.
    EXPECT_EQ(result.Loaded->GetName(), "face");
    EXPECT_EQ(result.Loaded->GetWidth(), 4);
}

// Reading a pipe would wait for a writer that never comes: it is refused before the task
// returns, without being opened; so is a folder, and a file above the limit is not read.
TEST_F(TextureFileTest, APipeAFolderAndAnOversizedFileAreRefusedAtOnce) {
    // The name looks like a picture's, so the refusal must come from the kind of file and not from
    // its extension.
    const auto pipe = folder / "photo.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto loading = TextureLoader::LoadFromFileAsync(pipe, {}, {});
    // The engine is not stepped between the call and this check, so the task must have been
    // complete when it was returned.
    ASSERT_TRUE(loading.IsCompleted()) << "the pipe was waited on";
    EXPECT_NE(loading.GetResult().Error.find("is not a regular file"), std::string::npos) << loading.GetResult().Error;
    EXPECT_NE(TextureLoader::LoadFromFile(pipe).Error.find("is not a regular file"), std::string::npos);
    EXPECT_NE(TextureLoader::LoadFromFile(folder).Error.find("is not a regular file"), std::string::npos);
    ImageLoadLimits small;
    small.MaxFileBytes = 10;
    auto big = TextureLoader::LoadFromFileAsync(Write("big.png", Png()), small, {});
    ASSERT_TRUE(big.IsCompleted());
    EXPECT_NE(big.GetResult().Error.find("bytes is above the limit of 10"), std::string::npos);
}

TEST(TextureLoader, ScaleToFitKeepsTheProportionAndAveragesThePixels) {
    std::vector<std::uint8_t> pixels;
    // Three old pixels to a new one: one white column, two black.
    for (int y = 0; y < 1536; ++y) {
        for (int x = 0; x < 3072; ++x) {
            const std::uint8_t value = (x % 3 == 0) ? 255 : 0;
            pixels.insert(pixels.end(), {value, value, value, 255});
        }
    }
    // The pixels are moved out, so the vector must not be used after this.
    const auto large = std::make_shared<const Texture2D>("Large", 3072, 1536, std::move(pixels));
    const auto scaled = TextureLoader::ScaleToFit(large, 1024);
    EXPECT_EQ(scaled->GetWidth(), 1024);
    EXPECT_EQ(scaled->GetHeight(), 512);
    // Each new pixel covers 3072 / 1024 = 3 columns: (255 + 0 + 0) / 3 = 85. Picking a single old
    // pixel would give 0 or 255.
    EXPECT_NEAR(scaled->GetPixel(10, 10).r, 85.0f / 255.0f, 1e-6) << "the stripes average to grey";
    const auto photo = TextureLoader::ScaleToFit(
        std::make_shared<const Texture2D>("Photo", 3000, 2000, std::vector<std::uint8_t>{}), 1024);
    EXPECT_EQ(photo->GetWidth(), 1024);
    // 2000 * 1024 / 3000 = 682.67, rounded to the nearest whole pixel. The texture has no pixel
    // data, as its size is all that matters here.
    EXPECT_EQ(photo->GetHeight(), 683);
    const auto tall = TextureLoader::ScaleToFit(
        std::make_shared<const Texture2D>("Tall", 10, 2049, std::vector<std::uint8_t>{}), 1024);
    EXPECT_EQ(tall->GetHeight(), 1024);
    // The longer side decides the scale, here the height: 10 * 1024 / 2049 is just under 5, and
    // cutting off the fraction would give 4.
    EXPECT_EQ(tall->GetWidth(), 5);
    // This compares the pointers, so the very same texture must come back and not an equal copy.
    EXPECT_EQ(TextureLoader::ScaleToFit(scaled, 1024), scaled) << "one within the size comes back as it is";
}

}  // namespace
}  // namespace Platform::Ui
