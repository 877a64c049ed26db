#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Texture2D.h"

namespace Platform::Ui {

// What a PNG file keeps of a texture's pixels: all four channels, or red, green and blue
// alone (a decoder then reads every pixel as opaque).
enum class PngChannels { Rgba = 4, Rgb = 3 };

// A PNG file's bytes, or the reason there are none.
struct PngEncodeResult {
    std::vector<std::uint8_t> Bytes;
    std::string Error;

    bool Ok() const { return Error.empty(); }
};

// Encodes a texture as a PNG file (stb_image_write), the picture's top row first as the
// file format stores it. A texture without pixels, or one too large for the encoder's
// sizes, is an error, never an empty file.
class PngEncoder {
public:
    // Safe on any thread: it reads only the texture, which never changes.
    static PngEncodeResult Encode(const Texture2D& texture, PngChannels channels = PngChannels::Rgba);

    // Copies the texture's pixels on the calling thread, the main thread, so the caller
    // may drop or replace the texture at once; encodes them on the thread pool and ends
    // back on the main thread with the file's bytes. A token cancelled before the bytes
    // are back ends it with OperationCanceledException, whether the encoder ran or not.
    static Async::Task<PngEncodeResult> EncodeAsync(const Texture2D& texture, PngChannels channels,
                                                    Async::CancellationToken token);
};

}  // namespace Platform::Ui
