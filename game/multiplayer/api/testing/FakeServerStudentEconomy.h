/*
 * Answers inventory, debit and purchase calls from maps that a test fills in and reads back. Each
 * call first adds a line to Calls, then waits at a gate that is already open unless Hold is set,
 * and only then checks for a set Failure and a connected student. Debits and purchases take money
 * through the same balance check, and a purchase adds its item only once that payment succeeds.
 * Since state is read after the gate, what a test changes while a call is held decides that call's
 * answer.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/multiplayer/api/Economy/IServerStudentEconomy.h"

namespace Game::Multiplayer::Testing {

// The server's economy in memory: balances, inventories and a catalogue per test, the
// connected students, and a record of every call. With Hold set, each answer waits until
// Release, so a test sees what happens while a charge is under way (a second click).
class FakeServerStudentEconomy final : public IServerStudentEconomy {
public:
    struct Price {
        // An entry left at its defaults costs 0 coins, which a student with no balance can still
        // pay.
        Game::Economy::GameCurrencyType Currency = Game::Economy::GameCurrencyType::Coin;
        std::int32_t Amount = 0;
    };

    std::map<std::string, std::map<Game::Economy::GameCurrencyType, std::int64_t>> Balances;
    std::map<std::string, std::vector<std::string>> Inventories;
    std::map<std::string, Price> Catalogue;
    std::set<std::string> Connected;
    // When set, every call answers Unavailable with this message and changes nothing.
    std::optional<std::string> Failure;
    // "Inventory <student>", "Debit <student> <currency number> <amount>", "Purchase <student> <item>".
    std::vector<std::string> Calls;
    // Read as a call reaches its gate. Clearing it lets later calls straight through, but those
    // already held still need Release.
    bool Hold = false;

    // Lets every held answer go, in call order.
    void Release() {
        // The list is taken out before any gate opens, so a call that resumes and makes another
        // held call adds to _held without disturbing this loop. That new call waits for the next
        // Release.
        auto held = std::move(_held);
        _held.clear();
        for (const auto& gate : held) gate->TrySetResult();
    }
    std::size_t HeldCount() const { return _held.size(); }

    Platform::Async::Task<ServerEconomyResult> GetInventoryAsync(std::string studentId,
                                                                 Platform::Async::CancellationToken) override {
        Calls.push_back("Inventory " + studentId);
        auto gate = Gate();
        co_await gate;
        if (auto refused = Check(studentId)) co_return *refused;
        ServerEconomyResult result;
        result.Items = Inventories[studentId];
        co_return result;
    }

    Platform::Async::Task<ServerEconomyResult> DebitAsync(std::string studentId,
                                                          Game::Economy::GameCurrencyType currency, std::int32_t amount,
                                                          Platform::Async::CancellationToken) override {
        Calls.push_back("Debit " + studentId + " " + std::to_string(static_cast<int>(currency)) + " " +
                        std::to_string(amount));
        auto gate = Gate();
        co_await gate;
        if (auto refused = Check(studentId)) co_return *refused;
        // Refused here because Pay would turn it into a credit: a balance of 5 less -3 becomes 8.
        if (amount < 0) co_return ServerEconomyResult::Refused(ServerEconomyRefusal::InvalidAmount, "negative");
        // A zero debit succeeds without reaching Pay, so its result carries no currency or balance
        // from the account.
        if (amount == 0) co_return ServerEconomyResult{};
        co_return Pay(studentId, currency, amount);
    }

    Platform::Async::Task<ServerEconomyResult> PurchaseItemAsync(std::string studentId, std::string itemId,
                                                                 Platform::Async::CancellationToken) override {
        Calls.push_back("Purchase " + studentId + " " + itemId);
        auto gate = Gate();
        co_await gate;
        if (auto refused = Check(studentId)) co_return *refused;
        const auto price = Catalogue.find(itemId);
        if (price == Catalogue.end()) co_return ServerEconomyResult::Refused(ServerEconomyRefusal::UnknownItem, itemId);
        auto& owned = Inventories[studentId];
        // Looked up after the gate, so of two held purchases of one item the second finds what the
        // first bought and is refused without a second charge.
        if (std::find(owned.begin(), owned.end(), itemId) != owned.end()) {
            co_return ServerEconomyResult::Refused(ServerEconomyRefusal::AlreadyOwned, itemId);
        }
        // Pay changes Balances alone, so the reference to the student's inventory stays good
        // across it.
        ServerEconomyResult paid = Pay(studentId, price->second.Currency, price->second.Amount);
        if (paid.Success()) {
            owned.push_back(itemId);
            // The answer lists just the item bought, unlike GetInventoryAsync, which returns the
            // whole inventory.
            paid.Items = {itemId};
        }
        co_return paid;
    }

private:
    Platform::Async::Task<void> Gate() {
        if (!Hold) return Platform::Async::CompletedTask();
        auto gate = std::make_shared<Platform::Async::TaskCompletionSource<void>>();
        _held.push_back(gate);
        return gate->GetTask();
    }
    std::optional<ServerEconomyResult> Check(const std::string& studentId) const {
        // Failure comes first, so it also hides that a student is not connected.
        if (Failure) return ServerEconomyResult::Refused(ServerEconomyRefusal::Unavailable, *Failure);
        if (!Connected.count(studentId)) {
            return ServerEconomyResult::Refused(ServerEconomyRefusal::NotConnected, studentId + " is not connected");
        }
        return std::nullopt;
    }
    ServerEconomyResult Pay(const std::string& studentId, Game::Economy::GameCurrencyType currency,
                            std::int64_t amount) {
        // A missing student or currency is created here with a balance of 0, even when the payment
        // is then refused.
        std::int64_t& balance = Balances[studentId][currency];
        // Paying the exact balance is allowed: 30 from 30 leaves 0, while 31 is refused and leaves
        // 30.
        if (balance < amount) return ServerEconomyResult::Refused(ServerEconomyRefusal::NotEnough, "not enough");
        balance -= amount;
        ServerEconomyResult result;
        result.Currency = currency;
        result.Balance = balance;
        return result;
    }

    std::vector<std::shared_ptr<Platform::Async::TaskCompletionSource<void>>> _held;
};

}  // namespace Game::Multiplayer::Testing
