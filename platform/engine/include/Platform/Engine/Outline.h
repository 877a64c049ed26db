#pragma once

#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"

namespace Platform::Engine {

// A line round the meshes of its object and of its children, drawn by the renderer while
// the component is enabled and its object active: in the colour, about the width in
// screen pixels, and of the kind given. The model only holds the settings; a headless run
// draws nothing. While active and enabled it is listed (AllEnabled), so a renderer finds
// the few outlines of a frame without walking the hierarchy, and a frame without one
// costs it nothing.
class Outline final : public Component {
public:
    ~Outline() override;

    enum class Mode {
        // The line round the whole shape, over what stands in front of it.
        OutlineAll = 0,
        // Only where the shape itself can be seen.
        OutlineVisible = 1,
        // Only where something stands in front of the shape.
        OutlineHidden = 2,
        // The line, and the shape filled in the colour where something hides it.
        OutlineAndSilhouette = 3,
        // The shape filled in the colour where something hides it, without the line.
        SilhouetteOnly = 4,
    };

    Mode OutlineMode = Mode::OutlineAll;
    Color OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float OutlineWidth = 2.0f;

    // The listed outlines, in the order they were enabled. Needs a running engine.
    static const std::vector<Outline*>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
};

}  // namespace Platform::Engine
