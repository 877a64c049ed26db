#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// One hit of a UI ray cast. The object and the raycaster are held by handles: a result
// kept after its object was destroyed reads a null object, never a freed one.
struct RaycastResult {
    Engine::ObjectHandle<Engine::GameObject> gameObject;
    Engine::ObjectHandle<BaseRaycaster> module;
    float distance = 0.0f;
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Engine::Vector3 worldPosition;
    Engine::Vector3 worldNormal;
    Engine::Vector2 screenPosition;
    int displayIndex = 0;

    Engine::GameObject* GetGameObject() const { return gameObject.Get(); }
    bool IsValid() const;
    void Clear() { *this = RaycastResult(); }
};

}  // namespace Platform::Ui
