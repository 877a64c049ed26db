#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Services/IJoinTickets.h"

namespace Platform::Services::Testing {

// The one fake of IJoinTickets: issues "ticket-1", "ticket-2", ... at once, noting the
// session each was for; a hook lets a test's server admission learn of each ticket.
// Redemption answers the identity a hook gives (none: Invalid).
class FakeJoinTickets final : public IJoinTickets {
public:
    Async::Task<std::string> IssueJoinTicketAsync(std::string sessionName, Async::CancellationToken) override {
        if (Failure) throw std::runtime_error(*Failure);
        std::string ticket = "ticket-" + std::to_string(Issued.size() + 1);
        Issued.emplace_back(ticket, sessionName);
        if (OnIssued) OnIssued(ticket, sessionName);
        co_return ticket;
    }
    Async::Task<JoinTicketRedemption> RedeemJoinTicketAsync(std::string ticket, std::string sessionName,
                                                            Async::CancellationToken) override {
        JoinTicketRedemption redemption;
        if (Redeem) redemption.Identity = Redeem(ticket, sessionName);
        co_return redemption;
    }

    // (ticket, session name) in the order issued.
    std::vector<std::pair<std::string, std::string>> Issued;
    std::function<void(const std::string& ticket, const std::string& sessionName)> OnIssued;
    std::function<std::optional<JoinIdentity>(const std::string& ticket, const std::string& sessionName)> Redeem;
    // Set: every issue fails with it, as a backend that cannot be reached.
    std::optional<std::string> Failure;
};

}  // namespace Platform::Services::Testing
