#pragma once

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// Told of every change to the listed mesh renderers, so that a renderer can keep what it
// draws between frames and redo only what changed, instead of walking every renderer
// each frame. Registered with the running engine (MeshRenderer::AddObserver); the calls
// come on the main thread, at the moment of the change, and must not list, unlist or
// change renderers themselves.
class IMeshRendererObserver {
public:
    virtual ~IMeshRendererObserver() = default;
    // The renderer became listed (active and enabled) or stopped being listed (disabled,
    // its object made inactive, destroyed). After Unlisted it may be freed at once.
    virtual void OnMeshRendererListed(MeshRenderer& renderer) = 0;
    virtual void OnMeshRendererUnlisted(MeshRenderer& renderer) = 0;
    // A listed renderer's drawing inputs changed: its material, its filter's mesh, its
    // object's layer, or its world transform (its own or one above it). A transform
    // change is told once until something reads the transform's world matrix again, so
    // an observer reads the matrix each time it takes a change in.
    virtual void OnMeshRendererChanged(MeshRenderer& renderer) = 0;
};

}  // namespace Platform::Engine
