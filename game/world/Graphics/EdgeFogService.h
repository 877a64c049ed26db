#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "game/startup/api/Fwd.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"
#include "game/tower/api/IWorldCamera.h"

namespace Game::World {

// Hides the end of the world: when the world camera looks towards the nearest edge of
// the main terrain, the fog is pulled in so that it ends at that edge. An entry point of
// the root scope that starts, ticks every frame and is disposed.
//   inputs: the terrain's rectangle and the configured fog distances (read at start),
//           the camera's position and forward axis (every frame);
//   state:  the default distances and the token source of its setting changes;
//   output: the fog start and end settings, every frame; the settings hub announces
//           only real changes, so a still camera publishes nothing.
// A program without a display (the server) shows no fog: there it starts and ticks
// without reading the terrain or the camera, and changes no setting.
class EdgeFogService final : public Platform::Di::IStartable,
                             public Platform::Di::ITickable,
                             public Platform::Di::IDisposable {
public:
    explicit EdgeFogService(Platform::Di::IObjectResolver& resolver);
    ~EdgeFogService() override;
    EdgeFogService(const EdgeFogService&) = delete;
    EdgeFogService& operator=(const EdgeFogService&) = delete;

    // Takes the terrain's rectangle, the world camera and the fog distances of
    // GameSettingsInitialConfig. Without a terrain (or its data) the edge fog stays off,
    // logged.
    void Start() override;
    void Tick() override;
    // Cancels the setting changes it started; once.
    void Dispose() override;

    // The distance along the view ray to the vertical plane of the terrain's nearest
    // edge (heights play no part); the configured end distance when the camera does not
    // look towards that edge. Outside the rectangle the distances to the edges are
    // clamped to 0, and the first edge in the order +z, -z, +x, -x at the smallest
    // distance is the nearest.
    float CalculateMinViewDistanceToEdge(Platform::Engine::Vector3 referencePosition,
                                         Platform::Engine::Vector3 cameraForward) const;
    // Start distance min(default start, distance - transition), end distance
    // min(default end, distance); both started without waiting, with the given token.
    void AdjustFog(float distanceToEdge, Platform::Async::CancellationToken cancellationToken);

private:
    // The camera's transform while the camera lives; taken again from the provider
    // once it is gone (a world scene loaded anew brings a new camera).
    const Platform::Engine::Transform* CameraTransform();
    bool ReadTerrain();

    std::shared_ptr<Game::Tower::IMainEnvironmentTerrain> _mainEnvironmentTerrain;
    const Platform::Engine::Transform* _cameraTransform = nullptr;
    Platform::Async::CancellationToken _cameraDestroyed;
    std::shared_ptr<Game::Tower::IWorldCamera> _worldCamera;
    std::shared_ptr<Game::Startup::GameSettingsInitialConfig> _gameSettingsInitialConfig;
    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;

    bool _followsCamera = true;
    bool _hasTerrain = false;
    bool _reportedNoTerrainData = false;
    Platform::Engine::Vector3 _terrainPosition;
    Platform::Engine::Vector3 _terrainSize;
    float _defaultMaxFogDistance = 0.0f;
    float _defaultMinFogDistance = 0.0f;
    float _fogTransitionDistance = 0.0f;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _gameSettingCts;
};

}  // namespace Game::World
