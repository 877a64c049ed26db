#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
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

// Decodes PNG, JPEG, BMP and GIF (its first frame) with stb_image and WebP with libwebp
// into RGBA textures; the format is told by the bytes, not the name. TIFF and HEIC are
// recognised and refused with an error that names the format. Size limits are checked
// before decoding. Safe on any thread, but for LoadFromFileAsync: it touches no engine
// state.
class TextureLoader {
public:
    static TextureLoadResult LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name,
                                            const ImageLoadLimits& limits = {});
    // Regular files only: a device, a pipe or a socket is refused without being opened for
    // reading (reading one may never end), and so is a file above MaxFileBytes.
    static TextureLoadResult LoadFromFile(const std::filesystem::path& path, const ImageLoadLimits& limits = {});
    // The same, called on the main thread: the path is looked at there, so a path that is
    // no regular file fails at once; the file is read and decoded on the thread pool and
    // the task ends back on the main thread. A token cancelled before then ends it with
    // OperationCanceledException.
    static Async::Task<TextureLoadResult> LoadFromFileAsync(std::filesystem::path path, ImageLoadLimits limits,
                                                            Async::CancellationToken token);
    // The picture made smaller so that its longer side is maxSide pixels, the other side
    // in proportion (rounded half to even, at least 1), each new pixel the average of the
    // pixels it covers. A picture already within (or a maxSide of 0 or less) comes back as
    // it is.
    static std::shared_ptr<const Texture2D> ScaleToFit(std::shared_ptr<const Texture2D> texture, int maxSide);
};

}  // namespace Platform::Ui
