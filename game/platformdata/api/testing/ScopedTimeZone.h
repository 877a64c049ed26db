#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Game::PlatformData::Testing {

// Sets the process's time zone (a POSIX TZ text such as "XST8", eight hours west of UTC,
// which needs no zone database) for the scope, and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (_previous) setenv("TZ", _previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _previous;
};

}  // namespace Game::PlatformData::Testing
