#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Ipc/IUrlOpener.h"

namespace Platform::Ipc {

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
