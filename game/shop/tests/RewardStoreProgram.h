/*
 * Builds the world the reward store tests run in: the economy test program with RewardStoreService
 * registered over fake platform services. StoreTexts and RobuxItem supply recognisable texts and a
 * configurable Robux item, and RewardStoreParts holds the shared instances that go into the
 * container. RewardStoreProgram then resolves the store, subscribes to transaction events and
 * loads the balances, so a test starts with money in hand and an empty record. Tests reach the
 * same instances as the store does, so they can change prices, items or failures after the store
 * exists.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/economy/api/testing/EconomyTestProgram.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/platformdata/api/testing/FakeStoreDatabase.h"
#include "game/profile/api/testing/FakeUserProfileManager.h"
#include "game/shop/RewardStoreConfig.h"
#include "game/shop/RewardStoreService.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Shop::Testing {

// Texts the tests recognise, each with the placeholders the service fills.
inline std::shared_ptr<Game::UI::LocalizationDatabase> StoreTexts() {
    // A new database for each call keeps one program's text changes out of the next. Tests compare
    // whole messages, so a placeholder has to be filled: the first text with 100 reads "At least
    // 100 Robux".
    auto texts = std::make_shared<Game::UI::LocalizationDatabase>();
    texts->InvalidRobuxPurchaseAmountErrorMsg.defaultValue = "At least {0} Robux";
    texts->InvalidPurchaseCurrencyErrorMsg.defaultValue = "Cannot pay with {0}";
    texts->CurrencyNotFoundMessage.defaultValue = "No balance";
    texts->NotEnoughBalanceToBuyItemMessage.defaultValue = "Not enough {0}";
    texts->RequiredRobloxUsernameErrorMsg.defaultValue = "Link your Roblox account";
    texts->StoreItemNotFoundErrorMsg.defaultValue = "No item {0}";
    texts->InvalidPurchaseItemErrorMsg.defaultValue = "Invalid item";
    texts->OrderPlacedSuccessfullyMessage.defaultValue = "Order placed";
    texts->StudentTowerHasNoCurrentGradeMessage.defaultValue = "No grade yet";
    texts->RobuxLabel.defaultValue = "Robux";
    texts->RobuxRedeemedSuccessfullyMessage.defaultValue = "{0} Robux redeemed";
    return texts;
}

// The bundle size is taken as given, zero and negative included, because some tests need an item
// the store must reject.
inline Game::PlatformData::StoreItem RobuxItem(std::int32_t bundleSize, std::string id = "item-robux") {
    Game::PlatformData::StoreItem item;
    item.Id = std::move(id);
    item.Name = "Robux";
    item.Category = "Gift cards";
    // This price plays no part in the cost of a redemption: 200 Robux in bundles of 10 cost 20
    // times the configured 10 coins, so 200 and not 800.
    item.Price = 800;
    item.BundleSize = bundleSize;
    return item;
}

// What the registrations hand the container; made before the economy program's container.
struct RewardStoreParts {
    std::shared_ptr<Game::PlatformData::Testing::FakeStoreDatabase> Database =
        std::make_shared<Game::PlatformData::Testing::FakeStoreDatabase>();
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = StoreTexts();
    std::shared_ptr<RewardStoreConfig> Config = [] {
        auto config = std::make_shared<RewardStoreConfig>();
        // Each entry is the price, then the currency. PetFood has none, which the test for an
        // unpriced currency relies on.
        config->RobuxBundlePrices = {{10, Game::Economy::GameCurrencyType::Coin},
                                     {3, Game::Economy::GameCurrencyType::Diamond}};
        return config;
    }();
    // The member shares its name with the namespace. A name before :: is looked up among
    // namespaces and types only, so Game:: in the members below still means the namespace.
    std::shared_ptr<Game::Startup::GameConfig> Game = std::make_shared<Game::Startup::GameConfig>();
    // Where the coin refunds that could not be given back are kept, and the sign-in whose
    // sign-out waits for the coins in flight.
    std::shared_ptr<Game::Profile::Testing::FakeUserProfileManager> Profiles =
        std::make_shared<Game::Profile::Testing::FakeUserProfileManager>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> SignIn =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(
            std::make_shared<Game::Auth::Testing::FakeAuthService>());
};

// The economy program with the reward store on top: the fake store, the texts, a coin
// price of 10 and a diamond price of 3 per bundle of 10 Robux, and every transaction event
// recorded.
class RewardStoreProgram : public RewardStoreParts, public Game::Economy::Testing::EconomyProgram {
public:
    // RewardStoreParts is the first base, so its pointers are filled before EconomyProgram is
    // handed the lambda that reads them. With the bases swapped, the lambda could read members
    // that are not constructed yet.
    explicit RewardStoreProgram(std::function<void(Platform::Di::ContainerBuilder&)> more = {})
        : Game::Economy::Testing::EconomyProgram({.Register = [this, more](Platform::Di::ContainerBuilder& builder) {
              Platform::Bus::RegisterMessageBroker<Game::PlatformData::StudentTransactionEventArgs>(
                  builder, Platform::Bus::MessageBusOptions{});
              builder.RegisterInstance(Database).As<Game::PlatformData::IDatabaseService>();
              builder.RegisterInstance(Texts);
              builder.RegisterInstance(Config);
              builder.RegisterInstance(Game);
              builder.RegisterInstance(Profiles).As<Game::Profile::IUserProfileManager>();
              builder.RegisterInstance(SignIn).As<Game::Auth::IAuthenticationServiceCollection>();
              builder.Register<RewardStoreService>(Platform::Di::Lifetime::Singleton)
                  .AsSelf()
                  .As<IRewardStoreService>();
              // Calling an empty std::function throws, hence the check. Running last, the callback
              // gets a builder that already has the store's own registrations.
              if (more) more(builder);
          }}) {
        Store = Container->Resolve<RewardStoreService>();
        // Subscribing in the constructor means that no purchase made by a test can go unrecorded.
        _transactions =
            Container->Resolve<Platform::Bus::IAsyncSubscriber<Game::PlatformData::StudentTransactionEventArgs>>()
                ->Subscribe([this](std::shared_ptr<const Game::PlatformData::StudentTransactionEventArgs> args,
                                   Platform::Async::CancellationToken) {
                    Transactions.push_back(std::move(args));
                    return Platform::Async::CompletedTask();
                });
        // 1000 coins pay for 100 bundles at 10 each. 50 Diamonds pay for 16 bundles at 3 each
        // (48), so 160 Robux are affordable and 200, at 60 Diamonds, are not.
        Coins->Load(Game::Economy::GameCurrencyType::Coin, 1000);
        SetDiamonds(50);
    }

    // The platform's own word on the Diamond balance, as its pushed message brings it.
    void SetDiamonds(std::int64_t balance) {
        auto message = std::make_shared<Game::PlatformData::LearningAppMessage>();
        message->Type = Game::PlatformData::LearningAppMessageType::StudentCurrencyTransaction;
        // The amount is 0 and the balance field carries the new total, so the argument is the
        // balance itself and not a change to it.
        message->Payload = R"({"studentCurrencyTransactionId":"t0","amount":0,"currency":"points","balance":)" +
                           std::to_string(balance) + "}";
        Await(Diamonds->HandleAsync(std::move(message)));
    }
    // The handler captures this and writes to Transactions, so it is detached before any member or
    // base is destroyed.
    ~RewardStoreProgram() override { _transactions.Dispose(); }

    std::shared_ptr<RewardStoreService> Store;
    std::vector<std::shared_ptr<const Game::PlatformData::StudentTransactionEventArgs>> Transactions;

private:
    Platform::Bus::Subscription _transactions;
};

}  // namespace Game::Shop::Testing
