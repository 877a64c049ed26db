#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "Platform/Ui/Texture2D.h"

namespace Platform::Ui {

// What a picture file may cost before it is decoded: its file size, and the pixel size
// it declares (a small file can claim a huge picture). Above any, loading fails.
struct ImageLoadLimits {
    // 32 MiB: a 4096 x 4096 PNG of photo content stays below it.
    std::size_t MaxFileBytes = 32u * 1024u * 1024u;
    // The largest texture side every renderer of OpenGL 3.3 class takes.
    int MaxWidth = 8192;
    int MaxHeight = 8192;
    // 64 MiB of decoded RGBA: 4096 x 4096.
    std::int64_t MaxPixels = 4096LL * 4096LL;
};

// A decoded texture, or the reason there is none.
struct TextureLoadResult {
    std::shared_ptr<const Texture2D> Loaded;
    std::string Error;

    bool Ok() const { return Loaded != nullptr; }
};

// Decodes PNG and JPEG (stb_image) and WebP (libwebp) pictures into RGBA textures; the
// format is told by the bytes, not the name. Size limits are checked before decoding.
// Safe on any thread: it touches no engine state.
class TextureLoader {
public:
    static TextureLoadResult LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name,
                                            const ImageLoadLimits& limits = {});
    static TextureLoadResult LoadFromFile(const std::filesystem::path& path, const ImageLoadLimits& limits = {});
};

}  // namespace Platform::Ui
