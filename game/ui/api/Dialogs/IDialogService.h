#pragma once

#include "Platform/Async/Task.h"
#include "game/ui/api/Dialogs/IQueueableDialog.h"
#include "game/ui/api/Dialogs/UIDialogOptions.h"
#include "game/ui/api/UIEnums.h"

namespace Game::UI {

// Message boxes and custom dialogs, strictly one at a time in request order; each
// caller awaits its own result.
class IDialogService {
public:
    virtual ~IDialogService() = default;
    virtual Platform::Async::Task<UIDialogResult> ShowDialogAsync(UIDialogOptions options) = 0;
    // The dialog must outlive its turn or be a scene component: one destroyed before its
    // turn comes is answered Abort.
    virtual Platform::Async::Task<UIDialogResult> ShowDialogAsync(IQueueableDialog* customDialog) = 0;
};

}  // namespace Game::UI
