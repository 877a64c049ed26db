#pragma once

#include <optional>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/ui/api/Dialogs/IQueueableDialog.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// The base of a custom dialog of the queue (an invite, a quest or a winner popup): it
// keeps the pending showing and answers it Abort when its object is deactivated or
// destroyed unanswered, so that a window that went away never holds the queue and
// silences every later message box.
class QueueableDialogComponent : public Game::World::CompositeSubscriberComponent, public IQueueableDialog {
public:
    ~QueueableDialogComponent() override;

    bool IsShowing() const { return _pending.has_value(); }

protected:
    // A new pending showing (an older one is answered Abort); the task to return from
    // ShowAsync.
    Platform::Async::Task<UIDialogResult> BeginShowing();
    // Answers the pending showing; false when there was none.
    bool CompleteShowing(UIDialogResult result);

    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Platform::Async::TaskCompletionSource<UIDialogResult>> _pending;
};

}  // namespace Game::UI
