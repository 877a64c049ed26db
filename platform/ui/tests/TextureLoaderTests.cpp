#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <stb_image_write.h>
#include <webp/encode.h>

#include "Platform/Ui/TextureLoader.h"

namespace Platform::Ui {
namespace {

// A 4 x 2 picture, top row red then green..., as encoders take it (top row first).
std::vector<std::uint8_t> Pixels() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool top = y == 0;
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(top ? 255 : 0), static_cast<std::uint8_t>(top ? 0 : 255),
                           static_cast<std::uint8_t>(x * 60), 255});
        }
    }
    return pixels;
}

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

std::vector<std::uint8_t> Png() {
    std::vector<std::uint8_t> out;
    const auto pixels = Pixels();
    stbi_write_png_to_func(Append, &out, 4, 2, 4, pixels.data(), 16);
    return out;
}

std::vector<std::uint8_t> Jpeg() {
    std::vector<std::uint8_t> out;
    const auto pixels = Pixels();
    stbi_write_jpg_to_func(Append, &out, 4, 2, 4, pixels.data(), 100);
    return out;
}

std::vector<std::uint8_t> WebP() {
    const auto pixels = Pixels();
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), 4, 2, 16, &encoded);
    std::vector<std::uint8_t> out(encoded, encoded + size);
    WebPFree(encoded);
    return out;
}

TEST(TextureLoader, DecodesPngJpegAndWebPBottomRowFirst) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        float tolerance;
    };
    const Case cases[] = {{"PNG", Png(), 0.0f}, {"JPEG", Jpeg(), 0.1f}, {"WebP", WebP(), 0.0f}};
    for (const auto& c : cases) {
        const TextureLoadResult result = TextureLoader::LoadFromMemory(c.bytes, c.what);
        ASSERT_TRUE(result.Ok()) << c.what << ": " << result.Error;
        EXPECT_EQ(result.Loaded->GetWidth(), 4) << c.what;
        EXPECT_EQ(result.Loaded->GetHeight(), 2) << c.what;
        const Engine::Color bottom = result.Loaded->GetPixel(0, 0);
        const Engine::Color top = result.Loaded->GetPixel(3, 1);
        EXPECT_NEAR(bottom.g, 1.0f, c.tolerance + 1e-6) << c.what << ": row 0 is the picture's bottom (green)";
        EXPECT_NEAR(top.r, 1.0f, c.tolerance + 1e-6) << c.what;
        EXPECT_NEAR(top.b, 180.0f / 255.0f, c.tolerance + 1e-6) << c.what;
    }
}

TEST(TextureLoader, LimitsAndDamageAreReportedBeforeAnythingIsDecoded) {
    ImageLoadLimits narrow;
    narrow.MaxWidth = 3;
    const TextureLoadResult wide = TextureLoader::LoadFromMemory(Png(), "Wide", narrow);
    EXPECT_FALSE(wide.Ok());
    EXPECT_NE(wide.Error.find("its size 4x2 is above the limit"), std::string::npos) << wide.Error;
    ImageLoadLimits fewPixels;
    fewPixels.MaxPixels = 7;
    EXPECT_FALSE(TextureLoader::LoadFromMemory(WebP(), "Many", fewPixels).Ok());
    ImageLoadLimits small;
    small.MaxFileBytes = 10;
    EXPECT_NE(TextureLoader::LoadFromMemory(Jpeg(), "Big", small).Error.find("bytes is above the limit of 10"),
              std::string::npos);

    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(TextureLoader::LoadFromMemory(text, "Text").Error,
              "Cannot load the picture 'Text': it is neither PNG, JPEG nor WebP");
    std::vector<std::uint8_t> truncated = Png();
    truncated.resize(30);
    EXPECT_FALSE(TextureLoader::LoadFromMemory(truncated, "Cut").Ok());
    EXPECT_NE(TextureLoader::LoadFromFile("/nonexistent/a.png").Error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace Platform::Ui
