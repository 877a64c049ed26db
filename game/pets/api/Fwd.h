#pragma once

// Declarations of the area's types for headers that only name them.

namespace Game::Pets {

enum class CollectPetError;
enum class PetFeedError;
enum class PetInteractionPhase;
class IWanderingPet;
class ICollectablePet;
class IFeedablePet;
class IPetFoodSpawnService;
class IPetServerCharges;
class PetCapturedEventArgs;
class PetEatEventArgs;
class PetFoodSpawnEventArgs;
class PetShopItem;
class PetFood;
struct WanderingPetGameplayConfig;
struct CollectablePetGameplayConfig;
struct FeedablePetGameplayConfig;
struct PetLevelsConfig;
struct PetLocalizationConfig;

}  // namespace Game::Pets
