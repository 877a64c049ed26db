/*
 * Lets a wandering pet be tamed and then follow its owner. Outside a session the purchase service
 * decides and the pet sets its owner itself. In a session a peer only asks: the call reaches the
 * peer with state authority, which checks the claim, charges for it, writes the NetworkOwner
 * property and sends an answer back. All peers then derive their local owner from that property,
 * since a character's game object differs from peer to peer. Two flags keep purchases from
 * overlapping, _taming on the asking side and _serverClaimRunning on the charging side.
 */
#include "game/pets/CollectablePet.h"

#include <utility>

#include "Platform/Ai/AISystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/SendResult.h"
#include "base/utils/CompositeFormat.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/pets/api/PetNetworkType.h"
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
    // Only the server charges: a client's are never asked, and single player has none.
    _charges = resolver.TryResolve<IPetServerCharges>();
    const float base = collectableConfig.StoppingDistanceFromOwner;
    const float draw = _random ? _random() : 0.5f;
    // Spreads the pets of one owner out, from half the configured distance to one and a half times
    // it for draws between 0 and 1. With a base of 2, a draw of 0 gives 1, 0.5 gives 2 and 1 gives
    // 3. Without a random source the distance is exactly the base.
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

// Changes the local owner only. In a session ApplyNetworkOwner overwrites it with what the
// NetworkOwner property says.
void CollectablePet::SetOwner(Platform::Engine::GameObject* owner) { _owner = owner; }

void CollectablePet::UpdateBehaviour(float deltaSeconds) {
    Platform::Engine::GameObject* owner = _owner.Get();
    // Also the way back to the wild: once the owner is cleared, the next update wanders again.
    if (!owner) {
        WanderingPet::UpdateBehaviour(deltaSeconds);
        return;
    }
    Platform::Ai::AISystem& agent = *Agent();
    agent.FollowingStoppingDistance = _followDistance;
    Platform::Engine::Transform* ownerTransform = &owner->GetTransform();
    // Set only when the target differs, so the agent is not given the same target anew on every
    // update.
    if (agent.GetFollowTarget() != ownerTransform) agent.SetFollowTarget(ownerTransform);
}

// Ownership is checked before the purchase, so an owned pet is reported as owned whatever the
// player could afford. The text is empty exactly when no check objected or the chosen message is
// itself empty.
CollectPetError CollectablePet::CanCollectPet(std::string& errorText, std::optional<std::int32_t> customPrice) const {
    errorText.clear();
    if (_owner.Get()) {
        errorText = _texts->PetAlreadyOwnedError.GetValue();
        return CollectPetError::AlreadyOwned;
    }
    const Game::Economy::PurchaseItemError refusal = _purchases->CanPurchaseItem(dataContext.get(), customPrice);
    if (refusal == Game::Economy::PurchaseItemError::None) return CollectPetError::None;
    // Without an item there is no currency to name, so the message falls back to coins.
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

// Refusals come back as an already completed task with an error, never as an exception from here.
// Otherwise the task ends with the server's answer in a session, or with the purchase itself
// outside one.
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
    if (IsNetworked()) {
        // The server charges and tames; the answer comes back as a call to this peer.
        _taming = true;
        // The promise must exist before the call goes out, as the answer completes it from OnRpc.
        _tamingAnswer.emplace();
        // The task is taken before sending, because a call handled on this very peer may answer at
        // once and reset _tamingAnswer.
        auto answer = _tamingAnswer->GetTask();
        // The call carries no arguments: the server looks up the sender's character and uses its
        // own item for the charge.
        const Platform::Net::SendResult sent =
            Object()->Runner().Rpc(*Object(), PetNetworkType::TryCollectPetInternal, {});
        // The last condition covers an answer that came during the call itself; by then the
        // promise has been completed and reset.
        if (sent != Platform::Net::SendResult::Sent && sent != Platform::Net::SendResult::InvokedLocallyOnly &&
            _tamingAnswer) {
            // Nothing will answer a call that never left.
            _taming = false;
            _tamingAnswer->TrySetResult(Response::FromError("Pet " + PetId() + ": the taming could not be sent."));
            _tamingAnswer.reset();
        }
        return answer;
    }
    return CollectAsync(customPrice);
}

namespace {

// The purchase outlives nothing: the pet may be gone when it answers.
Platform::Async::Task<Response> Purchase(Platform::Engine::ObjectHandle<CollectablePet> pet,
                                         std::shared_ptr<Game::Shop::IInGameShopItemPurchaseService> purchases,
                                         std::shared_ptr<PetShopItem> item, std::optional<std::int32_t> customPrice,
                                         std::function<void(CollectablePet&, const Response&)> done) {
    // A free coroutine with parameters taken by value, so the service and the item stay alive
    // while it waits. The pet is held by handle, which does not keep it alive.
    Response response = co_await purchases->TryPurchaseItemAsync(item, customPrice);
    // When the pet is gone its follow-up is skipped, but the caller still gets the purchase's
    // result.
    if (CollectablePet* alive = pet.Get()) done(*alive, response);
    co_return response;
}

}  // namespace

// The path outside a session. The flag is raised before the purchase starts and lowered first
// thing in the follow-up, so both success and failure allow another try.
Platform::Async::Task<Response> CollectablePet::CollectAsync(std::optional<std::int32_t> customPrice) {
    _taming = true;
    // Captures nothing and gets the pet as an argument, so it cannot touch a pet that left during
    // the purchase.
    std::function<void(CollectablePet&, const Response&)> done = [](CollectablePet& pet, const Response& response) {
        pet._taming = false;
        if (!response.Success()) return;
        Game::UI::UIDialogOptions dialog;
        dialog.title = pet._texts->YouTamedPetMessageTitle.GetValue();
        dialog.content = Base::Utils::CompositeFormat::Format(pet._texts->YouTamedPetMessageBody.GetValue(),
                                                              pet.dataContext ? pet.dataContext->Name : std::string());
        dialog.yesButton.emplace(pet._texts->GreatButtonContent.GetValue());
        // Not awaited, so the pet gets its owner right away and not when the player closes the
        // dialog.
        Platform::Async::Forget(pet._dialogs->ShowDialogAsync(std::move(dialog)));
        // Set before the event goes out, so that listeners already find the pet owned.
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
    Platform::Engine::GameObject* player = inventory->Player();
    if (!IsNetworked()) {
        // Ownership follows the inventory both ways here: gaining the item gives the pet its
        // owner, losing it sets the pet free.
        _owner = holds ? player : nullptr;
        return;
    }
    // In a session the owner is what the server says; holding the item only asks for it.
    if (!holds || !player || NetworkOwnerId() != 0) return;
    auto* binding = player->GetComponent<Game::Multiplayer::NetworkObjectComponent>();
    // The server can only be told of a character by its network id, so a player object without one
    // cannot claim the pet.
    if (!binding || !binding->Object()) {
        Platform::Log::Debug::LogError("Failed to set owner for pet " + PetId() +
                                       " because the owner does not have a NetworkObject component.");
        return;
    }
    Platform::Net::ByteWriter writer;
    // OnRpc reads this back as a single U32; the two sides have to change together.
    writer.U32(binding->Object()->Id());
    Object()->Runner().Rpc(*Object(), PetNetworkType::SetOwner, writer.Data());
}

// False both before the spawn and after the pet has left the session, so callers may use the
// network property whenever this is true.
bool CollectablePet::IsNetworked() const {
    Platform::Net::NetworkObject* object = Object();
    return object && object->IsSpawned();
}

std::uint32_t CollectablePet::NetworkOwnerId() const {
    if (!IsNetworked()) return 0;
    // The property holds the owner's object id in a wider signed type, with 0 for no owner.
    // Outside a session the answer is 0 as well.
    return static_cast<std::uint32_t>(
        Platform::Net::NetworkProperty<std::int64_t>(*Object(), PetNetworkType::NetworkOwner).Get());
}

// Turns an owner id into this peer's copy of the character. Null means id 0, an object that is
// unknown or not spawned here, or one without a binding, so callers cannot tell these apart.
Platform::Engine::GameObject* CollectablePet::CharacterOf(std::uint32_t objectId) const {
    if (objectId == 0 || !Object()) return nullptr;
    Platform::Net::NetworkObject* object = Object()->Runner().FindObject(objectId);
    if (!object || !object->IsSpawned()) return nullptr;
    Game::Multiplayer::NetworkObjectComponent* binding = Game::Multiplayer::NetworkObjectComponent::Of(*object);
    return binding ? &binding->GetGameObject() : nullptr;
}

void CollectablePet::ApplyNetworkOwner() {
    const std::uint32_t id = NetworkOwnerId();
    Platform::Engine::GameObject* owner = CharacterOf(id);
    // Assigned on every call, ahead of the early return below, which holds back only the log line.
    _owner = owner;
    // One line per change this peer sees, not one per tick while the owner's copy is away.
    const bool found = owner != nullptr;
    // If id 7 is named before its character arrives, 7 and "not found" are remembered without a
    // line. When the character appears, the found flag differs and the owner is logged once.
    if (id == _appliedOwnerId && found == _appliedOwnerFound) return;
    _appliedOwnerId = id;
    _appliedOwnerFound = found;
    if (id == 0) {
        Platform::Log::Debug::Log("Pet " + PetId() + ": owner none");
        return;
    }
    if (!found) return;
    // Not null here: CharacterOf has just found the same id on this runner.
    const Platform::Net::NetworkObject* object = Object()->Runner().FindObject(id);
    Platform::Log::Debug::Log("Pet " + PetId() +
                              ": owner Player:" + std::to_string(object->InputAuthority().RawEncoded));
}

void CollectablePet::OnChanged(std::string_view property) {
    if (property == PetNetworkType::NetworkOwner) ApplyNetworkOwner();
}

// Two jobs by role. A peer without authority keeps trying until the named owner's character shows
// up, while the authority releases a pet whose owner's character can no longer be found.
void CollectablePet::FixedUpdateNetwork() {
    if (!HasStateAuthority()) {
        // The owner's copy may arrive after the property named it.
        if (NetworkOwnerId() != 0 && !_owner.Get()) ApplyNetworkOwner();
        return;
    }
    const std::uint32_t owner = NetworkOwnerId();
    if (owner == 0 || CharacterOf(owner)) return;
    // The owner's character left the session: the pet goes back to the wild.
    Platform::Net::NetworkProperty<std::int64_t>(*Object(), PetNetworkType::NetworkOwner).Set(0);
    // Applied at once, so the pet stops following in this tick without depending on the change
    // callback.
    ApplyNetworkOwner();
}

void CollectablePet::Despawned() {
    if (_tamingAnswer) {
        // Completes the waiting task with an error, so a caller is not left waiting for an answer
        // to a pet that is no longer there.
        _tamingAnswer->TrySetResult(Response::FromError("Pet " + PetId() + " left the session."));
        _tamingAnswer.reset();
    }
    _taming = false;
}

// Writes what, error and text in the order in which OnRpc reads them. What is 0 for a taming, and
// error 0 means success.
void CollectablePet::SendAnswer(Platform::Net::PlayerRef to, std::int32_t what, std::int32_t error,
                                const std::string& text) {
    if (!Object() || to.IsNone()) return;
    Platform::Net::ByteWriter writer;
    writer.I32(what);
    writer.I32(error);
    writer.Text(text);
    // When the asker is this peer, as on a host, the answer is handed straight to OnRpc in the
    // same form, so both cases share one handling.
    if (to == Object()->Runner().LocalPlayer()) {
        Platform::Net::RpcInfo local;
        local.Source = to;
        local.IsInvokedLocally = true;
        Platform::Net::NetworkRpcInfo call;
        call.Name = PetNetworkType::PetAnswer;
        OnRpc(call, local, writer.Data());
        return;
    }
    Object()->Runner().Rpc(*Object(), PetNetworkType::PetAnswer, writer.Data(), to);
}

void CollectablePet::Refuse(const char* call, PetCallRefusal refusal, Platform::Net::PlayerRef sender) {
    // Unscaled time keeps the timing of refusals independent of the game's time scale.
    _refusals.Refuse(PetId(), call, refusal, sender.RawEncoded, Platform::Engine::Time::UnscaledTimeAsDouble());
}

// Handles both directions: claims are taken up only by the state authority, while the capture
// notice and the answer are handled on the peer that receives them. Unknown names are ignored.
void CollectablePet::OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                           std::span<const std::uint8_t> args) {
    Platform::Net::ByteReader reader(args);
    if (call.Name == PetNetworkType::SetOwner) {
        if (!HasStateAuthority()) return;
        // This id is the sender's word only. ServerClaim looks up who has input authority over
        // that character before the rules decide.
        const std::uint32_t character = reader.U32();
        ServerClaim(info.Source, character, PetNetworkType::SetOwner);
    } else if (call.Name == PetNetworkType::TryCollectPetInternal) {
        if (!HasStateAuthority()) return;
        Platform::Net::NetworkObject* own = Object()->Runner().GetPlayerObject(info.Source);
        // A sender without a character is passed on as 0, so the rules can refuse it like any
        // other claim.
        ServerClaim(info.Source, own ? own->Id() : 0, PetNetworkType::TryCollectPetInternal);
    } else if (call.Name == PetNetworkType::PublishPetCapture) {
        Platform::Log::Debug::Log("Pet " + PetId() + ": captured");
        _capturedPublisher->Publish(PetCapturedEventArgs(this));
    } else if (call.Name == PetNetworkType::PetAnswer) {
        const std::int32_t what = reader.I32();
        const std::int32_t error = reader.I32();
        const std::string text = reader.Text();
        // Drops an answer nobody waits for, such as one that comes after the pet was despawned or
        // a reply to a SetOwner claim made by an inventory change.
        if (what != 0 || !_tamingAnswer) return;
        _taming = false;
        // Moved out and cleared before it is completed, because code waiting on the task may run
        // at once and start a new taming, which needs the slot free.
        auto answer = std::move(*_tamingAnswer);
        _tamingAnswer.reset();
        if (error != 0) {
            _notifications->Error(text, Game::UI::NotificationFlags::All, std::nullopt);
            answer.TrySetResult(Response::FromError(text));
            return;
        }
        Game::UI::UIDialogOptions dialog;
        dialog.title = _texts->YouTamedPetMessageTitle.GetValue();
        dialog.content = Base::Utils::CompositeFormat::Format(_texts->YouTamedPetMessageBody.GetValue(),
                                                              dataContext ? dataContext->Name : std::string());
        dialog.yesButton.emplace(_texts->GreatButtonContent.GetValue());
        Platform::Async::Forget(_dialogs->ShowDialogAsync(std::move(dialog)));
        // Only the dialog and the task are settled here. The owner arrives through NetworkOwner
        // and the capture event through PublishPetCapture.
        answer.TrySetResult(Response::FromSuccess());
    }
}

// Gathers the facts as this peer knows them, lets PetServerRules judge them, and starts the charge
// only if nothing objects. Each refusal is recorded and answered, so the asker is not left
// waiting.
void CollectablePet::ServerClaim(Platform::Net::PlayerRef sender, std::uint32_t character, const char* call) {
    PetServerRules::Claim claim;
    claim.Sender = sender;
    claim.Character = character;
    Platform::Net::NetworkObject* named = character ? Object()->Runner().FindObject(character) : nullptr;
    // Filled in only for a character that is spawned and has a game object here; otherwise the
    // field keeps its default and the rules see no matching authority.
    if (named && named->IsSpawned() && CharacterOf(character)) claim.CharacterInputAuthority = named->InputAuthority();
    claim.CurrentOwner = NetworkOwnerId();
    claim.ChargeRunning = _serverClaimRunning;
    PetCallRefusal refusal = PetServerRules::CheckClaim(claim);
    if (refusal == PetCallRefusal::None && claim.CurrentOwner == character) {
        // Already this student's: nothing to charge, nothing to change.
        SendAnswer(sender, 0, static_cast<std::int32_t>(CollectPetError::AlreadyOwned),
                   _texts->PetAlreadyOwnedError.GetValue());
        return;
    }
    // Checked after the rules, so a refusal they already gave keeps its own reason.
    if (refusal == PetCallRefusal::None && (!_charges || !dataContext)) refusal = PetCallRefusal::NoCharges;
    if (refusal != PetCallRefusal::None) {
        Refuse(call, refusal, sender);
        // A pet owned by someone else is named as such to the player; other refusals give a
        // general error with no text.
        const CollectPetError error = refusal == PetCallRefusal::OtherOwner ? CollectPetError::AlreadyOwned
                                                                            : CollectPetError::UnknownPurchaseError;
        SendAnswer(sender, 0, static_cast<std::int32_t>(error),
                   error == CollectPetError::AlreadyOwned ? _texts->PetAlreadyOwnedError.GetValue() : std::string());
        return;
    }
    // Raised before the coroutine starts, so a claim that comes in during the charge is judged
    // with ChargeRunning set.
    _serverClaimRunning = true;
    Platform::Async::Forget(ChargeClaimAsync(Platform::Engine::ObjectHandle<CollectablePet>(this), _charges,
                                             dataContext, sender, character));
}

Platform::Async::Task<void> CollectablePet::ChargeClaimAsync(Platform::Engine::ObjectHandle<CollectablePet> pet,
                                                             std::shared_ptr<IPetServerCharges> charges,
                                                             std::shared_ptr<PetShopItem> item,
                                                             Platform::Net::PlayerRef sender, std::uint32_t character) {
    // Asks first whether the player already holds the item, so that reclaiming an own pet in a new
    // session costs nothing.
    const Base::Results::APIResponse<bool> holds = co_await charges->HoldsItemAsync(sender, item, {});
    // The pet may vanish during any wait, so the handle is read afresh after each one.
    if (!pet.Get()) co_return;
    if (!holds.Success()) {
        pet.Get()->FinishServerClaim(sender, character, false, Response::FromError(holds.Error().value_or("")));
        co_return;
    }
    if (holds.Data()) {
        // The item was already held: the pet gets its owner but does not count as newly tamed,
        // hence the false.
        pet.Get()->FinishServerClaim(sender, character, false, Response::FromSuccess());
        co_return;
    }
    const Response bought = co_await charges->PurchaseItemAsync(sender, item, {});
    if (CollectablePet* alive = pet.Get()) alive->FinishServerClaim(sender, character, true, bought);
}

void CollectablePet::FinishServerClaim(Platform::Net::PlayerRef sender, std::uint32_t character, bool tamed,
                                       const Response& charge) {
    // Cleared before any return, since a flag left standing would block later claims on this pet.
    _serverClaimRunning = false;
    if (!IsNetworked()) return;
    if (!charge.Success()) {
        Refuse(PetNetworkType::SetOwner, PetCallRefusal::ChargeRefused, sender);
        SendAnswer(sender, 0, static_cast<std::int32_t>(CollectPetError::NotEnoughCurrency),
                   _coreTexts->GetPurchaseItemErrorMessage(
                       Game::Economy::PurchaseItemError::NotEnoughCurrency,
                       dataContext ? dataContext->RequiredCurrencyType : Game::Economy::GameCurrencyType::Coin));
        return;
    }
    // The character may have left while the charge ran, or another claim won meanwhile.
    const std::uint32_t current = NetworkOwnerId();
    // Only a free pet or one already owned by this character passes. With character 7, a current
    // owner of 0 or 7 goes on, while 9 is refused.
    if (!CharacterOf(character) || (current != 0 && current != character)) {
        Refuse(PetNetworkType::SetOwner, PetCallRefusal::OtherOwner, sender);
        SendAnswer(sender, 0, static_cast<std::int32_t>(CollectPetError::AlreadyOwned),
                   _texts->PetAlreadyOwnedError.GetValue());
        return;
    }
    Platform::Net::NetworkProperty<std::int64_t>(*Object(), PetNetworkType::NetworkOwner).Set(character);
    // The server's own owner is brought up to date before the taming hook and the capture call,
    // which may both look at it.
    ApplyNetworkOwner();
    // Skipped when the item was already held, so a returning owner does not set off the capture
    // event again.
    if (tamed) {
        OnServerTamed();
        Object()->Runner().Rpc(*Object(), PetNetworkType::PublishPetCapture, {});
    }
    // Sent last, after the owner is written; error 0 leads the asker's OnRpc into its success
    // branch.
    SendAnswer(sender, 0, 0, {});
}

void CollectablePet::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    const auto* food = dynamic_cast<const PetFoodSpawnEventArgs*>(&args);
    // Every pet hears every spawn on the bus, so food meant for another pet is passed over by
    // comparing transforms.
    if (!food || food->OwnerPet != Transform()) return;
    OnPetFoodSpawn(*food);
}

}  // namespace Game::Pets
