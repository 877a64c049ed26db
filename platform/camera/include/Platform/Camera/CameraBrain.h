#pragma once

#include <memory>

#include "Platform/Camera/CameraBrainSettings.h"
#include "Platform/Camera/CameraRigEvents.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/VirtualCamera.h"

namespace Platform::Camera {

// The rig's brain, on the real camera's object: at each of its updates it makes the
// highest-priority active virtual camera live (of equal priorities, the one activated
// last), blends from the camera that was live before over the default blend, and writes
// the result to its own transform (world position and rotation) and to the field of view
// of the Camera beside it.
//
// A change of live camera: the first camera of the run, and any change when the blend
// time is 0 or less, is a cut. Otherwise the blend starts from the outgoing camera, which
// keeps being followed while the blend runs; a change during a blend starts the new blend
// from what the camera showed at that moment, held still, and so does a change away from
// a destroyed camera. The blend's time counts the deltas of the updates after the one
// that began it. With no active virtual camera the real camera stays where it was.
//
// When the updates happen (BrainUpdateMethod): fixed at the end of each fixed step, late
// once a frame after every LateUpdate and late tween, manual only through ManualUpdate().
// Smart decides per live camera, from where its follow and look-at targets stood at the
// brain's last look (the end of the previous fixed step or frame): when they moved during
// a fixed step, the brain updates at the end of each fixed step from then on, in phase
// with what moves them; it goes back to late update after a frame in which they moved
// outside the fixed steps but not within them, and a new live camera starts in late
// update. A camera without targets is updated late. Each update advances a blend by the
// delta of its step (the fixed delta in a fixed step), so a blend takes its time in
// either.
class CameraBrain final : public Engine::Component {
public:
    CameraBrain() = default;
    ~CameraBrain() override;

    const CameraBrainSettings& GetSettings() const { return _settings; }
    void SetSettings(const CameraBrainSettings& settings);
    BrainUpdateMethod GetUpdateMethod() const { return _settings.UpdateMethod; }
    void SetUpdateMethod(BrainUpdateMethod method);
    const CameraBlendDefinition& GetDefaultBlend() const { return _settings.DefaultBlend; }
    void SetDefaultBlend(const CameraBlendDefinition& blend) { _settings.DefaultBlend = blend; }

    // One update now, with the current delta, whatever the update method (the manual
    // method's only update).
    void ManualUpdate();

    // The live virtual camera; null before the first update, when none is active, or when
    // it was destroyed since the last update.
    Engine::VirtualCamera* GetActiveVirtualCamera() const { return _live.Get(); }
    // Between the update that began a blend and the one that ended it.
    bool IsBlending() const { return _blending; }
    // The blend's raw progress, 0 to 1 (1 without a blend).
    float BlendProgress() const;
    // What the brain last wrote to the camera.
    const Engine::CameraState& GetState() const { return _state; }

    Engine::EventConnection OnCameraActivated(CameraRigEvent<CameraActivation>::Handler handler) {
        return _activated.Subscribe(std::move(handler));
    }
    // The camera the finished blend ended on.
    Engine::EventConnection OnBlendFinished(CameraRigEvent<Engine::VirtualCamera*>::Handler handler) {
        return _blendFinished.Subscribe(std::move(handler));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    // Where the live camera's targets stand, to tell whether they moved.
    struct TargetPose {
        Engine::Vector3 followPosition;
        Engine::Quaternion followRotation;
        Engine::Vector3 lookAtPosition;
        bool hasTargets = false;
        bool operator==(const TargetPose& other) const;
    };

    void AtFixedStepEnd();
    void AtFrameEnd();
    void UpdateNow(float deltaTime);
    void Activate(Engine::VirtualCamera* incoming, float deltaTime);
    TargetPose SampleTargets() const;
    void ResetSmartState();
    void Write();

    CameraBrainSettings _settings;
    Engine::ObjectHandle<Engine::VirtualCamera> _live;
    // A live camera was set (it may have been destroyed since).
    bool _hasLive = false;
    // The camera the blend comes from while it is followed; its last state otherwise.
    Engine::ObjectHandle<Engine::VirtualCamera> _blendFrom;
    Engine::CameraState _blendFromState;
    CameraBlendDefinition _blend;
    float _blendElapsed = 0.0f;
    bool _blending = false;
    Engine::CameraState _state;
    bool _hasShot = false;
    bool _warnedNoCamera = false;

    // A real fixed step ran its components since the last end of a fixed step.
    bool _inFixedStep = false;
    TargetPose _lastPose;
    bool _smartFixed = false;
    bool _movedInFixedThisFrame = false;
    // Cleared when the brain is disabled, so that its frame-loop actions drop out.
    std::shared_ptr<bool> _enabledToken;

    CameraRigEvent<CameraActivation> _activated;
    CameraRigEvent<Engine::VirtualCamera*> _blendFinished;
};

}  // namespace Platform::Camera
