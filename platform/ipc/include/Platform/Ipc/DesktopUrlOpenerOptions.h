#pragma once

#include <string>

namespace Platform::Ipc {

struct DesktopUrlOpenerOptions {
    // Looked up on PATH unless it holds a slash; it gets the link as its one argument.
    std::string Program = "xdg-open";
};

}  // namespace Platform::Ipc
