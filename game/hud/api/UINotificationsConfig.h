#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Document.h"
#include "Platform/Tween/Ease.h"
#include "game/hud/api/NotificationTypeDescriptor.h"

namespace Game::Hud {

// How toasts look and move (a configuration asset): the length and ease of each fade,
// and one look per kind of message. Pictures are content paths, read by the content code.
struct UINotificationsConfig {
    float AnimationDuration = 0.3f;
    Platform::Tween::Ease AnimationEase = Platform::Tween::Ease::InOutSine;
    std::vector<NotificationTypeDescriptor> looksDescriptors;
    // The content path of each descriptor's background picture, in the same order.
    std::vector<std::string> BackgroundPaths;

    // The first descriptor of that type, in list order; null when there is none.
    const NotificationTypeDescriptor* TryGetNotificationTypeDescriptor(
        Game::UI::NotificationType type) const;
    // That descriptor, or the neutral look.
    NotificationTypeDescriptor GetLookOrNeutral(Game::UI::NotificationType type) const;
};

// {"AnimationDuration": 0.3, "AnimationEase": "InOutSine", "looksDescriptors": [{"Type":
// "Error", "Background": "ui/toast.png", "BackgroundColor": {"r":1,"g":0,"b":0,"a":1},
// "TextColor": {...}, "DefaultLifetime": 2}]}. Absent members keep their defaults; an
// unknown type or ease name is an error.
void from_json(const Platform::Json::Document& json, UINotificationsConfig& config);

}  // namespace Game::Hud
