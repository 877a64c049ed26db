/*
 * Writes a log message for each camera activation, deactivation, blend start and blend end that
 * the rig reports. Initialize subscribes to the four events and Dispose drops the subscriptions;
 * the handlers only format their arguments and keep no state.
 */
#include "game/world/Cameras/CameraBlendDebuggerService.h"

#include <string>
#include <utility>

#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"

namespace Game::World {

namespace {

using Base::Utils::CompositeFormat;

// Two decimals per axis: an up vector of 0, 1, 0 reads "(0.00, 1.00, 0.00)".
std::string VectorText(const Platform::Engine::Vector3& vector) {
    return CompositeFormat::Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z);
}

// "Camera: " and the camera's name; nothing without a camera.
std::string CameraPart(const Platform::Engine::VirtualCamera* camera) {
    return camera ? "Camera: " + camera->GetName() : std::string();
}

// Either camera may be null, and its part is then left out; the comma appears only when both are
// there.
std::string ActivatedLine(const CameraActivatedEventArgs& args) {
    std::string line = "Camera Activated: ";
    if (args.OutgoingCamera) line += "Outgoing camera: " + args.OutgoingCamera->GetName();
    if (args.OutgoingCamera && args.IncomingCamera) line += ", ";
    if (args.IncomingCamera) line += "Incoming camera: " + args.IncomingCamera->GetName();
    line += CompositeFormat::Format("Is Cut: {0}\n", args.IsCut);
    line += CompositeFormat::Format("World up: {0}\n", VectorText(args.WorldUp));
    line += CompositeFormat::Format("DelatTime: {0}\n", args.DeltaTime);
    return line;
}

}  // namespace

CameraBlendDebuggerService::CameraBlendDebuggerService(std::shared_ptr<ICameraRigEvents> cameraEvents)
    : _cameraEvents(std::move(cameraEvents)) {}

void CameraBlendDebuggerService::Initialize() {
    // Old subscriptions go first, so a repeated Initialize does not log each event twice. This
    // relies on the collection accepting new entries after Dispose.
    _subscriptions.Dispose();
    // Without a rig the service only warns and stays idle, with nothing subscribed.
    if (!_cameraEvents) {
        Platform::Log::Debug::LogWarning("CameraBlendDebuggerService: no camera rig to listen to");
        return;
    }
    _subscriptions.Add(_cameraEvents->OnCameraActivated(
        [](const CameraActivatedEventArgs& args) { Platform::Log::Debug::Log(ActivatedLine(args)); }));
    _subscriptions.Add(_cameraEvents->OnCameraDeactivated([](const Platform::Engine::VirtualCamera* camera) {
        Platform::Log::Debug::Log("Camera Deactivated: " + CameraPart(camera));
    }));
    _subscriptions.Add(_cameraEvents->OnBlendCreated([](const std::optional<std::string>& blendDescription) {
        // A blend without a description logs the bare "Blend Created: " prefix.
        Platform::Log::Debug::Log("Blend Created: " + (blendDescription ? "Blend: " + *blendDescription : ""));
    }));
    _subscriptions.Add(_cameraEvents->OnBlendFinished([](const Platform::Engine::VirtualCamera* camera) {
        Platform::Log::Debug::Log("Blend Finished: " + CameraPart(camera));
    }));
}

void CameraBlendDebuggerService::Dispose() { _subscriptions.Dispose(); }

}  // namespace Game::World
