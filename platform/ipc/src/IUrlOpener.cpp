/*
 * Records links in memory and reports success with process id 0, starting nothing.
 */
#include "Platform/Ipc/IUrlOpener.h"

namespace Platform::Ipc {

UrlOpenResult RecordingUrlOpener::Open(const std::string& url) {
    if (!_failure.empty()) return UrlOpenResult::Failed(_failure);
    _opened.push_back(url);
    return UrlOpenResult::Opened();
}

}  // namespace Platform::Ipc
