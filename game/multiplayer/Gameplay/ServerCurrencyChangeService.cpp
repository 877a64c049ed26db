/*
 * Carries a student's diamond changes from a client to the game server and on to the platform's
 * database. One class serves both ends: ChangeCurrency gives a change its transaction id and sends
 * it, or keeps it until OnNetworkRunnerReady brings a session; on a server, Receive checks the
 * request and starts a detached coroutine for the platform call. That coroutine goes through a
 * retry loop in which each attempt runs against a timer. The transaction id stays the same whether
 * a change is kept, sent or retried.
 */
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Ids/Guid.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "base/retry/RetryLoop.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"
#include "game/multiplayer/api/ReliableJsonBody.h"
#include "game/platformdata/api/CreateStudentCurrencyTransaction.h"
#include "game/platformdata/api/GraphQl/WebRequestException.h"
#include "game/profile/api/IJsonSettingsProvider.h"
#include "game/startup/api/Config/GameConfig.h"

namespace Game::Multiplayer {

namespace {

using TransactionResponse =
    Game::PlatformData::DatabaseResponse<Game::PlatformData::CreateStudentCurrencyTransactionQueryData>;

// One platform call's outcome: its answer, and whether it was cut off as unanswered.
struct Attempt {
    std::optional<TransactionResponse> Response;
    // True only when the deadline cut the call off; a stop from outside leaves it false, so it is
    // not taken for a missing answer.
    bool TimedOut = false;
};

// Tells a call that got no answer from one that was answered with a failure, by rethrowing the
// stored exception to see its type. Status 0 or a transport error counts as unanswered; status 500
// without a transport error is an answer. A response without an exception leaves first, since
// rethrowing a null pointer is undefined.
bool IsTransportFailure(const TransactionResponse& response) {
    if (response.Success() || response.Cancelled() || !response.Exception()) return false;
    try {
        std::rethrow_exception(response.Exception());
    } catch (const Game::PlatformData::WebRequestException& exception) {
        return exception.StatusCode() == 0 || !exception.TransportError().empty();
    } catch (...) {
        return false;
    }
}

// Cancels `deadline` after `seconds` of unscaled time, unless `until` ends first.
Platform::Async::Task<void> CancelAfter(std::shared_ptr<Platform::Async::CancellationTokenSource> deadline,
                                        double seconds, Platform::Async::CancellationToken until) {
    bool stopped = false;
    try {
        auto waiting = Platform::Async::Delay(seconds, Platform::Async::DelayType::UnscaledDeltaTime,
                                              Platform::Async::PlayerLoopTiming::Update, until);
        co_await waiting;
    } catch (const Platform::Async::OperationCanceledException&) {
        stopped = true;
    }
    if (!stopped) deadline->Cancel();
}

Platform::Async::Task<Attempt> AttemptAsync(std::shared_ptr<Game::PlatformData::IDatabaseService> database,
                                            CreateStudentCurrencyTransactionArgs args, std::string learningAppName,
                                            double timeoutSeconds, Platform::Async::CancellationToken stop) {
    auto deadline = std::make_shared<Platform::Async::CancellationTokenSource>();
    // Two linked tokens split the roles. The timer waits on finished, which ends with the call or
    // the stop; the call runs on a token that ends with the stop or the deadline. With a limit of
    // 5 s, an answer after 2 s ends the timer early, and no answer by 5 s cancels the call.
    Platform::Async::CancellationTokenSource finished =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({stop});
    Platform::Async::CancellationTokenSource call =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({stop, deadline->Token()});
    Platform::Async::Task<void> timer = CancelAfter(deadline, timeoutSeconds, finished.Token());
    std::move(timer).Forget();
    Attempt attempt;
    try {
        auto calling = database->CreateStudentCurrencyTransactionAsync(
            args.PlatformStudentId, learningAppName, args.Amount,
            static_cast<Game::PlatformData::PlatformCurrency>(args.Currency), args.TransactionId, call.Token());
        TransactionResponse response = co_await calling;
        attempt.Response = std::move(response);
    } catch (...) {
        // A throw becomes a response too, so the retry test and the logging have one form to read,
        // and the timer is still ended below.
        attempt.Response = TransactionResponse::FromException(std::current_exception());
    }
    finished.Cancel();
    // The stop and the deadline both cancel the call's token, so the cause is read from the
    // sources themselves; the stop wins when both are set.
    attempt.TimedOut = deadline->IsCancellationRequested() && !stop.IsCancellationRequested();
    co_return attempt;
}

// Inputs: the request, the database, the limits; state: the attempt number; output: one
// log line for a call that failed (an error once the attempts are spent on unanswered
// calls). An unanswered call (a transport failure, a time-out) is tried again with the
// same transaction id, which the platform records once; an answered failure is not.
Platform::Async::Task<void> CreateStudentPlatformTransactionAsync(
    std::shared_ptr<Game::PlatformData::IDatabaseService> database, CreateStudentCurrencyTransactionArgs args,
    std::string learningAppName, WorldServicesConfig config, Platform::Async::CancellationToken stop) {
    Base::Retry::RetryPolicy<Attempt> policy;
    // At least one call is made whatever the setting; a negative number cast directly would become
    // a huge attempt count.
    policy.MaxAttempts = static_cast<std::uint32_t>(std::max(1, config.CurrencyCallAttempts));
    policy.IsRetryable = [](const Attempt& attempt) {
        return attempt.TimedOut || (attempt.Response && IsTransportFailure(*attempt.Response));
    };
    policy.DelayAfter = [config](std::uint32_t, const Attempt&) { return config.CurrencyRetryDelaySeconds; };
    policy.OnRetrying = [transactionId = args.TransactionId](std::uint32_t attempt, const Attempt&, double seconds) {
        Platform::Log::Debug::LogWarning("CreateStudentCurrencyTransactionAsync went unanswered (attempt " +
                                         std::to_string(attempt) + ") for transaction " + transactionId +
                                         "; trying again in " + std::to_string(seconds) + " s.");
    };
    policy.OnCancelled = [](std::exception_ptr) { return Attempt{TransactionResponse::FromCancelled(), false}; };
    const double timeout = config.CurrencyCallTimeoutSeconds;
    // Captured by value, so each attempt sends the same arguments and above all the same
    // TransactionId. A new id on a retry could record one change twice, when the first call was
    // recorded but its answer was lost.
    Base::Retry::RetryOperation<Attempt> operation = [database, args, learningAppName, timeout](
                                                         std::uint32_t, Platform::Async::CancellationToken token) {
        return AttemptAsync(database, args, learningAppName, timeout, token);
    };
    auto retrying = Base::Retry::RetryLoopAsync<Attempt>(operation, policy, stop, {});
    Attempt outcome = co_await retrying;
    // Tested before the response, because a call cut off by its deadline may come back as
    // cancelled, and the next test would end that without a word in the log.
    if (outcome.TimedOut) {
        Platform::Log::Debug::LogError("CreateStudentCurrencyTransactionAsync failed with error: no answer after " +
                                       std::to_string(policy.MaxAttempts) + " attempts for transaction " +
                                       args.TransactionId);
        co_return;
    }
    if (!outcome.Response || outcome.Response->Success() || outcome.Response->Cancelled()) co_return;
    if (IsTransportFailure(*outcome.Response)) {
        Platform::Log::Debug::LogError("CreateStudentCurrencyTransactionAsync failed after " +
                                       std::to_string(policy.MaxAttempts) + " attempts for transaction " +
                                       args.TransactionId);
    }
    if (outcome.Response->Exception()) {
        Platform::Log::Debug::LogException(outcome.Response->Exception());
    } else {
        Platform::Log::Debug::LogError("CreateStudentCurrencyTransactionAsync failed with error: " +
                                       outcome.Response->Error().value_or(std::string()));
    }
}

// Lower case only: Remember compares ids as text, so with A and a both allowed one GUID could pass
// as two.
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string CreateStudentCurrencyTransactionArgs::ToJson(int indent) const {
    // ordered_json keeps the order of insertion, where the plain json type would sort the members
    // by name and put Amount first. The strings must be UTF-8, or dump throws.
    nlohmann::ordered_json json;
    json["PlatformStudentId"] = PlatformStudentId;
    json["Currency"] = Currency;
    json["Amount"] = Amount;
    json["TransactionId"] = TransactionId;
    return json.dump(indent);
}

std::optional<CreateStudentCurrencyTransactionArgs> CreateStudentCurrencyTransactionArgs::Parse(
    std::span<const std::uint8_t> body, std::string& why) {
    const std::optional<nlohmann::json> parsed = ParseReliableJsonObject(body, why);
    if (!parsed) return std::nullopt;
    const nlohmann::json& json = *parsed;
    // A number written as 5.0 is a float to the parser and is refused. The value is read as 64
    // bits first so that its range can be checked: 2147483648 fails here, where a plain cast to 32
    // bits would make it negative.
    const auto isInt32 = [&json](const char* name) {
        const auto found = json.find(name);
        if (found == json.end() || !found->is_number_integer()) return false;
        const auto value = found->get<std::int64_t>();
        return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    };
    const auto isString = [&json](const char* name) {
        const auto found = json.find(name);
        return found != json.end() && found->is_string();
    };
    // Presence and type are settled before the reads below, as get throws on a wrong type and a
    // const json must not be indexed by an absent name. Further members are ignored, and limits on
    // the values are left to Receive.
    if (!isString("PlatformStudentId") || !isInt32("Currency") || !isInt32("Amount") || !isString("TransactionId")) {
        why = "its members are not those of a currency request";
        return std::nullopt;
    }
    CreateStudentCurrencyTransactionArgs args;
    args.PlatformStudentId = json["PlatformStudentId"].get<std::string>();
    args.Currency = static_cast<std::int32_t>(json["Currency"].get<std::int64_t>());
    args.Amount = static_cast<std::int32_t>(json["Amount"].get<std::int64_t>());
    args.TransactionId = json["TransactionId"].get<std::string>();
    return args;
}

bool CreateStudentCurrencyTransactionArgs::IsTransactionIdForm(const std::string& transactionId) {
    if (transactionId.size() != 36) return false;
    for (std::size_t i = 0; i < transactionId.size(); ++i) {
        // 32 digits and 4 hyphens make 36. Groups of 8, 4, 4 and 4 put the hyphens at 8, 8 + 1 + 4
        // = 13, 18 and 23, and the last 12 digits fill 24 to 35.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? transactionId[i] != '-' : !IsHex(transactionId[i])) return false;
    }
    return true;
}

ServerCurrencyChangeService::ServerCurrencyChangeService(Platform::Di::IObjectResolver& resolver)
    : _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _createStudentCurrencyTransactionKey(NetworkKeysUtils::CreateStudentCurrencyTransactionKey()) {
    if (const auto json = resolver.TryResolve<Game::Profile::IJsonSettingsProvider>())
        _jsonIndent = json->Settings().Indent;
    const auto gameConfig = resolver.TryResolve<Game::Startup::GameConfig>();
    _learningAppName = gameConfig ? gameConfig->LearningAppName : Game::Startup::GameConfig().LearningAppName;
    if (const auto config = resolver.TryResolve<WorldServicesConfig>()) _config = *config;
    // Subscribed last, so that the handler finds the key, the limits and the indent already set.
    // The handler captures this, so the subscription must end before the service does; Dispose
    // sees to it.
    const auto ready = resolver.Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>();
    _subscriptions.Add(
        ready->Subscribe([this](const NetworkRunnerReadyEventArgs& args) { OnNetworkRunnerReady(args); }));
}

ServerCurrencyChangeService::~ServerCurrencyChangeService() { Dispose(); }

// Runs from the destructor as well, so a second call does nothing. The bus and the runner are let
// go first, so that no new request starts a platform call; then the token cancels those under way.
void ServerCurrencyChangeService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _subscriptions.Dispose();
    Detach();
    _lifetime.Cancel();
}

void ServerCurrencyChangeService::Detach() {
    if (Platform::Net::NetworkRunner* runner = _runner.Get()) runner->RemoveCallbacks(this);
    _runner = {};
}

void ServerCurrencyChangeService::OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& ready) {
    // The previous runner is dropped first, so the service is registered with one runner at a
    // time, and once if the same runner reports ready again.
    Detach();
    _runner = ready.Handle();
    ready.Runner().AddCallbacks(this);
    // Changes made while no session ran go now, if this session is their student's.
    const auto identity = ready.Runner().GetPlayerIdentity(ready.Runner().LocalPlayer());
    std::deque<CreateStudentCurrencyTransactionArgs> pending;
    pending.swap(_pending);
    for (const auto& args : pending) {
        // Only a known and different student drops a change. Without an identity it is sent, and
        // the server decides by its own identity check.
        if (identity && identity->StudentId != args.PlatformStudentId) {
            Platform::Log::Debug::LogWarning("A diamond change kept for another student is dropped (transaction " +
                                             args.TransactionId + ").");
            continue;
        }
        Send(ready.Runner(), args);
    }
}

// True means the request was handed to a session, not that it was recorded: the server may still
// drop it. False covers a refused, a lost and a kept change alike, so a kept one may still be sent
// later.
bool ServerCurrencyChangeService::ChangeCurrency(std::string platformStudentId,
                                                 Game::Economy::GameCurrencyType currency, std::int32_t amount) {
    if (currency != Game::Economy::GameCurrencyType::Diamond) {
        throw std::out_of_range("currency: " + std::to_string(static_cast<int>(currency)) +
                                ": Only Diamond currency is supported.");
    }
    // Widened to 64 bits because the absolute value of -2147483648 does not fit in 32. With a
    // limit of 100, -100 passes and 101 is refused.
    if (amount == 0 || std::abs(static_cast<std::int64_t>(amount)) > _config.MaxDiamondChangePerRequest) {
        Platform::Log::Debug::LogError("A diamond change of " + std::to_string(amount) + " is refused: it must be " +
                                       "other than 0 and within " + std::to_string(_config.MaxDiamondChangePerRequest) +
                                       " either way.");
        return false;
    }
    // Diamond goes out as the platform's Point. The id is made here, once per change, so a change
    // kept for a later session is sent with the id it had from the start.
    CreateStudentCurrencyTransactionArgs args{std::move(platformStudentId),
                                              static_cast<std::int32_t>(Game::PlatformData::PlatformCurrency::Point),
                                              amount, Platform::Ids::Guid::NewGuid().ToString()};
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner) {
        Platform::Log::Debug::LogError("NetworkRunner is not ready.");
        // With a limit of 2 the third change is lost and the older two stay; a limit of 0 or less
        // keeps none.
        if (_pending.size() >= static_cast<std::size_t>(std::max(0, _config.MaxPendingCurrencyChanges))) {
            Platform::Log::Debug::LogError("A diamond change of " + std::to_string(amount) +
                                           " is lost: the changes kept for the session are full.");
            return false;
        }
        _pending.push_back(std::move(args));
        return false;
    }
    return Send(*runner, args);
}

bool ServerCurrencyChangeService::Send(Platform::Net::NetworkRunner& runner,
                                       const CreateStudentCurrencyTransactionArgs& args) {
    const std::string body = args.ToJson(_jsonIndent);
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    const Platform::Net::SendResult result =
        runner.SendReliableDataToServer(_createStudentCurrencyTransactionKey, bytes);
    if (result == Platform::Net::SendResult::Sent || result == Platform::Net::SendResult::InvokedLocallyOnly)
        return true;
    Platform::Log::Debug::LogError("A diamond change could not be sent to the server (transaction " +
                                   args.TransactionId + ").");
    return false;
}

void ServerCurrencyChangeService::OnReliableDataReceived(Platform::Net::NetworkRunner& runner,
                                                         Platform::Net::PlayerRef player,
                                                         Platform::Net::ReliableKey key,
                                                         std::span<const std::uint8_t> data) {
    // Data under another key is passed over without a log line. The class serves both ends, and
    // only a server acts on requests.
    if (!NetworkKeysUtils::AreReliableKeysEqual(key, _createStudentCurrencyTransactionKey)) return;
    if (!runner.IsServer()) return;
    // Whatever a client sends, nothing throws out of the session's call-back.
    try {
        Receive(runner, player, data);
    } catch (...) {
        Platform::Log::Debug::LogError("A currency request from player " + std::to_string(player.RawEncoded) +
                                       " could not be handled; dropped.");
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

void ServerCurrencyChangeService::Receive(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player,
                                          std::span<const std::uint8_t> data) {
    const std::string from = "A currency request from player " + std::to_string(player.RawEncoded);
    if (data.size() > static_cast<std::size_t>(std::max(0, _config.MaxCurrencyRequestBytes))) {
        Platform::Log::Debug::LogWarning(from + " is dropped: " + std::to_string(data.size()) + " bytes, past " +
                                         std::to_string(_config.MaxCurrencyRequestBytes) + ".");
        return;
    }
    std::string why;
    const std::optional<CreateStudentCurrencyTransactionArgs> args =
        CreateStudentCurrencyTransactionArgs::Parse(data, why);
    if (!args) {
        Platform::Log::Debug::LogWarning(from + " is dropped: " + why + ".");
        return;
    }
    if (args->Currency != static_cast<std::int32_t>(Game::PlatformData::PlatformCurrency::Point)) {
        Platform::Log::Debug::LogWarning(from + " is dropped: currency " + std::to_string(args->Currency) +
                                         " is not Point.");
        return;
    }
    // ChangeCurrency applies this limit on the client, but the body comes from another machine, so
    // the server checks it again by its own configuration.
    if (args->Amount == 0 || std::abs(static_cast<std::int64_t>(args->Amount)) > _config.MaxDiamondChangePerRequest) {
        Platform::Log::Debug::LogWarning(from + " is dropped: an amount of " + std::to_string(args->Amount) +
                                         " is 0 or past " + std::to_string(_config.MaxDiamondChangePerRequest) + ".");
        return;
    }
    if (!CreateStudentCurrencyTransactionArgs::IsTransactionIdForm(args->TransactionId)) {
        Platform::Log::Debug::LogWarning(from + " is dropped: its transaction id is not a GUID.");
        return;
    }
    // The student is the sender's checked connection's, never the one the body names.
    const auto identity = runner.GetPlayerIdentity(player);
    // An empty student is refused by itself, since an empty name in the body would equal it. Past
    // this test the body's student and the connection's are the same, so the body's copy can go to
    // the platform.
    if (!identity || identity->StudentId.empty() || identity->StudentId != args->PlatformStudentId) {
        Platform::Log::Debug::LogWarning(from + " is dropped: it names a student that is not its connection's.");
        return;
    }
    // The last check, because it stores the id: a request refused above does not use its id up.
    // Storing comes before the platform call, so a duplicate that arrives while the call is still
    // waiting is refused.
    if (!Remember(args->TransactionId)) {
        Platform::Log::Debug::LogWarning(from + " is dropped: transaction " + args->TransactionId +
                                         " was recorded before.");
        return;
    }
    // The coroutine takes its arguments by value and does not touch this service, so it can run on
    // after the service is gone; the cancelled token then tells it to stop.
    auto recording =
        CreateStudentPlatformTransactionAsync(_database, *args, _learningAppName, _config, _lifetime.Token());
    std::move(recording).Forget();
}

bool ServerCurrencyChangeService::Remember(const std::string& transactionId) {
    if (_recorded.count(transactionId) > 0) return false;
    // The set answers the lookup and the deque keeps the order of arrival; both hold the same ids
    // and must change together.
    _recorded.insert(transactionId);
    _recordedOrder.push_back(transactionId);
    // The oldest is forgotten first; the limit is far past a session's requests.
    while (_recordedOrder.size() > static_cast<std::size_t>(std::max(1, _config.MaxRememberedTransactions))) {
        // With a limit of 3, a fourth id pushes out the first, which would then pass here again.
        // The minimum of 1 keeps the id just added from being forgotten at once.
        _recorded.erase(_recordedOrder.front());
        _recordedOrder.pop_front();
    }
    return true;
}

}  // namespace Game::Multiplayer
