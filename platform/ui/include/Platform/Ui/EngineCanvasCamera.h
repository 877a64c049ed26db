#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/ICanvasCamera.h"

namespace Platform::Ui {

// The engine's camera as a canvas sees it. It holds the camera by handle: once the camera
// is destroyed it answers as a camera at the origin looking forward, so a canvas that
// still names it never reads freed memory.
class EngineCanvasCamera final : public ICanvasCamera {
public:
    explicit EngineCanvasCamera(Engine::Camera& camera) : _camera(&camera) {}

    bool IsAlive() const { return _camera.Get() != nullptr; }

    CameraRay ScreenPointToRay(Engine::Vector2 screenPoint) const override {
        const Engine::Camera* camera = _camera.Get();
        if (!camera) return {Engine::Vector3::Zero(), Engine::Vector3::Forward()};
        const Engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        return {ray.origin, ray.direction};
    }
    Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 screenPoint) const override {
        const Engine::Camera* camera = _camera.Get();
        return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
    }
    Engine::Vector3 WorldToScreenPoint(Engine::Vector3 worldPoint) const override {
        const Engine::Camera* camera = _camera.Get();
        return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
    }
    Engine::Quaternion GetRotation() const override {
        const Engine::Camera* camera = _camera.Get();
        return camera ? camera->GetTransform().GetRotation() : Engine::Quaternion::Identity();
    }
    float GetDepth() const override {
        const Engine::Camera* camera = _camera.Get();
        return camera ? camera->GetDepth() : 0.0f;
    }

private:
    Engine::ObjectHandle<Engine::Camera> _camera;
};

}  // namespace Platform::Ui
