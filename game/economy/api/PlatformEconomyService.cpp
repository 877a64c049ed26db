/*
 * Keeps the Diamond balance on this device in step with the learning platform, which owns it. A
 * change travels one way: ChangeCurrencyInternalAsync hands it to the game server and gets no new
 * balance back. New balances arrive separately, through the student data event or a
 * StudentCurrencyTransaction message, and both paths end in ProcessPlayerBalancesUpdated. The
 * constructor opens these two routes and Dispose closes them, since both hold a raw pointer to
 * this service.
 */
#include "game/economy/api/PlatformEconomyService.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Json/Document.h"
#include "Platform/Log/Debug.h"
#include "game/gameservices/api/Economy/CurrencyUtils.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"

namespace Game::Economy {

using Game::GameServices::CurrencyUtils;
using Game::PlatformData::GameStudentDataLoadedEventArgs;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// The platform currency that Diamond stands for, as its messages spell it.
std::string DiamondPlatformCurrencyKey() {
    // Going through the JSON conversion yields the same spelling the enumeration has when
    // serialized, so it can be compared with the currency text of a payload.
    const Platform::Json::Document key = Game::PlatformData::PlatformCurrency::Point;
    return key.get<std::string>();
}

}  // namespace

PlatformEconomyService::PlatformEconomyService(Platform::Di::IObjectResolver& resolver)
    : BaseGameEconomyService(resolver),
      _adminCurrencyChange(resolver.TryResolve<IAdminCurrencyChangeService>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _messages(resolver.Resolve<Game::PlatformData::IServerSubscriptionMessageService>()) {
    _messages->RegisterHandler(this);
    _registered = true;
    _ownSubscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameStudentDataLoadedEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const GameStudentDataLoadedEventArgs> args, CancellationToken) {
                return OnStudentDataLoaded(std::move(args));
            }));
}

// Dispose may already have run by now; the _registered flag keeps the second pass from
// unregistering the handler again.
PlatformEconomyService::~PlatformEconomyService() { Dispose(); }

void PlatformEconomyService::Dispose() {
    BaseGameEconomyService::Dispose();
    _ownSubscriptions.Dispose();
    // The dispatcher borrows this handler: it must not outlive the registration.
    if (_registered) {
        _registered = false;
        _messages->UnregisterHandler(this);
    }
}

bool PlatformEconomyService::IsCurrencySupported(GameCurrencyType currencyType) const {
    return currencyType == GameCurrencyType::Diamond;
}

// Nothing is fetched here: the balance comes later, with the student data or a transaction
// message.
Task<bool> PlatformEconomyService::InitializeAsync(CancellationToken) { co_return true; }

std::pair<std::int64_t, std::int64_t> PlatformEconomyService::GetBalanceLimits(GameCurrencyType) const {
    return {0, std::numeric_limits<std::int64_t>::max()};
}

Task<std::int64_t> PlatformEconomyService::ChangeCurrencyInternalAsync(GameCurrencyType currencyType,
                                                                       std::int32_t changeAmount) {
    Platform::Log::Debug::Log(fmt::format("{}.ChangeCurrencyInternalAsync: {} {}", ServiceName(),
                                          CurrencyUtils::MemberName(currencyType), changeAmount));
    // The change service is resolved as optional, so its absence surfaces here, on the first
    // change, and not at construction.
    if (!_adminCurrencyChange) {
        throw std::logic_error("The " + CurrencyUtils::MemberName(currencyType) +
                               " change cannot be sent: this session has no game server.");
    }
    const auto student = _stateContainer->CurrentStudent();
    // The order matters: each test guards the dereference after it. An empty id counts as no
    // student.
    if (!student || !student->StudentId || student->StudentId->empty()) {
        throw std::logic_error("The " + CurrencyUtils::MemberName(currencyType) +
                               " change cannot be sent: there is no current student.");
    }
    if (!_adminCurrencyChange->ChangeCurrency(*student->StudentId, currencyType, changeAmount)) {
        throw std::runtime_error("The " + CurrencyUtils::MemberName(currencyType) +
                                 " change could not be sent to the game server.");
    }
    // This is the balance from before the change, as the request brings no answer. With 100 cached
    // and a change of -30, the result is still 100; 70 arrives only with a later message. With
    // nothing cached it is 0.
    std::int64_t cached = 0;
    TryGetCachedBalance(currencyType, cached);
    co_return cached;
}

Task<std::int64_t> PlatformEconomyService::SetCurrencyInternalAsync(GameCurrencyType currencyType, std::int64_t) {
    throw std::logic_error("Currency set is not supported for " + CurrencyUtils::MemberName(currencyType) +
                           " from clients.");
    // Never reached, but it makes the function a coroutine, so the error goes to the task's
    // promise.
    co_return 0;
}

Task<std::map<GameCurrencyType, std::int64_t>> PlatformEconomyService::GetCurrenciesBalancesAsync(CancellationToken) {
    throw std::logic_error("Currency balance is not supported from clients.");
    co_return std::map<GameCurrencyType, std::int64_t>{};
}

// Selects by message type alone; HandleAsync checks the currency, which needs the payload.
bool PlatformEconomyService::ShouldHandle(const Game::PlatformData::LearningAppMessage& message) {
    return message.Type == Game::PlatformData::LearningAppMessageType::StudentCurrencyTransaction;
}

Task<void> PlatformEconomyService::HandleAsync(std::shared_ptr<const Game::PlatformData::LearningAppMessage> message) {
    Game::PlatformData::StudentCurrencyTransactionMessagePayload payload;
    if (!message || !message->TryGetPayload(payload)) co_return;
    // Other platform currencies have balances of their own: they never become Diamonds.
    if (payload.Currency != DiamondPlatformCurrencyKey()) {
        Platform::Log::Debug::Log(fmt::format("{}: a transaction of currency '{}' leaves the Diamond balance as it is",
                                              ServiceName(), payload.Currency.value_or("")));
        co_return;
    }
    // Balance is the new total and Amount the difference: for 100 going to 70 they are 70 and -30.
    // The total is passed on as it is, never summed from differences, and goes in before the
    // change is announced.
    ProcessPlayerBalancesUpdated(GameCurrencyType::Diamond, payload.Balance, false);
    NotifyCurrencyRemoteChange(GameCurrencyType::Diamond, payload.Amount, PlatformRemoteCurrencyChangeSource);
}

// Data without a student balance leaves the cached one alone, instead of setting it to 0. A loaded
// balance is a starting point, so no remote change is announced.
Task<void> PlatformEconomyService::OnStudentDataLoaded(std::shared_ptr<const GameStudentDataLoadedEventArgs> args) {
    if (!args || !args->LumenspireStack() || !args->LumenspireStack()->StudentBalance) co_return;
    ProcessPlayerBalancesUpdated(GameCurrencyType::Diamond, args->LumenspireStack()->StudentBalance->Amount(), false);
}

}  // namespace Game::Economy
