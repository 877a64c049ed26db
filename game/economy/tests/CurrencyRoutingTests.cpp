/*
 * Checks how currency changes and sets travel from the economy to the owner of each currency, and
 * what they leave in the balance cache and the announced events. An accepted request first stores
 * an optimistic value, then the owner's answer or a rollback stores the next one, hence the pairs
 * of expected events. Coin and PetFood end at the fake coin owner and Diamond changes at the game
 * server, while Diamond balances arrive through subscription messages or the student data. Tests
 * that need known starting balances and an empty event list call SeedBalances first.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Log/ILogHandler.h"
#include "game/economy/api/testing/EconomyTestProgram.h"
#include "game/platformdata/api/StudentBalance.h"

namespace Game::Economy::Testing {
namespace {

using Events = std::vector<std::pair<GameCurrencyType, std::int64_t>>;
using Base::Results::APIResponse;

constexpr auto Coin = GameCurrencyType::Coin;
constexpr auto PetFood = GameCurrencyType::PetFood;
constexpr auto Diamond = GameCurrencyType::Diamond;

// Leaves Coin at 7, PetFood at 90 and Diamond at 10. Load counts neither as a change nor as a set,
// so the coin owner's call counts still start at zero.
void SeedBalances(EconomyProgram& program) {
    program.Coins->Load(Coin, 7);
    program.Coins->Load(PetFood, 90);
    // The Diamond balance is seeded through the subscription handler, which takes the message's
    // balance field as the new value. The lambda fills the message before make_shared moves it
    // into the shared object.
    program.Await(program.Diamonds->HandleAsync(std::make_shared<Game::PlatformData::LearningAppMessage>([] {
        Game::PlatformData::LearningAppMessage message;
        message.Type = Game::PlatformData::LearningAppMessageType::StudentCurrencyTransaction;
        message.Payload = R"({"studentCurrencyTransactionId":"t0","amount":10,"currency":"points","balance":10})";
        return message;
    }())));
    // The loads and the message announce balances themselves, so the lists are emptied last;
    // otherwise the seed events would show up in the exact comparisons that follow.
    program.BalanceEvents.clear();
    program.RemoteEvents.clear();
}

// Every request goes to the owner of its currency; each stored balance is announced,
// so a Diamond change (whose owner answers with the balance it already holds) is
// announced twice with the same value.
TEST(CurrencyRoutingTest, EachCurrencyGoesToItsOwnerAndEveryStoredBalanceIsAnnounced) {
    // IsSet picks a set over a change, and an empty CachedAfter means that no balance is held. The
    // two counts show which owner was asked: ServerRequests for Diamond, CoinOwnerCalls for Coin
    // and PetFood.
    struct Case {
        const char* Name;
        bool IsSet;
        GameCurrencyType Currency;
        std::int64_t Amount;
        bool Success;
        std::string Error;
        Events Announced;
        std::optional<std::int64_t> CachedAfter;
        std::size_t ServerRequests;
        std::size_t CoinOwnerCalls;
    };
    // Amounts start from SeedBalances: 10 Diamonds less 25 would be -15 and is held at 0, and 140
    // PetFood is held at 100. The refused Diamond set still announces 3 before going back to 10,
    // without a server request. A zero change succeeds without reaching an owner, and the value 7
    // has none, so it fails before a balance is stored.
    const std::vector<Case> cases{
        {"diamond change", false, Diamond, 5, true, "", {{Diamond, 15}, {Diamond, 15}}, 15, 1, 0},
        {"diamond spend below zero", false, Diamond, -25, true, "", {{Diamond, 0}, {Diamond, 0}}, 0, 1, 0},
        {"coin change", false, Coin, 3, true, "", {{Coin, 10}, {Coin, 10}}, 10, 0, 1},
        {"pet food set", true, PetFood, 40, true, "", {{PetFood, 40}, {PetFood, 40}}, 40, 0, 1},
        {"pet food set above its maximum", true, PetFood, 140, true, "", {{PetFood, 100}, {PetFood, 100}}, 100, 0, 1},
        {"zero change", false, Coin, 0, true, "", {}, 7, 0, 0},
        {"diamond set",
         true,
         Diamond,
         3,
         false,
         "Currency set is not supported for Diamond from clients.",
         {{Diamond, 3}, {Diamond, 10}},
         10,
         0,
         0},
        {"currency nobody owns",
         false,
         static_cast<GameCurrencyType>(7),
         1,
         false,
         "ChangeCurrencyAsync: Currency type 7 is not supported by any of the economy services.",
         {},
         std::nullopt,
         0,
         0},
        {"set of a currency nobody owns",
         true,
         static_cast<GameCurrencyType>(7),
         1,
         false,
         "SetCurrencyAsync: Currency type 7 is not supported by any of the economy services.",
         {},
         std::nullopt,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EconomyProgram program;
        SeedBalances(program);
        // The change is passed a 32-bit amount and the set the table's 64-bit one, so amounts in
        // the change rows must fit 32 bits.
        const APIResponse<> response =
            c.IsSet
                ? program.Await(program.Economy->SetCurrencyAsync(c.Currency, c.Amount))
                : program.Await(program.Economy->ChangeCurrencyAsync(c.Currency, static_cast<std::int32_t>(c.Amount)));
        EXPECT_EQ(response.Success(), c.Success);
        EXPECT_EQ(response.Error().value_or(""), c.Error);
        EXPECT_EQ(program.BalanceEvents, c.Announced);
        EXPECT_EQ(program.Cached(c.Currency), c.CachedAfter);
        EXPECT_EQ(program.GameServer->Requests.size(), c.ServerRequests);
        EXPECT_EQ(program.Coins->Changes.size() + program.Coins->Sets.size(), c.CoinOwnerCalls);
    }
}

TEST(CurrencyRoutingTest, TheDiamondChangeIsSentForTheCurrentStudent) {
    EconomyProgram program;
    SeedBalances(program);
    // The server gets the signed step, -4, and not the resulting balance of 6. The call names no
    // student; the id in the request is filled in behind it.
    ASSERT_TRUE(program.Await(program.Economy->ChangeCurrencyAsync(Diamond, -4)).Success());
    ASSERT_EQ(program.GameServer->Requests.size(), 1u);
    EXPECT_EQ(program.GameServer->Requests[0].StudentId, "student-ada");
    EXPECT_EQ(program.GameServer->Requests[0].Amount, -4);
    EXPECT_TRUE(program.Log.Contains(Platform::Log::LogType::Log,
                                     "PlatformEconomyService.ChangeCurrencyInternalAsync: Diamond -4"));
}

// A session without a game server (single player) still builds the economy; a Diamond
// change there, or one the game server could not send, fails and takes its optimistic
// value back.
TEST(CurrencyRoutingTest, ADiamondChangeThatCannotBeSentFailsAndIsTakenBack) {
    struct Case {
        const char* Name;
        bool WithGameServer;
        std::string Error;
    };
    for (const Case& c : std::vector<Case>{
             {"no game server", false, "The Diamond change cannot be sent: this session has no game server."},
             {"game server not running", true, "The Diamond change could not be sent to the game server."}}) {
        SCOPED_TRACE(c.Name);
        EconomyProgramOptions options;
        options.WithGameServer = c.WithGameServer;
        EconomyProgram program(options);
        // The fake server object exists in both cases, so this needs no branch; where the session
        // has the server, it makes the send fail.
        program.GameServer->Sends = false;
        SeedBalances(program);
        const APIResponse<> response = program.Await(program.Economy->ChangeCurrencyAsync(Diamond, -4));
        EXPECT_FALSE(response.Success());
        EXPECT_EQ(response.Error().value_or(""), c.Error);
        EXPECT_EQ(program.Cached(Diamond), 10);
        // The optimistic value is announced first, 10 - 4 = 6, and the rollback then announces 10
        // again, so listeners do not stay on 6.
        EXPECT_EQ(program.BalanceEvents, (Events{{Diamond, 6}, {Diamond, 10}}));
        EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Exception), 1u);
    }
}

// Hands one message to the Diamond service and returns the handling task for the caller to await.
// ShouldHandle is expected to go by the message type alone, so a missing or malformed payload
// passes it and is left to HandleAsync.
Platform::Async::Task<void> Push(EconomyProgram& program, std::optional<std::string> payload,
                                 Game::PlatformData::LearningAppMessageType type =
                                     Game::PlatformData::LearningAppMessageType::StudentCurrencyTransaction) {
    auto message = std::make_shared<Game::PlatformData::LearningAppMessage>();
    message->Type = type;
    message->Payload = std::move(payload);
    EXPECT_EQ(program.Diamonds->ShouldHandle(*message),
              type == Game::PlatformData::LearningAppMessageType::StudentCurrencyTransaction);
    return program.Diamonds->HandleAsync(message);
}

// Only a transaction of the platform currency that Diamond stands for moves the Diamond
// balance; another currency's balance would otherwise show up as Diamonds.
TEST(CurrencyRoutingTest, OnlyTransactionsOfTheDiamondsPlatformCurrencySetTheBalance) {
    EconomyProgram program;
    ASSERT_EQ(program.Messages->Handlers,
              (std::vector<Game::PlatformData::ISubscriptionMessageHandler*>{program.Diamonds.get()}));
    // Another currency, an amount that is not a number and a missing payload must all leave no
    // trace. They run while no Diamond balance is held, so even a stored 0 would be noticed.
    program.Await(
        Push(program, R"({"studentCurrencyTransactionId":"a","amount":-3,"currency":"bm_coins","balance":400})"));
    program.Await(Push(program, R"({"amount":"x"})"));
    program.Await(Push(program, std::nullopt));
    EXPECT_EQ(program.Cached(Diamond), std::nullopt);
    EXPECT_TRUE(program.BalanceEvents.empty());
    EXPECT_TRUE(program.RemoteEvents.empty());

    program.Await(
        Push(program, R"({"studentCurrencyTransactionId":"b","amount":25,"currency":"points","balance":125})"));
    // The balance is the 125 from the message, not a sum worked out from the amount of 25. The
    // amount goes into the remote event instead.
    EXPECT_EQ(program.Cached(Diamond), 125);
    EXPECT_EQ(program.BalanceEvents, (Events{{Diamond, 125}}));
    ASSERT_EQ(program.RemoteEvents.size(), 1u);
    EXPECT_EQ(program.RemoteEvents[0].Amount, 25);
    EXPECT_EQ(program.RemoteEvents[0].Source, "GraphQl Subscription");
}

// Overlapping changes: a failed one takes off only its own step, and an answer of the
// owner stands however the other changes end.
TEST(CurrencyRoutingTest, AFailedChangeTakesBackOnlyItsOwnStep) {
    EconomyProgram program;
    program.Coins->Load(Coin, 100);
    // From here on the owner's answers are held back: each change waits in Pending, in call order,
    // until the test completes it.
    program.Coins->AnswerAtOnce = false;
    auto first = program.Economy->ChangeCurrencyAsync(Coin, 10);
    auto second = program.Economy->ChangeCurrencyAsync(Coin, 5);
    EXPECT_EQ(program.Cached(Coin), 115);
    // The failure takes the first change's 10 off the current 115, giving 105. Restoring the 100
    // it started from would lose the second change's 5.
    program.Coins->Pending[0].TrySetException(std::make_exception_ptr(std::runtime_error("no connection")));
    EXPECT_FALSE(program.Await(std::move(first)).Success());
    EXPECT_EQ(program.Cached(Coin), 105) << "the second change's step stays";
    program.Coins->Pending[1].TrySetResult(105);
    EXPECT_TRUE(program.Await(std::move(second)).Success());
    EXPECT_EQ(program.Cached(Coin), 105);

    // Once the owner has answered, a later failure of an older change leaves that answer.
    auto third = program.Economy->ChangeCurrencyAsync(Coin, 20);
    // The cache holds 105 + 20 = 125 before this. Load acts as the owner's own report of 130, so
    // the failure that follows must not take 20 off it and leave 110.
    program.Coins->Load(Coin, 130);
    program.Coins->Pending[2].TrySetException(std::make_exception_ptr(std::runtime_error("no connection")));
    EXPECT_FALSE(program.Await(std::move(third)).Success());
    EXPECT_EQ(program.Cached(Coin), 130);
}

TEST(CurrencyRoutingTest, AFailedSetPutsTheBalanceBack) {
    EconomyProgram program;
    program.Coins->Load(PetFood, 12);
    // One refusal is used up by one set, so it is armed again before the second set below.
    program.Coins->FailNext = 1;
    const APIResponse<> failed = program.Await(program.Economy->SetCurrencyAsync(PetFood, 500));
    EXPECT_EQ(failed.Error().value_or(""), "set refused");
    EXPECT_EQ(program.Cached(PetFood), 12);
    // The first event comes from Load, as nothing clears the list here. The optimistic value is
    // already held at the maximum, 100 instead of 500, and the refusal then restores 12.
    EXPECT_EQ(program.BalanceEvents, (Events{{PetFood, 12}, {PetFood, 100}, {PetFood, 12}}));

    // Without a balance before it, a failed set leaves none.
    program.Coins->FailNext = 1;
    EXPECT_FALSE(program.Await(program.Economy->SetCurrencyAsync(Coin, 5)).Success());
    // A missing balance has to come back as missing; a 0 would read as a balance the owner had
    // reported.
    EXPECT_EQ(program.Cached(Coin), std::nullopt);
}

TEST(CurrencyRoutingTest, AnOwnerThatIsNotInitialisedRefusesChangesAndSets) {
    EconomyProgram program;
    program.Coins->Load(Coin, 3);
    // Switched off only after Load, so there is a balance of 3 that both refused calls must leave
    // alone.
    program.Coins->Initialized = false;
    const APIResponse<> change = program.Await(program.Economy->ChangeCurrencyAsync(Coin, 1));
    const APIResponse<> set = program.Await(program.Economy->SetCurrencyAsync(Coin, 1));
    EXPECT_EQ(change.Error().value_or(""), "[ChangeCurrencyAsync]: HeldCoinEconomy service not initialized");
    EXPECT_EQ(set.Error().value_or(""), "[SetCurrencyAsync]: HeldCoinEconomy service not initialized");
    EXPECT_EQ(program.Cached(Coin), 3);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Exception), 2u);
}

// Each load starts without balances: the states up to PreparingLoad clear every cache,
// the later ones keep it; the Diamond balance comes with the student data.
TEST(CurrencyRoutingTest, BalancesLiveFromTheStudentDataUntilTheNextLoadBegins) {
    EconomyProgram program;
    auto stack = std::make_shared<Game::PlatformData::LumenspireStack>();
    stack->StudentBalance = Game::PlatformData::StudentBalance{};
    // The fraction is dropped, not rounded: 42.9 is expected as 42 below.
    stack->StudentBalance->ExactAmount = 42.9f;
    auto publisher =
        program.Container
            ->Resolve<Platform::Bus::IAsyncPublisher<Game::PlatformData::GameStudentDataLoadedEventArgs>>();
    program.Await(publisher->PublishAsync(
        std::make_shared<const Game::PlatformData::GameStudentDataLoadedEventArgs>(nullptr, std::nullopt, nullptr),
        {}));
    EXPECT_EQ(program.Cached(Diamond), std::nullopt) << "no stack, no balance";
    program.Await(publisher->PublishAsync(
        std::make_shared<const Game::PlatformData::GameStudentDataLoadedEventArgs>(nullptr, std::nullopt, stack), {}));
    program.Coins->Load(Coin, 8);
    EXPECT_EQ(program.Cached(Diamond), 42);

    program.SetState(std::make_shared<Game::Startup::GameLoadingPlatformDataEventArgs>("student-ada"));
    program.SetState(std::make_shared<Game::Startup::GameJoiningGameWorldEventArgs>());
    program.SetState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    EXPECT_EQ(program.Cached(Diamond), 42);
    EXPECT_EQ(program.Cached(Coin), 8);
    program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-bo"));
    EXPECT_EQ(program.Cached(Diamond), std::nullopt);
    EXPECT_EQ(program.Cached(Coin), std::nullopt);

    // Nothing in the program asks the platform for a balance list; it is refused.
    auto listing = program.Economy->GetCurrenciesBalancesAsync({});
    // The refusal sits in an already finished task and comes out of GetResult, not out of the call
    // itself.
    ASSERT_TRUE(listing.IsCompleted());
    EXPECT_THROW(listing.GetResult(), std::logic_error);
}

}  // namespace
}  // namespace Game::Economy::Testing
