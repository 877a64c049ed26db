#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// The projection a virtual camera gives the real camera while it is live.
struct LensSettings {
    // Vertical, in degrees.
    float FieldOfView = 40.0f;
    // Half the view's height, for an orthographic camera.
    float OrthographicSize = 10.0f;
    float NearClipPlane = 0.1f;
    float FarClipPlane = 5000.0f;
};

// Where a camera stands, where it looks and with which lens.
struct CameraState {
    Vector3 Position;
    Quaternion Rotation;
    LensSettings Lens;
};

// The axes the follow offset is measured in.
enum class FollowOffsetSpace {
    // The follow target's own axes (its world rotation, without its scale): the camera
    // turns with the target.
    Target,
    // The world's axes: the target's turning leaves the camera where it is.
    World,
};

// Where the virtual camera looks when it has no look-at target.
enum class VirtualCameraAim {
    // Along its own object's world rotation (what an orbit input turns).
    OwnRotation,
    // Along the follow target's world rotation; its own rotation without a target.
    FollowTargetRotation,
};

// One shot of the camera rig: where the real camera stands and with which lens when this
// virtual camera is live. Of several, the one of highest priority is live; the rig's
// brain on the real camera blends between them and copies the live state. Headless, only
// the state is kept.
//
// Framing (GetState): the pivot is the follow target's position plus the follow offset
// (in FollowOffsetSpace), or this object's own position without a target. The base
// rotation is VirtualCameraAim's. The camera then stands CameraDistance behind the pivot
// along the base rotation's forward axis (a third-person framing: the pivot sits
// straight ahead of the camera at that distance). With a look-at target the rotation
// finally turns from there to face it. A follow or look-at target that is destroyed is
// dropped: the framing goes on as if it had never been set.
class VirtualCamera final : public Component {
public:
    // Unlists the camera also when it goes without its disable callback.
    ~VirtualCamera() override;

    const LensSettings& GetLens() const { return _lens; }
    LensSettings& Lens() { return _lens; }
    void SetLens(const LensSettings& lens) { _lens = lens; }
    float GetFieldOfView() const { return _lens.FieldOfView; }
    void SetFieldOfView(float degrees) { _lens.FieldOfView = degrees; }

    int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    // Null when none was set or it was destroyed.
    Transform* GetFollow() const { return _follow.Get(); }
    void SetFollow(Transform* target);
    Vector3 GetFollowOffset() const { return _followOffset; }
    void SetFollowOffset(Vector3 offset) { _followOffset = offset; }
    FollowOffsetSpace GetFollowOffsetSpace() const { return _followOffsetSpace; }
    void SetFollowOffsetSpace(FollowOffsetSpace space) { _followOffsetSpace = space; }
    // World units behind the pivot; 0 puts the camera on the pivot.
    float GetCameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float distance) { _cameraDistance = distance; }

    Transform* GetLookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target);
    VirtualCameraAim GetAim() const { return _aim; }
    void SetAim(VirtualCameraAim aim) { _aim = aim; }

    // The framing above, from the transforms as they stand now.
    CameraState GetState() const;

    // Counts up each time a virtual camera of the engine becomes active and enabled: of
    // two, the later activated has the higher number (0 while it never was).
    long long GetActivationOrder() const { return _activationOrder; }
    // The active and enabled virtual cameras of the running engine, in the order they
    // were activated.
    static std::vector<VirtualCamera*> AllActive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    LensSettings _lens;
    int _priority = 10;
    ObjectHandle<Transform> _follow;
    Vector3 _followOffset;
    FollowOffsetSpace _followOffsetSpace = FollowOffsetSpace::Target;
    float _cameraDistance = 0.0f;
    ObjectHandle<Transform> _lookAt;
    VirtualCameraAim _aim = VirtualCameraAim::OwnRotation;
    long long _activationOrder = 0;
    bool _listed = false;
};

}  // namespace Platform::Engine
