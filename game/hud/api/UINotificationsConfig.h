#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Json/Document.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Ui/Sprite.h"
#include "game/ui/api/NotificationMessage.h"

namespace Game::Hud {

// The look of one kind of toast: its background picture and colour, its text colour and
// how long it stays when the message names no lifetime.
struct NotificationTypeDescriptor {
    Game::UI::NotificationType Type = Game::UI::NotificationType::Success;
    std::shared_ptr<Platform::Ui::Sprite> Background;
    Platform::Engine::Color BackgroundColor = Platform::Engine::Color::White();
    Platform::Engine::Color TextColor{0.0f, 0.0f, 0.0f, 1.0f};
    float DefaultLifetime = 2.0f;

    // The look of a kind the configuration has no entry for: a dark plate with white
    // text, gone after the usual two seconds, so such a toast is still seen and closes.
    static NotificationTypeDescriptor Neutral();
};

// How toasts look and move (a configuration asset): the length and ease of each fade,
// and one look per kind of message. Pictures are content paths, read by the content code.
struct UINotificationsConfig {
    float AnimationDuration = 0.3f;
    Platform::Tween::Ease AnimationEase = Platform::Tween::Ease::InOutSine;
    std::vector<NotificationTypeDescriptor> looksDescriptors;
    // The content path of each descriptor's background picture, in the same order.
    std::vector<std::string> BackgroundPaths;

    // The first descriptor of that type, in list order; null when there is none.
    const NotificationTypeDescriptor* TryGetNotificationTypeDescriptor(Game::UI::NotificationType type) const;
    // That descriptor, or the neutral look.
    NotificationTypeDescriptor GetLookOrNeutral(Game::UI::NotificationType type) const;

    // Decodes each look's background picture under the content root (a file named by
    // several looks once) and gives the look a sprite of the whole picture; the reasons
    // of those that fail, one a line (empty when all loaded). A look whose picture fails,
    // or that names none, draws its plain colour.
    std::vector<std::string> LoadPictures(const std::filesystem::path& contentRoot);
};

// {"AnimationDuration": 0.3, "AnimationEase": "InOutSine", "looksDescriptors": [{"Type":
// "Error", "Background": "ui/toast.png", "BackgroundColor": {"r":1,"g":0,"b":0,"a":1},
// "TextColor": {...}, "DefaultLifetime": 2}]}. Absent members keep their defaults; an
// unknown type or ease name is an error.
void from_json(const Platform::Json::Document& json, UINotificationsConfig& config);

}  // namespace Game::Hud
