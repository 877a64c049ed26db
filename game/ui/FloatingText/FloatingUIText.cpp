/*
 * Sets up a lent text for one showing: the label first, then the place, then the clip.
 */
#include "game/ui/FloatingText/FloatingUIText.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::UI {

float FloatingUIText::Show(Platform::Engine::Vector3 position, const std::string& text, Platform::Engine::Color color,
                           int fontSize) {
    if (Platform::Ui::Label* label = floatingTextLabel.Get()) {
        label->SetText(text);
        label->SetColor(color);
        label->SetFontSize(static_cast<float>(fontSize));
    }
    // The clip takes its start from the object's current position, so the move must come before
    // Play.
    GetGameObject().GetTransform().SetPosition(position);
    FlyUpAnimation* animation = flyUpAnimation.Get();
    if (!animation) return 0.0f;
    animation->Play();
    return animation->ClipLength();
}

}  // namespace Game::UI
