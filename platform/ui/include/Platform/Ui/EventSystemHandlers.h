#pragma once

namespace Platform::Ui {

// The base of the interfaces through which components receive UI events.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

}  // namespace Platform::Ui
