#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shop/api/InGameShopItemPurchasedEventArgs.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/shop/api/PlayerItemsChangedEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/economy/InGameShopItemResolver.h"
#include "game/economy/PlayerInventory.h"
#include "game/economy/api/testing/EconomyTestProgram.h"
#include "game/profile/api/testing/FakeUserProfileManager.h"

namespace Runtime::Economy::Testing {

class StartedGameServices final : public Runtime::GameLoad::IGameServices {
public:
    std::string InitializedEnvironmentName() const override { return "local"; }
    Platform::Async::Task<Runtime::Requests::GameInitializationResult> InitializeAsync() override {
        if (Fails) {
            return Platform::Async::FromResult(Runtime::Requests::GameInitializationResult(
                std::make_exception_ptr(std::runtime_error("game services unreachable"))));
        }
        return Platform::Async::FromResult(Runtime::Requests::GameInitializationResult(std::string("local")));
    }
    bool Fails = false;
};

// A pet-food pack, as the pets' subsystem sells it.
class PetFoodPack final : public Runtime::Shop::CurrencyShopItem {
public:
    PetFoodPack() {
        CurrencyType = GameCurrencyType::PetFood;
        Amount = 5;
        Price = 20;
    }
    Runtime::Shop::InGameShopType ShopType() const override { return Runtime::Shop::InGameShopType::PetFood; }
};

inline std::shared_ptr<Runtime::Shop::InGameShopsConfig> MakeCatalogue() {
    auto config = std::make_shared<Runtime::Shop::InGameShopsConfig>();
    auto avatar = std::make_shared<Runtime::Shop::PlayerCharacterAvatar>();
    avatar->Id = "avatar-knight";
    avatar->Price = 40;
    auto deco = std::make_shared<Runtime::Shop::TowerDeco>();
    deco->Id = "deco-flag";
    deco->Price = 10;
    auto hat = std::make_shared<Runtime::Shop::AvatarCustomizationShopItem>();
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
                  Platform::Bus::RegisterMessageBroker<Runtime::Shop::PlayerItemsChangedEventArgs>(builder, bus);
                  Platform::Bus::RegisterMessageBroker<Runtime::Events::EntitySpawnEventArgs>(builder, bus);
                  Platform::Bus::RegisterMessageBroker<Runtime::Shop::InGameShopItemPurchasedEventArgs>(builder, bus);
                  builder.RegisterInstance(Profiles).As<Runtime::Profile::IUserProfileManager>();
                  builder.RegisterInstance(Defaults);
                  builder.RegisterInstance(GameServices).As<Runtime::GameLoad::IGameServices>();
                  builder.RegisterInstance(Catalogue);
                  builder.Register<InGameShopItemResolver>(Platform::Di::Lifetime::Singleton)
                      .As<Runtime::Shop::IInGameShopItemResolver>();
                  builder.Register<PlayerInventory>(Platform::Di::Lifetime::Singleton)
                      .AsSelf()
                      .As<Runtime::Shop::IPlayerInventory>();
                  if (more) more(builder);
              };
              return options;
          }()) {
        Inventory = Program.Container->Resolve<PlayerInventory>();
    }

    std::shared_ptr<Runtime::Shop::BaseInGameShopItem> Item(const std::string& id) {
        return Program.Container->Resolve<Runtime::Shop::IInGameShopItemResolver>()->ResolveItem(id);
    }
    // GameReady for the student, and the load run out.
    void Ready(const std::string& studentId = "student-ada") {
        Profiles->CurrentStudent = studentId;
        Program.SetState(std::make_shared<Runtime::GameLoad::GameReadyEventArgs>(studentId));
        Program.Loop.Steps(3);
    }
    Runtime::Backend::APIResponse<> Add(std::shared_ptr<Runtime::Shop::BaseInGameShopItem> item) {
        auto response = Program.Await(Inventory->TryAddItemAsync(std::move(item)));
        Program.Loop.Steps(2);
        return response;
    }

    std::shared_ptr<FakeUserProfileManager> Profiles = std::make_shared<FakeUserProfileManager>();
    std::shared_ptr<Runtime::Profile::DefaultUserProfileData> Defaults =
        std::make_shared<Runtime::Profile::DefaultUserProfileData>();
    std::shared_ptr<StartedGameServices> GameServices = std::make_shared<StartedGameServices>();
    std::shared_ptr<Runtime::Shop::InGameShopsConfig> Catalogue = MakeCatalogue();
    EconomyProgram Program;
    std::shared_ptr<PlayerInventory> Inventory;
};

}  // namespace Runtime::Economy::Testing
