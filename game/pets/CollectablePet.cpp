#include "game/pets/CollectablePet.h"

#include <utility>

#include "Platform/Ai/AISystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "game/shop/api/IPlayerInventory.h"
#include "game/ui/api/Dialogs/UIDialogOptions.h"
#include "game/ui/api/NotificationMessage.h"

namespace Game::Pets {

using Response = Base::Results::APIResponse<>;

void CollectablePet::OnConstruct() {
    WanderingPet::OnConstruct();
    auto& resolver = Resolver();
    _roamingPlayer = resolver.Resolve<Game::Character::IRoamingPlayer>();
    _notifications = resolver.Resolve<Game::UI::INotificationService>();
    _purchases = resolver.Resolve<Game::Shop::IInGameShopItemPurchaseService>();
    _dialogs = resolver.Resolve<Game::UI::IDialogService>();
    _coreTexts = resolver.Resolve<Game::UI::LocalizationDatabase>();
    _texts = resolver.Resolve<PetLocalizationConfig>();
    _capturedPublisher = resolver.Resolve<Platform::Bus::IPublisher<PetCapturedEventArgs>>();
    _itemsChanged = resolver.Resolve<Platform::Bus::ISubscriber<Game::Shop::PlayerItemsChangedEventArgs>>();
    _spawns = resolver.Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
    const float base = collectableConfig.StoppingDistanceFromOwner;
    const float draw = _random ? _random() : 0.5f;
    _followDistance = base * 0.5f + draw * base;
}

std::vector<Platform::Bus::Subscription> CollectablePet::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_itemsChanged->Subscribe(
        [this](const Game::Shop::PlayerItemsChangedEventArgs& args) { OnPlayerItemsChanged(args); }));
    subscriptions.push_back(
        _spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    return subscriptions;
}

void CollectablePet::SetOwner(Platform::Engine::GameObject* owner) { _owner = owner; }

void CollectablePet::UpdateBehaviour(float deltaSeconds) {
    Platform::Engine::GameObject* owner = _owner.Get();
    if (!owner) {
        WanderingPet::UpdateBehaviour(deltaSeconds);
        return;
    }
    Platform::Ai::AISystem& agent = *Agent();
    agent.FollowingStoppingDistance = _followDistance;
    Platform::Engine::Transform* ownerTransform = &owner->GetTransform();
    if (agent.GetFollowTarget() != ownerTransform) agent.SetFollowTarget(ownerTransform);
}

CollectPetError CollectablePet::CanCollectPet(std::string& errorText, std::optional<std::int32_t> customPrice) const {
    errorText.clear();
    if (_owner.Get()) {
        errorText = _texts->PetAlreadyOwnedError.GetValue();
        return CollectPetError::AlreadyOwned;
    }
    const Game::Economy::PurchaseItemError refusal = _purchases->CanPurchaseItem(dataContext.get(), customPrice);
    if (refusal == Game::Economy::PurchaseItemError::None) return CollectPetError::None;
    const Game::Economy::GameCurrencyType currency =
        dataContext ? dataContext->RequiredCurrencyType : Game::Economy::GameCurrencyType::Coin;
    errorText = _coreTexts->GetPurchaseItemErrorMessage(refusal, currency);
    switch (refusal) {
        case Game::Economy::PurchaseItemError::InvalidItem:
            return CollectPetError::InvalidItem;
        case Game::Economy::PurchaseItemError::NotEnoughCurrency:
            return CollectPetError::NotEnoughCurrency;
        default:
            return CollectPetError::UnknownPurchaseError;
    }
}

Platform::Async::Task<Response> CollectablePet::TryCollectPetAsync(bool showErrorMessage,
                                                                   std::optional<std::int32_t> customPrice) {
    std::string errorText;
    if (_taming) {
        // A second click while the first purchase runs buys nothing more.
        return Platform::Async::FromResult(Response::FromError("Pet " + PetId() + " is already being tamed."));
    }
    if (CanCollectPet(errorText, customPrice) != CollectPetError::None) {
        if (showErrorMessage) _notifications->Error(errorText, Game::UI::NotificationFlags::All, std::nullopt);
        return Platform::Async::FromResult(Response::FromError(errorText));
    }
    return CollectAsync(customPrice);
}

namespace {

// The purchase outlives nothing: the pet may be gone when it answers.
Platform::Async::Task<Response> Purchase(Platform::Engine::ObjectHandle<CollectablePet> pet,
                                         std::shared_ptr<Game::Shop::IInGameShopItemPurchaseService> purchases,
                                         std::shared_ptr<PetShopItem> item, std::optional<std::int32_t> customPrice,
                                         std::function<void(CollectablePet&, const Response&)> done) {
    Response response = co_await purchases->TryPurchaseItemAsync(item, customPrice);
    if (CollectablePet* alive = pet.Get()) done(*alive, response);
    co_return response;
}

}  // namespace

Platform::Async::Task<Response> CollectablePet::CollectAsync(std::optional<std::int32_t> customPrice) {
    _taming = true;
    std::function<void(CollectablePet&, const Response&)> done = [](CollectablePet& pet, const Response& response) {
        pet._taming = false;
        if (!response.Success()) return;
        Game::UI::UIDialogOptions dialog;
        dialog.title = pet._texts->YouTamedPetMessageTitle.GetValue();
        dialog.content = Base::Utils::CompositeFormat::Format(pet._texts->YouTamedPetMessageBody.GetValue(),
                                                              pet.dataContext ? pet.dataContext->Name : std::string());
        dialog.yesButton.emplace(pet._texts->GreatButtonContent.GetValue());
        Platform::Async::Forget(pet._dialogs->ShowDialogAsync(std::move(dialog)));
        pet._owner = pet._roamingPlayer->PlayerObject();
        pet._capturedPublisher->Publish(PetCapturedEventArgs(&pet));
        pet.OnCollected();
    };
    return Purchase(Platform::Engine::ObjectHandle<CollectablePet>(this), _purchases, dataContext, customPrice,
                    std::move(done));
}

void CollectablePet::OnPlayerItemsChanged(const Game::Shop::PlayerItemsChangedEventArgs& args) {
    Game::Shop::IPlayerInventory* inventory = args.PlayerInventory();
    if (!inventory) return;
    const bool holds = dataContext && inventory->HasItem(dataContext.get());
    _owner = holds ? inventory->Player() : nullptr;
}

void CollectablePet::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    const auto* food = dynamic_cast<const PetFoodSpawnEventArgs*>(&args);
    if (!food || food->OwnerPet != Transform()) return;
    OnPetFoodSpawn(*food);
}

}  // namespace Game::Pets
