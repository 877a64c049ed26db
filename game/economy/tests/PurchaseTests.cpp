/*
 * Runs in-game item purchases end to end against a scripted inventory and a fake currency backend,
 * checking that a price is paid, then the item granted, and that the price goes back when the
 * grant fails. PurchaseProgram wires the service into a container, and its event subscriptions
 * write into the same list as the inventory's grants, so one sequence shows the order of steps. A
 * test calls Ready first, then buys, and steps the loop to let refund retries run. Later tests
 * hold the payment's answer back and change the game state, the student or the sign-in while it is
 * out.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Log/ILogHandler.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/economy/OfflineInGameItemPurchaseService.h"
#include "game/economy/tests/InventoryTestProgram.h"
#include "game/profile/api/PendingRefundsSaveData.h"

namespace Game::Economy::Testing {
namespace {

using Game::Profile::UserCurrencyData;
using Game::Shop::ItemPurchaseStatus;
using Events = std::vector<std::pair<GameCurrencyType, std::int64_t>>;

// An inventory whose grant the test can make fail or raise, and that says whose items it
// holds.
class ScriptedInventory final : public Game::Shop::IPlayerInventory {
public:
    Platform::Engine::GameObject* Player() const override { return nullptr; }
    bool HasItem(std::string_view id) const override {
        return std::find(Owned.begin(), Owned.end(), std::string(id)) != Owned.end();
    }
    bool HasItem(const Game::Shop::BaseInGameShopItem* item) const override { return item && HasItem(item->Id); }
    bool IsLoaded() const override { return Student.has_value(); }
    std::optional<std::string> LoadedStudentId() const override { return Student; }
    // Uses the student loaded at the moment of the call. With no student the id becomes an empty
    // string, which still differs from an empty optional, so the overload below refuses the grant.
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<Game::Shop::BaseInGameShopItem> item) override {
        return TryAddItemAsync(std::move(item), Student.value_or(""));
    }
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<Game::Shop::BaseInGameShopItem> item, std::string studentId) override {
        // Logged before any check, so a grant that is refused, fails or raises still leaves its
        // entry. The tests rely on this to see that a grant was tried after the payment.
        Order->push_back("grant " + item->Id + " for " + studentId);
        // Compares a string with an optional: an inventory with no student loaded matches no id,
        // not even an empty one.
        if (studentId != Student) {
            return Platform::Async::FromResult(
                Base::Results::APIResponse<>::FromError("The inventory holds another student's items."));
        }
        if (GrantFails) return Platform::Async::FromResult(Base::Results::APIResponse<>::FromError("grant failed"));
        // The error travels inside the returned task instead of being thrown from the call, so the
        // caller meets it when it awaits the grant.
        const auto broke = [] {
            return Platform::Async::FromException<Base::Results::APIResponse<>>(
                std::make_exception_ptr(std::runtime_error("inventory broke")));
        };
        if (GrantRaises == Raise::BeforeAdding) return broke();
        // The item is added between the two raise points. BeforeAdding therefore leaves Owned
        // unchanged, while AfterAdding reports an error for an item that HasItem already finds.
        Owned.push_back(item->Id);
        if (GrantRaises == Raise::AfterAdding) return broke();
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromSuccess());
    }
    // Null is checked first, then loading, then ownership, so an inventory that is not loaded
    // gives the loading error even for an item in Owned.
    std::optional<std::string> GetCanAddItemError(const Game::Shop::BaseInGameShopItem* item) const override {
        if (!item) return "Item is null or has no id.";
        if (!IsLoaded()) return "The inventory has not loaded yet.";
        if (HasItem(item)) return "Item already exists in inventory.";
        return std::nullopt;
    }

    enum class Raise { Never, BeforeAdding, AfterAdding };

    // Empty means the inventory has not loaded; IsLoaded is derived from this alone.
    std::optional<std::string> Student;
    bool GrantFails = false;
    Raise GrantRaises = Raise::Never;
    std::vector<std::string> Owned;
    // Shared log of grants, balance changes and purchase announcements. PurchaseProgram's
    // subscribers append here too, which is what makes the relative order of the three comparable.
    std::shared_ptr<std::vector<std::string>> Order = std::make_shared<std::vector<std::string>>();
};

// Test fixture holding the container, the service under test and the fakes it is built on. Member
// order matters: Inventory and SignIn must exist before Shop, whose registration callback uses
// them, and the subscriptions come last so that they are destroyed before the objects their
// callbacks touch.
struct PurchaseProgram {
    PurchaseProgram()
        : Shop([this](Platform::Di::ContainerBuilder& builder) {
              builder.RegisterInstance(Inventory).As<Game::Shop::IPlayerInventory>();
              builder.RegisterInstance(SignIn).As<Game::Auth::IAuthenticationServiceCollection>();
              auto texts = std::make_shared<Game::UI::LocalizationDatabase>();
              // The tests compare error texts exactly, so the messages get fixed defaults here.
              // The {0} is filled with the currency's name: "Not enough {0}" comes out as "Not
              // enough Coins".
              texts->InvalidPurchaseItemErrorMsg.defaultValue = "Invalid item";
              texts->NotEnoughCurrencyErrorMsg.defaultValue = "Not enough {0}";
              texts->InvalidPurchaseCurrencyErrorMsg.defaultValue = "No {0} balance";
              builder.RegisterInstance(texts);
              // One singleton serves both registrations, so the concrete type resolved below,
              // which the tests need for PendingRefunds, is the same object the interface gives.
              builder.Register<OfflineInGameItemPurchaseService>(Platform::Di::Lifetime::Singleton)
                  .AsSelf()
                  .As<Game::Shop::IInGameShopItemPurchaseService>();
          }) {
        Purchases = Shop.Program.Container->Resolve<OfflineInGameItemPurchaseService>();
        _balances = Shop.Program.Container->Resolve<Platform::Bus::ISubscriber<PlayerCurrencyBalanceChangedEventArgs>>()
                        ->Subscribe([this](const PlayerCurrencyBalanceChangedEventArgs& args) {
                            Inventory->Order->push_back("balance " + std::to_string(args.NewBalance()));
                        });
        _purchased =
            Shop.Program.Container->Resolve<Platform::Bus::ISubscriber<Game::Shop::InGameShopItemPurchasedEventArgs>>()
                ->Subscribe([this](const Game::Shop::InGameShopItemPurchasedEventArgs& args) {
                    Inventory->Order->push_back("purchased " + args.Item()->Id);
                });
    }
    // Puts the student into a running game with the given balance. The inventory gets its student
    // before the game becomes ready, and the log is cleared last so that events raised by the
    // setup do not show up in a test's expected order.
    void Ready(const std::string& student, std::int64_t coins) {
        Inventory->Student = student;
        Shop.Ready(student);
        Shop.Program.Coins->Load(GameCurrencyType::Coin, coins);
        Inventory->Order->clear();
    }
    // Without a price the item's own price is charged; a given price replaces it, and 0 buys for
    // free. Await runs the purchase to its end, so tests that need a payment left open call the
    // service directly.
    Base::Results::APIResponse<> Buy(const std::string& id, std::optional<std::int32_t> price = std::nullopt) {
        return Shop.Program.Await(Purchases->TryPurchaseItemAsync(Shop.Item(id), price));
    }
    std::vector<UserCurrencyData> StoredRefunds() const {
        const auto record = Shop.Profiles->Stored<Game::Profile::PendingRefundsSaveData>();
        // A missing record gives an impossible refund of -1 Coin instead of an empty list. A check
        // that the stored refunds are empty thus also proves that a record was written.
        return record ? record->Refunds : std::vector<UserCurrencyData>{{GameCurrencyType::Coin, -1}};
    }
    std::vector<std::string>& Order() { return *Inventory->Order; }

    std::shared_ptr<ScriptedInventory> Inventory = std::make_shared<ScriptedInventory>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> SignIn =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(
            std::make_shared<Game::Auth::Testing::FakeAuthService>());
    InventoryProgram Shop;
    std::shared_ptr<OfflineInGameItemPurchaseService> Purchases;

private:
    Platform::Bus::Subscription _balances;
    Platform::Bus::Subscription _purchased;
};

TEST(InGamePurchaseTest, APurchasePaysThenGrantsThenAnnounces) {
    PurchaseProgram program;
    program.Ready("student-ada", 40);
    const auto avatar = program.Shop.Item("avatar-knight");
    EXPECT_EQ(program.Purchases->GetItemPurchasingStatus(avatar.get()), ItemPurchaseStatus::None);
    EXPECT_TRUE(program.Buy("avatar-knight").Success());
    // The avatar costs 40, so a balance of 40 drops to 0. One currency change shows up as two
    // balance events, both before the grant, and the announcement comes only after the item is in
    // the inventory.
    EXPECT_EQ(program.Order(),
              (std::vector<std::string>{"balance 0", "balance 0", "grant avatar-knight for student-ada",
                                        "purchased avatar-knight"}));
    EXPECT_EQ(program.Purchases->GetItemPurchasingStatus(avatar.get()), ItemPurchaseStatus::Purchased);

    struct Case {
        const char* Id;
        std::optional<std::int32_t> Price;
        std::string Error;
    };
    // Three refusals from a balance of 0. The owned avatar is refused even at price 0, the flag at
    // its own price cannot be paid for, and a negative price is rejected as an invalid item, so it
    // can never add coins.
    for (const Case& c : std::vector<Case>{{"avatar-knight", 0, "Item already exists in inventory."},
                                           {"deco-flag", std::nullopt, "Not enough Coins"},
                                           {"deco-flag", -5, "Invalid item"}}) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(program.Buy(c.Id, c.Price).Error().value_or(""), c.Error);
    }
    // The single change is the avatar's payment; a refusal that came after paying would raise the
    // count.
    EXPECT_EQ(program.Shop.Program.Coins->Changes.size(), 1u) << "refused purchases pay nothing";
    EXPECT_EQ(program.Buy("deco-flag", 0).Success(), true) << "a price of 0 buys without paying";
}

// A grant that fails after the payment gives the price back and records no purchase.
TEST(InGamePurchaseTest, AGrantThatFailsAfterPaymentIsRefunded) {
    PurchaseProgram program;
    program.Ready("student-ada", 50);
    program.Inventory->GrantFails = true;
    const auto response = program.Buy("avatar-knight");
    EXPECT_EQ(response.Error().value_or(""), "grant failed");
    // 50 - 40 = 10 before the grant, then 10 + 40 = 50 after it fails. No "purchased" entry
    // follows, since the announcement depends on a successful grant.
    EXPECT_EQ(program.Order(),
              (std::vector<std::string>{"balance 10", "balance 10", "grant avatar-knight for student-ada", "balance 50",
                                        "balance 50"}));
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 50);
    EXPECT_EQ(program.Purchases->GetItemPurchasingStatus(program.Shop.Item("avatar-knight").get()),
              ItemPurchaseStatus::None);
    // The refund went through at once, so nothing is left to retry.
    EXPECT_TRUE(program.Purchases->PendingRefunds("student-ada").empty());
}

// A grant that raises after the payment is a failed grant: the price goes back, unless
// the item reached the inventory before the error (then it is granted and stays paid).
TEST(InGamePurchaseTest, AGrantThatRaisesIsRefundedUnlessTheItemWasGranted) {
    struct Case {
        const char* Name;
        ScriptedInventory::Raise When;
        bool Success;
        bool Owned;
        std::int64_t Coins;
    };
    // Whether the item is in the inventory after the error decides the outcome. Raised before
    // adding, the price returns and the balance is 50 again; raised after adding, the purchase
    // counts as a success and the balance stays at 50 - 40 = 10.
    for (const Case& c : {Case{"before adding", ScriptedInventory::Raise::BeforeAdding, false, false, 50},
                          Case{"after adding", ScriptedInventory::Raise::AfterAdding, true, true, 10}}) {
        SCOPED_TRACE(c.Name);
        PurchaseProgram program;
        program.Ready("student-ada", 50);
        program.Inventory->GrantRaises = c.When;
        const auto response = program.Buy("avatar-knight");
        EXPECT_EQ(response.Success(), c.Success);
        EXPECT_EQ(response.Error().value_or(""), c.Success ? "" : "inventory broke");
        EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), c.Coins);
        EXPECT_EQ(program.Inventory->HasItem("avatar-knight"), c.Owned);
        EXPECT_TRUE(program.Purchases->PendingRefunds("student-ada").empty());
        // The exception is logged in both cases, also when the purchase ends as a success and the
        // caller sees no error.
        EXPECT_TRUE(program.Shop.Program.Log.Contains(Platform::Log::LogType::Exception, "inventory broke"));
    }
}

// A raising grant whose refund fails as well: the price is kept in the student's record
// and paid back at their next game, after a restart too.
TEST(InGamePurchaseTest, ARaisingGrantWhoseRefundFailsIsKeptAndPaidBackLater) {
    PurchaseProgram program;
    program.Ready("student-ada", 50);
    program.Inventory->GrantRaises = ScriptedInventory::Raise::BeforeAdding;
    // Makes the immediate refund fail once, so the price has to be recorded. The buyer still gets
    // the grant's error, not the refund's.
    program.Shop.Program.Coins->RefundsToFail = 1;
    EXPECT_EQ(program.Buy("avatar-knight").Error().value_or(""), "inventory broke");
    EXPECT_EQ(program.StoredRefunds(), (std::vector<UserCurrencyData>{{GameCurrencyType::Coin, 40}}));
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 10);

    // Leaving the game and restarting the profiles drops what was held in memory, so the refund
    // can only come from the saved record. The student comes back with the 10 coins they had, and
    // the retry adds 40.
    program.Shop.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-ada"));
    program.Shop.Profiles->Restart();
    program.Ready("student-ada", 10);
    program.Shop.Program.Loop.Steps(6, 1.0);
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 50);
    EXPECT_TRUE(program.StoredRefunds().empty());
}

// A refund that fails is kept in the student's profile and tried again until it goes
// through, also after a restart.
TEST(InGamePurchaseTest, AFailedRefundIsKeptAndRetriedUntilItSucceeds) {
    PurchaseProgram program;
    program.Ready("student-ada", 50);
    program.Inventory->GrantFails = true;
    // The first failure uses up the refund made right after the grant, the second the first retry,
    // so the second retry is the one that succeeds.
    program.Shop.Program.Coins->RefundsToFail = 2;
    EXPECT_FALSE(program.Buy("avatar-knight").Success());
    EXPECT_TRUE(program.Shop.Program.Log.Contains(Platform::Log::LogType::Error,
                                                  "Failed to revert currency after failed purchase: refund refused"));
    EXPECT_EQ(program.Shop.Profiles->Stored<Game::Profile::PendingRefundsSaveData>()->Refunds,
              (std::vector<UserCurrencyData>{{GameCurrencyType::Coin, 40}}));
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 10);

    auto& loop = program.Shop.Program.Loop;
    // Six steps of 1.0 cover exactly one retry here: two within them would already have brought
    // the balance to 50.
    loop.Steps(6, 1.0);  // the first retry fails as well
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 10);
    EXPECT_EQ(program.Purchases->PendingRefunds("student-ada").size(), 1u);
    loop.Steps(6, 1.0);
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 50);
    EXPECT_TRUE(program.Shop.Profiles->Stored<Game::Profile::PendingRefundsSaveData>()->Refunds.empty());
    // Further steps give a refund that was not taken off the record time to be paid again, which
    // would leave the backend at 90.
    loop.Steps(20, 1.0);
    EXPECT_EQ(program.Shop.Program.Coins->Backend[GameCurrencyType::Coin], 50) << "paid back once";
}

// A retried refund whose payment answers after the game left GameReady is off the record
// all the same, and the next GameReady does not pay it again.
TEST(InGamePurchaseTest, ARefundPaidAsTheGameEndsIsNotPaidAgain) {
    PurchaseProgram program;
    program.Ready("student-ada", 50);
    program.Inventory->GrantFails = true;
    program.Shop.Program.Coins->RefundsToFail = 1;
    EXPECT_FALSE(program.Buy("avatar-knight").Success());
    // From here payments stay open in Pending until the test answers them, so the retry can be
    // caught between sending its refund and hearing back.
    program.Shop.Program.Coins->AnswerAtOnce = false;
    program.Shop.Program.Loop.Steps(6, 1.0);
    ASSERT_EQ(program.Shop.Program.Coins->Pending.size(), 1u) << "the retry's payment is out";

    // The game leaves its ready state while the refund is out. Its answer of 50 (10 + 40) arrives
    // afterwards and must still clear the record.
    program.Shop.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-ada"));
    program.Shop.Program.Coins->AnswerAtOnce = true;
    program.Shop.Program.Coins->Pending[0].TrySetResult(50);
    program.Shop.Program.Loop.Steps(2);
    EXPECT_TRUE(program.StoredRefunds().empty());

    program.Ready("student-ada", 50);
    // Twelve steps leave room for retries in the new game. The fake lists refused changes as well,
    // so a count of two means one refused refund and one paid; a third would be a double payment.
    program.Shop.Program.Loop.Steps(12, 1.0);
    const auto& changes = program.Shop.Program.Coins->Changes;
    EXPECT_EQ(std::count(changes.begin(), changes.end(),
                         std::pair<GameCurrencyType, std::int64_t>{GameCurrencyType::Coin, 40}),
              2)
        << "the refused refund and the one retry";
}

// Starts from a record stored before the game is ready, with no purchase in this run, so the
// payment must come from loading the profile: 5 + 25 = 30.
TEST(InGamePurchaseTest, ASavedPendingRefundIsPaidAtTheStudentsNextGameReady) {
    PurchaseProgram program;
    Game::Profile::PendingRefundsSaveData pending;
    pending.Refunds = {{GameCurrencyType::Coin, 25}};
    program.Shop.Profiles->Store(pending);
    program.Ready("student-ada", 5);
    program.Shop.Program.Loop.Steps(6, 1.0);
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 30);
    EXPECT_TRUE(program.Shop.Profiles->Stored<Game::Profile::PendingRefundsSaveData>()->Refunds.empty());
}

// A purchase belongs to the student it began for: after a switch during the payment it
// is not granted to the new student, and its price waits for its own student.
TEST(InGamePurchaseTest, APurchaseStaysWithTheStudentItBeganFor) {
    PurchaseProgram program;
    program.Ready("student-ada", 50);
    program.Shop.Program.Coins->AnswerAtOnce = false;
    // Called directly instead of through Buy, because the payment stays unanswered and awaiting it
    // here could not finish.
    auto buying = program.Purchases->TryPurchaseItemAsync(program.Shop.Item("avatar-knight"), std::nullopt);
    program.Shop.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-bo"));
    program.Ready("student-bo", 7);
    program.Shop.Program.Coins->AnswerAtOnce = true;
    // The answer is the balance after the payment, 50 - 40 = 10, and arrives when the inventory
    // already belongs to the other student.
    program.Shop.Program.Coins->Pending[0].TrySetResult(10);
    const auto response = program.Shop.Program.Await(std::move(buying));
    // This is the error ScriptedInventory gives when the id sent with the grant is not the loaded
    // student, so the purchase kept the id it started with.
    EXPECT_EQ(response.Error().value_or(""), "The inventory holds another student's items.");
    EXPECT_TRUE(program.Inventory->Owned.empty());
    // The late answer sets the cached balance to 10. Had the refund been paid to the student now
    // playing, it would read 50.
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 10)
        << "the new student's balance is not refunded into";
    EXPECT_EQ(program.Purchases->PendingRefunds("student-ada"),
              (std::vector<UserCurrencyData>{{GameCurrencyType::Coin, 40}}));

    // Once the first student is back in a ready game, the waiting 40 is paid: 10 + 40 = 50.
    program.Shop.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-ada"));
    program.Ready("student-ada", 10);
    program.Shop.Program.Loop.Steps(6, 1.0);
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 50);
}

// A refund owed to a student who is no longer playing but still signed in (a reload
// began during the payment) goes into their saved refunds at once, not into memory.
TEST(InGamePurchaseTest, ARefundForAStudentNoLongerPlayingIsStoredInTheirRecord) {
    PurchaseProgram program;
    program.Ready("student-ada", 50);
    program.Inventory->GrantFails = true;
    program.Shop.Program.Coins->AnswerAtOnce = false;
    auto buying = program.Purchases->TryPurchaseItemAsync(program.Shop.Item("avatar-knight"), std::nullopt);
    // The same student reloads, so the inventory still accepts the id and the grant fails through
    // GrantFails alone. Payments answer at once again by then, so the refund is stored because no
    // game is running, not because it was refused.
    program.Shop.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-ada"));
    program.Shop.Program.Coins->AnswerAtOnce = true;
    program.Shop.Program.Coins->Pending[0].TrySetResult(10);
    EXPECT_EQ(program.Shop.Program.Await(std::move(buying)).Error().value_or(""), "grant failed");
    EXPECT_EQ(program.StoredRefunds(), (std::vector<UserCurrencyData>{{GameCurrencyType::Coin, 40}}));

    program.Shop.Profiles->Restart();  // nothing held in memory survives
    program.Ready("student-ada", 10);
    program.Shop.Program.Loop.Steps(6, 1.0);
    EXPECT_EQ(program.Shop.Program.Cached(GameCurrencyType::Coin), 50);
    EXPECT_TRUE(program.StoredRefunds().empty());
}

// A sign-out waits for a purchase whose price is out, so that the refund it brings is
// stored while the student is signed in; a payment that never answers holds it only for
// SignOutWaitSeconds.
TEST(InGamePurchaseTest, ASignOutWaitsForAPaymentInFlight) {
    PurchaseProgram program;
    program.Ready("student-ada", 50);
    program.Inventory->GrantFails = true;
    program.Shop.Program.Coins->AnswerAtOnce = false;
    auto buying = program.Purchases->TryPurchaseItemAsync(program.Shop.Item("avatar-knight"), std::nullopt);
    auto signingOut = program.SignIn->RunBeforeSignOutStepsAsync();
    // Steps with no time given: the sign-out must still be waiting because the purchase is open,
    // well before its time limit matters.
    program.Shop.Program.Loop.Steps(10);
    EXPECT_FALSE(signingOut.IsCompleted());

    program.Shop.Program.Coins->AnswerAtOnce = true;
    // Set before the payment is answered, because the answer lets the purchase run on to its
    // refund. The refused refund must be in the record by the time the sign-out finishes.
    program.Shop.Program.Coins->RefundsToFail = 1;
    program.Shop.Program.Coins->Pending[0].TrySetResult(10);
    program.Shop.Program.Await(std::move(buying));
    program.Shop.Program.Await(std::move(signingOut));
    EXPECT_EQ(program.StoredRefunds(), (std::vector<UserCurrencyData>{{GameCurrencyType::Coin, 40}}));

    program.Shop.Program.Coins->AnswerAtOnce = false;
    auto hung = program.Purchases->TryPurchaseItemAsync(program.Shop.Item("deco-flag"), std::nullopt);
    auto leaving = program.SignIn->RunBeforeSignOutStepsAsync();
    // Brackets the time limit: after 9 steps of 1.0 the sign-out still waits, after 11 it has
    // given up, with a warning in the log, although the payment never answered.
    program.Shop.Program.Loop.Steps(9, 1.0);
    EXPECT_FALSE(leaving.IsCompleted());
    program.Shop.Program.Loop.Steps(2, 1.0);
    EXPECT_TRUE(leaving.IsCompleted());
    EXPECT_TRUE(program.Shop.Program.Log.Contains(Platform::Log::LogType::Warning, "The sign-out goes on with"));

    program.Shop.Program.Coins->AnswerAtOnce = true;
    // Answers the payments left open so that the hung purchase can finish before the program is
    // destroyed; awaiting it would otherwise have nothing to wait for.
    for (auto& payment : program.Shop.Program.Coins->Pending) payment.TrySetResult(0);
    program.Shop.Program.Await(std::move(hung));
}

}  // namespace
}  // namespace Game::Economy::Testing
