#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Label.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/input/api/IInputManager.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"
#include "game/ui/api/PopupAnimationConfig.h"
#include "game/ui/api/UIEnums.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::Pets {

class IWanderingPet;
class ICollectablePet;
class IFeedablePet;

// The small menu over a clicked pet, on the heads-up display: tame (a wild pet, with its
// price) and feed (a tamed pet, with the food it costs), each dimmed while its action
// would be refused. It closes on a second click of its pet, a click on empty ground, a
// walk out of the pet's interaction distance, the game leaving the ready state, or the
// pet going away.
//   inputs: pointer interactions with world elements, clicks on empty world, game-state
//           and currency-balance changes, entity despawns, every frame;
//   state:  visible or not, the selected pet with its tamable and feedable facets and its
//           element (the pet held by a handle, so a pet gone is never read), the hovered
//           pet (a handle too), the local player's transform;
//   output: the menu's root shown or hidden, its buttons and labels painted; taming and
//           feeding started.
class PetActionsMenu final : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr float DimmedBrightness = 0.5f;

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> petActionsMenu;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> feedButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> tameButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> feedPriceTxt;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> tamePriceTxt;
    // The buttons' captions.
    Platform::Engine::ObjectHandle<Platform::Ui::Label> feedCaptionTxt;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> tameCaptionTxt;
    // None: no animation.
    std::shared_ptr<const Game::UI::PopupAnimationConfig> animationConfig;
    // Keeps the menu over the point it is given on screen (none: it stays where it is).
    std::function<void(Game::UI::IFollowable3DEntityBy2D*)> petFollower;
    Game::World::WorldElementInputInteractionType triggerInteraction =
        Game::World::WorldElementInputInteractionType::PointerClick;
    Platform::Ui::PointerEventData::InputButton triggerButton = Platform::Ui::PointerEventData::InputButton::Left;

    void SetVisible(bool visible, Game::UI::UIElementVisibilityFlags flags = Game::UI::UIElementVisibilityFlags::None);
    bool IsVisible() const { return _visible; }
    void Repaint();
    void OnFeedClicked();
    void OnTameClicked();

    // The selected pet while its object exists.
    IWanderingPet* SelectedPet() const;
    IWanderingPet* HoveredPet() const;
    ICollectablePet* Collectable() const { return SelectedPet() ? _collectable : nullptr; }
    IFeedablePet* Feedable() const { return SelectedPet() ? _feedable : nullptr; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnInteraction(const Game::World::WorldElementInputInteractionEventArgs& args);
    void OnWorldClicked();
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    void ClearSelection();
    bool LocalPlayerWithinReach() const;

    static Platform::Async::Task<void> FeedAsync(PetActionsMenu* self, IFeedablePet* pet,
                                                 Platform::Engine::ObjectHandle<Platform::Engine::GameObject> object);
    static Platform::Async::Task<void> TameAsync(PetActionsMenu* self, ICollectablePet* pet,
                                                 Platform::Engine::ObjectHandle<Platform::Engine::GameObject> object);

    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Game::Input::IInputManager> _inputManager;
    bool _visible = true;
    IWanderingPet* _selected = nullptr;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _selectedObject;
    ICollectablePet* _collectable = nullptr;
    IFeedablePet* _feedable = nullptr;
    Game::World::IInteractableWorldElement* _selectedElement = nullptr;
    IWanderingPet* _hovered = nullptr;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _hoveredObject;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _localPlayer;
};

}  // namespace Game::Pets
