#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {
class GameObject;
class Scene;
}  // namespace Platform::Engine

namespace Platform::Ui {
class Button;
class RectTransform;
class Toggle;
}  // namespace Platform::Ui

namespace Game::UI {
struct PopupAnimationConfig;
class UIPopup;
}  // namespace Game::UI

namespace Game::Shop::World {

class ItemsShopNpc;
class ItemsShopView;
class NpcAnimator;
class ShopItemTemplate;
class ShopPopup;
struct WorldShopsConfig;

// The world shops as an editor would have wired them: the shop popup in the UI scene and
// the shopkeepers in the World scene. Nothing is injected here: the scenes' injectors
// inject what these return.
class WorldShopsContent {
public:
    struct Popup {
        ShopPopup* Shop = nullptr;
        Game::UI::UIPopup* Window = nullptr;
        ItemsShopView* Items = nullptr;
        Platform::Ui::Button* CloseButton = nullptr;
        // The tab row in the in-game shops' order; the shopkeeper's own shop is the last.
        std::vector<Platform::Ui::Toggle*> Tabs;
    };

    // Under the canvas, behind what it holds: the window (centred over a dimmer, laid out
    // for the 1920 x 1080 canvas) with its title, close button, tab row and the list of
    // tiles.
    static Popup BuildShopPopup(Platform::Ui::RectTransform& canvas,
                                std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    // One tile of the list, as the list's template: tags, picture, amount, bonus, and the
    // buy button with the price; a label while buying and a check mark once owned.
    static ShopItemTemplate& BuildShopItemTile(Platform::Ui::RectTransform& parent);

    // Turns a character into a world element that the pointer reaches and whose pointer
    // call-backs are published as world interactions.
    using MakeInteractable = std::function<void(Platform::Engine::GameObject&)>;

    // The World scene's shopkeepers beside the own tower standing at `ownTower`, each
    // made interactable; the objects for the scene's injector.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene,
                                                            Platform::Engine::Vector3 ownTower,
                                                            const WorldShopsConfig& config,
                                                            const MakeInteractable& makeInteractable);

    // The pet-food shopkeeper standing on the ground at `position`: a figure with a
    // collider the world camera's pointer finds, an animator with its pointer reactions,
    // and the shop with the catalogue's goods.
    static ItemsShopNpc& BuildPetFoodShopkeeper(Platform::Engine::Scene& scene, Platform::Engine::Vector3 position,
                                                const WorldShopsConfig& config);
    // Where the pet-food shopkeeper stands beside the own tower: on flat ground to its
    // side, clear of the tower base's door and of the friends' ring.
    static constexpr Platform::Engine::Vector3 PetFoodShopkeeperOffset{12.0f, 0.0f, 0.0f};
};

}  // namespace Game::Shop::World
