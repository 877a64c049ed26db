#pragma once

#include <string>
#include <vector>

#include "game/startup/api/Lifecycle/IApplicationUrlService.h"

namespace Game::Startup::Testing {

// Notes the pages asked to be opened, in order, and opens none: the test plays the
// browser. Whether the player followed a link before the last refocus is the test's to say.
class RecordingUrlService final : public IApplicationUrlService {
public:
    bool WasUrlClickedBeforeRefocus() const override { return ClickedBeforeRefocus; }
    bool OpenURL(const std::string& url, bool) override {
        Opened.push_back(url);
        return true;
    }
    bool OpenAuthView(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }

    bool ClickedBeforeRefocus = false;
    std::vector<std::string> Opened;
};

}  // namespace Game::Startup::Testing
