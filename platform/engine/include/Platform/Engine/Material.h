#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Texture.h"

namespace Platform::Engine {

// How a surface is drawn: its colour, multiplied by its texture when it has one, lit by
// the scene's directional light and ambient light unless unlit. Shared by the renderers
// that use it: a renderer may draw every object of one mesh and one material at once.
class Material {
public:
    std::string name;
    Color color = Color::White();
    std::shared_ptr<const Texture> mainTexture;
    // Drawn at its colour whatever the light (a sign, a highlight).
    bool unlit = false;
    // How far the world's wind bends the surface (leaves, a flag): its points move along
    // the wind by their height above the mesh's base times this; 0 keeps it rigid.
    float windResponse = 0.0f;
};

}  // namespace Platform::Engine
