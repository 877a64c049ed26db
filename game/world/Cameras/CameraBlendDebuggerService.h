#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "game/world/api/Cameras/ICameraRigEvents.h"

namespace Game::World {

// A diagnostic: once initialised it logs one line for every camera that goes live or
// stops being live and every blend that begins or ends, from the rig's notifications, to
// find out why the view jumped. No scope registers it; whoever looks into the cameras
// makes one over the rig's notifications. Disposing it (or dropping it) stops the lines.
class CameraBlendDebuggerService final : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    explicit CameraBlendDebuggerService(std::shared_ptr<ICameraRigEvents> cameraEvents);

    // A second call listens afresh, never twice.
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<ICameraRigEvents> _cameraEvents;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::World
