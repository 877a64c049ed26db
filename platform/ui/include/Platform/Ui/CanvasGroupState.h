#pragma once

namespace Platform::Ui {

// What the canvas groups on an object and above it add up to.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Platform::Ui
