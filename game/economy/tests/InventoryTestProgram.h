/*
 * Builds the economy test program with a real inventory and item resolver on top of fake profiles,
 * fake game services and a small catalogue. Tests prepare the fakes first, then call Ready, which
 * publishes GameReady and steps the loop until the inventory has loaded the student's items; adds
 * before that are refused. Add and Item then work through the same container, and the fakes stay
 * reachable as members so that tests can change them or read what was stored.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/InGameShopItemResolver.h"
#include "game/economy/PlayerInventory.h"
#include "game/economy/api/testing/EconomyTestProgram.h"
#include "game/profile/api/testing/FakeUserProfileManager.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Economy::Testing {

class StartedGameServices final : public Game::Startup::IGameServices {
public:
    std::string InitializedEnvironmentName() const override { return "local"; }
    // A failure is returned as a finished task whose result holds the exception; the task itself
    // does not fault. Fails is read at the call, so it must be set before Ready starts the load.
    Platform::Async::Task<Game::Startup::GameInitializationResult> InitializeAsync() override {
        if (Fails) {
            return Platform::Async::FromResult(Game::Startup::GameInitializationResult(
                std::make_exception_ptr(std::runtime_error("game services unreachable"))));
        }
        return Platform::Async::FromResult(Game::Startup::GameInitializationResult(std::string("local")));
    }
    bool Fails = false;
};

// A pet-food pack, as the pets' subsystem sells it.
class PetFoodPack final : public Game::Shop::CurrencyShopItem {
public:
    // The amount is what one purchase adds to the balance: from 1 PetFood, two packs give 1 + 5 +
    // 5 = 11. No id is set, as a pack is passed to the economy and never owned.
    PetFoodPack() {
        CurrencyType = GameCurrencyType::PetFood;
        Amount = 5;
        Price = 20;
    }
    Game::Shop::InGameShopType ShopType() const override { return Game::Shop::InGameShopType::PetFood; }
};

// Each call builds new items, so a test can change its own catalogue without touching another's.
inline std::shared_ptr<Game::Shop::InGameShopsConfig> MakeCatalogue() {
    auto config = std::make_shared<Game::Shop::InGameShopsConfig>();
    auto avatar = std::make_shared<Game::Shop::PlayerCharacterAvatar>();
    avatar->Id = "avatar-knight";
    avatar->Price = 40;
    auto deco = std::make_shared<Game::Shop::TowerDeco>();
    deco->Id = "deco-flag";
    deco->Price = 10;
    auto hat = std::make_shared<Game::Shop::AvatarCustomizationShopItem>();
    hat->Id = "hat-top";
    hat->Price = 15;
    config->Avatars = {avatar};
    config->TowerDecos = {deco};
    config->AvatarCustomizations = {hat};
    return config;
}

// The economy with the inventory over a fake profile store and the catalogue above.
struct InventoryProgram {
    explicit InventoryProgram(std::function<void(Platform::Di::ContainerBuilder&)> more = {}, bool withEngine = false)
        : Program([this, more, withEngine] {
              EconomyProgramOptions options;
              options.WithEngine = withEngine;
              options.Register = [this, more](Platform::Di::ContainerBuilder& builder) {
                  const Platform::Bus::MessageBusOptions bus{};
                  Platform::Bus::RegisterMessageBroker<Game::Shop::PlayerItemsChangedEventArgs>(builder, bus);
                  Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
                  Platform::Bus::RegisterMessageBroker<Game::Shop::InGameShopItemPurchasedEventArgs>(builder, bus);
                  builder.RegisterInstance(Profiles).As<Game::Profile::IUserProfileManager>();
                  builder.RegisterInstance(Defaults);
                  builder.RegisterInstance(GameServices).As<Game::Startup::IGameServices>();
                  builder.RegisterInstance(Catalogue);
                  builder.Register<InGameShopItemResolver>(Platform::Di::Lifetime::Singleton)
                      .As<Game::Shop::IInGameShopItemResolver>();
                  builder.Register<PlayerInventory>(Platform::Di::Lifetime::Singleton)
                      .AsSelf()
                      .As<Game::Shop::IPlayerInventory>();
                  // Runs after the standard registrations, so a test can add services to them. The
                  // check is needed because calling an empty std::function throws.
                  if (more) more(builder);
              };
              return options;
          }()) {
        // Resolved by its concrete type, which AsSelf allows, and before a test publishes a state,
        // so the inventory exists when GameReady arrives.
        Inventory = Program.Container->Resolve<PlayerInventory>();
    }

    std::shared_ptr<Game::Shop::BaseInGameShopItem> Item(const std::string& id) {
        return Program.Container->Resolve<Game::Shop::IInGameShopItemResolver>()->ResolveItem(id);
    }
    // GameReady for the student, and the load run out.
    void Ready(const std::string& studentId = "student-ada") {
        // The student is switched before the state is published, because the load it starts reads
        // the current student's profile.
        Profiles->CurrentStudent = studentId;
        Program.SetState(std::make_shared<Game::Startup::GameReadyEventArgs>(studentId));
        Program.Loop.Steps(3);
    }
    Base::Results::APIResponse<> Add(std::shared_ptr<Game::Shop::BaseInGameShopItem> item) {
        auto response = Program.Await(Inventory->TryAddItemAsync(std::move(item)));
        // The extra steps let work that follows the response run before the caller checks the
        // stored profile.
        Program.Loop.Steps(2);
        return response;
    }

    // Members are initialised in declaration order, and the registrations in Program's initialiser
    // reach these four through this, so they have to stay above Program.
    std::shared_ptr<Game::Profile::Testing::FakeUserProfileManager> Profiles =
        std::make_shared<Game::Profile::Testing::FakeUserProfileManager>();
    std::shared_ptr<Game::Profile::DefaultUserProfileData> Defaults =
        std::make_shared<Game::Profile::DefaultUserProfileData>();
    std::shared_ptr<StartedGameServices> GameServices = std::make_shared<StartedGameServices>();
    std::shared_ptr<Game::Shop::InGameShopsConfig> Catalogue = MakeCatalogue();
    EconomyProgram Program;
    std::shared_ptr<PlayerInventory> Inventory;
};

}  // namespace Game::Economy::Testing
