#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Standin {

// A failure a test asks for: the next `Count` calls of `Operation` answer with it
// instead of being served ("InitiateAuth", "oauth2/token", ...).
struct InjectedFault {
    std::string Operation;
    int Status = 500;
    std::string Type;  // the error's "__type" where the service has one
    std::string Message;
    int Count = 1;
};

// What reached the stand-in, operation by operation (never a body: bodies carry
// passwords), and the failures tests have queued. Shared by every service of the program.
class RequestJournal {
public:
    void Record(const std::string& service, const std::string& operation, const nlohmann::json& details = {});
    nlohmann::json Entries() const;
    void Clear();

    void Inject(InjectedFault fault);
    std::optional<InjectedFault> TakeFault(const std::string& operation);

private:
    mutable std::mutex _mutex;
    std::vector<nlohmann::json> _entries;
    std::deque<InjectedFault> _faults;
};

}  // namespace Tools::Standin
