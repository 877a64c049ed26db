#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "base/collections/ListenerList.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/ITowerController.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Startup {
class IGameSettings;
}

namespace Game::Tower {

// The tower camera rig. Three degrees of freedom: the height of moveTarget (the point the
// tower virtual camera follows), the turn of the own tower's rotation target about its
// vertical axis, and the zoom (the depth of the virtual camera's follow offset). Each is
// clamped to its bounds; a request equal to the last accepted target does nothing, else
// the running tween of that degree is killed and a new one eases to the target (or the
// value is set at once when immediate). A focus move that ends (completed or killed) at
// the lower or upper height limit raises OnReachedMinHeight or OnReachedMaxHeight.
//   inputs: the tower input's per-frame changes, focus requests, the view-mode setting,
//           the own tower base's spawn;
//   state:  the last accepted focus, turn and zoom targets, one tween per degree.
class TowerController final : public Game::World::CompositeSubscriberComponent, public ITowerController {
public:
    // The turn of moveTarget relative to the own tower base's yaw, in degrees.
    static constexpr float MoveTargetRotationOffset = 90.0f;

    Platform::Engine::ObjectHandle<Platform::Engine::Transform> moveTarget;
    Platform::Engine::ObjectHandle<Platform::Engine::VirtualCamera> virtualCamera;
    // The turn target; the own tower's rotation target when left unset.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> rotateTarget;
    float moveMultiplier = 1.0f;
    float rotateMultiplier = -5.0f;
    float zoomMultiplier = 1.0f;
    float viewFit = 2.5f;
    float moveTargetChangeDuration = 0.3f;
    Platform::Tween::Ease moveTargetChangeEase = Platform::Tween::Ease::OutCubic;
    float rotateTargetChangeDuration = 0.3f;
    Platform::Tween::Ease rotateTargetChangeEase = Platform::Tween::Ease::OutCubic;
    float zoomChangeDuration = 0.3f;
    Platform::Tween::Ease zoomChangeEase = Platform::Tween::Ease::OutCubic;
    Platform::Engine::Vector2 heightBounds{0.0f, 100.0f};
    Platform::Engine::Vector2 rotationBounds{-360.0f, 360.0f};
    Platform::Engine::Vector2 zoomBounds{-15.0f, 3.0f};
    float initialZoom = 0.0f;
    Platform::Engine::Vector2 heightBoundsOffset{-1.5f, 0.0f};

    ~TowerController() override;

    Platform::Bus::Subscription OnReachedMinHeight(std::function<void()> handler) override {
        return _reachedMin.Add(std::move(handler));
    }
    Platform::Bus::Subscription OnReachedMaxHeight(std::function<void()> handler) override {
        return _reachedMax.Add(std::move(handler));
    }
    float InitialZoom() const override { return initialZoom; }
    Platform::Engine::Vector2 HeightBounds() const override { return heightBounds; }
    void SetHeightBounds(Platform::Engine::Vector2 bounds) override;
    void FitView(float height, bool immediate) override;
    void ChangeZoom(float amount, bool immediate) override;
    void ChangePosition(float yValue, bool immediate) override;
    void ChangeRotation(float amount, bool immediate) override;
    void SetZoom(float zoom, bool immediate) override;
    void SetFocusPoint(Platform::Engine::Vector3 position, bool immediate) override;
    void SetRotation(float rotation, bool immediate) override;
    void ResetZoom(bool immediate) override;
    void ResetRotation(bool immediate) override;
    float GetZoomRatio(bool useInitial) const override;
    float GetZoom() const override;
    float CalculateFitDistance(float height) const override;
    void FocusOnBottom() override;

    // The focus height limits: the height bounds plus their offset.
    float MinFocusHeight() const { return heightBounds.x + heightBoundsOffset.x; }
    float MaxFocusHeight() const { return heightBounds.y + heightBoundsOffset.y; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDisable() override;

private:
    void OnInput(Platform::Engine::Vector3 delta);
    void OnMoveFinished();
    void ApplyZoom(float zoom);
    // Without the hooks when the rig itself is going away.
    void KillTweens(bool withHooks);

    std::shared_ptr<ITowerInputStateProvider> _inputState;
    std::shared_ptr<ITowerInputController> _input;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;

    Platform::Engine::Vector3 _targetPosition{};
    float _targetRotation = 0.0f;
    float _targetZoom = 0.0f;
    Platform::Engine::Quaternion _initialRotation = Platform::Engine::Quaternion::Identity();
    std::shared_ptr<Platform::Tween::Tween> _moveTargetTween;
    std::shared_ptr<Platform::Tween::Tween> _rotateTargetTween;
    std::shared_ptr<Platform::Tween::Tween> _zoomTargetTween;
    Base::Collections::ListenerList<> _reachedMin;
    Base::Collections::ListenerList<> _reachedMax;
};

}  // namespace Game::Tower
