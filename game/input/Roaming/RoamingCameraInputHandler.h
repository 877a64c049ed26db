#pragma once

#include <memory>
#include <utility>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/input/api/InputConfig.h"
#include "game/input/api/InputManager.h"
#include "game/input/api/KorvoInput.h"
#include "game/input/api/RoamingCameraInputConfig.h"
#include "game/tower/api/IPlayerTowerBase.h"

namespace Game::Input {

// Turns and zooms the roaming camera from one kind of input (desktop or on-screen): the
// pan input turns the yaw and pitch of the camera's tracking target (the character's
// follow target), the zoom input moves the target camera distance, which the camera
// distance eases towards. When the character starts leaving its tower base the camera is
// put behind the base's in-tower pose.
// inputs: the pan and zoom input of the subclass, the frame time, the base-leaving and
//         tower-base messages;
// state:  Pitch, Yaw, TargetZoom, the camera, the local tower base;
// output: the tracking target's rotation and the camera distance.
class RoamingCameraInputHandler {
public:
    // Subtracted from a yaw in degrees: the camera looks at the character's back.
    static constexpr float HalfPiDegrees = 180.0f;

    explicit RoamingCameraInputHandler(Platform::Di::IObjectResolver& resolver);
    virtual ~RoamingCameraInputHandler();
    RoamingCameraInputHandler(const RoamingCameraInputHandler&) = delete;
    RoamingCameraInputHandler& operator=(const RoamingCameraInputHandler&) = delete;

    // Drops the subscriptions; idempotent.
    virtual void Dispose();
    virtual const RoamingCameraInputConfig& GetInputConfig() const = 0;
    virtual std::pair<bool, Platform::Engine::Vector2> TryGetPanInput() = 0;
    virtual std::pair<bool, float> TryGetZoomInput() = 0;
    virtual bool IsActive() const = 0;
    virtual bool CanPanInput() const;
    virtual bool CanZoomInput() const;
    virtual void UpdatePan();
    virtual void UpdateZoom();
    // Without a camera the handler is no longer ready and keeps its values.
    virtual void Initialize(Platform::Engine::VirtualCamera* camera);
    virtual void ResetValues() { ResetValues(0.0f, 0.0f, 0.0f); }
    virtual void ResetValues(float pitchOffset, float yawOffset, float zoomOffset);

    // One frame: pan, then zoom, while ready and active.
    void Update();

    // The rotation's yaw in degrees, in [0, 360).
    static float YawDegrees(Platform::Engine::Quaternion rotation);

    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }
    float TargetZoom() const { return _targetZoom; }
    bool IsZoomable() const { return _isZoomable; }
    bool IsReady() const { return _isReady; }
    bool CameraPanStartedOnUI() const { return _cameraPanStartedOnUI; }
    Platform::Engine::VirtualCamera* TargetCamera() const { return _targetCamera.Get(); }
    // The camera's third-person framing, whose camera distance the zoom moves; every
    // virtual camera of the platform frames behind its pivot, so it is the camera itself.
    Platform::Engine::VirtualCamera* ThirdPersonFollow() const { return _thirdPersonFollow.Get(); }

protected:
    Game::Character::IRoamingPlayer& RoamingPlayer() const { return *_roamingPlayer; }
    InputManager& Manager() const { return *_inputManager; }
    const InputConfig& Config() const { return *_inputConfig; }
    Game::Input::KorvoInput& Korvo() const { return _inputManager->KorvoInput(); }
    void SetCameraPanStartedOnUI(bool value) { _cameraPanStartedOnUI = value; }

private:
    void OnTowerBaseReady(Platform::Engine::GameObject* towerBase, Game::Tower::IPlayerTowerBase* playerTowerBase,
                          bool isLocalPlayer);
    void OnLeavingBase();

    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<InputManager> _inputManager;
    std::shared_ptr<const InputConfig> _inputConfig;
    Platform::Bus::SubscriptionBag _subscriptions;

    // The local tower base while its object lives; forgotten when it despawns.
    Game::Tower::IPlayerTowerBase* _localPlayerTowerBase = nullptr;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _localPlayerTowerBaseObject;
    bool _localPlayerTowerBaseHasObject = false;
    Platform::Engine::ObjectHandle<Platform::Engine::VirtualCamera> _targetCamera;
    Platform::Engine::ObjectHandle<Platform::Engine::VirtualCamera> _thirdPersonFollow;
    float _pitch = 0.0f;
    float _yaw = 0.0f;
    float _targetZoom = 0.0f;
    bool _isZoomable = false;
    bool _isReady = false;
    bool _cameraPanStartedOnUI = false;
    float _defaultPitch = 0.0f;
    float _defaultYaw = 0.0f;
    float _defaultZoom = 0.0f;
};

}  // namespace Game::Input
