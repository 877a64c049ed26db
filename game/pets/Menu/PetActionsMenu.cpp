/*
 * Opens, paints and closes a popup with tame and feed buttons for the pet the player clicks.
 * Interaction events choose the pet and its facets, Repaint turns the pet's present state into
 * visible buttons, prices and dimming, and SetVisible switches the root on or off. Closing an open
 * menu through SetVisible also drops the selection. Pet pointers are paired with object handles,
 * and the accessors test the handle before they give out the pointer. Button clicks start
 * coroutines that repaint once the pet has answered.
 */
#include "game/pets/Menu/PetActionsMenu.h"

#include <optional>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Ui/Image.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/input/api/InputEventArgs.h"
#include "game/pets/api/ICollectablePet.h"
#include "game/pets/api/IFeedablePet.h"
#include "game/pets/api/IWanderingPet.h"
#include "game/pets/api/PetShopItem.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Pets {

using Game::UI::UIElementVisibilityFlags;
using Game::World::WorldElementInputInteractionType;
using Platform::Engine::GameObject;

namespace {

// Full brightness, or half while the button's action would be refused.
void Dim(Platform::Ui::Button* button, bool refused) {
    if (!button) return;
    const float a = refused ? PetActionsMenu::DimmedBrightness : 1.0f;
    // Only the tint changes: a dimmed button still takes clicks, and the click handlers do not
    // look at the dimming.
    if (auto* image = button->GetGameObject().GetComponent<Platform::Ui::Image>()) image->SetColor({a, a, a, 1.0f});
}

void Show(Platform::Ui::Button* button, bool shown) {
    if (button && button->GetGameObject().IsActiveSelf() != shown) button->GetGameObject().SetActive(shown);
}

}  // namespace

void PetActionsMenu::OnConstruct() {
    // Both services may be absent: without the roaming player no pet gets selected, and without
    // the input manager world clicks are not tested against the UI.
    _roamingPlayer = Resolver().TryResolve<Game::Character::IRoamingPlayer>();
    _inputManager = Resolver().TryResolve<Game::Input::IInputManager>();
    if (Platform::Ui::Button* feed = feedButton.Get()) feed->GetOnClick().AddListener([this] { OnFeedClicked(); });
    if (Platform::Ui::Button* tame = tameButton.Get()) tame->GetOnClick().AddListener([this] { OnTameClicked(); });
    // _visible starts as true although nothing was opened, so this brings the flag and the root to
    // hidden together.
    SetVisible(false, UIElementVisibilityFlags::ForceChangeDontAnimate);
}

// Each source is optional, and one that does not resolve only costs the menu that trigger. The
// handlers capture this, so the subscriptions must end before the component does.
std::vector<Platform::Bus::Subscription> PetActionsMenu::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto interactions =
            Resolver().TryResolve<Platform::Bus::ISubscriber<Game::World::WorldElementInputInteractionEventArgs>>()) {
        subscriptions.push_back(interactions->Subscribe(
            [this](const Game::World::WorldElementInputInteractionEventArgs& args) { OnInteraction(args); }));
    }
    if (auto clicks = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Input::WorldInputEventArgs>>()) {
        subscriptions.push_back(
            clicks->Subscribe([this](const Game::Input::WorldInputEventArgs&) { OnWorldClicked(); }));
    }
    if (auto states =
            Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()) {
        subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
            *states, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message,
                            Platform::Async::CancellationToken) {
                if (message && message->GameState() != Game::Startup::GameState::GameReady) SetVisible(false);
                return Platform::Async::CompletedTask();
            }));
    }
    if (auto balances =
            Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>>()) {
        subscriptions.push_back(
            balances->Subscribe([this](const Game::Economy::PlayerCurrencyBalanceChangedEventArgs&) {
                // A new balance may change what CanCollectPet and CanFeed answer. A hidden menu
                // can skip this because opening it repaints.
                if (_visible) Repaint();
            }));
    }
    if (auto spawns = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()) {
        subscriptions.push_back(
            spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    }
    return subscriptions;
}

// Once the object is gone this gives null while _selected keeps its old address; Update uses that
// difference to tell a lost pet from no pet.
IWanderingPet* PetActionsMenu::SelectedPet() const { return _selectedObject ? _selected : nullptr; }

IWanderingPet* PetActionsMenu::HoveredPet() const { return _hoveredObject ? _hovered : nullptr; }

void PetActionsMenu::OnInteraction(const Game::World::WorldElementInputInteractionEventArgs& args) {
    const WorldElementInputInteractionType type = args.InteractionType();
    // Enter and exit pass whatever the trigger is, because hover tracking needs them. If the
    // trigger is itself one of the two, the event does both jobs.
    if (type != WorldElementInputInteractionType::PointerEnter &&
        type != WorldElementInputInteractionType::PointerExit && type != triggerInteraction) {
        return;
    }
    Game::World::IInteractableWorldElement& element = args.WorldElement();
    GameObject* object = element.SceneObject();
    auto* pet = object ? object->GetComponent<IWanderingPet>() : nullptr;
    if (!pet) return;
    if (type == WorldElementInputInteractionType::PointerExit) {
        _hovered = nullptr;
        _hoveredObject.Reset();
    } else if (type == WorldElementInputInteractionType::PointerEnter) {
        _hovered = pet;
        _hoveredObject = object;
    }
    if (type != triggerInteraction || args.PointerData().button != triggerButton) return;
    GameObject* player = _roamingPlayer ? _roamingPlayer->PlayerObject() : nullptr;
    if (!player) return;
    // A second click on the open menu's pet closes it.
    if (SelectedPet() == pet && _visible) {
        // The test includes _visible because an out-of-reach click leaves its pet selected with
        // the menu hidden, and the next click on it must try to open again.
        SetVisible(false);
        return;
    }
    _selected = pet;
    _selectedObject = object;
    _selectedElement = &element;
    // Held as a handle because the player object can go while the menu is open;
    // LocalPlayerWithinReach then answers false.
    _localPlayer = &player->GetTransform();
    // Out of reach the pet is selected, yet nothing opens; a menu open for another pet
    // closes at the next frame's distance check.
    if (!element.IsWithinInteractionDistance(player->GetTransform().GetPosition())) return;
    // Either facet may be null, and Repaint then hides the matching button.
    _collectable = object->GetComponent<ICollectablePet>();
    _feedable = object->GetComponent<IFeedablePet>();
    if (petFollower) {
        if (Platform::Engine::Transform* transform = pet->Transform()) {
            // A pet object without the followable component passes null here, so the follower must
            // accept null.
            petFollower(transform->GetGameObject().GetComponent<Game::UI::IFollowable3DEntityBy2D>());
        }
    }
    SetVisible(true);
    // SetVisible(true) returns early when the menu is already open for another pet, so this call
    // is what switches the buttons and prices to the new one.
    Repaint();
}

void PetActionsMenu::OnWorldClicked() {
    // Without this test a press on the menu's own buttons could count as a click on the ground and
    // close it.
    if (_inputManager && _inputManager->IsUIElementHovered(-1)) return;
    // A pet under the pointer keeps the menu: the click is the pet's.
    if (HoveredPet()) return;
    SetVisible(false);
}

void PetActionsMenu::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    if (args.SpawnEventType() != Game::World::EntitySpawnEventType::DeSpawned || !args.SceneObject()) return;
    GameObject* gone = args.SceneObject();
    if (_hoveredObject.Refers(gone)) {
        _hovered = nullptr;
        _hoveredObject.Reset();
    }
    if (_selectedObject.Refers(gone)) {
        // A pet selected out of reach, with the menu still hidden, is dropped here as well.
        SetVisible(false, UIElementVisibilityFlags::ForceChangeDontAnimate);
        ClearSelection();
    }
}

// _selectedElement is a bare pointer, so call this only after SelectedPet() has shown that the
// object exists, as Update does. A missing player or element counts as out of reach.
bool PetActionsMenu::LocalPlayerWithinReach() const {
    const Platform::Engine::Transform* player = _localPlayer.Get();
    return player && _selectedElement && _selectedElement->IsWithinInteractionDistance(player->GetPosition());
}

void PetActionsMenu::Update() {
    if (!_visible) return;
    // The pet went (despawned or destroyed): its menu goes with it, without reading it.
    if (!SelectedPet()) {
        // A set pointer with an empty handle means the object was destroyed. With neither set, the
        // menu was shown through SetVisible without a pet and stays open.
        if (_selected) {
            SetVisible(false, UIElementVisibilityFlags::ForceChangeDontAnimate);
            ClearSelection();
        }
        return;
    }
    if (!LocalPlayerWithinReach()) SetVisible(false);
}

// A pet with both facets and no owner shows tame alone; once both facets report an owner it shows
// feed alone. With no pet selected both buttons are hidden.
void PetActionsMenu::Repaint() {
    ICollectablePet* collectable = Collectable();
    IFeedablePet* feedable = Feedable();
    const bool showTame = collectable && !collectable->Owner();
    const bool showFeed = feedable && feedable->Owner();
    Show(tameButton.Get(), showTame);
    Show(feedButton.Get(), showFeed);
    if (showTame) {
        const std::shared_ptr<PetShopItem> item = collectable->DataContext();
        if (Platform::Ui::Label* label = tamePriceTxt.Get()) label->SetText(std::to_string(item ? item->Price : 0));
        std::string error;
        // The call needs a string for its error text, but only the result code matters for the
        // dimming.
        Dim(tameButton.Get(), collectable->CanCollectPet(error, std::nullopt) != CollectPetError::None);
    }
    if (showFeed) {
        if (Platform::Ui::Label* label = feedPriceTxt.Get()) {
            label->SetText(std::to_string(feedable->CalculateRequiredFood()));
        }
        std::string error;
        Dim(feedButton.Get(), feedable->CanFeed(error) != PetFeedError::None);
    }
}

void PetActionsMenu::OnFeedClicked() {
    IFeedablePet* feedable = Feedable();
    if (!feedable) return;
    // The pointer and handle are passed along because the selection may change or be cleared
    // before the pet answers.
    Platform::Async::Forget(FeedAsync(this, feedable, _selectedObject));
}

void PetActionsMenu::OnTameClicked() {
    ICollectablePet* collectable = Collectable();
    if (!collectable) return;
    Platform::Async::Forget(TameAsync(this, collectable, _selectedObject));
}

Platform::Async::Task<void> PetActionsMenu::FeedAsync(PetActionsMenu* self, IFeedablePet* pet,
                                                      Platform::Engine::ObjectHandle<GameObject> object) {
    // Taken before the await, since self may be destroyed by the time the coroutine resumes and
    // could not be asked then.
    const Platform::Async::CancellationToken life = self->GetDestroyCancellationToken();
    Platform::Async::Task<PetFeedError> feeding = pet->TryFeedPet(true);
    const PetFeedError result = co_await feeding;
    (void)result;
    // The token is tested before self is used. If another pet was selected meanwhile, Repaint
    // paints that one, as it reads the current selection.
    if (life.IsCancellationRequested() || !object) co_return;
    self->Repaint();
}

// Follows the same course as FeedAsync. If the pet has an owner by the end, the repaint takes the
// tame button away.
Platform::Async::Task<void> PetActionsMenu::TameAsync(PetActionsMenu* self, ICollectablePet* pet,
                                                      Platform::Engine::ObjectHandle<GameObject> object) {
    const Platform::Async::CancellationToken life = self->GetDestroyCancellationToken();
    Platform::Async::Task<Base::Results::APIResponse<>> taming = pet->TryCollectPetAsync(true, std::nullopt);
    const Base::Results::APIResponse<> result = co_await taming;
    (void)result;
    if (life.IsCancellationRequested() || !object) co_return;
    self->Repaint();
}

// Leaves the hovered pet alone, since closing the menu does not move the pointer, and
// _localPlayer, which the next selection overwrites.
void PetActionsMenu::ClearSelection() {
    _selected = nullptr;
    _selectedObject.Reset();
    _collectable = nullptr;
    _feedable = nullptr;
    _selectedElement = nullptr;
}

void PetActionsMenu::SetVisible(bool visible, UIElementVisibilityFlags flags) {
    const bool force = (flags & UIElementVisibilityFlags::ForceChange) == UIElementVisibilityFlags::ForceChange;
    // A repeated request neither restarts an animation nor clears the selection unless it is
    // forced.
    if (!force && visible == _visible) return;
    // Set before any animation starts, so Update and the closing callback act on the wanted state
    // and not on what is still on screen.
    _visible = visible;
    GameObject* root = petActionsMenu.Get();
    const bool animate =
        animationConfig && (flags & UIElementVisibilityFlags::DontAnimate) != UIElementVisibilityFlags::DontAnimate;
    if (animate && root) {
        if (visible) {
            root->SetActive(true);
            animationConfig->DoPopupScaleAnimation(root->GetTransform(), true);
        } else {
            const Platform::Engine::ObjectHandle<GameObject> handle = root;
            std::shared_ptr<Platform::Tween::Sequence> closing =
                animationConfig->DoPopupScaleAnimation(root->GetTransform(), false);
            // Hidden unless it was shown again meanwhile.
            if (closing) {
                closing->OnComplete([this, handle, life = GetDestroyCancellationToken()] {
                    // The token comes first because _visible is read through this, which is
                    // invalid once the component is destroyed.
                    if (life.IsCancellationRequested() || _visible) return;
                    if (GameObject* menu = handle.Get()) menu->SetActive(false);
                });
            } else {
                root->SetActive(false);
            }
            // Cleared now and not in the callback, so a pet clicked while the menu is still
            // closing keeps its selection.
            ClearSelection();
        }
        return;
    }
    if (root) root->SetActive(visible);
    if (!visible) ClearSelection();
}

void PetActionsMenu::OnDestroy() {
    ClearSelection();
    _hovered = nullptr;
    _hoveredObject.Reset();
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Pets
