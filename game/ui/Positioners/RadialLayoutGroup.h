#pragma once

#include "Platform/Ui/LayoutGroup.h"

namespace Game::UI {

// Lays its child rectangles out on a circle of radius fDistance around its own centre,
// from StartAngle on, one step of (MaxAngle - MinAngle) / (children - 1) degrees apart.
// The placing happens when the layout asks for its sizes; the size-setting steps of the
// layout pass leave the children where the circle put them.
class RadialLayoutGroup : public Platform::Ui::LayoutGroup {
public:
    // Content.
    float fDistance = 0.0f;
    float MinAngle = 0.0f;
    float MaxAngle = 0.0f;
    float StartAngle = 0.0f;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void CalculateRadial();

protected:
    void OnEnable() override;
};

}  // namespace Game::UI
