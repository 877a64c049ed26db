#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>
#include <webp/encode.h>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Testing/LoopbackHttpServer.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedLoop.h"
#include "base/files/BasicImageDownloadService.h"

namespace Base::Files::Testing {

// A 4 x 2 picture as encoded bytes.
inline std::vector<std::uint8_t> PicturePixels() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8; ++i) pixels.insert(pixels.end(), {static_cast<std::uint8_t>(i * 30), 100, 200, 255});
    return pixels;
}

inline std::string Png() {
    std::string out;
    const auto pixels = PicturePixels();
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &out, 4, 2, 4, pixels.data(), 16);
    return out;
}

inline std::string WebP() {
    const auto pixels = PicturePixels();
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), 4, 2, 16, &encoded);
    std::string out(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return out;
}

// What one call-back saw.
struct Answer {
    std::shared_ptr<const Platform::Ui::Texture2D> Texture;
    bool Success = false;
};

// The service over a real HTTP client, against a loopback server, on a stepped frame
// loop. Declaration order is destruction order reversed: the service goes first, then
// the client, the server and the loop.
class ImageDownloadFixture {
public:
    explicit ImageDownloadFixture(ImageDownloadConfig config = {})
        : Http(std::make_shared<Platform::Http::CurlHttpClient>()), Service(Http, config) {}

    std::string Url(const std::string& path) const { return Server.Url(path); }

    Platform::Testing::ScopedRecordingLogHandler Log;
    Platform::Testing::SteppedLoop Loop;
    Platform::Testing::LoopbackHttpServer Server;
    std::shared_ptr<Platform::Http::CurlHttpClient> Http;
    BasicImageDownloadService Service;
};

}  // namespace Base::Files::Testing
