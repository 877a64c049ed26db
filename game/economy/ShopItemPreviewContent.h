#pragma once

namespace Platform::Engine {
class GameObject;
class Scene;
}  // namespace Platform::Engine

namespace Game::Economy {

// The world scene's stage for shop item previews: the previewer the root scope hands out
// as the preview service, with the origin its previews stand on.
class ShopItemPreviewContent final {
public:
    static constexpr const char* PreviewerObjectName = "InGameShopItemPreviewer";
    static constexpr const char* OriginObjectName = "PreviewOrigin";
    // A layer of its own, so that a preview camera can draw the preview and nothing else.
    static constexpr int PreviewLayer = 9;

    // The previewer's object, for the scene's injector.
    static Platform::Engine::GameObject& BuildPreviewStage(Platform::Engine::Scene& scene);
};

}  // namespace Game::Economy
