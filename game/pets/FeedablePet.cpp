/*
 * Runs a pet's feeding and growth as two linked strands. Frame by frame, the pet targets the
 * nearest piece from a list kept up to date by food spawn events, walks to it and eats it. On
 * request, a feeding is checked and charged in Pet Food; only after the charge succeeds does the
 * level rise, the body grow and new pieces drop for the first strand to pick up. Off the network
 * this peer charges and feeds by itself, while a networked pet sends the request to the server and
 * waits for its answer. The level lives in one of two places to match, a network property or a
 * local field.
 */
#include "game/pets/FeedablePet.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/SendResult.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "game/pets/PetFoodRules.h"
#include "game/pets/PetServerRules.h"
#include "game/pets/api/PetNetworkType.h"
#include "game/ui/api/NotificationMessage.h"

namespace Game::Pets {

void FeedablePet::OnConstruct() {
    CollectablePet::OnConstruct();
    auto& resolver = Resolver();
    _foodService = resolver.Resolve<IPetFoodSpawnService>();
    _economy = resolver.Resolve<Game::Economy::IGameEconomyServiceCollection>();
    _eatPublisher = resolver.Resolve<Platform::Bus::IPublisher<PetEatEventArgs>>();
    // The size at construction is the base all growth is measured from, so it has to be read
    // before any scaling is applied.
    _initialScale = GetGameObject().GetTransform().GetLocalScale();
}

// The price follows the current level. Callers work it out once before the debit and carry the
// amount along, because asking again after the level rose would give the price of the next
// feeding.
std::int32_t FeedablePet::CalculateRequiredFood() const {
    return PetServerRules::FeedCost(CurrentLevel(), levelsConfig.FeedCost);
}

std::int32_t FeedablePet::CurrentLevel() const {
    if (IsNetworked())
        return Platform::Net::NetworkProperty<std::int32_t>(*Object(), PetNetworkType::CurrentLevel).Get();
    return _level;
}

// Writes to the same place CurrentLevel reads from. While networked, _level is left as it was.
void FeedablePet::SetLevel(std::int32_t level) {
    if (IsNetworked()) {
        Platform::Net::NetworkProperty<std::int32_t>(*Object(), PetNetworkType::CurrentLevel).Set(level);
        Platform::Log::Debug::Log("Pet " + PetId() + ": level " + std::to_string(level));
        return;
    }
    _level = level;
}

// Worked out from the initial scale and not from the present one, so repeated calls or an
// unfinished animation don't compound. With an initial scale of 1 and a change of 0.1 per feed,
// level 3 gives 1.3 on that axis.
Platform::Engine::Vector3 FeedablePet::TargetScale() const {
    return _initialScale + levelsConfig.ScaleChangePerFeed * static_cast<float>(CurrentLevel());
}

void FeedablePet::UpdateBehaviour(float deltaSeconds) {
    ChooseFood();
    PetFood* food = _currentFood.Get();
    // Food comes before everything else: the base behaviour runs only in frames where no piece is
    // targeted.
    if (!food) {
        CollectablePet::UpdateBehaviour(deltaSeconds);
        return;
    }
    Platform::Ai::AISystem& agent = *Agent();
    agent.FollowingStoppingDistance = feedableConfig.FoodStoppingDistance;
    Platform::Engine::Transform* foodTransform = &food->GetTransform();
    if (agent.GetFollowTarget() != foodTransform) agent.SetFollowTarget(foodTransform);
    TryEat(*food, deltaSeconds);
}

void FeedablePet::ChooseFood() {
    // A target is kept until it is gone, so a nearer piece that appears on the way doesn't turn
    // the pet around.
    if (_currentFood.Get()) return;
    // Food destroyed without its despawn message is forgotten rather than read.
    std::erase_if(_food, [](const Platform::Engine::ObjectHandle<PetFood>& piece) { return !piece.Get(); });
    if (_food.empty()) return;
    // Filled in the order of _food, so that the index Nearest returns also picks the right handle.
    // The erase above makes each Get() here non-null.
    std::vector<Platform::Engine::Vector3> positions;
    positions.reserve(_food.size());
    for (const auto& piece : _food) positions.push_back(piece.Get()->GetTransform().GetPosition());
    const auto nearest = PetFoodRules::Nearest(GetGameObject().GetTransform().GetPosition(), positions);
    if (nearest) _currentFood = _food[*nearest];
}

float FeedablePet::WayLeft(const PetFood& food) const {
    const Platform::Engine::Vector3 foodPosition = food.GetTransform().GetPosition();
    const float straight =
        Platform::Engine::Vector3::Distance(GetGameObject().GetTransform().GetPosition(), foodPosition);
    Platform::Ai::INavigationAgent* mover = Agent()->GetNavigationAgent();
    if (!mover) return straight;
    // Until the agent has planned its way to this piece (the frame it was chosen, or while
    // its plan still leads to the one before) its way left says nothing of this one.
    const std::optional<Platform::Engine::Vector3> destination = mover->Destination();
    // A destination 0.4 from the food counts as planned for it, and the path length is used; one
    // 3.0 away belongs to another goal, and the straight distance stands in.
    if (!destination || Platform::Engine::Vector3::Distance(*destination, foodPosition) > PlannedForFoodDistance)
        return straight;
    return mover->RemainingDistance();
}

// Called each frame while a piece is targeted. Two timers loosen the conditions: total trying
// time, which in the end drops both the distance and the facing test, and time spent close, which
// drops only the facing test. Both carry on from frame to frame until the eating step clears them.
void FeedablePet::TryEat(PetFood& food, float deltaSeconds) {
    _eatAttemptSeconds += deltaSeconds;
    if (_eatAttemptSeconds < AutoEatIfStuckCatchAllAfterSeconds) {
        const Platform::Engine::Transform& own = GetGameObject().GetTransform();
        if (WayLeft(food) > feedableConfig.FoodEatDistance) return;
        const float angle =
            PetFoodRules::GroundAngle(own.GetForward(), own.GetPosition(), food.GetTransform().GetPosition());
        // A pet in range but turned away adds its frame time here and waits. Once the sum reaches
        // 3.0 seconds the angle no longer matters and it eats.
        if (_foodCloseSeconds < AutoEatIfStuckAfterSeconds && angle > feedableConfig.LookAtFoodMinAngle) {
            _foodCloseSeconds += deltaSeconds;
            return;
        }
    }
    _foodCloseSeconds = 0.0f;
    _eatAttemptSeconds = 0.0f;
    // The flag sits on the food, so a piece is started once even if several pets reach it, and the
    // frames after this pet's own start also stop here.
    if (food.IsBeingEaten) return;
    food.IsBeingEaten = true;
    Platform::Log::Debug::Log("Pet " + PetId() + ": eats food");
    Agent()->PlayEmoteAnimation(feedableConfig.EatAnimationId);
    // The matching Ended is published by OnPetFoodSpawn when the targeted piece goes, not at the
    // end of the animation.
    _eatPublisher->Publish(PetEatEventArgs(this, PetInteractionPhase::Started));
}

// The target stays set here. OnPetFoodSpawn forgets it when the despawn event of the piece
// arrives.
void FeedablePet::OnAnimatorFeedEnd() {
    PetFood* food = _currentFood.Get();
    if (food && _foodService) _foodService->ReturnFood(*food, GetGameObject().GetTransform());
}

void FeedablePet::OnPetFoodSpawn(const PetFoodSpawnEventArgs& args) {
    PetFood* food = args.Food;
    if (!food) return;
    if (args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned) {
        // A flag left set on a spawned piece would make TryEat turn away from it each time.
        food->IsBeingEaten = false;
        _food.emplace_back(food);
        return;
    }
    // The piece that went leaves the list; the target is forgotten only when it was that
    // piece, so a pet gone after another piece keeps going.
    std::erase_if(_food, [food](const Platform::Engine::ObjectHandle<PetFood>& piece) {
        PetFood* alive = piece.Get();
        return !alive || alive == food;
    });
    if (_currentFood.Get() != food) return;
    // The agent follows the transform of the piece itself, so it must let go when the piece does.
    if (Agent()) Agent()->SetFollowTarget(nullptr);
    _currentFood = nullptr;
    _eatPublisher->Publish(PetEatEventArgs(this, PetInteractionPhase::Ended));
}

void FeedablePet::SpawnFoodForAmount(std::int64_t amount) {
    if (!_foodService) return;
    const std::int32_t pieces = PetFoodRules::PiecesForAmount(amount, levelsConfig.MaxFoodPerFeed);
    // The agent is optional here; without one the food service is handed a null mover.
    Platform::Ai::INavigationAgent* mover = Agent() ? Agent()->GetNavigationAgent() : nullptr;
    for (std::int32_t i = 0; i < pieces; ++i) _foodService->SpawnFood(GetGameObject().GetTransform(), mover);
}

// Both taming hooks, OnCollected and OnServerTamed, lead here.
void FeedablePet::SetUpAfterTaming() {
    SetLevel(1);
    const auto item = DataContext();
    if (item && item->RequiredCurrencyType == Game::Economy::GameCurrencyType::PetFood) SpawnFoodForAmount(item->Price);
}

void FeedablePet::RunFeedingStep(std::int64_t requiredFood) {
    // The level has to rise first, because AnimateScale takes its target from CurrentLevel. Going
    // from level 2 to 3 with 0.1 per feed aims at the initial scale plus 0.3.
    SetLevel(CurrentLevel() + 1);
    AnimateScale();
    SpawnFoodForAmount(requiredFood);
}

void FeedablePet::AnimateScale() {
    // Where nothing plays tweens (a headless peer) the pet takes its size at once.
    if (!Platform::Tween::TweenManager::TryCurrent()) {
        GetGameObject().GetTransform().SetLocalScale(TargetScale());
        return;
    }
    Platform::Tween::TransformTweens::Scale(GetGameObject().GetTransform(), TargetScale(),
                                            levelsConfig.ScaleAnimationDuration);
}

PetFeedError FeedablePet::CanFeed(std::string& errorText) const {
    errorText.clear();
    PetFeedError error = PetFeedError::None;
    Game::Character::IRoamingPlayer* player = RoamingPlayer();
    Platform::Engine::GameObject* owner = Owner();
    std::int64_t balance = 0;
    // The first failing check decides the error. A pet without an owner passes this one, so
    // ownership alone doesn't stop anyone from feeding it.
    if (owner && !player->IsLocalPlayer(owner)) {
        error = PetFeedError::NotYourPet;
    } else if (!_economy->TryGetCachedBalance(Game::Economy::GameCurrencyType::PetFood, balance)) {
        error = PetFeedError::CurrencyNotFound;
    } else if (balance < CalculateRequiredFood()) {
        // A balance equal to the price is enough: 50 against a cost of 50 goes on to the distance
        // check.
        error = PetFeedError::NotEnoughFood;
    } else {
        Platform::Engine::GameObject* character = player->PlayerObject();
        const Game::World::IInteractableWorldElement* element = InteractableElement();
        // A missing character or interactable element counts as too far, since no distance can be
        // measured.
        if (!character || !element || !element->IsWithinInteractionDistance(character->GetTransform().GetPosition()))
            error = PetFeedError::TooFar;
    }
    // The text is looked up for None as well, so callers should judge by the returned code and not
    // by whether the text is empty.
    errorText = Texts().GetPetFeedErrorMessage(error).GetValue();
    return error;
}

Platform::Async::Task<PetFeedError> FeedablePet::TryFeedPet(bool showErrorOnFail) {
    std::string errorText;
    // One feeding at a time: a second request while the first waits for its debit or answer is
    // turned down without a notification.
    if (_feeding) return Platform::Async::FromResult(PetFeedError::NotFeedable);
    const PetFeedError error = CanFeed(errorText);
    if (error != PetFeedError::None) {
        if (showErrorOnFail) Notifications()->Error(errorText, Game::UI::NotificationFlags::All, std::nullopt);
        return Platform::Async::FromResult(error);
    }
    if (IsNetworked()) {
        // The server debits and feeds; this peer spends nothing and waits for its answer.
        _feeding = true;
        _feedAnswer.emplace();
        // The task is taken before the call goes out, because an answer handled during Rpc empties
        // _feedAnswer. The check after the call tests it for the same reason.
        auto answer = _feedAnswer->GetTask();
        Platform::Net::ByteWriter writer;
        writer.U32(Object()->Runner().LocalPlayer().RawEncoded);
        writer.I32(CalculateRequiredFood());
        const Platform::Net::SendResult sent =
            Object()->Runner().Rpc(*Object(), PetNetworkType::TryPetFeedInternal, writer.Data());
        if (sent != Platform::Net::SendResult::Sent && sent != Platform::Net::SendResult::InvokedLocallyOnly &&
            _feedAnswer) {
            // Nothing will answer a call that never left.
            _feeding = false;
            _feedAnswer->TrySetResult(PetFeedError::NotFeedable);
            _feedAnswer.reset();
        }
        return answer;
    }
    _feeding = true;
    // The price is fixed now, and the coroutine gets a handle in place of a bare pointer because
    // the pet may be destroyed during the debit.
    return FeedAfterDebitAsync(Platform::Engine::ObjectHandle<FeedablePet>(this), _economy, CalculateRequiredFood(),
                               showErrorOnFail);
}

// The level rises only once the "Pet Food" is really spent.
Platform::Async::Task<PetFeedError> FeedablePet::FeedAfterDebitAsync(
    Platform::Engine::ObjectHandle<FeedablePet> pet,
    std::shared_ptr<Game::Economy::IGameEconomyServiceCollection> economy, std::int32_t required,
    bool showErrorOnFail) {
    // A negative change spends: a price of 40 is sent as -40. The pet has to be looked up again
    // after this wait.
    const Base::Results::APIResponse<> debit =
        co_await economy->ChangeCurrencyAsync(Game::Economy::GameCurrencyType::PetFood, -required);
    FeedablePet* alive = pet.Get();
    if (!alive) co_return PetFeedError::InvalidFeeder;
    alive->_feeding = false;
    if (!debit.Success()) {
        Platform::Log::Debug::LogWarning("Pet " + alive->PetId() +
                                         ": the Pet Food debit failed: " + debit.Error().value_or(std::string()));
        if (showErrorOnFail)
            alive->Notifications()->Error(alive->Texts().GetPetFeedErrorMessage(PetFeedError::NotEnoughFood).GetValue(),
                                          Game::UI::NotificationFlags::All, std::nullopt);
        co_return PetFeedError::NotEnoughFood;
    }
    alive->RunFeedingStep(required);
    co_return PetFeedError::None;
}

void FeedablePet::OnChanged(std::string_view property) {
    if (property != PetNetworkType::CurrentLevel) {
        CollectablePet::OnChanged(property);
        return;
    }
    // The peer with authority already logged the level in SetLevel.
    if (!HasStateAuthority()) Platform::Log::Debug::Log("Pet " + PetId() + ": level " + std::to_string(CurrentLevel()));
    // Clients grow the pet from here, since the feeding step of a networked pet runs on the
    // server.
    AnimateScale();
}

void FeedablePet::Despawned() {
    CollectablePet::Despawned();
    // Without this a caller waiting for the server's answer would never resume. _serverFeedRunning
    // is left to FinishServerFeed, which clears it when the debit returns.
    if (_feedAnswer) {
        _feedAnswer->TrySetResult(PetFeedError::NotFeedable);
        _feedAnswer.reset();
    }
    _feeding = false;
}

void FeedablePet::OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                        std::span<const std::uint8_t> args) {
    if (call.Name == PetNetworkType::TryPetFeedInternal) {
        // The feeder and the amount the call names are ignored: the true sender feeds, and
        // the server prices the feed itself.
        if (HasStateAuthority()) ServerFeed(info.Source);
        return;
    }
    if (call.Name == PetNetworkType::PetAnswer) {
        Platform::Net::ByteReader reader(args);
        // Fields are read in the order outcome kind, error, text, and the order must agree with
        // what the sender wrote.
        const std::int32_t what = reader.I32();
        const std::int32_t error = reader.I32();
        const std::string text = reader.Text();
        // Kind 1 marks a feeding answer. Other kinds fall through to the base class, which gets
        // the whole argument span again.
        if (what == 1) {
            // An answer nobody waits for any more, for instance after a despawn, is dropped.
            if (!_feedAnswer) return;
            _feeding = false;
            // The promise is moved out and the state cleared before it is completed. A caller
            // resumed by the result may feed again at once, and a later reset would then wipe its
            // new promise.
            auto answer = std::move(*_feedAnswer);
            _feedAnswer.reset();
            if (error != 0 && !text.empty())
                Notifications()->Error(text, Game::UI::NotificationFlags::All, std::nullopt);
            answer.TrySetResult(static_cast<PetFeedError>(error));
            return;
        }
    }
    CollectablePet::OnRpc(call, info, args);
}

// Judges the request by the server's own view of the sender's character, the owner and the
// distance. Each refusal is logged and answered, so the asker isn't left waiting.
void FeedablePet::ServerFeed(Platform::Net::PlayerRef sender) {
    PetServerRules::Feed feed;
    Platform::Net::NetworkObject* own = Object()->Runner().GetPlayerObject(sender);
    Platform::Engine::GameObject* character = own ? CharacterOf(own->Id()) : nullptr;
    // An id of 0 stands for no character, also when the player object exists but its character
    // isn't found.
    feed.SenderCharacter = character ? own->Id() : 0;
    feed.CurrentOwner = NetworkOwnerId();
    const Game::World::IInteractableWorldElement* element = InteractableElement();
    feed.WithinReach =
        character && element && element->IsWithinInteractionDistance(character->GetTransform().GetPosition());
    feed.ChargeRunning = _serverFeedRunning;
    PetCallRefusal refusal = PetServerRules::CheckFeed(feed);
    if (refusal == PetCallRefusal::None && !Charges()) refusal = PetCallRefusal::NoCharges;
    if (refusal != PetCallRefusal::None) {
        Refuse(PetNetworkType::TryPetFeedInternal, refusal, sender);
        // The fallback for refusals without a closer match, such as NoCharges. Only the three
        // kinds below get an error of their own.
        PetFeedError error = PetFeedError::InvalidFeeder;
        if (refusal == PetCallRefusal::NotYourPet) error = PetFeedError::NotYourPet;
        if (refusal == PetCallRefusal::TooFar) error = PetFeedError::TooFar;
        if (refusal == PetCallRefusal::Busy) error = PetFeedError::NotFeedable;
        SendAnswer(sender, 1, static_cast<std::int32_t>(error), Texts().GetPetFeedErrorMessage(error).GetValue());
        return;
    }
    // Set before the debit starts, so that a request arriving meanwhile is seen as a running
    // charge.
    _serverFeedRunning = true;
    Platform::Async::Forget(DebitForFeedAsync(Platform::Engine::ObjectHandle<FeedablePet>(this),
                                              Resolver().TryResolve<IPetServerCharges>(), sender,
                                              CalculateRequiredFood()));
}

Platform::Async::Task<void> FeedablePet::DebitForFeedAsync(Platform::Engine::ObjectHandle<FeedablePet> pet,
                                                           std::shared_ptr<IPetServerCharges> charges,
                                                           Platform::Net::PlayerRef sender, std::int32_t required) {
    // The amount was priced when the request was accepted, and the same figure is used for the
    // food dropped afterwards.
    const Base::Results::APIResponse<> debit = co_await charges->DebitPetFoodAsync(sender, required, {});
    if (FeedablePet* alive = pet.Get()) alive->FinishServerFeed(sender, required, debit);
}

void FeedablePet::FinishServerFeed(Platform::Net::PlayerRef sender, std::int32_t required,
                                   const Base::Results::APIResponse<>& debit) {
    // Cleared ahead of every return below; otherwise one failed debit would block all later
    // feedings.
    _serverFeedRunning = false;
    // The pet may have left the session while the debit ran. SetLevel would then write the local
    // level, and there is no session to answer through.
    if (!IsNetworked()) return;
    if (!debit.Success()) {
        Refuse(PetNetworkType::TryPetFeedInternal, PetCallRefusal::ChargeRefused, sender);
        SendAnswer(sender, 1, static_cast<std::int32_t>(PetFeedError::NotEnoughFood),
                   Texts().GetPetFeedErrorMessage(PetFeedError::NotEnoughFood).GetValue());
        return;
    }
    RunFeedingStep(required);
    // Error 0 with an empty text reports success, and OnRpc shows no notification for it.
    SendAnswer(sender, 1, 0, {});
}

}  // namespace Game::Pets
