#pragma once

#include <optional>
#include <string>

#include "contracts/Presentation/NotificationFlags.h"

namespace Runtime::Presentation {

// Transient notifications: the part the application core and the backend use.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    // Queues an error toast; a lifetime in seconds, none for the service's default.
    // Returns the toast's id.
    virtual int Error(std::string message, NotificationFlags flags, std::optional<float> lifetimeSeconds) = 0;
    // Queues an information toast, the same way.
    virtual int Info(std::string message, NotificationFlags flags, std::optional<float> lifetimeSeconds) = 0;
};

}  // namespace Runtime::Presentation
