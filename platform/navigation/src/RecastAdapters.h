#pragma once

#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <string>

namespace Platform::Navigation {

// Area n of the source is Recast's area n + 1 (0 is Recast's "not walkable", which is also
// what obstacles carve): each polygon of a built tile gets the flag bit of its area, which
// the queries' area masks test.
class AreaFlags final : public dtTileCacheMeshProcess {
public:
    static unsigned char RecastArea(int area) { return static_cast<unsigned char>(area + 1); }
    static unsigned short FlagOf(unsigned char recastArea) {
        if (recastArea < 1 || recastArea > 16) return 0;
        return static_cast<unsigned short>(1u << (recastArea - 1u));
    }

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) polyFlags[i] = FlagOf(polyAreas[i]);
    }
};

// Recast's build context, keeping the last error it reported for the build's result.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) {}
    const std::string& LastError() const { return _lastError; }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) _lastError.assign(message, static_cast<std::size_t>(length));
    }

private:
    std::string _lastError;
};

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
