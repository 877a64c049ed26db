/*
 * Exercises the server's charges against the fake student economy, with no session and no
 * container. A player is turned into a student id by the resolver handed to the charges, and that
 * id decides whose inventory and balance the fake reads or changes. Both tests share one fixture
 * that sets the starting balance and price, so the first test's steps build on each other and
 * their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/api/testing/FakeServerStudentEconomy.h"
#include "game/pets/ServerStudentPetCharges.h"
#include "game/pets/api/PetShopItem.h"

namespace Game::Pets {
namespace {

using Game::Economy::GameCurrencyType;
using Platform::Net::PlayerRef;

// Takes the task as an lvalue, so each call is kept in a local first. No engine step is run: the
// task must already be complete when the call returns. The check is an EXPECT because a fatal
// assertion cannot be used in a function that returns a value.
template <class T>
T Finished(Platform::Async::Task<T>& task) {
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
}

// Player 1 is Ada's, player 2 has no student.
class PetCharges : public ::testing::Test {
protected:
    PetCharges() {
        economy->Connected = {"ada"};
        // With 50 in hand, buying the pup at 40 leaves 10, a debit of 10 leaves 0, and the next
        // debit of 10 is refused.
        economy->Balances["ada"][GameCurrencyType::PetFood] = 50;
        economy->Catalogue["pup"] = {GameCurrencyType::PetFood, 40};
        item->Id = "pup";
    }
    Platform::Testing::SteppedEngine engine;
    std::shared_ptr<Game::Multiplayer::Testing::FakeServerStudentEconomy> economy =
        std::make_shared<Game::Multiplayer::Testing::FakeServerStudentEconomy>();
    std::shared_ptr<PetShopItem> item = std::make_shared<PetShopItem>();
    // Declared after economy, because members are initialised in declaration order and this
    // initialiser reads it.
    ServerStudentPetCharges charges{economy, [](PlayerRef player) -> std::optional<std::string> {
                                        if (player == PlayerRef::FromEncoded(1)) return "ada";
                                        return std::nullopt;
                                    }};
};

// The student's holding, purchase and debit go to that student; a refusal comes back
// unsuccessful with its reason.
TEST_F(PetCharges, ChargeTheStudentOfThePlayer) {
    auto before = charges.HoldsItemAsync(PlayerRef::FromEncoded(1), item, {});
    auto held = Finished(before);
    ASSERT_TRUE(held.Success());
    EXPECT_FALSE(held.Data());
    auto buying = charges.PurchaseItemAsync(PlayerRef::FromEncoded(1), item, {});
    EXPECT_TRUE(Finished(buying).Success());
    auto after = charges.HoldsItemAsync(PlayerRef::FromEncoded(1), item, {});
    EXPECT_TRUE(Finished(after).Data());
    auto debit = charges.DebitPetFoodAsync(PlayerRef::FromEncoded(1), 10, {});
    EXPECT_TRUE(Finished(debit).Success());
    EXPECT_EQ(economy->Balances["ada"][GameCurrencyType::PetFood], 0);
    auto poor = charges.DebitPetFoodAsync(PlayerRef::FromEncoded(1), 10, {});
    const auto refused = Finished(poor);
    EXPECT_FALSE(refused.Success());
    EXPECT_NE(refused.Error().value_or("").find("NotEnough"), std::string::npos);
}

// A player with no student costs nothing and calls nothing.
TEST_F(PetCharges, APlayerWithoutAStudentIsRefused) {
    auto holds = charges.HoldsItemAsync(PlayerRef::FromEncoded(2), item, {});
    EXPECT_FALSE(Finished(holds).Success());
    auto buying = charges.PurchaseItemAsync(PlayerRef::FromEncoded(2), item, {});
    EXPECT_FALSE(Finished(buying).Success());
    auto debit = charges.DebitPetFoodAsync(PlayerRef::FromEncoded(2), 10, {});
    EXPECT_FALSE(Finished(debit).Success());
    // An empty call list shows the refusal came before the economy was asked, not from it.
    EXPECT_TRUE(economy->Calls.empty());
}

}  // namespace
}  // namespace Game::Pets
