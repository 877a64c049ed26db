#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/Sprite.h"

namespace Game::UI::Testing {

// The graphics under `root` that the renderer draws: active and enabled, and not wholly
// see-through.
inline std::vector<const Platform::Ui::Graphic*> DrawnGraphics(const Platform::Engine::GameObject& root) {
    std::vector<const Platform::Ui::Graphic*> drawn;
    for (const Platform::Ui::Graphic* graphic : root.GetComponentsInChildren<Platform::Ui::Graphic>(false)) {
        if (graphic->IsActiveAndEnabled() && graphic->GetDrawColor().a > 0.0f) drawn.push_back(graphic);
    }
    return drawn;
}

// A drawn image needs a picture: without a sprite with a texture (a raw image without a
// texture) the renderer draws it as a plain white square.
inline void ExpectPainted(const Platform::Ui::Graphic& graphic) {
    const std::string name = graphic.GetGameObject().GetName();
    if (const auto* image = dynamic_cast<const Platform::Ui::Image*>(&graphic)) {
        const auto& sprite = image->GetActiveSprite();
        EXPECT_TRUE(sprite && sprite->GetTexture()) << name << " draws an image without a picture";
    } else if (const auto* raw = dynamic_cast<const Platform::Ui::RawImage*>(&graphic)) {
        EXPECT_TRUE(raw->GetTexture()) << name << " draws a raw image without a texture";
    }
}

}  // namespace Game::UI::Testing
