/*
 * Makes the fallback toast look, leaving the kind, picture and lifetime at the struct's defaults.
 */
#include "game/hud/api/NotificationTypeDescriptor.h"

namespace Game::Hud {

NotificationTypeDescriptor NotificationTypeDescriptor::Neutral() {
    NotificationTypeDescriptor look;
    look.BackgroundColor = {0.2f, 0.2f, 0.2f, 0.9f};
    look.TextColor = Platform::Engine::Color::White();
    return look;
}

}  // namespace Game::Hud
