#pragma once

#include <string>
#include <vector>

#include "game/ui/api/ILoadingPopup.h"

namespace Game::UI::Testing {

// Notes each popup asked for and each dismissal; the popup counts as open from a Show
// until the newest one is dismissed or the popup aborted. The n-th popup's id is
// "operation-n".
class FakeLoadingPopup final : public ILoadingPopup {
public:
    std::vector<std::string> Shown;  // the texts
    std::vector<bool> Cancellable;
    std::vector<std::string> Dismissed;  // the ids
    bool Open = false;

    std::string Show(const std::string& content, bool cancellable) override {
        Shown.push_back(content);
        Cancellable.push_back(cancellable);
        Open = true;
        return "operation-" + std::to_string(Shown.size());
    }
    void Dismiss(const std::string& operationId) override {
        Dismissed.push_back(operationId);
        if (operationId == "operation-" + std::to_string(Shown.size())) Open = false;
    }
    void Abort() override { Open = false; }
};

}  // namespace Game::UI::Testing
