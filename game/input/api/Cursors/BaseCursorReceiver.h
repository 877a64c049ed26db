#pragma once

#include <functional>
#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UIEvent.h"
#include "game/input/api/Cursors/IGameCursorManager.h"
#include "game/startup/api/Config/CursorConfig.h"

namespace Game::Input {

class ICursorReceiver {
public:
    virtual ~ICursorReceiver() = default;
    virtual void SetMouseInside(bool isInside) = 0;
};

// A scene element that asks for its hover cursor while the pointer is inside it and
// gives it back when the pointer leaves or the element is disabled. Receivers made at
// run time announce themselves when they start, so the UI scope injects them.
class BaseCursorReceiver : public Platform::Ui::UIBehaviour, public ICursorReceiver, public Platform::Di::IInjectable {
public:
    // Raised by every receiver when it starts. The main thread's, like the engine.
    static Platform::Ui::UIEvent<BaseCursorReceiver&>& CursorReceiverCreated();
    // The receiver the pointer entered last (not cleared on exit); none once it is gone.
    static BaseCursorReceiver* CurrentCursorReceiver();

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    virtual void OnConstruct(std::shared_ptr<Game::Startup::CursorConfig> cursorConfig,
                             std::shared_ptr<IGameCursorManager> cursorManager);
    void SetMouseInside(bool isInside) override;

    bool IsConstructed() const { return _cursorManager != nullptr; }
    bool IsPointerInside() const { return _isPointerInside; }

protected:
    // The cursor to show while the pointer is inside.
    virtual std::shared_ptr<const Game::Startup::CursorConfigMetadata> GetHoveredCursorData() const = 0;
    const Game::Startup::CursorConfig* Config() const { return _cursorConfig.get(); }

    void Start() override;
    void OnDisable() override;

private:
    bool _isPointerInside = false;
    std::shared_ptr<Game::Startup::CursorConfig> _cursorConfig;
    std::shared_ptr<IGameCursorManager> _cursorManager;
};

}  // namespace Game::Input
