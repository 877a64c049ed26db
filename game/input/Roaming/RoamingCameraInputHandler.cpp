/*
 * Keeps pitch, yaw and a target distance for the roaming camera and writes them to it each frame.
 * Initialize supplies the camera and the defaults and must come before Update has any effect;
 * derived handlers supply the config and the raw pan and zoom. Bus events remember the local
 * player's tower base, and leaving that base turns the view to match its pose. Such a reset
 * changes only the stored values, which the next Update clamps and applies.
 */
#include "game/input/Roaming/RoamingCameraInputHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::Input {

using Game::World::EntitySpawnEventArgs;
using Game::World::PlayerLeavingBaseEventArgs;

RoamingCameraInputHandler::RoamingCameraInputHandler(Platform::Di::IObjectResolver& resolver)
    : _roamingPlayer(Game::World::AbsentRoamingPlayer::ResolveFrom(resolver)),
      _inputManager(resolver.Resolve<InputManager>()),
      _inputConfig(resolver.Resolve<InputConfig>()) {
    // These callbacks capture this, so Dispose has to drop them before the handler dies.
    _subscriptions.Add(resolver.Resolve<Platform::Bus::IAsyncSubscriber<PlayerLeavingBaseEventArgs>>()->Subscribe(
        [this](std::shared_ptr<const PlayerLeavingBaseEventArgs> message, Platform::Async::CancellationToken) {
            if (message && message->State() == Game::World::PlayerInBaseState::LeavingBase) OnLeavingBase();
            return Platform::Async::CompletedTask();
        }));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerBaseReadyEventArgs>>()->Subscribe(
        [this](const Game::Tower::TowerBaseReadyEventArgs& args) {
            OnTowerBaseReady(args.TowerBase(), args.PlayerTowerBase(), args.IsLocalPlayer());
        }));
    // A despawned base is forgotten, so that a later leave never reads a freed base.
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
        [this](const EntitySpawnEventArgs& args) {
            if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args)) return;
            if (args.SpawnEventType() != Game::World::EntitySpawnEventType::DeSpawned) return;
            _localPlayerTowerBase = nullptr;
            _localPlayerTowerBaseObject = nullptr;
            _localPlayerTowerBaseHasObject = false;
        }));
}

// The call is qualified because a destructor does not dispatch to derived classes; a derived
// Dispose has to be run by that class's own destructor.
RoamingCameraInputHandler::~RoamingCameraInputHandler() { RoamingCameraInputHandler::Dispose(); }

void RoamingCameraInputHandler::Dispose() { _subscriptions.Dispose(); }

void RoamingCameraInputHandler::OnTowerBaseReady(Platform::Engine::GameObject* towerBase,
                                                 Game::Tower::IPlayerTowerBase* playerTowerBase, bool isLocalPlayer) {
    if (!isLocalPlayer) return;
    _localPlayerTowerBase = playerTowerBase;
    _localPlayerTowerBaseObject = towerBase;
    // Remembers whether there was an object at all, so that a handle that is empty later can be
    // told from one that was never set.
    _localPlayerTowerBaseHasObject = towerBase != nullptr;
}

void RoamingCameraInputHandler::OnLeavingBase() {
    // A base announced with an object counts only while that object lives.
    const bool baseGone = _localPlayerTowerBaseHasObject && _localPlayerTowerBaseObject.Get() == nullptr;
    // Guards the raw base pointer, which must not be read once its object has been destroyed.
    if (!_localPlayerTowerBase || baseGone) {
        Platform::Log::Debug::LogWarning(
            "RoamingCameraInputHandler: the character leaves its base before the local tower base was announced; "
            "the camera keeps its rotation");
        return;
    }
    const float yaw = YawDegrees(_localPlayerTowerBase->GetInTowerDefaultPose().second);
    // Pitch and zoom go back to their defaults; only the yaw takes an offset from the base.
    ResetValues(0.0f, yaw - HalfPiDegrees, 0.0f);
}

float RoamingCameraInputHandler::YawDegrees(Platform::Engine::Quaternion rotation) {
    // fmod keeps the sign of its input, so negative results need a full turn added: -90 gives 270,
    // and 450 gives 90.
    const float yaw = std::fmod(rotation.EulerAngles().y, 360.0f);
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

bool RoamingCameraInputHandler::CanPanInput() const {
    return _roamingPlayer->IsRoamingInputAllowed() && !_cameraPanStartedOnUI;
}

// False until Initialize has been given a live camera.
bool RoamingCameraInputHandler::CanZoomInput() const { return _isZoomable && _roamingPlayer->IsRoamingInputAllowed(); }

void RoamingCameraInputHandler::Initialize(Platform::Engine::VirtualCamera* camera) {
    _targetCamera = camera;
    if (!camera) {
        _isReady = false;
        return;
    }
    // GetInputConfig is virtual and answered by the derived handler, so it can be used here but
    // not in this class's constructor.
    const RoamingCameraInputConfig& config = GetInputConfig();
    _thirdPersonFollow = camera;
    _pitch = _defaultPitch = config.DefaultPitch;
    _yaw = _defaultYaw = config.DefaultYaw;
    _isZoomable = _thirdPersonFollow.Get() != nullptr;
    if (_isZoomable) _targetZoom = _defaultZoom = config.DefaultZoom;
    _isReady = true;
}

// Offsets count from the defaults, not from the current values, so repeated resets do not add up.
// Nothing is clamped here.
void RoamingCameraInputHandler::ResetValues(float pitchOffset, float yawOffset, float zoomOffset) {
    _pitch = _defaultPitch + pitchOffset;
    _yaw = _defaultYaw + yawOffset;
    _targetZoom = _defaultZoom + zoomOffset;
}

void RoamingCameraInputHandler::Update() {
    // An inactive handler leaves the camera alone, so handlers for different platforms do not
    // fight over it.
    if (!_isReady || !IsActive()) return;
    UpdatePan();
    UpdateZoom();
}

void RoamingCameraInputHandler::UpdatePan() {
    const RoamingCameraInputConfig& config = GetInputConfig();
    const float dt = Platform::Engine::Time::DeltaTime();
    if (const auto [hasInput, pan] = TryGetPanInput(); hasInput) {
        // Scaled by frame time: a pan of 10 over 0.02 s at a YawSpeed of 5 turns the yaw by 1
        // degree. The yaw is not limited, unlike the pitch.
        _yaw += dt * pan.x * config.YawSpeed;
        _pitch -= dt * pan.y * config.PitchSpeed;
    }
    // Outside the input branch on purpose of order: defaults and resets also set the pitch, and
    // must be brought into range before it is applied.
    _pitch = config.PitchRange.Clamp(_pitch);
    auto* camera = _targetCamera.Get();
    // Written even in frames without input, which is how a reset reaches the camera. Without a
    // live camera or a follow target the angles are still kept up to date.
    if (auto* target = camera ? camera->GetFollow() : nullptr) {
        // PitchOffset is added after the clamp, so PitchRange limits the pitch without it.
        target->SetRotation(Platform::Engine::Quaternion::Euler(config.PitchOffset + _pitch, _yaw, 0.0f));
    }
}

void RoamingCameraInputHandler::UpdateZoom() {
    const RoamingCameraInputConfig& config = GetInputConfig();
    const float dt = Platform::Engine::Time::DeltaTime();
    // Smaller amounts than this are noise of the input and count as none.
    constexpr float zoomEpsilon = 8.0f * std::numeric_limits<float>::denorm_min();
    if (const auto [hasInput, zoom] = TryGetZoomInput(); hasInput && std::fabs(zoom) >= zoomEpsilon) {
        // Input moves only the target; the camera's real distance follows below.
        _targetZoom += dt * zoom * config.ZoomSensitivity;
    }
    _targetZoom = config.ZoomDistanceRange.Clamp(_targetZoom);
    if (auto* follow = _thirdPersonFollow.Get()) {
        const float distance = follow->GetCameraDistance();
        // Covers a share of the remaining gap each frame: from 4 towards 6, with 0.02 s and a
        // ZoomSpeed of 5, the share is 0.1 and the distance becomes 4.2. The clamp to 1 keeps a
        // long frame from overshooting: 0.5 s would give 2.5, but the camera stops at the target.
        follow->SetCameraDistance(distance + (_targetZoom - distance) * std::clamp(dt * config.ZoomSpeed, 0.0f, 1.0f));
    }
}

}  // namespace Game::Input
