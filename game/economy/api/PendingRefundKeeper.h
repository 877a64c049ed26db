#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/profile/api/UserCurrencyData.h"

namespace Game::Economy {

// How one keeper of refunds behaves; its owner's configuration asset holds the values.
struct PendingRefundSettings {
    // The key, under the student, of the PendingRefundsSaveData that holds this keeper's
    // refunds. Each keeper has its own, so that no refund is ever tried by two of them.
    std::string SaveKey;
    // Game seconds between tries of a refund that failed.
    double RetryIntervalSeconds = 5;
    // Real seconds a sign-out waits for this keeper's money in flight.
    double SignOutWaitSeconds = 10;
};

// Gives back money that was taken for something that was then not given (a shop item
// whose grant failed or threw, a Robux order the platform refused), and does not lose it.
//
// A refund is paid at once when its student is playing (their GameReady, when the economy
// holds their balances). Otherwise, or when that payment fails, it is kept in the
// student's record (a PendingRefundsSaveData under SaveKey) as long as the profile store
// holds that student, and tried again every RetryIntervalSeconds while they play and at
// their next GameReady, until it goes through; each one given back leaves the record at
// once, so none is paid twice. A refund whose student has signed out can no longer reach
// their record (the cloud save is the signed-in player's): it is held for their next
// GameReady in this run and logged. A sign-out first waits for the money in flight, at
// most SignOutWaitSeconds, so that its refunds are kept while the student is signed in.
//
// The owner says when a student's GameReady begins and ends. Main thread only; the work
// that outlives a call keeps its own share of the state, so the keeper may go first.
class PendingRefundKeeper {
public:
    PendingRefundKeeper(std::shared_ptr<IGameEconomyServiceCollection> economy,
                        std::shared_ptr<Game::Profile::IUserProfileManager> profiles,
                        std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> signIn,
                        PendingRefundSettings settings);
    ~PendingRefundKeeper();
    PendingRefundKeeper(const PendingRefundKeeper&) = delete;
    PendingRefundKeeper& operator=(const PendingRefundKeeper&) = delete;

    struct State;

    // Money in flight: taken and not yet given, or not yet given back. A sign-out waits
    // while any is held. Released when destroyed.
    class MoneyHold {
    public:
        explicit MoneyHold(std::shared_ptr<State> state);
        ~MoneyHold();
        MoneyHold(MoneyHold&& other) noexcept = default;
        MoneyHold(const MoneyHold&) = delete;
        MoneyHold& operator=(const MoneyHold&) = delete;
        MoneyHold& operator=(MoneyHold&&) = delete;

    private:
        std::shared_ptr<State> _state;
    };
    MoneyHold HoldMoney();

    // The student's GameReady began: their kept refunds, and those held for them, are
    // tried again. Ends the earlier session first.
    void BeginSession(std::string studentId);
    // The GameReady ended (any other game state).
    void EndSession();
    std::optional<std::string> SessionStudent() const;

    // Gives `amount` of `currency` back to the student, or keeps it as above. Success when
    // it was given back now; else the reason it was not (it is kept then).
    Platform::Async::Task<Base::Results::APIResponse<>> RefundAsync(std::string studentId, GameCurrencyType currency,
                                                                    std::int32_t amount);

    // The refunds not yet given back to the student, as this keeper last saw them.
    std::vector<Game::Profile::UserCurrencyData> PendingRefunds(const std::string& studentId) const;

    // Ends the session's work and leaves the sign-out's steps.
    void Dispose();

private:
    std::shared_ptr<State> _state;
};

}  // namespace Game::Economy
