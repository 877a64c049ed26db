#pragma once

#include <string>
#include <vector>

#include "game/startup/api/Lifecycle/IApplicationUrlService.h"

namespace Game::UI::Testing {

// The links a control asked to open, in order.
class RecordingUrls final : public Game::Startup::IApplicationUrlService {
public:
    bool WasUrlClickedBeforeRefocus() const override { return false; }
    bool OpenURL(const std::string& url, bool) override {
        opened.push_back(url);
        return true;
    }
    bool OpenAuthView(const std::string&) override { return false; }
    std::vector<std::string> opened;
};

}  // namespace Game::UI::Testing
