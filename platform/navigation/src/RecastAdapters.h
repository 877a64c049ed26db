#pragma once

#include <DetourTileCacheBuilder.h>

namespace Platform::Navigation {

// The tile cache keeps each tile's layers to rebuild it around obstacles. They stay as they
// are: a game world's layers take a few megabytes, not worth a compression library.
class PassThroughCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

}  // namespace Platform::Navigation
