#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/shop/tests/ShopScreensFixture.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"

namespace Game::Shop::Testing {
namespace {

using Game::PlatformData::Testing::PlatformTestBed;

// The shipped game configuration: the learning-app name the store queries carry.
std::shared_ptr<Game::Startup::GameConfig> ShippedGameConfig() {
    auto loaded = Base::Serialization::ConfigAssetLoader::Load<Game::Startup::GameConfig>(
        Platform::Testing::SourceRoot() / "content/config/GameConfig.json");
    if (!loaded) throw std::runtime_error(loaded.Error());
    return std::make_shared<Game::Startup::GameConfig>(std::move(loaded).Value());
}

// The reward store over the real platform client and the shipped game configuration,
// talking to the stand-in on loopback as the fixture student Ada (1200 points); the
// platform's Robux item is sold in bundles of 80 at 800 points.
class RewardStorePlatformTest : public ::testing::Test {
protected:
    RewardStorePlatformTest() {
        parts.Config->MinRobuxPurchaseAmount = 80;
        parts.Config->DefaultRobuxBundleSize = 80;
        parts.Game = ShippedGameConfig();
        parts.Config->RobuxBundlePrices = {{800, GameCurrencyType::Diamond}};
        parts.Economy->Balances = {{GameCurrencyType::Diamond, 1200}};
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::PlatformData::StudentTransactionEventArgs>(builder, bus);
        bed.Register(builder);
        builder.Register<Game::Startup::Testing::FakeStateContainer>(Platform::Di::Lifetime::Singleton)
            .AsSelf()
            .As<Game::Startup::IStateContainer>();
        builder.RegisterInstance(parts.Texts);
        builder.RegisterInstance(parts.Config);
        builder.RegisterInstance(parts.Game);
        builder.RegisterInstance(parts.Economy).As<Game::Economy::IGameEconomyServiceCollection>();
        builder.RegisterInstance(parts.Profiles).As<Game::Profile::IUserProfileManager>();
        builder.Register<RewardStoreService>(Platform::Di::Lifetime::Singleton).As<IRewardStoreService>();
        container = builder.Build();
        state = container->Resolve<Game::Startup::Testing::FakeStateContainer>();
        state->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        state->Student->StudentId = "student-ada";
        store = container->Resolve<IRewardStoreService>();
    }
    ~RewardStorePlatformTest() override {
        store.reset();
        container->Dispose();
    }

    // The purchase's input as it went over the wire.
    nlohmann::json LastPurchaseInput() const {
        for (auto sent = bed.Http->Sent().rbegin(); sent != bed.Http->Sent().rend(); ++sent) {
            const auto body = nlohmann::json::parse(sent->Request.Body, nullptr, false);
            if (body.is_discarded() || !body.contains("variables")) continue;
            const auto& variables = body["variables"];
            if (variables.contains("input") && variables["input"].contains("cartItems")) return variables["input"];
        }
        return nullptr;
    }

    Platform::Testing::SteppedEngine engine;
    PlatformTestBed bed;
    ShopScreensParts parts;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<IRewardStoreService> store;
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state;
};

// The Robux shop's conversions read the bundle size of the platform's Robux item, which
// the service looks up at GameReady under the game's own learning-app name: with a name
// the stand-in's store does not sell under, the lookup finds nothing and the default stays.
TEST_F(RewardStorePlatformTest, AtGameReadyTheRobuxItemIsFoundUnderTheShippedLearningAppName) {
    parts.Config->DefaultRobuxBundleSize = 10;
    EXPECT_EQ(store->GetRobuxAmount(1600, GameCurrencyType::Diamond), 20) << "the default bundle before the lookup";
    auto ready = state->SetGameStateAsync(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"), {});
    PlatformTestBed::Await(engine, ready);
    // The lookup goes on after GameReady, so that a slow store never holds the load.
    // Game time stands still while the real answer is on its way, so the lookup's own time
    // limit never runs out however slowly the machine answers.
    EXPECT_TRUE(engine.PumpUntil([this] { return store->GetRobuxAmount(1600, GameCurrencyType::Diamond) == 160; }, 0.0))
        << "two bundles of the platform's 80";
    EXPECT_EQ(bed.CallsOf("GetStoreItems"), 1);
    EXPECT_EQ(store->GetRobuxAmount(799, GameCurrencyType::Diamond), 0);

    auto buying = store->PurchaseRobuxAsync(80, GameCurrencyType::Diamond, "robin", {});
    const RobuxPurchaseResult result = PlatformTestBed::Await(engine, buying);
    EXPECT_TRUE(result.Success) << result.Error.value_or("");
    EXPECT_EQ(LastPurchaseInput()["cartItems"], nlohmann::json::parse(R"([{"id":"item-robux-80","amount":1}])"));
}

TEST_F(RewardStorePlatformTest, ARobuxOrderCarriesTheTypedNameAsJsonTextTheStandInAccepts) {
    const std::string name = R"(ro"bin\ {"x":1})";
    auto buying = store->PurchaseRobuxAsync(80, GameCurrencyType::Diamond, name, {});
    const RobuxPurchaseResult result = PlatformTestBed::Await(engine, buying);
    EXPECT_TRUE(result.Success) << result.Error.value_or("");
    EXPECT_EQ(bed.CallsOf("PurchaseLumenspireStoreItems"), 1);

    const nlohmann::json input = LastPurchaseInput();
    ASSERT_TRUE(input.is_object()) << "no purchase went out";
    EXPECT_EQ(input["platformStudentId"], "student-ada");
    EXPECT_EQ(input["currency"], "points");
    EXPECT_EQ(input["cartItems"], nlohmann::json::parse(R"([{"id":"item-robux-80","amount":1}])"));
    ASSERT_TRUE(input["metadata"].is_string()) << "the metadata travels as JSON text";
    const auto metadata = nlohmann::json::parse(input["metadata"].get<std::string>());
    EXPECT_EQ(metadata, nlohmann::json({{"robloxUsername", name}})) << "the name is one value, quotes and all";
}

TEST_F(RewardStorePlatformTest, APrizeOrderGoesOutOnceAndAPlatformRefusalComesBackAsItsText) {
    auto buying = store->PurchaseLumenspireStoreItemsAsync({Game::PlatformData::CartItem("item-pencil-case", 2)},
                                                           Game::PlatformData::PlatformCurrency::Point, nullptr, {});
    const auto bought = PlatformTestBed::Await(engine, buying);
    EXPECT_TRUE(bought.Success()) << bought.Error().value_or("");
    const nlohmann::json input = LastPurchaseInput();
    EXPECT_EQ(input["cartItems"], nlohmann::json::parse(R"([{"id":"item-pencil-case","amount":2}])"));
    EXPECT_FALSE(input.contains("metadata") && !input["metadata"].is_null()) << "a prize has no metadata";

    auto refused = store->PurchaseLumenspireStoreItemsAsync({Game::PlatformData::CartItem("item-headphones", 1)},
                                                            Game::PlatformData::PlatformCurrency::Point, nullptr, {});
    const auto answer = PlatformTestBed::Await(engine, refused);
    EXPECT_FALSE(answer.Success());
    EXPECT_NE(answer.Error().value_or("").find("Insufficient balance"), std::string::npos)
        << answer.Error().value_or("");
    EXPECT_EQ(bed.CallsOf("PurchaseLumenspireStoreItems"), 2);
}

}  // namespace
}  // namespace Game::Shop::Testing
