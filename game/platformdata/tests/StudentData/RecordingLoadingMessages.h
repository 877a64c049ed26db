#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "game/ui/api/ILoadingAestheticMessagesDisplayer.h"

namespace Game::PlatformData::Testing {

// Notes when the loading texts start and stop, in the order of everything else noted
// through `Note` (the test's own events share the list).
class RecordingLoadingMessages final : public Game::UI::ILoadingAestheticMessagesDisplayer {
public:
    explicit RecordingLoadingMessages(std::function<void(std::string)> note) : _note(std::move(note)) {}

    Platform::Async::Task<void> StartAsync(std::vector<std::string> messages,
                                           Platform::Async::CancellationToken) override {
        Shown = std::move(messages);
        _note("messages started");
        return Platform::Async::CompletedTask();
    }
    void Stop() override { _note("messages stopped"); }

    std::vector<std::string> Shown;

private:
    std::function<void(std::string)> _note;
};

}  // namespace Game::PlatformData::Testing
