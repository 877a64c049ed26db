/*
 * Keeps a list of recorded operations and a queue of failures to be served, both behind one mutex,
 * so several threads may use them. Entries hands out a copy, and Clear empties both.
 */
#include "tools/standin/src/RequestJournal.h"

namespace Tools::Standin {

void RequestJournal::Record(const std::string& service, const std::string& operation, const nlohmann::json& details) {
    nlohmann::json entry = {{"service", service}, {"operation", operation}};
    if (!details.is_null()) entry["details"] = details;
    std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
}

nlohmann::json RequestJournal::Entries() const {
    std::lock_guard lock(_mutex);
    return nlohmann::json(_entries);
}

void RequestJournal::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
    _faults.clear();
}

void RequestJournal::Inject(InjectedFault fault) {
    std::lock_guard lock(_mutex);
    _faults.push_back(std::move(fault));
}

// The oldest fault for the operation is used first. With Count 2, the first call leaves 1 and the
// second removes the fault.
std::optional<InjectedFault> RequestJournal::TakeFault(const std::string& operation) {
    std::lock_guard lock(_mutex);
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        if (it->Operation != operation) continue;
        // Copied first, because the erase below destroys the element.
        InjectedFault fault = *it;
        if (--it->Count <= 0) _faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

}  // namespace Tools::Standin
