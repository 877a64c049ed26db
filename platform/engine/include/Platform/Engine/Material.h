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
};

}  // namespace Platform::Engine
