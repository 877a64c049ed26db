#pragma once

#include <functional>
#include <string>

#include "base/results/UtcDateTime.h"

namespace Game::Logs {

// Where log stamps and reports read the current UTC time; tests pass a fixed one.
using UtcTimeSource = std::function<Base::Results::UtcDateTime()>;

inline UtcTimeSource SystemUtcTimeSource() {
    return [] { return Base::Results::UtcNow(); };
}

// The two written forms of a UTC instant, both cut (not rounded) to milliseconds.
class UtcTimeFormat {
public:
    // "yyyy-MM-dd HH:mm:ss.fff", 24-hour clock: the stamp of reported log lines.
    static std::string LogStamp(Base::Results::UtcDateTime time);
    // "yyyy-MM-ddTHH:mm:ss.fffZ": the time stamps of the report wire format.
    static std::string Iso8601(Base::Results::UtcDateTime time);
};

}  // namespace Game::Logs
