/*
 * Builds text, plates and buttons as game objects with their components already set up. AddButton
 * combines the other two: it creates the rectangle, puts a plate on it as the button's graphic and
 * lays a caption over the whole area. The returned pointers are for further adjustment by the
 * caller.
 */
#include "game/hud/api/Display/WindowWidgets.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"

namespace Game::Hud::Widgets {

using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;
using Looks = HudLooks;

namespace {

// Plates less than 28 units on their shorter side get a smaller radius, as RoundedPanel limits it
// to half that side.
constexpr float Radius = 14.0f;
constexpr float CaptionSize = 24.0f;

}  // namespace

Platform::Ui::Label* Text(RectTransform& parent, const std::string& name, Platform::Engine::Vector2 at,
                          Platform::Engine::Vector2 size, const std::string& text, float fontSize,
                          Platform::Ui::TextAnchor alignment) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(Looks::Text);
    label->SetRichText(true);
    // Without this a button's caption would catch the pointer over its own plate.
    label->SetRaycastTarget(false);
    return label;
}

Platform::Ui::Image* Plate(RectTransform& rect, Platform::Engine::Color color) {
    auto* image = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    // The picture is made once from the present size delta, so the rectangle must be sized before
    // this call; a later resize stretches the corners.
    image->SetSprite(Looks::RoundedPanel(rect.GetSizeDelta(), Radius, color));
    return image;
}

Platform::Ui::Button* AddButton(RectTransform& parent, const std::string& name, Platform::Engine::Vector2 at,
                                Platform::Engine::Vector2 size, Platform::Engine::Color look,
                                const std::string& caption) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    // The button's state tints go to this image, so the plate has to exist first.
    button->SetTargetGraphic(Plate(rect, look));
    // Text colours its label white, so the caption is darkened afterwards.
    Text(rect, "Caption", {0.0f, 0.0f}, size, caption, CaptionSize, Platform::Ui::TextAnchor::MiddleCenter)
        ->SetColor(Looks::DarkText);
    return button;
}

}  // namespace Game::Hud::Widgets
