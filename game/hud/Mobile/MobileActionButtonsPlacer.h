#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"

namespace Game::Hud {

// Lays the three action buttons of the mobile HUD out on a circle around a centre, a
// third of a turn apart. A layout tool: whoever edits the scene runs it, the game never
// does, so a scene keeps the places it was saved with.
class MobileActionButtonsPlacer : public Platform::Engine::Component {
public:
    static constexpr std::size_t RequiredElementCount = 3;
    static constexpr float StepDegrees = 120.0f;

    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> center;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::RectTransform>> uiElements;
    float rotationAngleDegrees = 0.0f;
    float radius = 0.0f;
    float itemSize = 150.0f;

    // What the layout tool draws while the object is selected: a line from the centre to
    // each place and a circle of the button's size at it.
    struct PreviewShape {
        Platform::Engine::Vector3 lineFrom;
        Platform::Engine::Vector3 lineTo;
        Platform::Engine::Color lineColor = Platform::Engine::Color::Red();
        float circleDiameter = 0.0f;
        Platform::Engine::Color circleColor = Platform::Engine::Color::Green();
    };

    // Moves and sizes the buttons; with other than three buttons it logs an error and
    // leaves them where they are.
    void UpdateElementsPositioning();
    // Nothing without a centre or with other than three buttons.
    std::vector<PreviewShape> Preview() const;
    // Where button i sits from the centre: on the radius, a third of a turn after the one
    // before it, the first at the rotation angle.
    Platform::Engine::Vector2 OffsetOf(std::size_t index) const;

private:
    // The world position of button i; none without a centre.
    std::optional<Platform::Engine::Vector3> PlaceOf(std::size_t index) const;
};

}  // namespace Game::Hud
