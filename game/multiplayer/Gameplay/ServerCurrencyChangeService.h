#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/economy/api/IAdminCurrencyChangeService.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/WorldServicesConfig.h"
#include "game/platformdata/api/Database/IDatabaseService.h"

namespace Game::Multiplayer {

// A request to record a diamond change of one student on the learning platform. On the
// wire: a UTF-8 JSON object with these four members in this order; Currency is the
// platform currency's number (Point, 0, the only one sent).
struct CreateStudentCurrencyTransactionArgs {
    std::string PlatformStudentId;
    std::int32_t Currency = 0;
    std::int32_t Amount = 0;
    std::string TransactionId;

    // The JSON text, indented as `indent` says (negative: one line).
    std::string ToJson(int indent) const;
    // The request in a body, or why not: a body that is not UTF-8 JSON of this shape.
    static std::optional<CreateStudentCurrencyTransactionArgs> Parse(std::span<const std::uint8_t> body,
                                                                     std::string& why);
    // 32 lower-case hexadecimal digits in groups of 8-4-4-4-12 separated by hyphens.
    static bool IsTransactionIdForm(const std::string& transactionId);
};

// The client's road to record its student's diamond changes: a request to the game server
// as reliable data, which the server checks against the sender's checked connection and
// records on the learning platform once per transaction id.
//   Client: a change made before the session runs is kept (at most
//   MaxPendingCurrencyChanges) and sent when the next session is ready, if that session's
//   student is the change's.
//   Server: a request passes when its body is a well-formed request of at most
//   MaxCurrencyRequestBytes, for Point, with an amount not 0 and within
//   ±MaxDiamondChangePerRequest, a transaction id of the GUID form not recorded before, and
//   the sender's own student. Anything else is logged and dropped; nothing throws out of
//   the session's call-back. An unanswered platform call is tried again with the same
//   transaction id, up to CurrencyCallAttempts in all, then logged as an error.
class ServerCurrencyChangeService final : public Game::Economy::IAdminCurrencyChangeService,
                                          public Platform::Net::INetworkRunnerCallbacks,
                                          public Platform::Di::IDisposable {
public:
    explicit ServerCurrencyChangeService(Platform::Di::IObjectResolver& resolver);
    ~ServerCurrencyChangeService() override;

    bool ChangeCurrency(std::string platformStudentId, Game::Economy::GameCurrencyType currency,
                        std::int32_t amount) override;
    void OnReliableDataReceived(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player,
                                Platform::Net::ReliableKey key, std::span<const std::uint8_t> data) override;
    void Dispose() override;

    const Platform::Net::ReliableKey& Key() const { return _createStudentCurrencyTransactionKey; }
    std::size_t PendingCount() const { return _pending.size(); }

private:
    void OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& ready);
    bool Send(Platform::Net::NetworkRunner& runner, const CreateStudentCurrencyTransactionArgs& args);
    void Receive(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player,
                 std::span<const std::uint8_t> data);
    bool Remember(const std::string& transactionId);
    void Detach();

    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    int _jsonIndent = 2;
    std::string _learningAppName;
    WorldServicesConfig _config;
    Platform::Net::ReliableKey _createStudentCurrencyTransactionKey;
    Platform::Net::NetworkRunnerHandle _runner;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::deque<CreateStudentCurrencyTransactionArgs> _pending;
    std::deque<std::string> _recordedOrder;
    std::set<std::string> _recorded;
    Platform::Async::CancellationTokenSource _lifetime;
    bool _disposed = false;
};

}  // namespace Game::Multiplayer
