#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Net/IPlayerAdmission.h"

namespace Platform::Net::Testing {

// The one fake of IPlayerAdmission, scripted ticket by ticket as the game services
// redeem them: a ticket is bound to one session and admits its player once; a ticket
// never issued, used, or sent to another session is InvalidAuthentication.
class FakePlayerAdmission final : public IPlayerAdmission {
public:
    void Issue(std::string ticket, std::string sessionName, PlayerIdentity identity) {
        _scripts[std::move(ticket)] = Script{std::move(sessionName), std::move(identity), std::nullopt, {}, false};
    }
    // Answered with this refusal whenever it is sent.
    void Refuse(std::string ticket, SessionShutdownReason reason) {
        _scripts[std::move(ticket)] = Script{{}, std::nullopt, reason, {}, false};
    }
    // Its redemption fails with this error, as a backend that cannot be reached.
    void Fail(std::string ticket, std::string message) {
        _scripts[std::move(ticket)] = Script{{}, std::nullopt, std::nullopt, std::move(message), false};
    }
    // Its answers wait until Release. With `honourCancellation` false they wait even
    // after their token was cancelled, as a backend that ignores it would.
    void Hold(const std::string& ticket, bool honourCancellation = true) {
        auto held = std::make_shared<Held>();
        held->HonourCancellation = honourCancellation;
        _held[ticket] = std::move(held);
    }
    void Release(const std::string& ticket) {
        auto found = _held.find(ticket);
        if (found == _held.end()) return;
        auto held = std::move(found->second);
        _held.erase(found);
        held->Released.TrySetResult();
    }

    // Every request in the order asked, and each held ticket whose token was cancelled.
    std::vector<PlayerAdmissionRequest> Requests;
    std::vector<std::string> Cancelled;

    Async::Task<PlayerAdmissionResult> AdmitAsync(PlayerAdmissionRequest request,
                                                  Async::CancellationToken cancellation) override {
        Requests.push_back(request);
        auto found = _held.find(request.Ticket);
        if (found != _held.end()) {
            std::shared_ptr<Held> held = found->second;
            std::string ticket = request.Ticket;
            auto onCancel = [this, held, ticket] {
                Cancelled.push_back(ticket);
                if (held->HonourCancellation)
                    held->Released.TrySetException(std::make_exception_ptr(Async::OperationCanceledException()));
            };
            auto registration = cancellation.Register(onCancel);
            Async::Task<void> released = held->Released.GetTask();
            co_await released;
        }
        co_return Redeem(request);
    }

private:
    struct Script {
        std::string SessionName;
        std::optional<PlayerIdentity> Identity;
        std::optional<SessionShutdownReason> Refusal;
        std::string Failure;
        bool Used = false;
    };
    struct Held {
        Async::TaskCompletionSource<void> Released;
        bool HonourCancellation = true;
    };

    PlayerAdmissionResult Redeem(const PlayerAdmissionRequest& request) {
        auto found = _scripts.find(request.Ticket);
        if (found == _scripts.end()) return {};
        Script& script = found->second;
        if (!script.Failure.empty()) throw std::runtime_error(script.Failure);
        if (script.Refusal) return {std::nullopt, *script.Refusal};
        if (script.Used || script.SessionName != request.SessionName) return {};
        script.Used = true;
        return {script.Identity, SessionShutdownReason::InvalidAuthentication};
    }

    std::map<std::string, Script> _scripts;
    std::map<std::string, std::shared_ptr<Held>> _held;
};

}  // namespace Platform::Net::Testing
