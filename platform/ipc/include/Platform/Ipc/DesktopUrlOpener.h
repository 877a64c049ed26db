#pragma once

#include <string>
#include <vector>

#include "Platform/Ipc/IUrlOpener.h"

namespace Platform::Ipc {

struct DesktopUrlOpenerOptions {
    // Looked up on PATH unless it holds a slash; it gets the link as its one argument.
    std::string Program = "xdg-open";
};

// Opens links with the desktop's opener program, started directly (no shell) with the
// link as its single argument, so no character of the link is ever read as shell syntax
// or as another argument. A link that the opener would take for an option (a leading
// '-') or an empty one is refused. The opener runs on by itself; finished ones are
// reaped at the next Open and when this goes.
class DesktopUrlOpener final : public IUrlOpener {
public:
    explicit DesktopUrlOpener(DesktopUrlOpenerOptions options = {});
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    UrlOpenResult Open(const std::string& url) override;

private:
    void ReapFinished();

    DesktopUrlOpenerOptions _options;
    std::vector<int> _running;
};

}  // namespace Platform::Ipc
