/*
 * Stands in for the shared tooltip by writing each call as a line of text, in call order, for a
 * test to collect with Take or read from `calls`.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/ui/api/Tooltips/ITooltip.h"

namespace Game::UI::Testing {

// The shared tooltip's contract, recorded: "content <text> tex|plain", "placed content
// <text> tex|plain", "shown", "hidden".
class RecordingTooltip final : public ITooltip {
public:
    void ToggleActive(bool isActive) override { calls.push_back(isActive ? "shown" : "hidden"); }
    void SetContent(const std::string& content, bool useTex) override {
        calls.push_back("content " + content + (useTex ? " tex" : " plain"));
    }
    // The placement arguments are left out of the record, so two calls that differ only in
    // position give identical lines.
    void SetContent(const std::string& content, Platform::Ui::TextAnchor, Platform::Engine::Vector2,
                    Platform::Ui::RectOffset, float, bool useTex) override {
        calls.push_back("placed content " + content + (useTex ? " tex" : " plain"));
    }
    // Returns the lines so far and starts an empty list.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

}  // namespace Game::UI::Testing
