#pragma once

#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>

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

}  // namespace Platform::Navigation
