/*
 * Copies tile layers byte for byte in both directions, so packed and raw sizes are equal and
 * maxCompressedSize can return its argument.
 */
#include "RecastAdapters.h"

#include <cstring>

namespace Platform::Navigation {

dtStatus PassThroughCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                         const int maxCompressedSize, int* compressedSize) {
    // Checked before the copy, so a call that fails leaves both the target buffer and the reported
    // size untouched; an exact fit passes.
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PassThroughCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                           unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    // The limit is the raw buffer's own, and no bytes are written when the stored layer is larger
    // than it.
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

}  // namespace Platform::Navigation
