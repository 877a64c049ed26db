#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Ui/Sprite.h"
#include "game/ui/api/NotificationType.h"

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

}  // namespace Game::Hud
