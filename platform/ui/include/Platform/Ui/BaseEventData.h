#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// What every UI event carries: the event system that sends it, and a mark a handler
// sets to say it dealt with the event.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr);
    virtual ~BaseEventData() = default;

    // Null once that event system is gone.
    EventSystem* GetEventSystem() const;
    bool IsUsed() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }
    // The event system's selected object (null without one); setting it selects.
    Engine::GameObject* GetSelectedObject() const;
    void SetSelectedObject(Engine::GameObject* selected);

private:
    Engine::ObjectHandle<EventSystem> _eventSystem;
    bool _used = false;
};

}  // namespace Platform::Ui
