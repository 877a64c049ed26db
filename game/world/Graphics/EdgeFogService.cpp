/*
 * Turns the camera's place and direction into fog distances once per tick. Start stores the
 * configured distances that the later calculations fall back on; Tick then makes sure of the
 * terrain and the camera, measures the view distance to the nearest edge and passes it to
 * AdjustFog. Terrain and camera are looked up lazily, so either may turn up after Start. The token
 * source doubles as the running flag: once Dispose has taken it, Tick does nothing.
 */
#include "game/world/Graphics/EdgeFogService.h"

#include <array>
#include <exception>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Log/Debug.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::World {

using Platform::Engine::Mathf;
using Platform::Engine::Vector3;

EdgeFogService::EdgeFogService(Platform::Di::IObjectResolver& resolver)
    : _mainEnvironmentTerrain(resolver.Resolve<Game::Tower::IMainEnvironmentTerrain>()),
      _worldCamera(resolver.Resolve<Game::Tower::IWorldCamera>()),
      _gameSettingsInitialConfig(resolver.Resolve<Game::Startup::GameSettingsInitialConfig>()),
      _gameSettings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _gameSettingCts(std::make_unique<Platform::Async::CancellationTokenSource>()) {}

EdgeFogService::~EdgeFogService() { Dispose(); }

void EdgeFogService::Start() {
    // The fog is only seen: a program without a display (the server) leaves it as the
    // settings have it and never follows the camera.
    _followsCamera = !Base::Utils::RuntimeBuildUtils::IsServerBuild();
    if (!_followsCamera) return;
    // The results of both lookups are ignored here, because Tick repeats them until they succeed.
    ReadTerrain();
    CameraTransform();
    _defaultMaxFogDistance = _gameSettingsInitialConfig->FogEndDistance;
    _defaultMinFogDistance = _gameSettingsInitialConfig->FogStartDistance;
    _fogTransitionDistance = _defaultMaxFogDistance - _defaultMinFogDistance;
}

// The world scene may load after the service starts: until it has, there is no terrain to
// read and nothing to say. A terrain without data is said once.
bool EdgeFogService::ReadTerrain() {
    // The rectangle is read once and kept, so a terrain moved or resized afterwards is not
    // followed.
    if (_hasTerrain) return true;
    const Platform::Engine::Terrain* terrain = _mainEnvironmentTerrain->Terrain();
    if (!terrain) return false;
    if (!terrain->GetTerrainData()) {
        if (!_reportedNoTerrainData) {
            Platform::Log::Debug::LogError(
                "EdgeFogService: the main terrain has no terrain data; the edge fog stays off");
        }
        _reportedNoTerrainData = true;
        return false;
    }
    _hasTerrain = true;
    _terrainPosition = terrain->GetPosition();
    _terrainSize = terrain->GetTerrainData()->GetSize();
    return true;
}

const Platform::Engine::Transform* EdgeFogService::CameraTransform() {
    // The cached pointer does not own the transform; the camera's destroy token tells when it may
    // no longer be used.
    if (_cameraTransform && !_cameraDestroyed.IsCancellationRequested()) return _cameraTransform;
    _cameraTransform = nullptr;
    if (Platform::Engine::Camera* camera = _worldCamera->Camera()) {
        _cameraTransform = &camera->GetTransform();
        _cameraDestroyed = camera->GetDestroyCancellationToken();
    }
    return _cameraTransform;
}

void EdgeFogService::Tick() {
    if (!_followsCamera || !_gameSettingCts || !ReadTerrain()) return;
    const Platform::Engine::Transform* camera = CameraTransform();
    if (!camera) return;
    const float distance = CalculateMinViewDistanceToEdge(camera->GetPosition(), camera->GetForward());
    AdjustFog(distance, _gameSettingCts->Token());
}

float EdgeFogService::CalculateMinViewDistanceToEdge(Vector3 referencePosition, Vector3 cameraForward) const {
    const Vector3 t = _terrainPosition;
    const Vector3 s = _terrainSize;
    const Vector3 p = referencePosition;
    // Each distance is clamped to the terrain's size on its axis. For an edge span from 0 to 1000,
    // a position of 900 gives 100 to the far side and 900 to the near one; a position of 1200
    // gives 0 and 1000.
    const std::array<float, 4> distances = {
        Mathf::Clamp(t.z + s.z - p.z, 0.0f, s.z),  // the edge of greatest z
        Mathf::Clamp(p.z - t.z, 0.0f, s.z),        // least z
        Mathf::Clamp(t.x + s.x - p.x, 0.0f, s.x),  // greatest x
        Mathf::Clamp(p.x - t.x, 0.0f, s.x),        // least x
    };
    float nearest = distances[0];
    for (float distance : distances) nearest = Mathf::Min(nearest, distance);

    // The edge's outward direction and a point on its vertical plane.
    Vector3 normal;
    Vector3 edge = p;
    // Tested in a fixed order, so a camera equally far from two edges, as in a corner, gets the
    // first match.
    if (Mathf::Approximately(distances[0], nearest)) {
        normal = {0.0f, 0.0f, 1.0f};
        edge.z = t.z + s.z;
    } else if (Mathf::Approximately(distances[1], nearest)) {
        normal = {0.0f, 0.0f, -1.0f};
        edge.z = t.z;
    } else if (Mathf::Approximately(distances[2], nearest)) {
        normal = {1.0f, 0.0f, 0.0f};
        edge.x = t.x + s.x;
    } else {
        normal = {-1.0f, 0.0f, 0.0f};
        edge.x = t.x;
    }

    const float towards = Vector3::Dot(cameraForward, normal);
    // Looking along the edge or away from it, the ray never meets the plane ahead; returning here
    // also keeps the division below from a zero divisor.
    if (towards <= 0.0f) return _defaultMaxFogDistance;
    // The perpendicular gap divided by the cosine of the angle to the normal. A camera 100 from
    // the edge whose forward axis has 0.5 along the normal gets 200, while one facing it squarely
    // gets 100.
    const float along = Vector3::Dot(edge - p, normal) / towards;
    return (cameraForward * along).Magnitude();
}

void EdgeFogService::AdjustFog(float distanceToEdge, Platform::Async::CancellationToken cancellationToken) {
    // The transition is the default end minus the default start, so both limits begin to move at
    // the same distance and the fog band keeps its width. With defaults of 100 and 300, a distance
    // of 250 gives 50 and 250, and a distance of 150 gives -50 and 150.
    auto start = _gameSettings->SetFogStartDistanceAsync(
        Mathf::Min(_defaultMinFogDistance, distanceToEdge - _fogTransitionDistance), cancellationToken);
    auto end =
        _gameSettings->SetFogEndDistanceAsync(Mathf::Min(_defaultMaxFogDistance, distanceToEdge), cancellationToken);
    std::move(start).Forget();
    std::move(end).Forget();
}

void EdgeFogService::Dispose() {
    if (!_gameSettingCts) return;
    // Emptying the member before cancelling makes a Dispose called again from a cancellation
    // callback return at once. The local then releases the source on leaving.
    const auto source = std::move(_gameSettingCts);
    try {
        source->Cancel();
    } catch (...) {
        // A listener's cancellation callback failed; the source is released all the same.
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

}  // namespace Game::World
