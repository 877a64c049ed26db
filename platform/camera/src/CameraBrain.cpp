/*
 * Moves the real camera to match the chosen virtual camera. OnEnable queues two frame-loop
 * actions, which lead to AtFixedStepEnd and AtFrameEnd; these decide by update method whether to
 * call UpdateNow, which ManualUpdate calls directly. UpdateNow chooses the live camera, lets
 * Activate set up a cut or a blend when the choice changed, computes the state to show and has
 * Write apply it. The smart method shares its last target pose and flags between both actions, so
 * the pose must be sampled again whenever the live camera or the update method changes.
 */
#include "Platform/Camera/CameraBrain.h"

#include <algorithm>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/EaseFunctions.h"

namespace Platform::Camera {

namespace {
using Engine::CameraState;
using Engine::VirtualCamera;

// The highest priority wins; of equal priorities the one activated last.
VirtualCamera* ChooseLive() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllActive()) {
        // With priorities 10, 10 and 5 and activation orders 1, 4 and 9, the second camera wins:
        // the order is compared only between equal priorities.
        if (!best || camera->GetPriority() > best->GetPriority() ||
            (camera->GetPriority() == best->GetPriority() &&
             camera->GetActivationOrder() > best->GetActivationOrder())) {
            best = camera;
        }
    }
    return best;
}

CameraState Blend(const CameraState& from, const CameraState& to, float t) {
    // Starting from the incoming state leaves every field not mixed below at its incoming value
    // throughout the blend. The mix is unclamped, so a curve that leaves the range 0 to 1
    // overshoots: a field of view going from 60 to 40 gives 38 at t = 1.1.
    CameraState result = to;
    result.Position = Engine::Vector3::LerpUnclamped(from.Position, to.Position, t);
    result.Rotation = Engine::Quaternion::SlerpUnclamped(from.Rotation, to.Rotation, t);
    result.Lens.FieldOfView = from.Lens.FieldOfView + (to.Lens.FieldOfView - from.Lens.FieldOfView) * t;
    return result;
}
}  // namespace

bool CameraBrain::TargetPose::operator==(const TargetPose& other) const {
    return hasTargets == other.hasTargets && followPosition == other.followPosition &&
           followRotation == other.followRotation && lookAtPosition == other.lookAtPosition;
}

CameraBrain::~CameraBrain() {
    // The queued actions capture this and look at the token before touching it, so it must be
    // cleared while they may still be queued.
    if (_enabledToken) *_enabledToken = false;
}

void CameraBrain::SetSettings(const CameraBrainSettings& settings) {
    _settings = settings;
    ResetSmartState();
}

void CameraBrain::SetUpdateMethod(BrainUpdateMethod method) {
    _settings.UpdateMethod = method;
    ResetSmartState();
}

void CameraBrain::ManualUpdate() { UpdateNow(Engine::Time::DeltaTime()); }

float CameraBrain::BlendProgress() const {
    if (!_blending || _blend.Time <= 0.0f) return 1.0f;
    return std::clamp(_blendElapsed / _blend.Time, 0.0f, 1.0f);
}

void CameraBrain::OnEnable() {
    // A fresh token for each enabling: actions left from an earlier one hold the old token, which
    // stays false, so enabling again doesn't update twice.
    _enabledToken = std::make_shared<bool>(true);
    Async::PlayerLoop& loop = Async::PlayerLoop::Require();
    // The frame loop runs each point's queue after that point's components, so these see
    // what every FixedUpdate, LateUpdate and late tween moved.
    loop.AddAction(Async::PlayerLoopTiming::FixedUpdate, [this, token = _enabledToken] {
        if (!*token) return false;
        AtFixedStepEnd();
        return true;
    });
    loop.AddAction(Async::PlayerLoopTiming::PostLateUpdate, [this, token = _enabledToken] {
        if (!*token) return false;
        AtFrameEnd();
        return true;
    });
}

void CameraBrain::OnDisable() {
    if (_enabledToken) *_enabledToken = false;
    _enabledToken.reset();
    _inFixedStep = false;
}

void CameraBrain::FixedUpdate() { _inFixedStep = true; }

// Inputs: whether a real fixed step ran (the queue also runs once in a frame without
// one), the update method, the live camera's targets. State: the targets' last pose and
// whether the smart method follows the fixed step. Output: at most one update.
void CameraBrain::AtFixedStepEnd() {
    if (!_inFixedStep) return;
    _inFixedStep = false;
    switch (_settings.UpdateMethod) {
        case BrainUpdateMethod::FixedUpdate:
            UpdateNow(Engine::Time::FixedDeltaTime());
            return;
        case BrainUpdateMethod::SmartUpdate: {
            const TargetPose pose = SampleTargets();
            if (pose.hasTargets && !(pose == _lastPose)) {
                _smartFixed = true;
                _movedInFixedThisFrame = true;
            }
            // Becomes the baseline for the frame end, which then sees only movement made after
            // this step.
            _lastPose = pose;
            if (_smartFixed) UpdateNow(Engine::Time::FixedDeltaTime());
            return;
        }
        case BrainUpdateMethod::LateUpdate:
        case BrainUpdateMethod::ManualUpdate:
            return;
    }
}

void CameraBrain::AtFrameEnd() {
    switch (_settings.UpdateMethod) {
        case BrainUpdateMethod::LateUpdate:
            UpdateNow(Engine::Time::DeltaTime());
            return;
        case BrainUpdateMethod::SmartUpdate: {
            const TargetPose pose = SampleTargets();
            const bool movedOutside = pose.hasTargets && !(pose == _lastPose);
            _lastPose = pose;
            // A target moved both in the steps and between them keeps the fixed step; only
            // movement purely outside them switches back, and the frame that switches is updated
            // right here.
            if (_smartFixed && movedOutside && !_movedInFixedThisFrame) _smartFixed = false;
            _movedInFixedThisFrame = false;
            if (!_smartFixed) UpdateNow(Engine::Time::DeltaTime());
            return;
        }
        case BrainUpdateMethod::FixedUpdate:
        case BrainUpdateMethod::ManualUpdate:
            return;
    }
}

void CameraBrain::UpdateNow(float deltaTime) {
    VirtualCamera* candidate = ChooseLive();
    // A live camera destroyed since the last update counts as a change too.
    if (candidate != _live.Get() || (_hasLive && !_live.Get())) {
        // When the live camera was destroyed and no other is active, both pointers are null and
        // compare equal; _hasLive is what reveals the change, and Activate clears it, so it is
        // reported once.
        Activate(candidate, deltaTime);
    } else if (_blending) {
        // Skipped in the update that begins a blend: with a time of 2 and deltas of 0.5, that
        // update shows progress 0 and the fourth one after it ends the blend.
        _blendElapsed += deltaTime;
    }

    VirtualCamera* live = _live.Get();
    if (!live) {
        // Nothing to show: the camera stays where it was and no blend can end anywhere.
        _blending = false;
        return;
    }
    CameraState target = live->GetState();
    if (_blending) {
        if (VirtualCamera* from = _blendFrom.Get()) _blendFromState = from->GetState();
        if (_blendElapsed >= _blend.Time) {
            // The blend is closed and the final state written before the event, so handlers see
            // IsBlending false and the end state.
            _blending = false;
            _blendFrom.Reset();
            _state = target;
            Write();
            _blendFinished.Raise(live);
            return;
        }
        const float t = Tween::EaseFunctions::Evaluate(_blend.Curve, BlendProgress());
        _state = Blend(_blendFromState, target, t);
    } else {
        _state = target;
    }
    Write();
}

void CameraBrain::Activate(VirtualCamera* incoming, float deltaTime) {
    VirtualCamera* outgoing = _live.Get();
    const CameraBlendDefinition blend = _settings.DefaultBlend;
    const bool cut = !_hasShot || !incoming || blend.Time <= 0.0f;
    if (cut) {
        _blending = false;
        _blendFrom.Reset();
    } else {
        if (_blending || !outgoing) {
            // Held still: what the camera showed when the change came.
            _blendFrom.Reset();
            _blendFromState = _state;
        } else {
            _blendFrom = outgoing;
            _blendFromState = outgoing->GetState();
        }
        _blend = blend;
        _blendElapsed = 0.0f;
        _blending = true;
    }
    // Set before the smart reset, which samples the new camera's targets, and before the event,
    // whose handlers then read the new live camera.
    _live = incoming;
    _hasLive = incoming != nullptr;
    if (incoming) _hasShot = true;
    ResetSmartState();
    _activated.Raise(CameraActivation{incoming, outgoing, cut, deltaTime});
}

CameraBrain::TargetPose CameraBrain::SampleTargets() const {
    TargetPose pose;
    const VirtualCamera* live = _live.Get();
    // Without a live camera the pose keeps hasTargets false, which the smart checks read as no
    // movement.
    if (!live) return pose;
    if (const Engine::Transform* follow = live->GetFollow()) {
        pose.followPosition = follow->GetPosition();
        pose.followRotation = follow->GetRotation();
        pose.hasTargets = true;
    }
    if (const Engine::Transform* lookAt = live->GetLookAt()) {
        pose.lookAtPosition = lookAt->GetPosition();
        pose.hasTargets = true;
    }
    return pose;
}

void CameraBrain::ResetSmartState() {
    _smartFixed = false;
    _movedInFixedThisFrame = false;
    _lastPose = SampleTargets();
}

void CameraBrain::Write() {
    GetTransform().SetPositionAndRotation(_state.Position, _state.Rotation);
    if (auto* camera = GetComponent<Engine::Camera>()) {
        camera->SetFieldOfView(_state.Lens.FieldOfView);
    } else if (!_warnedNoCamera) {
        _warnedNoCamera = true;
        Log::Debug::LogWarning(
            "The camera brain on " + GetName() + " has no Camera beside it: only its transform moves", this);
    }
}

}  // namespace Platform::Camera
