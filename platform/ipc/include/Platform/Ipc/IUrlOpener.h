#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform::Ipc {

// What became of one request to open a link.
struct UrlOpenResult {
    bool Success = false;
    // Why the link was not handed over; empty on success.
    std::string Error;
    // The opener process started for the link (0 when none was, or the opener is not a
    // process).
    int ProcessId = 0;

    static UrlOpenResult Opened(int processId = 0) { return UrlOpenResult{true, {}, processId}; }
    static UrlOpenResult Failed(std::string error) { return UrlOpenResult{false, std::move(error), 0}; }
};

// Hands a link to the host, which opens it with the user's browser or the program
// registered for its scheme. Whether the host then manages to open it is not known
// here. Main thread.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual UrlOpenResult Open(const std::string& url) = 0;
};

// An opener that only notes the links it is given (tests, and hosts without a browser).
// With a failure set, every Open fails with it and notes nothing.
class RecordingUrlOpener final : public IUrlOpener {
public:
    UrlOpenResult Open(const std::string& url) override;

    const std::vector<std::string>& Opened() const { return _opened; }
    void FailWith(std::string error) { _failure = std::move(error); }

private:
    std::vector<std::string> _opened;
    std::string _failure;
};

}  // namespace Platform::Ipc
