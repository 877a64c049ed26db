/*
 * Tracks whether the pointer is inside a scene element and turns that into requests to the cursor
 * manager. Entering, leaving and being disabled all go through SetMouseInside, which keeps the
 * flag and the cursor in step once Construct has supplied the manager.
 */
#include "game/input/api/Cursors/BaseCursorReceiver.h"

#include <utility>

namespace Game::Input {

namespace {
// A function-local static is built on first use, so callers need not care about the order in which
// other statics are initialised.
Platform::Engine::ObjectHandle<BaseCursorReceiver>& CurrentReceiverHandle() {
    static Platform::Engine::ObjectHandle<BaseCursorReceiver> current;
    return current;
}
}  // namespace

Platform::Ui::UIEvent<BaseCursorReceiver&>& BaseCursorReceiver::CursorReceiverCreated() {
    static Platform::Ui::UIEvent<BaseCursorReceiver&> created;
    return created;
}

BaseCursorReceiver* BaseCursorReceiver::CurrentCursorReceiver() { return CurrentReceiverHandle().Get(); }

void BaseCursorReceiver::Construct(Platform::Di::IObjectResolver& resolver) {
    OnConstruct(resolver.Resolve<Game::Startup::CursorConfig>(), resolver.Resolve<IGameCursorManager>());
}

void BaseCursorReceiver::OnConstruct(std::shared_ptr<Game::Startup::CursorConfig> cursorConfig,
                                     std::shared_ptr<IGameCursorManager> cursorManager) {
    _cursorConfig = std::move(cursorConfig);
    _cursorManager = std::move(cursorManager);
}

void BaseCursorReceiver::Start() {
    UIBehaviour::Start();
    CursorReceiverCreated().Invoke(*this);
}

void BaseCursorReceiver::SetMouseInside(bool isInside) {
    // Written on entry alone: after the pointer enters A and leaves it for empty space, the handle
    // still names A.
    if (isInside) CurrentReceiverHandle() = this;
    _isPointerInside = isInside;
    // Not injected yet: the flag is kept, and the cursor is left to the next change.
    if (!_cursorManager) return;
    _cursorManager->TrySetCursor(isInside ? GetHoveredCursorData() : nullptr);
}

void BaseCursorReceiver::OnDisable() {
    UIBehaviour::OnDisable();
    // Without the check, disabling an element the pointer is not in would reset a cursor that
    // another receiver had set.
    if (_isPointerInside) SetMouseInside(false);
}

}  // namespace Game::Input
