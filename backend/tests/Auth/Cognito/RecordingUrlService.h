#pragma once

#include <string>
#include <vector>

#include "contracts/Lifecycle/IApplicationUrlService.h"

namespace Runtime::Auth::Testing {

// Notes the pages the sign-in asks to open; the test plays the browser.
class RecordingUrlService final : public Runtime::Lifecycle::IApplicationUrlService {
public:
    bool WasUrlClickedBeforeRefocus() const override { return false; }
    void OpenURL(const std::string& url, bool) override { Opened.push_back(url); }
    void OpenAuthView(const std::string& url) override { Opened.push_back(url); }

    std::vector<std::string> Opened;
};

}  // namespace Runtime::Auth::Testing
