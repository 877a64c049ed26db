#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/ui/api/Dialogs/IDialogService.h"

namespace Game::UI::Testing {

// The dialog queue as a test drives it: message boxes are recorded and answered at once
// with MessageBoxAnswer; custom dialogs wait in request order until the test lets the next
// one show (ShowNext), and each caller's task ends with its own dialog's result.
class FakeDialogService final : public IDialogService {
public:
    std::vector<UIDialogOptions> MessageBoxes;
    UIDialogResult MessageBoxAnswer = UIDialogResult::Yes;
    int CustomRequests = 0;

    Platform::Async::Task<UIDialogResult> ShowDialogAsync(UIDialogOptions options) override {
        MessageBoxes.push_back(std::move(options));
        return Platform::Async::FromResult(MessageBoxAnswer);
    }
    Platform::Async::Task<UIDialogResult> ShowDialogAsync(IQueueableDialog* customDialog) override {
        ++CustomRequests;
        auto caller = std::make_shared<Platform::Async::TaskCompletionSource<UIDialogResult>>();
        _waiting.push_back({customDialog, caller});
        return caller->GetTask();
    }

    std::size_t WaitingCount() const { return _waiting.size(); }
    // The oldest waiting dialog's turn: its ShowAsync, whose result its caller gets too.
    Platform::Async::Task<UIDialogResult> ShowNext() {
        Turn turn = std::move(_waiting.front());
        _waiting.pop_front();
        Platform::Async::Task<UIDialogResult> shown = turn.Dialog->ShowAsync();
        return Relay(std::move(shown), std::move(turn.Caller));
    }

private:
    struct Turn {
        IQueueableDialog* Dialog = nullptr;
        std::shared_ptr<Platform::Async::TaskCompletionSource<UIDialogResult>> Caller;
    };

    static Platform::Async::Task<UIDialogResult> Relay(
        Platform::Async::Task<UIDialogResult> shown,
        std::shared_ptr<Platform::Async::TaskCompletionSource<UIDialogResult>> caller) {
        const UIDialogResult result = co_await shown;
        caller->TrySetResult(result);
        co_return result;
    }

    std::deque<Turn> _waiting;
};

}  // namespace Game::UI::Testing
