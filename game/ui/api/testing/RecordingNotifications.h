#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ids/Guid.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/NotificationMessage.h"

namespace Game::UI::Testing {

// Keeps every toast asked for, with its type, and the whole messages as they were queued;
// the test says whether tower changes are announced.
class RecordingNotifications final : public INotificationService {
public:
    struct Toast {
        std::string Message;
        NotificationFlags Flags;
        std::optional<float> Lifetime;
        NotificationType Type = NotificationType::Info;
        // Queued whole (Notify) rather than by one of the typed calls.
        bool Queued = false;
    };

    void Notify(NotificationMessage message) override {
        Toasts.push_back({message.Text, message.Flags, message.Lifetime, message.Type, true});
        QueuedMessages.push_back(std::move(message));
    }
    Base::Ids::Guid Info(std::string message, NotificationFlags flags, std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, NotificationType::Info);
    }
    Base::Ids::Guid Warning(std::string message, NotificationFlags flags, std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, NotificationType::Warning);
    }
    Base::Ids::Guid Error(std::string message, NotificationFlags flags, std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, NotificationType::Error);
    }
    Base::Ids::Guid Success(std::string message, NotificationFlags flags, std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, NotificationType::Success);
    }
    bool ShouldNotifyTowerStateChanges() const override { return NotifyTowerStateChanges; }

    // The texts of every toast, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Toast& toast : Toasts) messages.push_back(toast.Message);
        return messages;
    }

    std::vector<Toast> OfType(NotificationType type) const {
        std::vector<Toast> found;
        for (const Toast& toast : Toasts) {
            if (toast.Type == type) found.push_back(toast);
        }
        return found;
    }

    // The toasts of the typed calls as "Type: text", in order; the queued messages are not among them.
    std::vector<std::string> Notices() const {
        std::vector<std::string> notices;
        for (const Toast& toast : Toasts) {
            if (!toast.Queued) notices.push_back(std::string(ToString(toast.Type)) + ": " + toast.Message);
        }
        return notices;
    }

    bool NotifyTowerStateChanges = false;
    std::vector<Toast> Toasts;
    std::vector<NotificationMessage> QueuedMessages;

private:
    Base::Ids::Guid Record(std::string message, NotificationFlags flags, std::optional<float> lifetime,
                           NotificationType type) {
        Toasts.push_back({std::move(message), flags, lifetime, type, false});
        return Base::Ids::Guid::NewGuid();
    }
};

}  // namespace Game::UI::Testing
