#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "Platform/Ui/ImageLoadLimits.h"
#include "Platform/Ui/TextureLoadResult.h"

namespace Platform::Ui {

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
