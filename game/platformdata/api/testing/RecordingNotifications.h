/*
 * Stands in for the notification service and stores what it is asked to show in one public vector,
 * in call order. The four typed calls go through one private helper, which appends the entry and
 * hands back a fresh id; the untyped call appends directly and takes the type from the message. A
 * test reads the vector itself or asks for copies, as plain texts or filtered by type.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/api/INotificationService.h"

namespace Game::PlatformData::Testing {

// Keeps every toast asked for, with its type.
class RecordingNotifications final : public Game::UI::INotificationService {
public:
    // The id returned to the caller is not stored, so an entry cannot be matched to it later.
    struct Toast {
        std::string Message;
        Game::UI::NotificationFlags Flags;
        std::optional<float> Lifetime;
        Game::UI::NotificationType Type = Game::UI::NotificationType::Info;
    };

    // Has no id to return and gets its type from the message, so it bypasses Record.
    void Notify(Game::UI::NotificationMessage message) override {
        Toasts.push_back({std::move(message.Text), message.Flags, message.Lifetime, message.Type});
    }
    Base::Ids::Guid Info(std::string message, Game::UI::NotificationFlags flags,
                            std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Game::UI::NotificationType::Info);
    }
    Base::Ids::Guid Warning(std::string message, Game::UI::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Game::UI::NotificationType::Warning);
    }
    Base::Ids::Guid Error(std::string message, Game::UI::NotificationFlags flags,
                             std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Game::UI::NotificationType::Error);
    }
    Base::Ids::Guid Success(std::string message, Game::UI::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime, Game::UI::NotificationType::Success);
    }
    bool ShouldNotifyTowerStateChanges() const override { return false; }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Toast& toast : Toasts) messages.push_back(toast.Message);
        return messages;
    }

    // Returns copies in call order, empty when no toast has this type.
    std::vector<Toast> OfType(Game::UI::NotificationType type) const {
        std::vector<Toast> found;
        for (const Toast& toast : Toasts) {
            if (toast.Type == type) found.push_back(toast);
        }
        return found;
    }

    std::vector<Toast> Toasts;

private:
    // The braces fill Toast in member order; a type left out there would silently become Info.
    Base::Ids::Guid Record(std::string message, Game::UI::NotificationFlags flags,
                              std::optional<float> lifetime, Game::UI::NotificationType type) {
        Toasts.push_back({std::move(message), flags, lifetime, type});
        return Base::Ids::Guid::NewGuid();
    }
};

}  // namespace Game::PlatformData::Testing
