#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "Platform/Log/Debug.h"

namespace Platform::Net {

// Inputs: the calls and bytes one peer sends, with the time; state: the counts of the
// current one-second window; output: whether each fits the peer's budget. A fixed
// window, so a peer's allowance is whole again every second.
class PeerBudget {
public:
    // A message that is no call (a tick's input) spends bytes only.
    bool TryTake(double now, std::size_t bytes, int maxCalls, int maxBytes, bool isCall = true) {
        if (now - _windowStart >= 1.0) {
            _windowStart = now;
            _calls = 0;
            _bytes = 0;
        }
        int calls = isCall ? 1 : 0;
        if (_calls + calls > maxCalls || _bytes + bytes > static_cast<std::size_t>(maxBytes)) return false;
        _calls += calls;
        _bytes += bytes;
        return true;
    }

private:
    double _windowStart = -1e9;
    int _calls = 0;
    std::size_t _bytes = 0;
};

// Inputs: refusals keyed by peer and kind; state: when each key last logged and how
// many it held back since; output: at most one warning per key and interval, saying how
// many were held back, so a flooding peer cannot flood the log too.
class RefusalLog {
public:
    void Warn(double now, double interval, std::uint32_t peer, const std::string& kind, const std::string& line) {
        auto& entry = _entries[{peer, kind}];
        if (entry.Logged && now - entry.LastAt < interval) {
            ++entry.HeldBack;
            return;
        }
        std::string message = line;
        if (entry.HeldBack > 0) message += " (" + std::to_string(entry.HeldBack) + " more since the last notice)";
        entry = Entry{true, now, 0};
        Log::Debug::LogWarning(message);
    }

private:
    struct Entry {
        bool Logged = false;
        double LastAt = 0;
        int HeldBack = 0;
    };
    std::map<std::pair<std::uint32_t, std::string>, Entry> _entries;
};

}  // namespace Platform::Net
