#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector3.h"

namespace Game::World {

// How one preview of a 3-D model is drawn. The defaults are a plain perspective picture;
// callers set what they need.
struct ModelPreviewSettings {
    // Pixels of the finished texture.
    int Width = 64;
    int Height = 64;
    bool Orthographic = false;
    // What the empty parts of the picture show; alpha 0 leaves them transparent.
    Platform::Engine::Color BackgroundColor = Platform::Engine::Color::Clear();
    // Space left around the model, as a fraction of the picture.
    float Padding = 0.0f;
    // The direction the preview camera looks along (need not be normalised).
    Platform::Engine::Vector3 PreviewDirection{0.0f, 0.0f, 1.0f};
    // Release the texture's pixel copy in main memory once drawn: code can no longer
    // read the texture, only draw it.
    bool MarkTextureNonReadable = false;
    // Particle systems of the model are left out of the picture.
    bool IgnoreParticleSystems = false;
    // Draw a copy of the model instead of the model where it stands.
    bool CloneModel = true;
};

}  // namespace Game::World
