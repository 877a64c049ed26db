#pragma once

#include "Platform/Async/Task.h"
#include "game/ui/api/UIEnums.h"

namespace Game::UI {

// A window of its own that waits its turn in the dialog queue: it shows itself and
// completes when it closes.
class IQueueableDialog {
public:
    virtual ~IQueueableDialog() = default;
    virtual Platform::Async::Task<UIDialogResult> ShowAsync() = 0;
};

}  // namespace Game::UI
