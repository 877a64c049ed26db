#include "game/economy/api/PendingRefundKeeper.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Log/Debug.h"
#include "game/economy/api/GameCurrencyMemberName.h"
#include "game/profile/api/PendingRefundsSaveData.h"

namespace Game::Economy {

using Base::Results::APIResponse;
using Game::Profile::PendingRefundsSaveData;
using Game::Profile::UserCurrencyData;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

struct PendingRefundKeeper::State {
    std::shared_ptr<IGameEconomyServiceCollection> Economy;
    std::shared_ptr<Game::Profile::IUserProfileManager> Profiles;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> SignIn;
    PendingRefundSettings Settings;

    // The student whose GameReady runs, and the source that ends its work.
    std::optional<std::string> Session;
    std::unique_ptr<CancellationTokenSource> SessionSource;
    CancellationTokenSource Lifetime;
    bool Retrying = false;
    // A retry round's payment is out: a round of a later session waits for it, so that
    // no refund is paid by two rounds.
    bool Paying = false;
    int MoneyInFlight = 0;

    // The record of each student as last seen: the profile store's own cached instance.
    std::map<std::string, std::shared_ptr<PendingRefundsSaveData>> Seen;
    // Refunds whose student's record could not be reached, held for their next GameReady.
    std::map<std::string, std::vector<UserCurrencyData>> Held;

    Platform::Bus::Subscription SignOutStep;
};

namespace {

using StatePtr = std::shared_ptr<PendingRefundKeeper::State>;
using RecordPtr = std::shared_ptr<PendingRefundsSaveData>;

std::string Describe(const UserCurrencyData& refund) {
    return fmt::format("{} {}", refund.Amount, GetMemberName(refund.CurrencyType));
}

bool StoreHolds(const StatePtr& state, const std::string& studentId) {
    return state->Profiles->CurrentStudentId() == studentId;
}

// A payment that raises is a failed one, with the error as its reason.
Task<APIResponse<>> PayAsync(StatePtr state, UserCurrencyData refund) {
    std::exception_ptr failure;
    try {
        Task<APIResponse<>> paying = state->Economy->ChangeCurrencyAsync(refund.CurrencyType, refund.Amount);
        APIResponse<> paid = co_await paying;
        co_return paid;
    } catch (...) {
        failure = std::current_exception();
    }
    co_return APIResponse<>::FromException(failure);
}

// The student's record as the profile store holds it, a new one when none is stored;
// none (logged) when the store does not hold that student now or its read failed.
Task<std::optional<RecordPtr>> ReadRecordAsync(StatePtr state, std::string studentId) {
    if (!StoreHolds(state, studentId)) co_return std::nullopt;
    std::exception_ptr failure;
    Game::Profile::UserProfileDataResult<> read;
    try {
        Task<Game::Profile::UserProfileDataResult<>> reading = state->Profiles->TryGetDataAsync(
            state->Settings.SaveKey, Game::Profile::UserProfileDataType::Of<PendingRefundsSaveData>(),
            CancellationToken::None());
        read = co_await reading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Debug::LogException(failure);
        co_return std::nullopt;
    }
    if (!StoreHolds(state, studentId)) co_return std::nullopt;
    RecordPtr record = read.Found ? std::dynamic_pointer_cast<PendingRefundsSaveData>(read.Data) : nullptr;
    // Two reads of a record not yet stored both find nothing: the one made by the first
    // is the one both use, so neither overwrites the other's refund.
    if (!record) {
        const auto seen = state->Seen.find(studentId);
        record = seen != state->Seen.end() ? seen->second : std::make_shared<PendingRefundsSaveData>();
    }
    state->Seen[studentId] = record;
    co_return record;
}

// Writes the record, forced; false (logged) when the store refused or holds another
// student now. The store keeps a record it was given, and its next pass writes it.
Task<bool> SaveRecordAsync(StatePtr state, std::string studentId, RecordPtr record) {
    bool saved = false;
    if (StoreHolds(state, studentId)) {
        Task<bool> saving =
            state->Profiles->TrySetDataGenericAsync(state->Settings.SaveKey, record, true, CancellationToken::None());
        saved = co_await saving;
    }
    if (!saved) Debug::LogError(fmt::format("The pending refunds of {} could not be saved", studentId));
    co_return saved;
}

Task<void> RetryAsync(StatePtr state, std::string studentId, CancellationToken token);

void StartRetrying(const StatePtr& state) {
    if (state->Retrying || !state->Session || !state->SessionSource) return;
    state->Retrying = true;
    RetryAsync(state, *state->Session, state->SessionSource->Token()).Forget();
}

// Keeps a refund that was not given back: in the student's record while the store holds
// them, else held for their next GameReady.
Task<void> KeepAsync(StatePtr state, std::string studentId, UserCurrencyData refund) {
    Task<std::optional<RecordPtr>> reading = ReadRecordAsync(state, studentId);
    const std::optional<RecordPtr> record = co_await reading;
    if (!record) {
        state->Held[studentId].push_back(refund);
        Debug::LogError(
            fmt::format("A refund of {} for {} waits for that student's next game: their saved refunds "
                        "cannot be reached now",
                        Describe(refund), studentId));
        co_return;
    }
    (*record)->Refunds.push_back(refund);
    Task<bool> saving = SaveRecordAsync(state, studentId, *record);
    co_await saving;
    if (state->Session == studentId) StartRetrying(state);
}

// Inputs: the playing student and their GameReady's token. State: their record (the
// store's instance) and the keeper's Paying mark. Output: each refund of the record given
// back and removed from it at once (the record written after each round); the rest tried
// again after RetryIntervalSeconds, until none is left or the GameReady ends.
Task<void> RetryAsync(StatePtr state, std::string studentId, CancellationToken token) {
    try {
        while (true) {
            co_await Platform::Async::Delay(state->Settings.RetryIntervalSeconds, Platform::Async::DelayType::DeltaTime,
                                            Platform::Async::PlayerLoopTiming::Update, token);
            if (state->Paying) continue;
            Task<std::optional<RecordPtr>> reading = ReadRecordAsync(state, studentId);
            const std::optional<RecordPtr> record = co_await reading;
            token.ThrowIfCancellationRequested();
            if (!record) continue;  // the store cannot be reached now: the next round tries
            if ((*record)->Refunds.empty()) break;
            const std::vector<UserCurrencyData> round = (*record)->Refunds;
            bool anyPaid = false;
            for (const UserCurrencyData& refund : round) {
                if (token.IsCancellationRequested()) break;
                PendingRefundKeeper::MoneyHold hold(state);
                state->Paying = true;
                Task<APIResponse<>> paying = PayAsync(state, refund);
                const APIResponse<> paid = co_await paying;
                state->Paying = false;
                if (!paid.Success()) continue;
                auto& left = (*record)->Refunds;
                if (const auto found = std::find(left.begin(), left.end(), refund); found != left.end()) {
                    left.erase(found);
                }
                anyPaid = true;
            }
            if (anyPaid) {
                Task<bool> saving = SaveRecordAsync(state, studentId, *record);
                co_await saving;
            }
            token.ThrowIfCancellationRequested();
        }
    } catch (const Platform::Async::OperationCanceledException&) {}
    if (!token.IsCancellationRequested()) state->Retrying = false;
}

// The refunds held for the student join their record, then every kept one is retried.
Task<void> ResumeAsync(StatePtr state, std::string studentId, CancellationToken token) {
    std::vector<UserCurrencyData> held;
    if (const auto found = state->Held.find(studentId); found != state->Held.end()) {
        held = std::move(found->second);
        state->Held.erase(found);
    }
    if (!held.empty()) {
        Task<std::optional<RecordPtr>> reading = ReadRecordAsync(state, studentId);
        const std::optional<RecordPtr> record = co_await reading;
        if (record) {
            (*record)->Refunds.insert((*record)->Refunds.end(), held.begin(), held.end());
            Task<bool> saving = SaveRecordAsync(state, studentId, *record);
            co_await saving;
        } else {
            auto& back = state->Held[studentId];
            back.insert(back.begin(), held.begin(), held.end());
        }
    }
    if (!token.IsCancellationRequested()) StartRetrying(state);
}

// Inputs: the student and the refund. Output: success when given back now; else the
// reason it was not, and the refund kept. The money stays held until it is one or the other.
Task<APIResponse<>> GiveBackAsync(StatePtr state, std::string studentId, UserCurrencyData refund) {
    if (refund.Amount <= 0) co_return APIResponse<>::FromSuccess();
    PendingRefundKeeper::MoneyHold hold(state);
    APIResponse<> response = APIResponse<>::FromError(fmt::format("{} is not playing now", studentId));
    if (state->Session == studentId) {
        Task<APIResponse<>> paying = PayAsync(state, refund);
        response = co_await paying;
        if (response.Success()) co_return response;
    }
    Task<void> keeping = KeepAsync(state, studentId, refund);
    co_await keeping;
    co_return response;
}

// The sign-out's step: waits until no money is in flight, at most SignOutWaitSeconds of
// real time, so that the refunds it brings are kept while the student is signed in.
Task<void> SettleAsync(StatePtr state, CancellationToken token) {
    if (!state || state->MoneyInFlight == 0) co_return;
    const auto now = [] { return Platform::Async::PlayerLoop::Require().Clock().RealtimeSinceStartup(); };
    const double deadline = now() + state->Settings.SignOutWaitSeconds;
    std::function<bool()> settled = [state, now, deadline] { return state->MoneyInFlight == 0 || now() >= deadline; };
    auto waiting = Platform::Async::WaitUntil(std::move(settled), Platform::Async::PlayerLoopTiming::Update, token);
    co_await waiting;
    if (state->MoneyInFlight > 0) {
        Debug::LogWarning(
            fmt::format("The sign-out goes on with {} payment(s) still out after {} s; a refund they "
                        "bring waits for the student's next game",
                        state->MoneyInFlight, state->Settings.SignOutWaitSeconds));
    }
}

}  // namespace

PendingRefundKeeper::MoneyHold::MoneyHold(std::shared_ptr<State> state) : _state(std::move(state)) {
    ++_state->MoneyInFlight;
}

PendingRefundKeeper::MoneyHold::~MoneyHold() {
    if (_state) --_state->MoneyInFlight;
}

PendingRefundKeeper::PendingRefundKeeper(std::shared_ptr<IGameEconomyServiceCollection> economy,
                                         std::shared_ptr<Game::Profile::IUserProfileManager> profiles,
                                         std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> signIn,
                                         PendingRefundSettings settings)
    : _state(std::make_shared<State>()) {
    _state->Economy = std::move(economy);
    _state->Profiles = std::move(profiles);
    _state->SignIn = std::move(signIn);
    _state->Settings = std::move(settings);
    std::weak_ptr<State> weak = _state;
    _state->SignOutStep = _state->SignIn->AddBeforeSignOutStep(
        [weak](CancellationToken token) { return SettleAsync(weak.lock(), std::move(token)); });
}

PendingRefundKeeper::~PendingRefundKeeper() { Dispose(); }

void PendingRefundKeeper::Dispose() {
    _state->SignOutStep.Dispose();
    EndSession();
    _state->Lifetime.Cancel();
}

PendingRefundKeeper::MoneyHold PendingRefundKeeper::HoldMoney() { return MoneyHold(_state); }

void PendingRefundKeeper::BeginSession(std::string studentId) {
    EndSession();
    if (_state->Lifetime.IsCancellationRequested()) return;
    _state->Session = studentId;
    _state->SessionSource = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({_state->Lifetime.Token()}));
    ResumeAsync(_state, std::move(studentId), _state->SessionSource->Token()).Forget();
}

void PendingRefundKeeper::EndSession() {
    if (_state->SessionSource) _state->SessionSource->Cancel();
    _state->SessionSource.reset();
    _state->Session.reset();
    _state->Retrying = false;
}

std::optional<std::string> PendingRefundKeeper::SessionStudent() const { return _state->Session; }

Task<APIResponse<>> PendingRefundKeeper::RefundAsync(std::string studentId, GameCurrencyType currency,
                                                     std::int32_t amount) {
    return GiveBackAsync(_state, std::move(studentId), UserCurrencyData{currency, amount});
}

std::vector<UserCurrencyData> PendingRefundKeeper::PendingRefunds(const std::string& studentId) const {
    std::vector<UserCurrencyData> pending;
    if (const auto seen = _state->Seen.find(studentId); seen != _state->Seen.end()) pending = seen->second->Refunds;
    if (const auto held = _state->Held.find(studentId); held != _state->Held.end()) {
        pending.insert(pending.end(), held->second.begin(), held->second.end());
    }
    return pending;
}

}  // namespace Game::Economy
