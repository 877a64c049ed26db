#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/pets/PetRefusalLog.h"
#include "game/pets/WanderingPet.h"
#include "game/pets/api/ICollectablePet.h"
#include "game/pets/api/IPetServerCharges.h"
#include "game/pets/api/PetEventArgs.h"
#include "game/pets/api/PetLocalizationConfig.h"
#include "game/pets/api/PetShopItem.h"
#include "game/shop/api/IInGameShopItemPurchaseService.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/ui/api/Dialogs/IDialogService.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Pets {

// A pet a student tames by buying its shop item; tamed, it follows its owner at a follow
// distance picked once, between half and one and a half times StoppingDistanceFromOwner.
class CollectablePet : public WanderingPet, public virtual ICollectablePet {
public:
    CollectablePetGameplayConfig collectableConfig;
    // The shop item of the kind, set on the template.
    std::shared_ptr<PetShopItem> dataContext;

    std::string PetId() const override { return dataContext ? dataContext->Id : std::string(); }
    Platform::Engine::GameObject* Owner() const override { return _owner.Get(); }
    std::shared_ptr<PetShopItem> DataContext() const override { return dataContext; }
    CollectPetError CanCollectPet(std::string& errorText, std::optional<std::int32_t> customPrice) const override;
    Platform::Async::Task<Base::Results::APIResponse<>> TryCollectPetAsync(
        bool showErrorMessage, std::optional<std::int32_t> customPrice) override;

    float FollowDistance() const { return _followDistance; }
    // The source of the follow distance's draw, uniform in [0, 1]; set before injection.
    void SetRandomSource(std::function<float()> random) { _random = std::move(random); }
    void SetOwner(Platform::Engine::GameObject* owner);
    bool IsTaming() const { return _taming; }
    // The pet's networked object has spawned: owner and level are the session's, and
    // taming and feeding go through the server. A pet no session spawned (a quest pet a
    // client made itself) keeps to the local road.
    bool IsNetworked() const;
    // The owner's character object id in the session; 0 when wild or not networked.
    std::uint32_t NetworkOwnerId() const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void UpdateBehaviour(float deltaSeconds) override;
    // A piece of food appeared or went; only a feedable pet eats.
    virtual void OnPetFoodSpawn(const PetFoodSpawnEventArgs&) {}
    // After a taming that succeeded.
    virtual void OnCollected() {}

    void Despawned() override;
    void FixedUpdateNetwork() override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;
    void OnChanged(std::string_view property) override;
    // Server: the owner was set by a taming the server charged.
    virtual void OnServerTamed() {}
    // Server: sends the asker the outcome of its request.
    void SendAnswer(Platform::Net::PlayerRef to, std::int32_t what, std::int32_t error, const std::string& text);
    void Refuse(const char* call, PetCallRefusal refusal, Platform::Net::PlayerRef sender);
    IPetServerCharges* Charges() const { return _charges.get(); }
    // The character object a player has in the session; none without one.
    Platform::Engine::GameObject* CharacterOf(std::uint32_t objectId) const;

    Game::Character::IRoamingPlayer* RoamingPlayer() const { return _roamingPlayer.get(); }
    Game::UI::INotificationService* Notifications() const { return _notifications.get(); }
    const PetLocalizationConfig& Texts() const { return *_texts; }

private:
    void ServerClaim(Platform::Net::PlayerRef sender, std::uint32_t character, const char* call);
    static Platform::Async::Task<void> ChargeClaimAsync(Platform::Engine::ObjectHandle<CollectablePet> pet,
                                                        std::shared_ptr<IPetServerCharges> charges,
                                                        std::shared_ptr<PetShopItem> item,
                                                        Platform::Net::PlayerRef sender, std::uint32_t character);
    void FinishServerClaim(Platform::Net::PlayerRef sender, std::uint32_t character, bool tamed,
                           const Base::Results::APIResponse<>& charge);
    void ApplyNetworkOwner();
    Platform::Async::Task<Base::Results::APIResponse<>> CollectAsync(std::optional<std::int32_t> customPrice);
    void OnPlayerItemsChanged(const Game::Shop::PlayerItemsChangedEventArgs& args);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);

    std::function<float()> _random;
    float _followDistance = 0.0f;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _owner;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::Shop::IInGameShopItemPurchaseService> _purchases;
    std::shared_ptr<Game::UI::IDialogService> _dialogs;
    std::shared_ptr<Game::UI::LocalizationDatabase> _coreTexts;
    std::shared_ptr<PetLocalizationConfig> _texts;
    std::shared_ptr<Platform::Bus::IPublisher<PetCapturedEventArgs>> _capturedPublisher;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Shop::PlayerItemsChangedEventArgs>> _itemsChanged;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawns;
    bool _taming = false;
    std::shared_ptr<IPetServerCharges> _charges;
    std::optional<Platform::Async::TaskCompletionSource<Base::Results::APIResponse<>>> _tamingAnswer;
    bool _serverClaimRunning = false;
    std::uint32_t _appliedOwnerId = 0;
    bool _appliedOwnerFound = false;
    PetRefusalLog _refusals;
};

}  // namespace Game::Pets
