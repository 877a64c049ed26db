#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Tower {

class RecommendedBlockView;
class StandaloneTowerOwnerInfo;

// The templates of the screen elements anchored to towers and their share of the scenes:
// the recommended-block arrows on a canvas of their own over the screen, and the owner
// plates, each on a world-space canvas of its own, under one object of the world scene.
class TowerOwnersContent final {
public:
    static constexpr const char* RecommendedArrowsCanvasName = "RecommendedArrowsCanvas";
    static constexpr const char* TowerOwnersObjectName = "TowerOwnersInfo";
    // The arrow's size in canvas units.
    static constexpr float ArrowSize = 48.0f;
    // The plate's size in world units: as wide as a tower.
    static constexpr float PlateWidth = 3.0f;
    static constexpr float PlateHeight = 1.5f;
    static constexpr float AvatarSize = 0.5f;

    static RecommendedBlockView* CreateArrowView(Platform::Engine::Transform& parent);
    static StandaloneTowerOwnerInfo* CreateOwnerPlate(Platform::Engine::Transform& parent);
    // A nested canvas filling the given one, holding the arrows' drawer; answers the canvas.
    static Platform::Ui::Canvas& BuildRecommendedArrows(Platform::Ui::RectTransform& canvas);
    // The object that takes injection from the root container.
    static Platform::Engine::GameObject& BuildOwnerPlates(Platform::Engine::Scene& scene);
};

}  // namespace Game::Tower
