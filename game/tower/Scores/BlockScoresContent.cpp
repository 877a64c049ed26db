/*
 * Builds the world-space canvas that block scores are drawn on and supplies the functions that
 * make one icon or one label. BuildBlockScores makes no icon or label itself: it hands CreateIcon
 * and CreateLabel to the render on the canvas object, whose pools call them when they need a new
 * graphic.
 */
#include "game/tower/Scores/BlockScoresContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/tower/Scores/BlockScoreGraphic.h"
#include "game/tower/Scores/CullBasedBlockScoreRender.h"

namespace Game::Tower {

namespace {

// The part and its graphic share one object, so destroying that object takes both. Raycasts are
// off so that a marker drawn over a block does not catch the pointer.
template <class TGraphic, class TPart>
TPart* MakePart(Platform::Engine::Transform& parent, const char* name) {
    Platform::Ui::RectTransform& rect =
        Platform::Ui::UIObjects::Create(*parent.GetGameObject().GetScene(), name, &parent);
    rect.SetSizeDelta({BlockScoresContent::IconSize, BlockScoresContent::IconSize});
    auto* part = rect.GetGameObject().AddComponent<TPart>();
    part->graphic = rect.GetGameObject().AddComponent<TGraphic>();
    part->graphic->SetRaycastTarget(false);
    return part;
}

}  // namespace

BlockScoreImage* BlockScoresContent::CreateIcon(Platform::Engine::Transform& parent) {
    BlockScoreImage* icon = MakePart<Platform::Ui::Image, BlockScoreImage>(parent, "BlockScoreIcon");
    // The coin's colour.
    icon->graphic->SetColor({1.0f, 0.84f, 0.0f, 1.0f});
    return icon;
}

BlockScoreText* BlockScoresContent::CreateLabel(Platform::Engine::Transform& parent) {
    return MakePart<Platform::Ui::Label, BlockScoreText>(parent, "BlockScoreLabel");
}

Platform::Engine::GameObject& BlockScoresContent::BuildBlockScores(Platform::Engine::Scene& scene) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create(scene, BlockScoresObjectName);
    root.GetGameObject().AddComponent<Platform::Ui::Canvas>()->SetRenderMode(Platform::Ui::RenderMode::WorldSpace);
    Platform::Ui::RectTransform& icons = Platform::Ui::UIObjects::Create("Icons", root);
    Platform::Ui::RectTransform& labels = Platform::Ui::UIObjects::Create("Labels", root);
    auto* render = root.GetGameObject().AddComponent<CullBasedBlockScoreRender>();
    // OnConstruct copies these four into the pools' create functions, so they must be set before
    // it runs; a later change does not reach the pools.
    render->iconsParent = &icons.GetTransform();
    render->textsParent = &labels.GetTransform();
    render->iconTemplate = &CreateIcon;
    render->labelTemplate = &CreateLabel;
    return root.GetGameObject();
}

}  // namespace Game::Tower
