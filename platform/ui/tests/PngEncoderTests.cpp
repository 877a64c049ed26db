#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <stb_image.h>

#include "Platform/Async/Async.h"
#include "Platform/Testing/SteppedLoop.h"
#include "Platform/Ui/PngEncoder.h"
#include "Platform/Ui/TextureLoader.h"

namespace Platform::Ui {
namespace {

// An odd-sized picture whose every byte differs from its neighbours', with clear, half
// and opaque alpha, so a lost channel, a swapped row or a shifted pixel shows.
Texture2D Picture(int width = 5, int height = 3) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.push_back(static_cast<std::uint8_t>(i * 17));
        pixels.push_back(static_cast<std::uint8_t>(255 - i * 11));
        pixels.push_back(static_cast<std::uint8_t>(i * 29 + 7));
        pixels.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? 0 : (i % 3 == 1 ? 128 : 255)));
    }
    return Texture2D("Picture", width, height, std::move(pixels));
}

std::vector<std::uint8_t> Opaque(std::vector<std::uint8_t> rgba) {
    for (std::size_t at = 3; at < rgba.size(); at += 4) rgba[at] = 255;
    return rgba;
}

TEST(PngEncoder, RoundTripsThroughTheDecoderExactlyWithOrWithoutAlpha) {
    const Texture2D texture = Picture();
    const struct {
        const char* name;
        PngChannels channels;
        int fileChannels;
        std::vector<std::uint8_t> expected;
    } cases[] = {{"RGBA", PngChannels::Rgba, 4, texture.GetPixels()},
                 {"RGB", PngChannels::Rgb, 3, Opaque(texture.GetPixels())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PngEncodeResult png = PngEncoder::Encode(texture, c.channels);
        ASSERT_TRUE(png.Ok()) << png.Error;
        const TextureLoadResult decoded = TextureLoader::LoadFromMemory(png.Bytes, "Decoded");
        ASSERT_TRUE(decoded.Ok()) << decoded.Error;
        EXPECT_EQ(decoded.Loaded->GetWidth(), 5);
        EXPECT_EQ(decoded.Loaded->GetHeight(), 3);
        EXPECT_EQ(decoded.Loaded->GetPixels(), c.expected);

        // The file itself: the channels asked for, and its first row the texture's top.
        int width = 0, height = 0, channels = 0;
        ASSERT_TRUE(
            stbi_info_from_memory(png.Bytes.data(), static_cast<int>(png.Bytes.size()), &width, &height, &channels));
        EXPECT_EQ(channels, c.fileChannels);
        std::unique_ptr<stbi_uc, void (*)(void*)> raw(
            stbi_load_from_memory(png.Bytes.data(), static_cast<int>(png.Bytes.size()), &width, &height, &channels, 4),
            stbi_image_free);
        ASSERT_TRUE(raw);
        const std::size_t topRow = 2u * 5u * 4u;
        EXPECT_EQ(std::vector<std::uint8_t>(raw.get(), raw.get() + 20),
                  std::vector<std::uint8_t>(c.expected.begin() + topRow, c.expected.begin() + topRow + 20));
    }
}

TEST(PngEncoder, ATextureWithoutPixelsIsAnErrorNeverAnEmptyFile) {
    Platform::Testing::SteppedLoop loop;
    const Texture2D empties[] = {Texture2D("Empty", 0, 0, {}), Texture2D("Flat", 4, 0, {})};
    for (const Texture2D& empty : empties) {
        SCOPED_TRACE(empty.GetName());
        const std::string expected = "Cannot encode the texture '" + empty.GetName() + "' as PNG: it has no pixels";
        const PngEncodeResult now = PngEncoder::Encode(empty);
        EXPECT_FALSE(now.Ok());
        EXPECT_TRUE(now.Bytes.empty());
        EXPECT_EQ(now.Error, expected);

        Async::Task<PngEncodeResult> later = PngEncoder::EncodeAsync(empty, PngChannels::Rgba, {});
        ASSERT_TRUE(loop.PumpUntil([&] { return later.IsCompleted(); }));
        const PngEncodeResult result = later.GetResult();
        EXPECT_FALSE(result.Ok());
        EXPECT_TRUE(result.Bytes.empty());
        EXPECT_EQ(result.Error, expected);
    }
}

// The pixels are copied before the call returns: the texture may go at once, and the
// bytes that come back on the main thread are those of the texture as it was.
TEST(PngEncoder, EncodesOnThePoolAndHandsTheBytesBackOnTheMainThread) {
    Platform::Testing::SteppedLoop loop;
    const auto main = std::this_thread::get_id();
    std::optional<Texture2D> texture(Picture(64, 48));
    const PngEncodeResult expected = PngEncoder::Encode(*texture);
    Async::Task<PngEncodeResult> encoding = PngEncoder::EncodeAsync(*texture, PngChannels::Rgba, {});
    texture.reset();
    std::thread::id endedOn;
    auto awaitIt = [](Async::Task<PngEncodeResult>* task, std::thread::id* thread) -> Async::Task<PngEncodeResult> {
        PngEncodeResult result = co_await *task;
        *thread = std::this_thread::get_id();
        co_return result;
    };
    Async::Task<PngEncodeResult> awaited = awaitIt(&encoding, &endedOn);
    ASSERT_TRUE(loop.PumpUntil([&] { return awaited.IsCompleted(); }));
    const PngEncodeResult result = awaited.GetResult();
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Bytes, expected.Bytes);
    EXPECT_EQ(endedOn, main);
}

// A cancellation before the bytes are back ends the encoding, whether it came before the
// call or while the pool worked (the way back waits for a frame that is not yet stepped).
TEST(PngEncoder, CancellationBeforeTheBytesAreBackEndsIt) {
    const struct {
        const char* name;
        bool beforeTheCall;
    } cases[] = {{"before the call", true}, {"while on the pool", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Testing::SteppedLoop loop;
        Async::CancellationTokenSource source;
        if (c.beforeTheCall) source.Cancel();
        Async::Task<PngEncodeResult> encoding = PngEncoder::EncodeAsync(Picture(), PngChannels::Rgb, source.Token());
        if (!c.beforeTheCall) source.Cancel();
        ASSERT_TRUE(loop.PumpUntil([&] { return encoding.IsCompleted(); }));
        EXPECT_TRUE(encoding.IsCanceled());
    }
}

}  // namespace
}  // namespace Platform::Ui
