/*
 * Builds the objects a shop item preview stands on: a stage object carrying the previewer
 * component, and a child object whose transform the previewer uses as its origin.
 */
#include "game/economy/ShopItemPreviewContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "game/economy/InGameShopItemPreviewer.h"

namespace Game::Economy {

Platform::Engine::GameObject& ShopItemPreviewContent::BuildPreviewStage(Platform::Engine::Scene& scene) {
    auto& stage = scene.CreateGameObject(PreviewerObjectName);
    auto& origin = scene.CreateGameObject(OriginObjectName);
    origin.GetTransform().SetParent(&stage.GetTransform());
    auto* previewer = stage.AddComponent<InGameShopItemPreviewer>();
    previewer->previewOrigin = &origin.GetTransform();
    // The mask has one bit per layer, so layer 9 gives 1 << 9 = 512.
    previewer->previewLayerMask = 1 << PreviewLayer;
    return stage;
}

}  // namespace Game::Economy
