/*
 * Stands in for the notification service and stores what it is asked to show, so that tests can
 * read it back. Information toasts go to one list; warnings, errors, successes and prebuilt
 * messages share another, in the order they were raised.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/Presentation/INotificationService.h"

namespace Runtime::StudentData::Testing {

// Keeps every toast asked for (the loader raises errors only).
class RecordingNotifications final : public Runtime::Presentation::INotificationService {
public:
    struct Toast {
        std::string Message;
        Runtime::Presentation::NotificationFlags Flags;
        std::optional<float> Lifetime;
    };
    // Not covered by Messages(), so a test has to look here for information toasts.
    std::vector<Toast> Infos;

    void Notify(Runtime::Presentation::NotificationMessage message) override {
        Toasts.push_back({std::move(message.Text), message.Flags, message.Lifetime});
    }
    // Information toasts are kept apart: the loading messages are the only ones raised.
    Runtime::Ids::Guid Info(std::string message, Runtime::Presentation::NotificationFlags flags,
                            std::optional<float> lifetime) override {
        Infos.push_back({std::move(message), flags, lifetime});
        // A fresh id for each call, which is not stored, so a toast cannot be looked up by it
        // later.
        return Runtime::Ids::Guid::NewGuid();
    }
    Runtime::Ids::Guid Warning(std::string message, Runtime::Presentation::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime);
    }
    Runtime::Ids::Guid Error(std::string message, Runtime::Presentation::NotificationFlags flags,
                             std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime);
    }
    Runtime::Ids::Guid Success(std::string message, Runtime::Presentation::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Record(std::move(message), flags, lifetime);
    }
    bool ShouldNotifyTowerStateChanges() const override { return false; }

    // Copies only the texts, so later toasts do not change a list already taken.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Toast& toast : Toasts) messages.push_back(toast.Message);
        return messages;
    }

    // Does not keep which method raised a toast: a warning and an error with the same text, flags
    // and lifetime look alike here.
    std::vector<Toast> Toasts;

private:
    Runtime::Ids::Guid Record(std::string message, Runtime::Presentation::NotificationFlags flags,
                              std::optional<float> lifetime) {
        Toasts.push_back({std::move(message), flags, lifetime});
        return Runtime::Ids::Guid::NewGuid();
    }
};

}  // namespace Runtime::StudentData::Testing
