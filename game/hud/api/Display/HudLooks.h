#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Hud {

// The HUD's colours and its plain pictures, in one place until art ships. Sizes are in
// units of the 1920 x 1080 canvas.
struct HudLooks {
    // Panels behind the counters, the player card and the controls: dark and see-through
    // enough to keep the world in view, dark enough for white text to read.
    static constexpr Platform::Engine::Color Panel{0.06f, 0.08f, 0.16f, 0.82f};
    static constexpr Platform::Engine::Color Text{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Engine::Color QuietText{0.78f, 0.82f, 0.9f, 1.0f};
    static constexpr Platform::Engine::Color DarkText{0.1f, 0.1f, 0.14f, 1.0f};

    static constexpr Platform::Engine::Color Coin{1.0f, 0.78f, 0.16f, 1.0f};
    static constexpr Platform::Engine::Color Diamond{0.35f, 0.85f, 1.0f, 1.0f};
    static constexpr Platform::Engine::Color PetFood{0.93f, 0.5f, 0.2f, 1.0f};
    static constexpr Platform::Engine::Color Standards{0.62f, 0.42f, 0.98f, 1.0f};
    static constexpr Platform::Engine::Color Xp{0.2f, 0.76f, 0.56f, 1.0f};
    static constexpr Platform::Engine::Color Luck{0.36f, 0.8f, 0.36f, 1.0f};
    static constexpr Platform::Engine::Color QuestsMeter{1.0f, 0.9f, 0.3f, 1.0f};

    static constexpr Platform::Engine::Color EnergyFill{0.3f, 0.86f, 0.36f, 1.0f};
    static constexpr Platform::Engine::Color GradeFill{0.56f, 0.44f, 1.0f, 1.0f};
    static constexpr Platform::Engine::Color BarTrack{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr Platform::Engine::Color Refill{1.0f, 0.72f, 0.2f, 1.0f};

    static constexpr Platform::Engine::Color RoamingView{0.3f, 0.72f, 0.4f, 1.0f};
    static constexpr Platform::Engine::Color TowerView{0.28f, 0.48f, 0.9f, 1.0f};
    static constexpr Platform::Engine::Color Field{0.95f, 0.96f, 0.98f, 1.0f};
    static constexpr Platform::Engine::Color MobileButton{1.0f, 1.0f, 1.0f, 0.35f};

    static constexpr float LabelSize = 30.0f;
    static constexpr float SmallLabelSize = 20.0f;

    // The pictures are drawn stretched to their rectangle, so each is made at the size it
    // is shown at (a rounded panel keeps round corners) and in the colour it shows:
    // components that tint an image tint it over its picture's own colour, as they would
    // over painted art.
    static std::shared_ptr<Platform::Ui::Sprite> RoundedPanel(Platform::Engine::Vector2 size, float radius,
                                                              Platform::Engine::Color color);
    static std::shared_ptr<Platform::Ui::Sprite> Circle(Platform::Engine::Color color);
    static std::shared_ptr<Platform::Ui::Sprite> DiamondShape(Platform::Engine::Color color);
    // Pointing up.
    static std::shared_ptr<Platform::Ui::Sprite> Triangle(Platform::Engine::Color color);

    // Fills a picture's pixels: rows bottom-up, four bytes a pixel (red, green, blue,
    // alpha), `width` x `height` x 4 bytes in all.
    using Painter = std::function<void(std::vector<std::uint8_t>& pixels, int width, int height)>;
    // Every picture the game draws itself is made here. A program without a display (the
    // server) never shows one, so there the picture keeps its name and its size, which
    // layouts read, and holds no pixels: `paint` is not called.
    static std::shared_ptr<Platform::Ui::Sprite> Picture(std::string name, int width, int height, const Painter& paint);
    // Whether this program paints pictures at all.
    static bool PaintsPictures();
};

}  // namespace Game::Hud
