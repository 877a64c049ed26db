#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/Presentation/INotificationService.h"

namespace Runtime::StudentData::Testing {

// Keeps every error toast asked for.
class RecordingNotifications final : public Runtime::Presentation::INotificationService {
public:
    struct Toast {
        std::string Message;
        Runtime::Presentation::NotificationFlags Flags;
        std::optional<float> Lifetime;
    };
    std::vector<Toast> Infos;

    int Error(std::string message, Runtime::Presentation::NotificationFlags flags,
              std::optional<float> lifetime) override {
        Toasts.push_back({std::move(message), flags, lifetime});
        return static_cast<int>(Toasts.size());
    }
    int Info(std::string message, Runtime::Presentation::NotificationFlags flags,
             std::optional<float> lifetime) override {
        Infos.push_back({std::move(message), flags, lifetime});
        return static_cast<int>(Infos.size());
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Toast& toast : Toasts) messages.push_back(toast.Message);
        return messages;
    }

    std::vector<Toast> Toasts;
};

}  // namespace Runtime::StudentData::Testing
