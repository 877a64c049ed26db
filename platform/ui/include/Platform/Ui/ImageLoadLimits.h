#pragma once

#include <cstddef>
#include <cstdint>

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

}  // namespace Platform::Ui
