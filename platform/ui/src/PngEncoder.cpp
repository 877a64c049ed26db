#include "Platform/Ui/PngEncoder.h"

#include <climits>
#include <cstring>
#include <exception>
#include <utility>

#include <stb_image_write.h>

#include "Platform/Async/FrameWaits.h"

namespace Platform::Ui {

namespace {

// The pixels of one texture, copied off it so that the pool never reads a texture the
// main thread owns.
struct PixelCopy {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

PngEncodeResult Failure(const std::string& name, const std::string& reason) {
    return {{}, "Cannot encode the texture '" + name + "' as PNG: " + reason};
}

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Rows bottom-up (the engine's order) with four bytes a pixel in; rows top-down with the
// kept channels out, as the file stores them.
PngEncodeResult EncodePixels(const std::string& name, int width, int height, const std::vector<std::uint8_t>& rgba,
                             PngChannels channels) {
    if (width <= 0 || height <= 0) return Failure(name, "it has no pixels");
    const int kept = static_cast<int>(channels);
    // The encoder sizes its buffers in int: one filter byte and a row of pixels, per row.
    if (static_cast<std::int64_t>(width) * kept + 1 > INT_MAX / height) {
        return Failure(name, "its size " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is above what the encoder can hold");
    }
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);
    const std::size_t keptBytes = static_cast<std::size_t>(kept);
    std::vector<std::uint8_t> topDown(w * h * keptBytes);
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint8_t* from = rgba.data() + (h - 1 - y) * w * 4u;
        std::uint8_t* to = topDown.data() + y * w * keptBytes;
        if (channels == PngChannels::Rgba) {
            std::memcpy(to, from, w * 4u);
            continue;
        }
        for (std::size_t x = 0; x < w; ++x) std::memcpy(to + x * 3u, from + x * 4u, 3u);
    }
    PngEncodeResult result;
    if (!stbi_write_png_to_func(Append, &result.Bytes, width, height, kept, topDown.data(), width * kept)) {
        return Failure(name, "the encoder refused it");
    }
    return result;
}

// Parameters by value: the copy lives in the coroutine's frame across both switches.
Async::Task<PngEncodeResult> EncodeOnPool(PixelCopy copy, PngChannels channels, Async::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (copy.Width <= 0 || copy.Height <= 0) co_return Failure(copy.Name, "it has no pixels");
    co_await Async::SwitchToThreadPool();
    PngEncodeResult result;
    std::exception_ptr failure;
    try {
        if (!token.IsCancellationRequested())
            result = EncodePixels(copy.Name, copy.Width, copy.Height, copy.Rgba, channels);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Async::SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);
    token.ThrowIfCancellationRequested();
    co_return result;
}

}  // namespace

PngEncodeResult PngEncoder::Encode(const Texture2D& texture, PngChannels channels) {
    return EncodePixels(texture.GetName(), texture.GetWidth(), texture.GetHeight(), texture.GetPixels(), channels);
}

Async::Task<PngEncodeResult> PngEncoder::EncodeAsync(const Texture2D& texture, PngChannels channels,
                                                     Async::CancellationToken token) {
    return EncodeOnPool({texture.GetName(), texture.GetWidth(), texture.GetHeight(), texture.GetPixels()}, channels,
                        std::move(token));
}

}  // namespace Platform::Ui
