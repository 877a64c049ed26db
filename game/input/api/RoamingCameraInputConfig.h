#pragma once

#include "Platform/Json/Members.h"
#include "base/math/FloatRange.h"

namespace Game::Input {

// The tuning of one roaming camera input handler (desktop or on-screen), all angles in
// degrees: the limits of pitch and camera distance, the speeds of turning and zooming, and
// where a reset puts the camera.
struct RoamingCameraInputConfig {
    Base::Math::FloatRange PitchRange{-90.0f, 90.0f};
    // Added to the pitch when the rotation is built.
    float PitchOffset = 0.0f;
    // Camera-distance change per unit of zoom input per second.
    float ZoomSensitivity = 1.0f;
    Base::Math::FloatRange ZoomDistanceRange{2.5f, 7.0f};
    // Easing rate of the camera distance towards the target, per second.
    float ZoomSpeed = 4.0f;
    // Yaw and pitch change per unit of pan input per second.
    float YawSpeed = 10.0f;
    float PitchSpeed = 7.5f;
    float DefaultPitch = 0.0f;
    float DefaultYaw = 0.0f;
    float DefaultZoom = 5.0f;
};

KORVO_JSON_MEMBERS(RoamingCameraInputConfig,
                   Platform::Json::Member("PitchRange", &RoamingCameraInputConfig::PitchRange),
                   Platform::Json::Member("PitchOffset", &RoamingCameraInputConfig::PitchOffset),
                   Platform::Json::Member("ZoomSensitivity", &RoamingCameraInputConfig::ZoomSensitivity),
                   Platform::Json::Member("ZoomDistanceRange", &RoamingCameraInputConfig::ZoomDistanceRange),
                   Platform::Json::Member("ZoomSpeed", &RoamingCameraInputConfig::ZoomSpeed),
                   Platform::Json::Member("YawSpeed", &RoamingCameraInputConfig::YawSpeed),
                   Platform::Json::Member("PitchSpeed", &RoamingCameraInputConfig::PitchSpeed),
                   Platform::Json::Member("DefaultPitch", &RoamingCameraInputConfig::DefaultPitch),
                   Platform::Json::Member("DefaultYaw", &RoamingCameraInputConfig::DefaultYaw),
                   Platform::Json::Member("DefaultZoom", &RoamingCameraInputConfig::DefaultZoom))

}  // namespace Game::Input
