/*
 * Checks how reward entries are read, written and validated, how a list of rewards is paid out,
 * and how a reward finds its visual data. The Currency and Item helpers build the entries used
 * throughout. ClientRewardsProgram runs the payout service on the economy test program, where
 * tests hold back or fail single payments and compare the outcome of each reward with the
 * balances.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Json/JsonError.h"
#include "Platform/Log/ILogHandler.h"
#include "game/economy/ClientSidedRewardService.h"
#include "game/economy/api/RewardsVisualDataDatabase.h"
#include "game/economy/api/testing/EconomyTestProgram.h"

namespace Game::Economy::Testing {
namespace {

using Platform::Json::Document;

// Type is left at its default, which is the currency kind (written as 0 in the JSON test).
GameRewardEntry Currency(GameCurrencyType currency, std::uint32_t amount) {
    GameRewardEntry entry;
    entry.CurrencyType = currency;
    entry.Amount = amount;
    return entry;
}

// The id is optional so that tests can build an entry without one. CurrencyType keeps its default,
// Coin, which matters when visual data is looked up by kind and currency.
GameRewardEntry Item(std::optional<std::string> id, std::uint32_t amount = 1) {
    GameRewardEntry entry;
    entry.Type = GameItemKind::Item;
    entry.ItemId = std::move(id);
    entry.Amount = amount;
    return entry;
}

TEST(GameRewardEntryTest, WritesItsFourPropertiesInOrderAndReadsNumbersOrNames) {
    EXPECT_EQ(Document(Currency(GameCurrencyType::Coin, 50)).dump(),
              R"({"Type":0,"CurrencyType":0,"Amount":50,"ItemId":null})");
    EXPECT_EQ(Document(Item("hat-1")).dump(), R"({"Type":1,"CurrencyType":0,"Amount":1,"ItemId":"hat-1"})");

    // Names are matched without regard to case: "petfood" reads as PetFood.
    EXPECT_EQ(Document::parse(R"({"Type":"Currency","CurrencyType":"petfood","Amount":3})").get<GameRewardEntry>(),
              Currency(GameCurrencyType::PetFood, 3));
    // Properties left out keep their defaults, so this entry is a currency reward with amount 0.
    // It reads without error even though IsValidData would reject it.
    EXPECT_EQ(Document::parse(R"({"CurrencyType":2})").get<GameRewardEntry>(), Currency(GameCurrencyType::Diamond, 0));
    EXPECT_EQ(Document::parse(R"({"Amount":4294967295})").get<GameRewardEntry>().Amount, 4294967295u);
    // Amount must be a JSON number from 0 to 4294967295, so -1, one above the maximum and a quoted
    // "5" all raise. So do an unknown kind name, an id that is not a string and a document that is
    // not an object.
    for (const char* bad : {R"({"Amount":-1})", R"({"Amount":4294967296})", R"({"Amount":"5"})", R"({"Type":"Pet"})",
                            R"({"ItemId":5})", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Document::parse(bad).get<GameRewardEntry>(), Platform::Json::JsonError);
    }
}

TEST(GameRewardEntryTest, ValidDataNeedsAnAmountACurrencyChangeCanCarryAndAnItemId) {
    struct Case {
        GameRewardEntry Entry;
        bool Valid;
    };
    // An amount fits an unsigned 32-bit field but must be payable as a signed change, so
    // 2147483647 is the last valid value and 2147483648 the first invalid one. A blank item id
    // counts as missing, and an item with amount 0 is invalid too.
    const std::vector<Case> cases{
        {Currency(GameCurrencyType::Coin, 1), true},
        {Currency(GameCurrencyType::Coin, 0), false},
        {Currency(GameCurrencyType::Coin, 2147483647u), true},
        {Currency(GameCurrencyType::Coin, 2147483648u), false},
        {Item("hat-1"), true},
        {Item(" "), false},
        {Item(std::nullopt), false},
        {Item("hat-1", 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Entry.ToString());
        EXPECT_EQ(c.Entry.IsValidData(), c.Valid);
    }
    EXPECT_EQ(Item("hat-1").ToString(), "Type: Item, CurrencyType: Coin, Amount: 1, ItemId: hat-1");
}

// Registers the reward service through the economy program's options and loads 10 Coins and 0
// PetFood, the starting points for the expected sums. Diamond is not loaded here.
struct ClientRewardsProgram {
    ClientRewardsProgram()
        : Program([] {
              EconomyProgramOptions options;
              options.Register = [](Platform::Di::ContainerBuilder& builder) {
                  builder.Register<ClientSidedRewardService>(Platform::Di::Lifetime::Singleton)
                      .As<IClientSidedRewardService>();
              };
              return options;
          }()) {
        Rewards = Program.Container->Resolve<IClientSidedRewardService>();
        Program.Coins->Load(GameCurrencyType::Coin, 10);
        Program.Coins->Load(GameCurrencyType::PetFood, 0);
    }
    EconomyProgram Program;
    std::shared_ptr<IClientSidedRewardService> Rewards;
};

// Every reward gets its own outcome, so a caller retries only what failed: an item, an
// amount above the signed 32-bit range (never a negative change) and a currency whose
// change fails do not stop the others.
TEST(ClientSidedRewardServiceTest, EachRewardReportsItsOwnOutcome) {
    ClientRewardsProgram rewards;
    // With sending off, the Diamond change fails, while Coin and PetFood do not go through these
    // requests and still succeed.
    rewards.Program.GameServer->Sends = false;
    const std::vector<GameRewardEntry> given{
        Currency(GameCurrencyType::Coin, 50),          Item("hat-1"),
        Currency(GameCurrencyType::Coin, 3000000000u), Currency(GameCurrencyType::Diamond, 5),
        Currency(GameCurrencyType::PetFood, 3),
    };
    const auto outcomes = rewards.Program.Await(rewards.Rewards->GiveRewardsAsync(given, {}));
    ASSERT_EQ(outcomes.size(), given.size());
    std::vector<bool> successes;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].first, given[i]);
        successes.push_back(outcomes[i].second);
    }
    // Outcomes keep the order of the input. Coins end at 10 + 50 = 60: the entry of 3000000000 is
    // rejected as invalid, where a plain 32-bit conversion would have made it -1294967296.
    EXPECT_EQ(successes, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(rewards.Program.Cached(GameCurrencyType::Coin), 60);
    EXPECT_EQ(rewards.Program.Cached(GameCurrencyType::PetFood), 3);
    EXPECT_EQ(rewards.Program.Log.Count(Platform::Log::LogType::Error, "Unsupported reward type: Item"), 1u);
    EXPECT_TRUE(rewards.Program.Log.Contains(Platform::Log::LogType::Error, "Invalid reward data: Type: Currency"));

    // Retrying only the failed entries pays nothing twice.
    rewards.Program.GameServer->Sends = true;
    std::vector<GameRewardEntry> failed;
    for (const auto& [entry, success] : outcomes) {
        // Leaves only the Diamonds: the item is of an unsupported kind, and the oversized amount
        // would fail again however often it is retried.
        if (!success && entry.IsValidData() && entry.Type == GameItemKind::Currency) failed.push_back(entry);
    }
    rewards.Program.Await(rewards.Rewards->GiveRewardsAsync(failed, {}));
    EXPECT_EQ(rewards.Program.Cached(GameCurrencyType::Coin), 60);
    EXPECT_EQ(rewards.Program.Cached(GameCurrencyType::PetFood), 3);
    EXPECT_EQ(rewards.Program.GameServer->Requests.size(), 2u) << "the unsent Diamonds, then the same Diamonds sent";
}

TEST(ClientSidedRewardServiceTest, AfterACancellationTheRewardsNotPaidAreReportedAsNotPaid) {
    ClientRewardsProgram rewards;
    rewards.Program.Coins->AnswerAtOnce = false;
    Platform::Async::CancellationTokenSource cancellation;
    auto giving = rewards.Rewards->GiveRewardsAsync(
        {Currency(GameCurrencyType::Coin, 1), Currency(GameCurrencyType::Coin, 2)}, cancellation.Token());
    // Cancelled while the first payment is out. That payment still answers with 10 + 1 = 11 and is
    // reported as paid, because the coins have moved; the second reward is never sent, so only one
    // change is recorded.
    cancellation.Cancel();
    rewards.Program.Coins->Pending[0].TrySetResult(11);
    const auto outcomes = rewards.Program.Await(std::move(giving));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].second);
    EXPECT_FALSE(outcomes[1].second);
    EXPECT_EQ(rewards.Program.Coins->Changes.size(), 1u);
}

TEST(RewardsVisualDataDatabaseTest, TheFirstEntryOfTheSameKindAndCurrencyGivesTheLook) {
    RewardsVisualDataDatabase database;
    std::shared_ptr<const RewardVisualData> found;
    EXPECT_FALSE(database.TryGetVisualDataForReward(Currency(GameCurrencyType::Coin, 1), found)) << "no list";
    auto coins = std::make_shared<RewardVisualData>();
    auto coinsAgain = std::make_shared<RewardVisualData>();
    auto itemsPaidInPetFood = std::make_shared<RewardVisualData>();
    itemsPaidInPetFood->Type = GameItemKind::Item;
    itemsPaidInPetFood->CurrencyType = GameCurrencyType::PetFood;
    // The list opens with a null entry, which the lookup has to skip. The two coin entries have
    // the same defaults, so position alone decides between them.
    database.RewardVisualData = {{nullptr, coins, coinsAgain, itemsPaidInPetFood}};
    EXPECT_TRUE(database.TryGetVisualDataForReward(Currency(GameCurrencyType::Coin, 1), found));
    EXPECT_EQ(found, coins);
    EXPECT_FALSE(database.TryGetVisualDataForReward(Currency(GameCurrencyType::Diamond, 1), found));
    // A failed lookup clears the result, which still held the coin entry from the call before.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(database.TryGetVisualDataForReward(Item("hat-1"), found)) << "an item reward of Coin";
    GameRewardEntry petFoodItem = Item("hat-1");
    petFoodItem.CurrencyType = GameCurrencyType::PetFood;
    // Kind and currency must both match: the same item was not found while its currency was Coin,
    // and is found once it is PetFood.
    EXPECT_TRUE(database.TryGetVisualDataForReward(petFoodItem, found));
    EXPECT_EQ(found, itemsPaidInPetFood);
}

}  // namespace
}  // namespace Game::Economy::Testing
