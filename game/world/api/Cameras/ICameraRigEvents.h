#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Game::World {

// The live virtual camera changed. Either camera may be missing (the first camera of the
// run has no outgoing one). The cameras are borrowed for the call.
struct CameraActivatedEventArgs {
    const Platform::Engine::VirtualCamera* IncomingCamera = nullptr;
    const Platform::Engine::VirtualCamera* OutgoingCamera = nullptr;
    // The change jumps at once instead of blending.
    bool IsCut = false;
    Platform::Engine::Vector3 WorldUp{0.0f, 1.0f, 0.0f};
    // The frame time of the change, in seconds.
    float DeltaTime = 0.0f;
};

// The notifications of the camera rig's brain (the component on the real camera that
// blends between the virtual cameras), for every rig of the run: a camera went live or
// stopped being live, a blend between two cameras began or ended. Each handler stays
// connected until its subscription is disposed. Main thread only.
class ICameraRigEvents {
public:
    using ActivatedHandler = std::function<void(const CameraActivatedEventArgs&)>;
    // The camera may be missing.
    using CameraHandler = std::function<void(const Platform::Engine::VirtualCamera* camera)>;
    // The blend's description as the rig gives it (the cameras and how far it went); none
    // without a blend.
    using BlendHandler = std::function<void(const std::optional<std::string>& blendDescription)>;

    virtual ~ICameraRigEvents() = default;

    virtual Platform::Bus::Subscription OnCameraActivated(ActivatedHandler handler) = 0;
    virtual Platform::Bus::Subscription OnCameraDeactivated(CameraHandler handler) = 0;
    virtual Platform::Bus::Subscription OnBlendCreated(BlendHandler handler) = 0;
    // The camera the finished blend ended on.
    virtual Platform::Bus::Subscription OnBlendFinished(CameraHandler handler) = 0;
};

}  // namespace Game::World
