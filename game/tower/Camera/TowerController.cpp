/*
 * Turns tower input and view requests into changes of focus height, tower turn and zoom. Per-frame
 * input enters through OnInput, goes to the Change methods, which add to the present value, and
 * ends in SetFocusPoint, SetRotation or SetZoom, where clamping, the repeat check and the choice
 * between tween and direct write are made. Services are resolved in OnConstruct and may be null,
 * so the methods that use them check first. The stored targets hold the last accepted request,
 * which during a tween differs from what the scene shows.
 */
#include "game/tower/Camera/TowerController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerInputController.h"
#include "game/tower/api/ITowerInputStateProvider.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Tower {

namespace {

using Platform::Engine::Mathf;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// A yaw in [0, 360).
float Yaw0To360(float degrees) {
    // fmod keeps the sign of its input: 450 gives 90, while -90 stays -90 and then becomes 270. A
    // tiny negative such as -0.000001 rounds to exactly 360 after the addition, which the last
    // line folds to 0.
    float yaw = std::fmod(degrees, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw >= 360.0f ? 0.0f : yaw;
}

bool ApproximatelyEqual(Vector3 a, Vector3 b) {
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z);
}

Platform::Tween::TweenManager* Tweens() {
    auto* tweens = Platform::Tween::TweenManager::TryCurrent();
    if (!tweens) Platform::Log::Debug::LogWarning("TowerController: no tween manager; the change is made at once");
    return tweens;
}

}  // namespace

TowerController::~TowerController() { KillTweens(false); }

void TowerController::OnConstruct() {
    _inputState = Resolver().TryResolve<ITowerInputStateProvider>();
    _input = Resolver().TryResolve<ITowerInputController>();
    _settings = Resolver().TryResolve<Game::Startup::IGameSettings>();
    // A rotateTarget set beforehand wins over the own tower's. Its rotation is kept once here as
    // what ResetRotation returns to.
    if (!rotateTarget) {
        if (const auto tower = Resolver().TryResolve<IPlayerTower>()) rotateTarget = tower->RotationTarget();
    }
    if (auto* target = rotateTarget.Get()) _initialRotation = target->GetRotation();
    if (!virtualCamera) Platform::Log::Debug::LogWarning("TowerController: no virtual camera; the zoom stays as it is");
}

std::vector<Platform::Bus::Subscription> TowerController::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (_input) subscriptions.push_back(_input->OnChanged([this](Vector3 delta) { OnInput(delta); }));
    if (auto settings =
            Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()) {
        subscriptions.push_back(SubscribeAsync<Game::Startup::GameSettingChangedEventArgs>(
            *settings, [this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> message,
                              Platform::Async::CancellationToken) {
                if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode && _settings &&
                    _settings->GameViewMode() == Game::Startup::GameViewMode::Tower) {
                    // The lower focus limit lies under heightBounds.x by the offset, 1.5 by
                    // default, so the focus can rest below it; entering the tower view lifts it
                    // back to heightBounds.x.
                    if (auto* target = moveTarget.Get(); target && target->GetPosition().y < heightBounds.x) {
                        FocusOnBottom();
                    }
                }
                return Platform::Async::CompletedTask();
            }));
    }
    if (auto spawns = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()) {
        subscriptions.push_back(spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) {
            if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args)) return;
            auto* target = moveTarget.Get();
            if (!target || !args.SceneObject()) return;
            const float baseYaw = Yaw0To360(args.SceneObject()->GetTransform().GetEulerAngles().y);
            target->SetEulerAngles({0.0f, baseYaw + MoveTargetRotationOffset, 0.0f});
        }));
    }
    return subscriptions;
}

void TowerController::OnDisable() {
    KillTweens(true);
    CompositeSubscriberComponent::OnDisable();
}

void TowerController::KillTweens(bool withHooks) {
    for (auto* tween : {&_moveTargetTween, &_rotateTargetTween, &_zoomTargetTween}) {
        if (!*tween) continue;
        // The move's kill hook calls back into this object and raises listeners, so the destructor
        // strips it before the kill. OnDisable leaves it on, and a move cut off there still
        // reports a limit it stands at.
        if (!withHooks) (*tween)->OnKill(nullptr).OnUpdate(nullptr);
        (*tween)->Kill(false);
        tween->reset();
    }
}

void TowerController::OnInput(Vector3 delta) {
    if (!_inputState) return;
    // Turn and height follow the input at once, while zoom is eased. With the default multiplier a
    // delta.x of 2 asks for a turn of -10 degrees.
    if (_inputState->IsRotationAllowed()) ChangeRotation(delta.x * rotateMultiplier, true);
    if (_inputState->IsMovementAllowed()) ChangePosition(delta.y * moveMultiplier, true);
    if (_inputState->IsZoomAllowed()) ChangeZoom(delta.z * zoomMultiplier, false);
}

void TowerController::SetHeightBounds(Vector2 bounds) {
    heightBounds = bounds;
    // Feeds the present position back through the clamp, so a focus outside the new bounds eases
    // inside. A move still in flight is replaced by one to where it stands now, hence bounds
    // belong before a focus request.
    if (auto* target = moveTarget.Get()) SetFocusPoint(target->GetPosition(), false);
}

void TowerController::FitView(float height, bool immediate) { SetZoom(CalculateFitDistance(height), immediate); }

void TowerController::ChangeZoom(float amount, bool immediate) {
    if (Mathf::Approximately(amount, 0.0f)) return;
    SetZoom(GetZoom() + amount, immediate);
}

void TowerController::ChangePosition(float yValue, bool immediate) {
    auto* target = moveTarget.Get();
    if (!target || Mathf::Approximately(yValue, 0.0f)) return;
    SetFocusPoint(target->GetPosition() + Vector3{0.0f, yValue, 0.0f}, immediate);
}

void TowerController::ChangeRotation(float amount, bool immediate) {
    auto* target = rotateTarget.Get();
    if (!target || Mathf::Approximately(amount, 0.0f)) return;
    // The yaw is read back into [0, 360) each time, so the default bounds do not stop a long drag:
    // from 5 a change of -20 gives -15, which the next call reads as 345.
    SetRotation(Yaw0To360(target->GetEulerAngles().y) + amount, immediate);
}

void TowerController::SetFocusPoint(Vector3 position, bool immediate) {
    auto* target = moveTarget.Get();
    if (!target) return;
    // std::clamp needs its low bound not above its high one, so the inner max collapses inverted
    // limits to the minimum. With the defaults y stays within -1.5 and 100.
    position.y = std::clamp(position.y, MinFocusHeight(), std::max(MinFocusHeight(), MaxFocusHeight()));
    // Dragging on against a limit ends here: the clamped point equals the last target, so the
    // limit events are not raised again each frame.
    if (ApproximatelyEqual(position, _targetPosition)) return;
    _targetPosition = position;
    // The field is emptied before the kill because the kill hook runs listeners, which may call
    // back into this method.
    if (_moveTargetTween) std::exchange(_moveTargetTween, nullptr)->Kill(false);
    auto* tweens = immediate ? nullptr : Tweens();
    if (!tweens) {
        target->SetPosition(position);
        OnMoveFinished();
        return;
    }
    auto tween = Platform::Tween::TransformTweens::Move(*target, position, moveTargetChangeDuration);
    tween->SetEase(moveTargetChangeEase);
    // Also when killed: a move cut short by the next one still reports where it stopped.
    tween->OnKill([this] { OnMoveFinished(); });
    _moveTargetTween = std::move(tween);
}

void TowerController::OnMoveFinished() {
    auto* target = moveTarget.Get();
    if (!target) return;
    // Reads the real height, not _targetPosition, since a killed move stops short of its target.
    const float y = target->GetPosition().y;
    if (Mathf::Approximately(y, MinFocusHeight())) _reachedMin.Raise();
    if (Mathf::Approximately(y, MaxFocusHeight())) _reachedMax.Raise();
}

void TowerController::SetRotation(float rotation, bool immediate) {
    auto* target = rotateTarget.Get();
    if (!target) return;
    rotation = std::clamp(rotation, rotationBounds.x, std::max(rotationBounds.x, rotationBounds.y));
    if (Mathf::Approximately(rotation, _targetRotation)) return;
    _targetRotation = rotation;
    if (_rotateTargetTween) std::exchange(_rotateTargetTween, nullptr)->Kill(false);
    auto* tweens = immediate ? nullptr : Tweens();
    if (!tweens) {
        target->SetEulerAngles({0.0f, rotation, 0.0f});
        return;
    }
    auto tween = Platform::Tween::TransformTweens::Rotate(*target, {0.0f, rotation, 0.0f}, rotateTargetChangeDuration);
    tween->SetEase(rotateTargetChangeEase);
    _rotateTargetTween = std::move(tween);
}

void TowerController::SetZoom(float zoom, bool immediate) {
    if (!virtualCamera) return;
    zoom = std::clamp(zoom, zoomBounds.x, std::max(zoomBounds.x, zoomBounds.y));
    if (Mathf::Approximately(zoom, _targetZoom)) return;
    _targetZoom = zoom;
    if (_zoomTargetTween) std::exchange(_zoomTargetTween, nullptr)->Kill(false);
    auto* tweens = immediate ? nullptr : Tweens();
    if (!tweens) {
        ApplyZoom(zoom);
        return;
    }
    auto tween = tweens->To<float>([this] { return GetZoom(); }, [this](float value) { ApplyZoom(value); }, zoom,
                                   zoomChangeDuration);
    tween->SetEase(zoomChangeEase);
    tween->SetLink(*virtualCamera.Get());
    _zoomTargetTween = std::move(tween);
}

void TowerController::ApplyZoom(float zoom) {
    auto* camera = virtualCamera.Get();
    if (!camera) return;
    Vector3 offset = camera->GetFollowOffset();
    offset.z = zoom;
    camera->SetFollowOffset(offset);
}

void TowerController::ResetZoom(bool immediate) { SetZoom(initialZoom, immediate); }

void TowerController::ResetRotation(bool immediate) {
    SetRotation(Yaw0To360(_initialRotation.EulerAngles().y), immediate);
}

float TowerController::GetZoomRatio(bool useInitial) const {
    const float zoom = GetZoom();
    // Zero depth, which is also what GetZoom answers without a camera, would divide by zero. With
    // a depth of -6 and an initial zoom of -12 the ratio to the initial zoom is 2.
    if (Mathf::Approximately(zoom, 0.0f)) return 0.0f;
    return (useInitial ? initialZoom : zoomBounds.y) / zoom;
}

float TowerController::GetZoom() const {
    const auto* camera = virtualCamera.Get();
    return camera ? camera->GetFollowOffset().z : 0.0f;
}

float TowerController::CalculateFitDistance(float height) const {
    const auto* camera = virtualCamera.Get();
    const float fieldOfView = camera ? camera->GetFieldOfView() : Platform::Engine::LensSettings{}.FieldOfView;
    const float radians = fieldOfView * std::numbers::pi_v<float> / 180.0f;
    // The height, stretched by viewFit, over twice the tangent of half the angle: height 4 at 60
    // degrees and the default viewFit gives 10 / 1.155, about 8.66.
    return viewFit * height / (2.0f * std::tan(radians / 2.0f));
}

void TowerController::FocusOnBottom() {
    auto* target = moveTarget.Get();
    if (!target) return;
    Vector3 position = target->GetPosition();
    position.y = heightBounds.x;
    SetFocusPoint(position, false);
}

}  // namespace Game::Tower
