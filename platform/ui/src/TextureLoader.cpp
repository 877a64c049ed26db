#include "Platform/Ui/TextureLoader.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include <stb_image.h>
#include <webp/decode.h>

namespace Platform::Ui {

namespace {

enum class Format { Unknown, Png, Jpeg, WebP };

Format Detect(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof png && std::memcmp(bytes.data(), png, sizeof png) == 0) return Format::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WEBP", 4) == 0)
        return Format::WebP;
    return Format::Unknown;
}

TextureLoadResult Failure(const std::string& name, const std::string& reason) {
    return {nullptr, "Cannot load the picture '" + name + "': " + reason};
}

std::string CheckSize(int width, int height, const ImageLoadLimits& limits) {
    if (width <= 0 || height <= 0) return "it declares no pixels";
    if (width > limits.MaxWidth || height > limits.MaxHeight ||
        static_cast<std::int64_t>(width) * height > limits.MaxPixels) {
        return "its size " + std::to_string(width) + "x" + std::to_string(height) + " is above the limit of " +
               std::to_string(limits.MaxWidth) + "x" + std::to_string(limits.MaxHeight) + " and " +
               std::to_string(limits.MaxPixels) + " pixels";
    }
    return {};
}

// Decoders write rows top-down; the engine reads row 0 as the bottom.
std::vector<std::uint8_t> BottomUp(const std::uint8_t* topDown, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    topDown + static_cast<std::size_t>(y) * row, row);
    }
    return pixels;
}

}  // namespace

TextureLoadResult TextureLoader::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name,
                                                const ImageLoadLimits& limits) {
    if (bytes.size() > limits.MaxFileBytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Failure(
            name, std::to_string(bytes.size()) + " bytes is above the limit of " + std::to_string(limits.MaxFileBytes));
    }
    const Format format = Detect(bytes);
    int width = 0;
    int height = 0;
    switch (format) {
        case Format::Unknown:
            return Failure(name, "it is neither PNG, JPEG nor WebP");
        case Format::WebP: {
            if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height))
                return Failure(name, "its WebP header is damaged");
            if (std::string error = CheckSize(width, height, limits); !error.empty()) return Failure(name, error);
            std::unique_ptr<std::uint8_t, void (*)(void*)> decoded(
                WebPDecodeRGBA(bytes.data(), bytes.size(), &width, &height), WebPFree);
            if (!decoded) return Failure(name, "its WebP data is damaged");
            return {std::make_shared<Texture2D>(name, width, height, BottomUp(decoded.get(), width, height)), {}};
        }
        case Format::Png:
        case Format::Jpeg:
            break;
    }
    const int length = static_cast<int>(bytes.size());
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return Failure(name, std::string("its header is damaged (") + stbi_failure_reason() + ")");
    }
    if (std::string error = CheckSize(width, height, limits); !error.empty()) return Failure(name, error);
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) return Failure(name, std::string("its data is damaged (") + stbi_failure_reason() + ")");
    return {std::make_shared<Texture2D>(name, width, height, BottomUp(decoded.get(), width, height)), {}};
}

TextureLoadResult TextureLoader::LoadFromFile(const std::filesystem::path& path, const ImageLoadLimits& limits) {
    const std::string name = path.stem().string();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return Failure(name, "the file " + path.string() + " cannot be read (" + error.message() + ")");
    if (size > limits.MaxFileBytes) {
        return Failure(name,
                       std::to_string(size) + " bytes is above the limit of " + std::to_string(limits.MaxFileBytes));
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return Failure(name, "the file " + path.string() + " cannot be read");
    }
    return LoadFromMemory(bytes, name, limits);
}

}  // namespace Platform::Ui
