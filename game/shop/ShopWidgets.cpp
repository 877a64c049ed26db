/*
 * Builds the shop windows' rectangles, plates, labels and tabs by adding components to freshly
 * created UI objects. Placed and Filling make the rectangles, Plate and Text put graphics on a
 * rectangle given to them, and Caption and AddTab combine these steps. The functions keep no
 * state; what they return stays attached to the parent's tree.
 */
#include "game/shop/ShopWidgets.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"

namespace Game::Shop::Widgets {

using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;
using Looks = Game::Hud::HudLooks;

RectTransform& Placed(RectTransform& parent, const char* name, Platform::Engine::Vector2 at,
                      Platform::Engine::Vector2 size) {
    return UIObjects::CreateFromTopLeft(name, parent, at, size);
}

RectTransform& Filling(RectTransform& parent, const char* name, float inset) {
    RectTransform& rect = UIObjects::Create(name, parent);
    UIObjects::Stretch(rect);
    rect.SetOffsetMin({inset, inset});
    // The upper offsets are negative to move inwards: an inset of 8 in a 200 x 100 parent leaves
    // 184 x 84.
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

Platform::Ui::Image* Plate(RectTransform& rect, float radius, Platform::Engine::Color color) {
    auto* image = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    // The sprite is drawn for the size the rectangle has now, so the size must be set before this
    // call; a later resize does not redraw it.
    image->SetSprite(Looks::RoundedPanel(rect.GetSizeDelta(), radius, color));
    return image;
}

Platform::Ui::Label* Text(RectTransform& rect, const std::string& text, float size, Platform::Ui::TextAnchor alignment,
                          Platform::Engine::Color color) {
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

Platform::Ui::Label* Caption(RectTransform& parent, const std::string& text, float size, Platform::Engine::Color color,
                             Platform::Ui::TextAnchor alignment, float inset) {
    RectTransform& rect = UIObjects::Create("Caption", parent);
    UIObjects::Stretch(rect);
    rect.SetOffsetMin({inset, 0.0f});
    rect.SetOffsetMax({-inset, 0.0f});
    return Text(rect, text, size, alignment, color);
}

Platform::Ui::Toggle* AddTab(RectTransform& bar, const char* name, Platform::Engine::Vector2 at,
                             Platform::Engine::Vector2 size, float radius, Platform::Engine::Color offColor,
                             const std::string& caption, float captionSize) {
    RectTransform& rect = Placed(bar, name, at, size);
    auto* toggle = rect.GetGameObject().AddComponent<Platform::Ui::Toggle>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    toggle->SetTargetGraphic(Plate(rect, radius, offColor));
    RectTransform& check = Filling(rect, "Checkmark");
    auto* highlight = check.GetGameObject().AddComponent<Platform::Ui::Image>();
    // Drawn from the tab's size rather than through Plate: the checkmark is stretched, so its size
    // delta is only its difference from the parent, here zero.
    highlight->SetSprite(Looks::RoundedPanel(size, radius, Looks::TowerView));
    // Lets the pointer through to the plate beneath.
    highlight->SetRaycastTarget(false);
    toggle->SetGraphic(highlight);
    // Created last, so that it draws over the plate and the highlight.
    Caption(rect, caption, captionSize, Looks::Text);
    return toggle;
}

}  // namespace Game::Shop::Widgets
