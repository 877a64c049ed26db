#include "game/platformdata/api/UtcDateTimeJson.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace Game::PlatformData {

namespace {

using Base::Results::UtcDateTime;
using Base::Results::UtcTicks;

// Reads exactly `count` digits at `index`.
bool ReadDigits(std::string_view text, std::size_t& index, std::size_t count, int& value) {
    if (index + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[index + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    index += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& index, char c) {
    if (index >= text.size() || text[index] != c) return false;
    ++index;
    return true;
}

}  // namespace

std::optional<UtcDateTime> ParseIsoDateTime(std::string_view text) {
    std::size_t i = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, i, 4, year) || !Expect(text, i, '-') || !ReadDigits(text, i, 2, month) ||
        !Expect(text, i, '-') || !ReadDigits(text, i, 2, day)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1 || !date.ok()) return std::nullopt;

    std::int64_t fractionTicks = 0;
    std::int64_t offsetMinutes = 0;
    if (i < text.size()) {
        if (text[i] != 'T' && text[i] != ' ') return std::nullopt;
        ++i;
        if (!ReadDigits(text, i, 2, hour) || !Expect(text, i, ':') || !ReadDigits(text, i, 2, minute))
            return std::nullopt;
        if (i < text.size() && text[i] == ':') {
            ++i;
            if (!ReadDigits(text, i, 2, second)) return std::nullopt;
            if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
                ++i;
                std::size_t digits = 0;
                std::int64_t scale = 1'000'000;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                    if (digits < 7) fractionTicks += (text[i] - '0') * scale;
                    scale /= 10;
                    ++digits;
                    ++i;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        if (i < text.size()) {
            if (text[i] == 'Z' || text[i] == 'z') {
                ++i;
            } else if (text[i] == '+' || text[i] == '-') {
                const int sign = text[i] == '-' ? -1 : 1;
                ++i;
                int offsetHours = 0, offsetRest = 0;
                if (!ReadDigits(text, i, 2, offsetHours)) return std::nullopt;
                if (i < text.size() && text[i] == ':') ++i;
                if (i < text.size() && !ReadDigits(text, i, 2, offsetRest)) return std::nullopt;
                if (offsetHours > 14 || offsetRest > 59) return std::nullopt;
                offsetMinutes = sign * (offsetHours * 60 + offsetRest);
            }
        }
        if (i != text.size()) return std::nullopt;
    }

    const auto midnight = std::chrono::sys_days{date};
    const auto clock =
        std::chrono::hours{hour} + std::chrono::minutes{minute - offsetMinutes} + std::chrono::seconds{second};
    return std::chrono::time_point_cast<UtcTicks>(midnight) + std::chrono::duration_cast<UtcTicks>(clock) +
           UtcTicks{fractionTicks};
}

std::string FormatIsoDateTime(UtcDateTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::int64_t rest = (time - day).count();
    const std::int64_t ticksPerSecond = 10'000'000;
    const std::int64_t seconds = rest / ticksPerSecond;
    const std::int64_t fraction = rest % ticksPerSecond;

    char buffer[48];
    const int written = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld",
                                      static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                      static_cast<unsigned>(date.day()), static_cast<long long>(seconds / 3600),
                                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    std::string text(buffer, static_cast<std::size_t>(written));
    if (fraction != 0) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
        std::string part(digits);
        while (!part.empty() && part.back() == '0') part.pop_back();
        text += "." + part;
    }
    return text + "Z";
}

}  // namespace Game::PlatformData
