#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Testing {

// One request as it reached a loopback server; header names are kept as sent
// (cpp-httplib orders them by name).
struct RecordedRequest {
    std::string Method;
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;

    // The values of the headers whose name is exactly `name` (case included).
    std::vector<std::string> HeaderValues(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& [key, value] : Headers) {
            if (key == name) values.push_back(value);
        }
        return values;
    }
    // The first value of a header of that name compared ignoring case; empty without one.
    std::string HeaderValueIgnoringCase(const std::string& name) const {
        for (const auto& [key, value] : Headers) {
            if (SameIgnoringCase(key, name)) return value;
        }
        return "";
    }
    bool HasHeaderIgnoringCase(const std::string& name) const {
        for (const auto& [key, value] : Headers) {
            if (SameIgnoringCase(key, name)) return true;
        }
        return false;
    }

private:
    static bool SameIgnoringCase(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace Platform::Testing
