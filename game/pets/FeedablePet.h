#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/pets/CollectablePet.h"
#include "game/pets/api/IFeedablePet.h"
#include "game/pets/api/IPetFoodSpawnService.h"
#include "game/pets/api/PetFood.h"

namespace Game::Pets {

// A pet that grows a level with each feeding and walks to each piece of its food and eats
// it. A pet that reached its food eats it once it faces it, after AutoEatIfStuckAfterSeconds
// near it whatever its facing, and after AutoEatIfStuckCatchAllAfterSeconds of trying
// wherever it is.
class FeedablePet : public CollectablePet, public virtual IFeedablePet {
public:
    static constexpr float AutoEatIfStuckAfterSeconds = 3.0f;
    static constexpr float AutoEatIfStuckCatchAllAfterSeconds = 15.0f;
    static constexpr std::int32_t AmountIncrementPerSpawnedFood = 20;
    // How near the food the agent's destination lies when its path was planned for it.
    static constexpr float PlannedForFoodDistance = 1.0f;

    FeedablePetGameplayConfig feedableConfig;
    PetLevelsConfig levelsConfig;

    PetFeedError CanFeed(std::string& errorText) const override;
    Platform::Async::Task<PetFeedError> TryFeedPet(bool showErrorOnFail) override;
    void OnAnimatorFeedStart() override {}
    void OnAnimatorFeedEnd() override;
    std::int32_t CalculateRequiredFood() const override;
    // The session's level while networked, the pet's own otherwise.
    std::int32_t CurrentLevel() const override;

    // The taming set-up: level 1 and, for an item priced in "Pet Food", food worth its price.
    void SetUpAfterTaming();
    // The feeding step: one level up, the scale animated, food for the amount dropped.
    void RunFeedingStep(std::int64_t requiredFood);
    // Asks the food service for the pieces the amount stands for.
    void SpawnFoodForAmount(std::int64_t amount);

    PetFood* CurrentFood() const { return _currentFood.Get(); }
    std::size_t FoodOnGround() const { return _food.size(); }
    float FoodCloseSeconds() const { return _foodCloseSeconds; }
    float EatAttemptSeconds() const { return _eatAttemptSeconds; }
    Platform::Engine::Vector3 InitialScale() const { return _initialScale; }
    Platform::Engine::Vector3 TargetScale() const;

protected:
    void OnConstruct() override;
    void UpdateBehaviour(float deltaSeconds) override;
    void OnPetFoodSpawn(const PetFoodSpawnEventArgs& args) override;
    void OnCollected() override { SetUpAfterTaming(); }
    void OnServerTamed() override { SetUpAfterTaming(); }
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;
    void OnChanged(std::string_view property) override;
    void Despawned() override;

private:
    void ChooseFood();
    void TryEat(PetFood& food, float deltaSeconds);
    float WayLeft(const PetFood& food) const;
    void AnimateScale();
    void SetLevel(std::int32_t level);
    void ServerFeed(Platform::Net::PlayerRef sender);
    void FinishServerFeed(Platform::Net::PlayerRef sender, std::int32_t required,
                          const Base::Results::APIResponse<>& debit);
    static Platform::Async::Task<void> DebitForFeedAsync(Platform::Engine::ObjectHandle<FeedablePet> pet,
                                                         std::shared_ptr<IPetServerCharges> charges,
                                                         Platform::Net::PlayerRef sender, std::int32_t required);
    static Platform::Async::Task<PetFeedError> FeedAfterDebitAsync(
        Platform::Engine::ObjectHandle<FeedablePet> pet,
        std::shared_ptr<Game::Economy::IGameEconomyServiceCollection> economy, std::int32_t required,
        bool showErrorOnFail);

    std::shared_ptr<IPetFoodSpawnService> _foodService;
    std::shared_ptr<Game::Economy::IGameEconomyServiceCollection> _economy;
    std::shared_ptr<Platform::Bus::IPublisher<PetEatEventArgs>> _eatPublisher;
    std::vector<Platform::Engine::ObjectHandle<PetFood>> _food;
    Platform::Engine::ObjectHandle<PetFood> _currentFood;
    float _foodCloseSeconds = 0.0f;
    float _eatAttemptSeconds = 0.0f;
    Platform::Engine::Vector3 _initialScale = Platform::Engine::Vector3::One();
    std::int32_t _level = 0;
    bool _feeding = false;
    bool _serverFeedRunning = false;
    std::optional<Platform::Async::TaskCompletionSource<PetFeedError>> _feedAnswer;
};

}  // namespace Game::Pets
