#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/ui/api/Dialogs/IDialogService.h"

namespace Game::UI {

// The dialog queue: message boxes and custom dialogs one at a time, first in first out.
//   inputs: ShowDialogAsync calls (main thread), the answers of the dialogs shown;
//   state:  the waiting items, the item shown (none when idle), a pool of message boxes
//           made from UIComponentDirectory.DialogTemplate under the dialogs container;
//   output: each caller's task completes with its own dialog's result, is cancelled when
//           its showing was, or fails with its showing's error; the queue then goes on.
// A caller resumes before the next dialog is shown, so a dialog it asks for at once
// waits at the end of the queue. A custom dialog that never completes holds the queue
// on purpose (the forced-update popup); one whose object is destroyed before its turn
// is answered Abort.
class DialogService final : public IDialogService {
public:
    explicit DialogService(Platform::Di::IObjectResolver& resolver);
    ~DialogService() override;
    DialogService(const DialogService&) = delete;
    DialogService& operator=(const DialogService&) = delete;

    Platform::Async::Task<UIDialogResult> ShowDialogAsync(UIDialogOptions options) override;
    Platform::Async::Task<UIDialogResult> ShowDialogAsync(IQueueableDialog* customDialog) override;

    bool IsBusy() const;
    std::size_t QueuedCount() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Game::UI
