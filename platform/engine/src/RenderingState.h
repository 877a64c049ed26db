#pragma once

#include <vector>

#include "EngineEvent.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/IMeshRendererObserver.h"

namespace Platform::Engine {

// What a renderer reads each frame and the game sets: the screen, the fog, the cameras
// and their hooks. Headless, it is only kept.
struct RenderingState {
    int screenWidth = 0;
    int screenHeight = 0;

    // The engine's own start values of the fog.
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    // The engine's own start value of the flat ambient light.
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};

    // The enabled mesh renderers (each knows its slot) and lights.
    std::vector<MeshRenderer*> meshRenderers;
    // Told of every listing, unlisting and change of a listed mesh renderer.
    std::vector<IMeshRendererObserver*> meshRendererObservers;
    std::vector<Light*> lights;
    // The enabled outlines of active objects, in the order they were enabled.
    std::vector<Outline*> outlines;
    // The enabled skinned mesh renderers and sprite renderers, in the order enabled.
    std::vector<SkinnedMeshRenderer*> skinnedMeshRenderers;
    std::vector<SpriteRenderer*> spriteRenderers;

    // The enabled cameras in the order they were enabled, with their ids, so that a
    // walk can tell whether an entry is still the camera it was.
    struct CameraEntry {
        int id;
        Camera* camera;
    };
    std::vector<CameraEntry> cameras;

    EngineEvent<void(Camera&)> preRender;
    EngineEvent<void(Camera&)> postRender;
    EngineEvent<void()> postUpdate;
};

}  // namespace Platform::Engine
