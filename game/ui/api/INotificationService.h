#pragma once

#include <optional>
#include <string>

#include "base/ids/Guid.h"
#include "game/ui/api/NotificationMessage.h"

namespace Game::UI {

// Transient on-screen messages (toasts) that any part of the program raises. Main
// thread only. No operation throws: a toast that cannot be shown is logged.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    // Queues a prepared message; one equal to the newest visible toast (same type and
    // text) prolongs that toast instead.
    virtual void Notify(NotificationMessage message) = 0;
    // Each builds a message of its type with no title, queues it and returns its id
    // (also when it only prolonged a toast already shown). A lifetime in seconds, none
    // for the type's default.
    virtual Base::Ids::Guid Info(std::string message, NotificationFlags flags, std::optional<float> lifetime) = 0;
    virtual Base::Ids::Guid Warning(std::string message, NotificationFlags flags, std::optional<float> lifetime) = 0;
    virtual Base::Ids::Guid Error(std::string message, NotificationFlags flags, std::optional<float> lifetime) = 0;
    virtual Base::Ids::Guid Success(std::string message, NotificationFlags flags, std::optional<float> lifetime) = 0;
    // Tower build and refresh states are announced as toasts only while this is true
    // (testing mode).
    virtual bool ShouldNotifyTowerStateChanges() const = 0;
};

}  // namespace Game::UI
