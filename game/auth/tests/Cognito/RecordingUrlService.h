#pragma once

#include <string>
#include <vector>

#include "game/startup/api/Lifecycle/IApplicationUrlService.h"

namespace Game::Auth::Testing {

// Notes the pages the sign-in asks to open; the test plays the browser.
class RecordingUrlService final : public Game::Startup::IApplicationUrlService {
public:
    bool WasUrlClickedBeforeRefocus() const override { return false; }
    bool OpenURL(const std::string& url, bool) override {
        Opened.push_back(url);
        return true;
    }
    bool OpenAuthView(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }

    std::vector<std::string> Opened;
};

}  // namespace Game::Auth::Testing
