#include "game/pets/FeedablePet.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "game/pets/PetFoodRules.h"
#include "game/ui/api/NotificationMessage.h"

namespace Game::Pets {

void FeedablePet::OnConstruct() {
    CollectablePet::OnConstruct();
    auto& resolver = Resolver();
    _foodService = resolver.Resolve<IPetFoodSpawnService>();
    _economy = resolver.Resolve<Game::Economy::IGameEconomyServiceCollection>();
    _eatPublisher = resolver.Resolve<Platform::Bus::IPublisher<PetEatEventArgs>>();
    _initialScale = GetGameObject().GetTransform().GetLocalScale();
}

std::int32_t FeedablePet::CalculateRequiredFood() const {
    const std::int64_t required = static_cast<std::int64_t>(_level) * levelsConfig.FeedCost;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(required, 0, INT32_MAX));
}

Platform::Engine::Vector3 FeedablePet::TargetScale() const {
    return _initialScale + levelsConfig.ScaleChangePerFeed * static_cast<float>(_level);
}

void FeedablePet::UpdateBehaviour(float deltaSeconds) {
    ChooseFood();
    PetFood* food = _currentFood.Get();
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
    if (_currentFood.Get()) return;
    // Food destroyed without its despawn message is forgotten rather than read.
    std::erase_if(_food, [](const Platform::Engine::ObjectHandle<PetFood>& piece) { return !piece.Get(); });
    if (_food.empty()) return;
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
    if (!destination || Platform::Engine::Vector3::Distance(*destination, foodPosition) > PlannedForFoodDistance)
        return straight;
    return mover->RemainingDistance();
}

void FeedablePet::TryEat(PetFood& food, float deltaSeconds) {
    _eatAttemptSeconds += deltaSeconds;
    if (_eatAttemptSeconds < AutoEatIfStuckCatchAllAfterSeconds) {
        const Platform::Engine::Transform& own = GetGameObject().GetTransform();
        if (WayLeft(food) > feedableConfig.FoodEatDistance) return;
        const float angle =
            PetFoodRules::GroundAngle(own.GetForward(), own.GetPosition(), food.GetTransform().GetPosition());
        if (_foodCloseSeconds < AutoEatIfStuckAfterSeconds && angle > feedableConfig.LookAtFoodMinAngle) {
            _foodCloseSeconds += deltaSeconds;
            return;
        }
    }
    _foodCloseSeconds = 0.0f;
    _eatAttemptSeconds = 0.0f;
    if (food.IsBeingEaten) return;
    food.IsBeingEaten = true;
    Agent()->PlayEmoteAnimation(feedableConfig.EatAnimationId);
    _eatPublisher->Publish(PetEatEventArgs(this, PetInteractionPhase::Started));
}

void FeedablePet::OnAnimatorFeedEnd() {
    PetFood* food = _currentFood.Get();
    if (food && _foodService) _foodService->ReturnFood(*food, GetGameObject().GetTransform());
}

void FeedablePet::OnPetFoodSpawn(const PetFoodSpawnEventArgs& args) {
    PetFood* food = args.Food;
    if (!food) return;
    if (args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned) {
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
    if (Agent()) Agent()->SetFollowTarget(nullptr);
    _currentFood = nullptr;
    _eatPublisher->Publish(PetEatEventArgs(this, PetInteractionPhase::Ended));
}

void FeedablePet::SpawnFoodForAmount(std::int64_t amount) {
    if (!_foodService) return;
    const std::int32_t pieces = PetFoodRules::PiecesForAmount(amount, levelsConfig.MaxFoodPerFeed);
    Platform::Ai::INavigationAgent* mover = Agent() ? Agent()->GetNavigationAgent() : nullptr;
    for (std::int32_t i = 0; i < pieces; ++i) _foodService->SpawnFood(GetGameObject().GetTransform(), mover);
}

void FeedablePet::SetUpAfterTaming() {
    _level = 1;
    const auto item = DataContext();
    if (item && item->RequiredCurrencyType == Game::Economy::GameCurrencyType::PetFood) SpawnFoodForAmount(item->Price);
}

void FeedablePet::RunFeedingStep(std::int64_t requiredFood) {
    ++_level;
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
    if (owner && !player->IsLocalPlayer(owner)) {
        error = PetFeedError::NotYourPet;
    } else if (!_economy->TryGetCachedBalance(Game::Economy::GameCurrencyType::PetFood, balance)) {
        error = PetFeedError::CurrencyNotFound;
    } else if (balance < CalculateRequiredFood()) {
        error = PetFeedError::NotEnoughFood;
    } else {
        Platform::Engine::GameObject* character = player->PlayerObject();
        const Game::World::IInteractableWorldElement* element = InteractableElement();
        if (!character || !element || !element->IsWithinInteractionDistance(character->GetTransform().GetPosition()))
            error = PetFeedError::TooFar;
    }
    errorText = Texts().GetPetFeedErrorMessage(error).GetValue();
    return error;
}

Platform::Async::Task<PetFeedError> FeedablePet::TryFeedPet(bool showErrorOnFail) {
    std::string errorText;
    if (_feeding) return Platform::Async::FromResult(PetFeedError::NotFeedable);
    const PetFeedError error = CanFeed(errorText);
    if (error != PetFeedError::None) {
        if (showErrorOnFail) Notifications()->Error(errorText, Game::UI::NotificationFlags::All, std::nullopt);
        return Platform::Async::FromResult(error);
    }
    _feeding = true;
    return FeedAfterDebitAsync(Platform::Engine::ObjectHandle<FeedablePet>(this), _economy, CalculateRequiredFood(),
                               showErrorOnFail);
}

// The level rises only once the "Pet Food" is really spent.
Platform::Async::Task<PetFeedError> FeedablePet::FeedAfterDebitAsync(
    Platform::Engine::ObjectHandle<FeedablePet> pet,
    std::shared_ptr<Game::Economy::IGameEconomyServiceCollection> economy, std::int32_t required,
    bool showErrorOnFail) {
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

}  // namespace Game::Pets
