#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Tower {

class GradePanel;
class GradePanelsDrawer;

// The grade panels' share of the UI scene: their own canvas (sorted behind the rest of the UI,
// laid out for 1920 x 1080 like the main canvas) with the drawer and its container, and
// the panel template: a card with the grade's title, remaining time, XP text and bar, the
// buttons that open the cluster list and frame the grade, the cluster list itself with
// its start marker, the SAT tag, and the bracket over the grade's height on screen.
class GradePanelsContent final {
public:
    static constexpr const char* CanvasObjectName = "GradePanelsCanvas";
    // Behind the main canvas (sorting order 0).
    static constexpr int SortingOrder = -1;

    // The canvas is a root object of the scene; the caller hands it to the UI referencer
    // and the drawer's object to the scene's injector.
    static GradePanelsDrawer& BuildGradePanels(Platform::Engine::Scene& scene, int layer);
    static GradePanel& CreateGradePanel(Platform::Ui::RectTransform& parent);
};

}  // namespace Game::Tower
