// The server's side of the connect handshake: the protocol word of a connect, the hello
// with its lobby and join ticket, the ticket's redemption, and the admission that binds
// a connection to its player's identity.

#include <string>
#include <utility>
#include <vector>

#include "Handshakes.h"
#include "Messages.h"
#include "NetworkRunnerDetail.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

namespace {

double Now() { return Async::PlayerLoop::Require().Clock().UnscaledTime(); }

std::string Seconds(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " s";
}

// Why a ticket was refused, for the log line; the ticket itself never appears in one.
std::string RefusalText(SessionShutdownReason reason) {
    switch (reason) {
        case SessionShutdownReason::InvalidAuthentication:
            return "its join ticket is unknown, used or of another session";
        case SessionShutdownReason::AuthenticationTicketExpired:
            return "its join ticket has expired";
        case SessionShutdownReason::CustomAuthenticationFailed:
            return "its join ticket's sign-in names no student";
        default:
            return "its join ticket was refused";
    }
}

}  // namespace

std::optional<PlayerIdentity> NetworkRunner::GetPlayerIdentity(PlayerRef player) const {
    auto found = _handshakes->Identities.find(player);
    if (found == _handshakes->Identities.end()) return std::nullopt;
    return found->second;
}

// A new connection dialled with the transport's connect word: another protocol is refused
// before any message of it is read; else its handshake's clock starts.
bool NetworkRunner::OnPeerConnected(const TransportEvent& event) {
    Connection& connection = *_connections.at(event.Peer);
    if (event.Data != Messages::ProtocolVersion) {
        RefuseConnection(
            connection, SessionShutdownReason::IncompatibleConfiguration,
            "it speaks protocol " + std::to_string(event.Data) + ", not " + std::to_string(Messages::ProtocolVersion));
        return false;
    }
    _handshakes->Pending[event.Peer].ConnectedAt = Now();
    return true;
}

// Inputs: a connection's first hello (lobby text, ticket bytes). Checked in order: that it
// decodes and names this session's lobby (else IncompatibleConfiguration), the ticket's
// length (past MaxJoinTicketBytes: InvalidAuthentication, the ticket unread), the
// connect-request call-back; then the admission is asked. Until it answers, the connection
// is not admitted: nothing of the session reaches it and no join is reported.
void NetworkRunner::OnHello(Connection& connection, std::span<const std::uint8_t> bytes) {
    const PeerId peer = connection.Peer;
    auto pending = _handshakes->Pending.find(peer);
    // One hello per connection: a second one while its ticket is redeemed changes nothing.
    if (pending == _handshakes->Pending.end() || pending->second.HelloSeen) return;
    pending->second.HelloSeen = true;

    ByteReader reader(bytes);
    std::string lobby = reader.Text();
    ByteReader peek = reader;
    const std::uint32_t ticketLength = peek.U32();
    if (!reader.Ok() || !peek.Ok()) {
        RefuseConnection(connection, SessionShutdownReason::IncompatibleConfiguration, "its hello does not decode");
        return;
    }
    if (lobby != _lobbyName) {
        RefuseConnection(connection, SessionShutdownReason::IncompatibleConfiguration, "its hello names another lobby");
        return;
    }
    if (ticketLength > static_cast<std::uint32_t>(_settings.MaxJoinTicketBytes)) {
        RefuseConnection(connection, SessionShutdownReason::InvalidAuthentication,
                         "its join ticket of " + std::to_string(ticketLength) + " bytes is past " +
                             std::to_string(_settings.MaxJoinTicketBytes) + "; not read");
        return;
    }
    auto ticket = reader.Bytes();
    if (!reader.Ok() || !reader.AtEnd()) {
        RefuseConnection(connection, SessionShutdownReason::IncompatibleConfiguration, "its hello does not decode");
        return;
    }

    NetworkConnectRequest request(ticket);
    Raise([&](INetworkRunnerCallbacks& c) { c.OnConnectRequest(*this, request); });
    // A call-back may have ended the session or dropped the peer.
    auto found = _connections.find(peer);
    pending = _handshakes->Pending.find(peer);
    if (_state != State::Running || found == _connections.end() || pending == _handshakes->Pending.end()) return;
    if (request.Refusal()) {
        RefuseConnection(*found->second, *request.Refusal(), "its connect request was refused");
        return;
    }
    if (_admission == nullptr) {
        FinishAdmission(*found->second, std::nullopt);
        return;
    }
    if (ticket.empty()) {
        RefuseConnection(*found->second, SessionShutdownReason::InvalidAuthentication, "it sent no join ticket");
        return;
    }
    const std::uint64_t redemption = _handshakes->NextRedemption++;
    pending->second.Redemption = redemption;
    pending->second.Cancel = std::make_unique<Async::CancellationTokenSource>();
    Async::CancellationToken token = pending->second.Cancel->Token();
    PlayerAdmissionRequest ask{_sessionName, _lobbyName, std::string(ticket.begin(), ticket.end())};
    // May answer at once: nothing of the connection is touched after this.
    RedeemTicket(_alive, this, peer, redemption, _admission, std::move(ask), token).Forget();
}

// Inputs: the admission's answer or its failure, by value; output: the answer reaches
// the runner only while it lives, whatever the admission threw.
Async::Task<void> NetworkRunner::RedeemTicket(std::weak_ptr<bool> alive, NetworkRunner* runner, PeerId peer,
                                              std::uint64_t redemption, IPlayerAdmission* admission,
                                              PlayerAdmissionRequest request, Async::CancellationToken cancellation) {
    std::optional<PlayerAdmissionResult> answer;
    std::string failure;
    try {
        Async::Task<PlayerAdmissionResult> asked = admission->AdmitAsync(std::move(request), cancellation);
        PlayerAdmissionResult result = co_await asked;
        answer = std::move(result);
    } catch (const Async::OperationCanceledException&) {
        failure = "its join ticket's redemption was cancelled";
    } catch (const std::exception& e) {
        failure = std::string("its join ticket could not be redeemed: ") + e.what();
    } catch (...) {
        failure = "its join ticket could not be redeemed";
    }
    auto living = alive.lock();
    if (!living || !*living) co_return;
    runner->OnAdmissionAnswer(peer, redemption, std::move(answer), std::move(failure));
}

// An answer counts only for the redemption still waiting for it: a peer that left, timed
// out or was refused meanwhile is not admitted later.
void NetworkRunner::OnAdmissionAnswer(PeerId peer, std::uint64_t redemption,
                                      std::optional<PlayerAdmissionResult> answer, std::string failure) {
    auto pending = _handshakes->Pending.find(peer);
    auto found = _connections.find(peer);
    if (_state != State::Running || pending == _handshakes->Pending.end() || pending->second.Redemption != redemption ||
        found == _connections.end()) {
        if (_state == State::Running && answer && answer->Identity)
            Log::Debug::Log("A join ticket was redeemed after its peer stopped waiting; nobody is admitted");
        return;
    }
    Connection& connection = *found->second;
    if (!answer) {
        RefuseConnection(connection, SessionShutdownReason::Error, failure);
        return;
    }
    if (!answer->Identity) {
        SessionShutdownReason reason = answer->Refusal == SessionShutdownReason::Ok
                                           ? SessionShutdownReason::InvalidAuthentication
                                           : answer->Refusal;
        RefuseConnection(connection, reason, RefusalText(reason));
        return;
    }
    FinishAdmission(connection, std::move(answer->Identity));
}

// Inputs: a connection whose ticket was redeemed (no identity: a session without an
// admission). Seats are counted as each is admitted, so of redemptions answered together
// only those that fit get in: past MaxPlayers, GameIsFull. One player per student: a
// student already here is replaced, its older connection closed with
// RemovedByRelayLogic and its leave reported before this join.
void NetworkRunner::FinishAdmission(Connection& connection, std::optional<PlayerIdentity> identity) {
    const PeerId peer = connection.Peer;
    PeerId replaced = 0;
    PlayerRef replacedPlayer;
    if (identity) {
        if (identity->StudentId.empty()) {
            RefuseConnection(connection, SessionShutdownReason::CustomAuthenticationFailed,
                             RefusalText(SessionShutdownReason::CustomAuthenticationFailed));
            return;
        }
        for (auto& [other, held] : _connections) {
            if (!held->Admitted || other == peer) continue;
            auto bound = _handshakes->Identities.find(held->Player);
            if (bound != _handshakes->Identities.end() && bound->second.StudentId == identity->StudentId) {
                replaced = other;
                replacedPlayer = held->Player;
                break;
            }
        }
    }
    const std::size_t seats = _players.size() - (replaced != 0 ? 1 : 0);
    if (seats >= static_cast<std::size_t>(_maxPlayers)) {
        RefuseConnection(connection, SessionShutdownReason::GameIsFull,
                         "the session is full at " + std::to_string(_maxPlayers) + " players");
        return;
    }
    if (replaced != 0) {
        Log::Debug::Log("Player " + std::to_string(replacedPlayer.RawEncoded) +
                        " is replaced by a newer connection of its student");
        _transport->Disconnect(replaced,
                               Messages::CloseWord(static_cast<int>(SessionShutdownReason::RemovedByRelayLogic)));
        OnPeerGone(replaced);
        // A leave call-back may have ended the session or dropped this peer.
        auto found = _connections.find(peer);
        if (_state != State::Running || found == _connections.end()) return;
        Admit(*found->second, std::move(identity));
        return;
    }
    Admit(connection, std::move(identity));
}

// Inputs: the handshakes in progress and the clock. A connection not admitted within
// HandshakeTimeoutSeconds of its connect (no hello, or its ticket still not redeemed) is
// refused with ConnectionTimeout and its redemption cancelled.
void NetworkRunner::DropSilentPeers() {
    const double now = Now();
    std::vector<std::pair<PeerId, bool>> late;
    for (const auto& [peer, handshake] : _handshakes->Pending) {
        if (now - handshake.ConnectedAt >= _settings.HandshakeTimeoutSeconds)
            late.emplace_back(peer, handshake.HelloSeen);
    }
    for (const auto& [peer, helloSeen] : late) {
        auto found = _connections.find(peer);
        if (found == _connections.end()) {
            _handshakes->Forget(peer);
            continue;
        }
        const std::string limit = Seconds(_settings.HandshakeTimeoutSeconds);
        RefuseConnection(*found->second, SessionShutdownReason::ConnectionTimeout,
                         helloSeen ? "its join ticket was not redeemed within " + limit : "no hello within " + limit);
    }
}

}  // namespace Platform::Net
