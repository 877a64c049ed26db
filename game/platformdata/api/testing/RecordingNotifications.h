#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/api/INotificationService.h"

namespace Runtime::StudentData::Testing {

// Keeps every toast asked for, with its type.
class RecordingNotifications final : public Runtime::Presentation::INotificationService {
public:
    struct Toast {
        std::string Message;
        Runtime::Presentation::NotificationFlags Flags;
        std::optional<float> Lifetime;
        Runtime::Presentation::NotificationType Type = Runtime::Presentation::NotificationType::Info;
    };

    void Notify(Runtime::Presentation::NotificationMessage message) override {
        Toasts.push_back({std::move(message.Text), message.Flags, message.Lifetime, message.Type});
    }
    Runtime::Ids::Guid Info(std::string message, Runtime::Presentation::NotificationFlags flags,
                            std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Runtime::Presentation::NotificationType::Info);
    }
    Runtime::Ids::Guid Warning(std::string message, Runtime::Presentation::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Runtime::Presentation::NotificationType::Warning);
    }
    Runtime::Ids::Guid Error(std::string message, Runtime::Presentation::NotificationFlags flags,
                             std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Runtime::Presentation::NotificationType::Error);
    }
    Runtime::Ids::Guid Success(std::string message, Runtime::Presentation::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Runtime::Presentation::NotificationType::Success);
    }
    bool ShouldNotifyTowerStateChanges() const override { return false; }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Toast& toast : Toasts) messages.push_back(toast.Message);
        return messages;
    }

    std::vector<Toast> OfType(Runtime::Presentation::NotificationType type) const {
        std::vector<Toast> found;
        for (const Toast& toast : Toasts) {
            if (toast.Type == type) found.push_back(toast);
        }
        return found;
    }

    std::vector<Toast> Toasts;

private:
    Runtime::Ids::Guid Record(std::string message, Runtime::Presentation::NotificationFlags flags,
                              std::optional<float> lifetime, Runtime::Presentation::NotificationType type) {
        Toasts.push_back({std::move(message), flags, lifetime, type});
        return Runtime::Ids::Guid::NewGuid();
    }
};

}  // namespace Runtime::StudentData::Testing
