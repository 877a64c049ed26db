#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// A component that can veto hits on the graphics of its object and below (a mask that
// clips them): checked for every object from the graphic up to its canvas.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const ICanvasCamera* eventCamera) const = 0;
};

}  // namespace Platform::Ui
