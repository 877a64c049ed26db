#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Tower {

class BlockScoreImage;
class BlockScoreText;

// The block scores' templates and their share of the world scene: a world-space canvas
// holding the icons' and the labels' parents, with the render that lends them.
class BlockScoresContent final {
public:
    static constexpr const char* BlockScoresObjectName = "BlockScores";
    // The icon's and the label's size in world units: a quarter of a block's face.
    static constexpr float IconSize = 0.25f;

    static BlockScoreImage* CreateIcon(Platform::Engine::Transform& parent);
    static BlockScoreText* CreateLabel(Platform::Engine::Transform& parent);
    // The object that takes injection from the root container.
    static Platform::Engine::GameObject& BuildBlockScores(Platform::Engine::Scene& scene);
};

}  // namespace Game::Tower
