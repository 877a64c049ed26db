/*
 * Runs a connected student's inventory read, currency debit and item purchase as coroutines that
 * answer with a ServerEconomyResult. Each passes the same gates in the same order: the student is
 * connected, the services exist, then any check of its own, and only then are the services
 * awaited. What they throw is caught and turned by FromFailure into a logged refusal, while a
 * cancellation is passed on as an exception. The runner handle, filled by the ready event and
 * emptied by Dispose, decides who counts as connected; while it yields no runner, each call
 * answers NotConnected.
 */
#include "game/multiplayer/Economy/ServerStudentEconomy.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Services/ServicesException.h"
#include "game/gameservices/api/Economy/CurrencyUtils.h"

namespace Game::Multiplayer {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Services::ServicesErrorReason;
using Platform::Services::ServicesException;

namespace {

constexpr const char* Prefix = "ServerStudentEconomy: ";

// The refusal a services failure stands for; Unavailable for a failure of the services
// themselves (no server sign-in, a locked or unusable database).
ServerEconomyRefusal RefusalOf(ServicesErrorReason reason, bool purchase) {
    switch (reason) {
        case ServicesErrorReason::BalanceOutOfRange:
            return ServerEconomyRefusal::NotEnough;
        case ServicesErrorReason::NotFound:
            // The services name the student, the currency or the item; the student was
            // checked first, so for a purchase it is the item, for a debit the currency.
            return purchase ? ServerEconomyRefusal::UnknownItem : ServerEconomyRefusal::UnknownCurrency;
        // Conflict is read as AlreadyOwned whatever the operation; the purchase flag matters only
        // for NotFound.
        case ServicesErrorReason::Conflict:
            return ServerEconomyRefusal::AlreadyOwned;
        case ServicesErrorReason::InvalidArgument:
            return ServerEconomyRefusal::InvalidAmount;
        // Also takes in reasons without a case above, so a reason newly added to the enum is
        // logged as an error until it is given a case.
        default:
            return ServerEconomyRefusal::Unavailable;
    }
}

}  // namespace

ServerStudentEconomy::ServerStudentEconomy(
    std::shared_ptr<Platform::Services::IServerEconomy> services, std::shared_ptr<Platform::Services::IEconomy> economy,
    std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> ready)
    : _services(std::move(services)), _economy(std::move(economy)) {
    // Without a subscriber nothing sets the runner, and the economy refuses every student as not
    // connected.
    if (ready) {
        // The handler captures this, so the subscription must end before the object does; the bag
        // holds it for Dispose. A later ready event replaces the handle, so checks follow the
        // newest session.
        _subscriptions.Add(
            ready->Subscribe([this](const NetworkRunnerReadyEventArgs& args) { _runner = args.Handle(); }));
    }
}

ServerStudentEconomy::ServerStudentEconomy(Platform::Di::IObjectResolver& resolver)
    : ServerStudentEconomy(resolver.TryResolve<Platform::Services::IServerEconomy>(),
                           resolver.TryResolve<Platform::Services::IEconomy>(),
                           resolver.Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>()) {}

// Repeats the work of an earlier explicit Dispose, so Dispose has to bear being run twice.
ServerStudentEconomy::~ServerStudentEconomy() { Dispose(); }

void ServerStudentEconomy::Dispose() {
    // Subscriptions go first, so that no ready event can refill the handle after it is cleared.
    _subscriptions.Dispose();
    _runner = {};
}

bool ServerStudentEconomy::IsConnected(const std::string& studentId) const {
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    // Single mode is tested apart from IsServer, so a single-player runner is turned down even if
    // it counts as a server. An empty id is turned down so that it cannot match an identity whose
    // StudentId is empty.
    if (!runner || !runner->IsServer() || runner->Mode() == Platform::Net::GameMode::Single || studentId.empty())
        return false;
    for (const Platform::Net::PlayerRef player : runner->ActivePlayers()) {
        const auto identity = runner->GetPlayerIdentity(player);
        // A player without an identity is passed over and the search goes on.
        if (identity && identity->StudentId == studentId) return true;
    }
    return false;
}

// Logs at warning level, for answers that the request itself brought about. A debit of -5 logs
// "Debit for student", the id, "refused:", the refusal's name and "(an amount of -5)"; an empty
// message leaves out the parentheses.
ServerEconomyResult ServerStudentEconomy::Refuse(const std::string& operation, const std::string& studentId,
                                                 ServerEconomyRefusal refusal, const std::string& message) {
    Platform::Log::Debug::LogWarning(std::string(Prefix) + operation + " for student " + studentId +
                                     " refused: " + std::string(ToString(refusal)) +
                                     (message.empty() ? std::string() : " (" + message + ")"));
    return ServerEconomyResult::Refused(refusal, message);
}

// Logs at error level, unlike Refuse, because the cause lies in the program or its services and
// not in the request.
ServerEconomyResult ServerStudentEconomy::Unavailable(const std::string& operation, const std::string& studentId,
                                                      const std::string& message) {
    Platform::Log::Debug::LogError(std::string(Prefix) + operation + " for student " + studentId +
                                   " failed: " + message);
    return ServerEconomyResult::Refused(ServerEconomyRefusal::Unavailable, message);
}

// Rethrows the stored exception to sort it by type. The failure must not be null, which the
// callers check first. Handlers are tried from top to bottom, so the cancellation and services
// handlers have to stay above the general one.
ServerEconomyResult ServerStudentEconomy::FromFailure(const std::string& operation, const std::string& studentId,
                                                      std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::Async::OperationCanceledException&) {
        // Leaves through the calling coroutine, so whoever awaits it sees a cancellation and not a
        // refusal.
        throw;
    } catch (const ServicesException& error) {
        // The text must equal the operation name set in PurchaseItemAsync; if only one of them
        // changes, a missing item is reported as UnknownCurrency.
        const ServerEconomyRefusal refusal = RefusalOf(error.Reason(), operation == "PurchaseItem");
        if (refusal != ServerEconomyRefusal::Unavailable) return Refuse(operation, studentId, refusal, error.what());
        return Unavailable(operation, studentId, error.what());
    } catch (const std::exception& error) {
        return Unavailable(operation, studentId, error.what());
    } catch (...) {
        return Unavailable(operation, studentId, "an unknown failure");
    }
}

Task<std::optional<std::string>> ServerStudentEconomy::CurrencyIdAsync(Game::Economy::GameCurrencyType currency,
                                                                       CancellationToken cancellationToken) {
    if (!_economy) co_return std::nullopt;
    // A list that is already filled needs no sync. The flag is set only after the await succeeds,
    // so a sync that throws is tried again by the next debit, while one that succeeds with an
    // empty list is not repeated.
    if (!_currenciesSynced && _economy->GetCurrencies().empty()) {
        Task<void> syncing = _economy->SyncConfigurationAsync(cancellationToken);
        co_await syncing;
        _currenciesSynced = true;
    }
    // The list is read again here because the sync may have filled it; the first definition that
    // maps to the currency wins.
    for (const Platform::Services::CurrencyDefinition& definition : _economy->GetCurrencies()) {
        if (Game::GameServices::CurrencyUtils::TryCurrencyStringIdToEnum(definition.Id) == currency)
            co_return definition.Id;
    }
    co_return std::nullopt;
}

// The id is taken by value, so the coroutine owns it across its suspensions.
Task<ServerEconomyResult> ServerStudentEconomy::GetInventoryAsync(std::string studentId,
                                                                  CancellationToken cancellationToken) {
    const std::string operation = "GetInventory";
    if (!IsConnected(studentId)) {
        co_return Refuse(operation, studentId, ServerEconomyRefusal::NotConnected,
                         "no connected player is the student");
    }
    if (!_services) co_return Unavailable(operation, studentId, "this program has no game services");
    std::exception_ptr failure;
    ServerEconomyResult result;
    try {
        // The call and the await both stand inside the try, so a throw at the call and a failed
        // task take the same path.
        Task<std::vector<std::string>> reading = _services->GetStudentInventoryAsync(studentId, cancellationToken);
        result.Items = co_await reading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_return FromFailure(operation, studentId, failure);
    co_return result;
}

Task<ServerEconomyResult> ServerStudentEconomy::DebitAsync(std::string studentId,
                                                           Game::Economy::GameCurrencyType currency,
                                                           std::int32_t amount, CancellationToken cancellationToken) {
    const std::string operation = "Debit";
    if (!IsConnected(studentId)) {
        co_return Refuse(operation, studentId, ServerEconomyRefusal::NotConnected,
                         "no connected player is the student");
    }
    if (!_services) co_return Unavailable(operation, studentId, "this program has no game services");
    // This check follows the connection check, so an unconnected student with a negative amount is
    // answered NotConnected.
    if (amount < 0) {
        co_return Refuse(operation, studentId, ServerEconomyRefusal::InvalidAmount,
                         "an amount of " + std::to_string(amount));
    }
    // A debit of zero succeeds without reaching the services, so its result carries no balance
    // taken from them.
    if (amount == 0) co_return ServerEconomyResult{};
    std::exception_ptr failure;
    ServerEconomyResult result;
    try {
        // The lookup stands inside the try because it may sync the configuration, and a failed
        // sync then becomes a logged refusal too.
        Task<std::optional<std::string>> finding = CurrencyIdAsync(currency, cancellationToken);
        const std::optional<std::string> currencyId = co_await finding;
        if (!currencyId) {
            co_return Refuse(operation, studentId, ServerEconomyRefusal::UnknownCurrency,
                             Game::GameServices::CurrencyUtils::MemberName(currency) + " is not configured");
        }
        Task<Platform::Services::PlayerBalance> debiting =
            _services->DebitStudentBalanceAsync(studentId, *currencyId, amount, cancellationToken);
        const Platform::Services::PlayerBalance balance = co_await debiting;
        // Set only once the debit has gone through; the balance is the one the services returned,
        // not one computed here.
        result.Currency = currency;
        result.Balance = balance.Balance;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_return FromFailure(operation, studentId, failure);
    co_return result;
}

Task<ServerEconomyResult> ServerStudentEconomy::PurchaseItemAsync(std::string studentId, std::string itemId,
                                                                  CancellationToken cancellationToken) {
    const std::string operation = "PurchaseItem";
    if (!IsConnected(studentId)) {
        co_return Refuse(operation, studentId, ServerEconomyRefusal::NotConnected,
                         "no connected player is the student");
    }
    if (!_services) co_return Unavailable(operation, studentId, "this program has no game services");
    std::exception_ptr failure;
    ServerEconomyResult result;
    // Neither the item nor its price is checked here; an unknown or already owned item shows
    // itself as an exception from the services.
    try {
        Task<Platform::Services::ItemPurchase> buying =
            _services->PurchaseItemForStudentAsync(studentId, itemId, cancellationToken);
        const Platform::Services::ItemPurchase purchase = co_await buying;
        // Holds only the bought item, not the student's whole inventory.
        result.Items = {purchase.ItemId};
        // The currency comes from the returned balance, since the caller of a purchase names none.
        result.Currency = Game::GameServices::CurrencyUtils::TryCurrencyStringIdToEnum(purchase.Balance.CurrencyId);
        result.Balance = purchase.Balance.Balance;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_return FromFailure(operation, studentId, failure);
    co_return result;
}

}  // namespace Game::Multiplayer
