/*
 * Checks currencies and player balances: the list after a sync, the range each change must
 * respect, and how a change made through one backend is noticed by another on the same database.
 * The tests sign players in by subject, change balances and read them back, so the expected
 * numbers build on the calls before them. In the polling test nothing is noticed until the harness
 * loop is stepped by the poll interval.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

// Reduces balances to id and amount so that a whole list can be compared at once. The order is
// kept, so it is part of what is compared.
std::vector<std::pair<std::string, std::int64_t>> Pairs(const std::vector<PlayerBalance>& balances) {
    std::vector<std::pair<std::string, std::int64_t>> pairs;
    for (const PlayerBalance& balance : balances) pairs.emplace_back(balance.CurrencyId, balance.Balance);
    return pairs;
}

TEST(EconomyTest, TheCurrenciesOfTheFixtureWithTheirMaxima) {
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Start(*services, "ada");
    EXPECT_TRUE(services->GetCurrencies().empty()) << "before the first sync";
    harness.Await(services->SyncConfigurationAsync({}));
    const auto currencies = services->GetCurrencies();
    // Must be an ASSERT: the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(currencies.size(), 2u);
    EXPECT_EQ(currencies[0].Id, "COINS");
    // A Max of 0 does not hold the balance at 0; the next test raises COINS to 25.
    EXPECT_EQ(currencies[0].Max, 0);
    EXPECT_EQ(currencies[1].Id, "PET_FOOD");
    EXPECT_EQ(currencies[1].Max, 100);
}

// Changes inside the range land and return the new balance; one that would leave it
// (below 0, above the maximum) is refused and changes nothing.
TEST(EconomyTest, BalancesChangeWithinTheirRangeOnly) {
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Start(*services, "ada");
    using Balances = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(Pairs(harness.Await(services->GetBalancesAsync({}))), (Balances{{"COINS", 0}, {"PET_FOOD", 0}}));
    EXPECT_EQ(harness.Await(services->IncrementBalanceAsync("COINS", 25, {})).Balance, 25);
    EXPECT_EQ(harness.Await(services->DecrementBalanceAsync("COINS", 5, {})).Balance, 20);
    // The maximum itself is allowed: 100 lands, and 101 is refused below.
    EXPECT_EQ(harness.Await(services->SetBalanceAsync("PET_FOOD", 100, {})).Balance, 100);

    struct Case {
        const char* Name;
        // The task is moved out when its case is checked, so the loop takes each case by non-const
        // reference. A plain array builds the cases in place, where a vector's initializer list
        // would have to copy them.
        Async::Task<PlayerBalance> Call;
        ServicesErrorReason Reason;
    };
    // The cases start from COINS 20 and PET_FOOD 100: one more makes 101, and 20 - 21 makes -1.
    // The negative amount would give 19, which is in range, so it is refused for its sign and with
    // another reason. No case depends on one before it, since none changes a balance.
    Case cases[] = {
        {"above the maximum", services->IncrementBalanceAsync("PET_FOOD", 1, {}),
         ServicesErrorReason::BalanceOutOfRange},
        {"set above the maximum", services->SetBalanceAsync("PET_FOOD", 101, {}),
         ServicesErrorReason::BalanceOutOfRange},
        {"below zero", services->DecrementBalanceAsync("COINS", 21, {}), ServicesErrorReason::BalanceOutOfRange},
        {"set below zero", services->SetBalanceAsync("COINS", -1, {}), ServicesErrorReason::BalanceOutOfRange},
        {"negative amount", services->IncrementBalanceAsync("COINS", -1, {}), ServicesErrorReason::InvalidArgument},
        {"unknown currency", services->IncrementBalanceAsync("GEMS", 1, {}), ServicesErrorReason::NotFound},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(harness.FailureOf(std::move(c.Call)), c.Reason);
    }
    EXPECT_EQ(Pairs(harness.Await(services->GetBalancesAsync({}))), (Balances{{"COINS", 20}, {"PET_FOOD", 100}}));
    EXPECT_EQ(harness.Await(services->GetBalanceAsync("COINS", {})).Balance, 20);
}

// Two backend objects on one database (a server and a client of one machine): a change
// by one reaches the other's BalanceUpdated at its next poll, never its own; another
// player's change reaches neither.
TEST(EconomyTest, AChangeElsewhereReachesBalanceUpdatedAtTheNextPoll) {
    ServicesHarness harness;
    auto options = harness.Options();
    // Equal to the steps taken below, so that each Step(1.0) makes one poll due.
    options.BalancePollIntervalSeconds = 1.0;
    auto first = harness.Make(options);
    auto second = harness.Make(options);
    auto third = harness.Make(options);
    harness.Start(*first, "ada");
    harness.Start(*second, "ada");
    harness.Start(*third, "ben");
    harness.Await(first->SyncConfigurationAsync({}));
    harness.Await(second->SyncConfigurationAsync({}));
    std::vector<std::string> firstUpdates, secondUpdates;
    auto a = first->BalanceUpdated().Subscribe([&](const std::string& id) { firstUpdates.push_back(id); });
    auto b = second->BalanceUpdated().Subscribe([&](const std::string& id) { secondUpdates.push_back(id); });

    harness.Await(first->IncrementBalanceAsync("COINS", 5, {}));
    harness.Await(first->IncrementBalanceAsync("COINS", 5, {}));
    // A change by another player on the same database, made before the poll, so the exact lists
    // below would show it if it leaked.
    harness.Await(third->IncrementBalanceAsync("COINS", 7, {}));
    EXPECT_TRUE(secondUpdates.empty()) << "before the poll";
    harness.Loop.Step(1.0);
    // One poll raises all it found at once, so the round is complete when its first
    // notice has come.
    ASSERT_TRUE(harness.Loop.PumpUntil([&] { return !secondUpdates.empty(); }));
    EXPECT_EQ(secondUpdates, std::vector<std::string>{"COINS"}) << "two changes of one currency, one notice";
    // The same step ran for the first backend too, and neither its own changes nor the other
    // player's raised a notice there.
    EXPECT_TRUE(firstUpdates.empty());
    // 5 + 5 from the other backend; the 7 belongs to the other player and is not counted.
    EXPECT_EQ(harness.Await(second->GetBalanceAsync("COINS", {})).Balance, 10);

    // The same in the other direction, with another currency, so a late notice of the COINS
    // changes would make the exact comparison below fail.
    harness.Await(second->SetBalanceAsync("PET_FOOD", 3, {}));
    harness.Loop.Step(1.0);
    ASSERT_TRUE(harness.Loop.PumpUntil([&] { return !firstUpdates.empty(); }));
    EXPECT_EQ(firstUpdates, std::vector<std::string>{"PET_FOOD"});
}

}  // namespace
}  // namespace Platform::Services::Testing
