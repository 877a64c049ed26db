/*
 * Supplies the function that a dropdown uses to make one row per option: a toggle over a rounded
 * panel, with a sound component and a text label inside. The row's parts are returned together as
 * an Item.
 */
#include "game/hud/api/Display/DropdownItems.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"

namespace Game::Hud {

namespace {

// Applied on both sides: a row 200 wide leaves 168 for the text.
constexpr float TextInset = 16.0f;

}  // namespace

Platform::Ui::Dropdown::ItemBuilder DropdownItems::Builder(float width, float itemHeight, float textSize) {
    // The sizes are captured by value because the builder is called after this method has
    // returned.
    return [width, itemHeight, textSize](Platform::Ui::RectTransform& content,
                                         const Platform::Ui::Dropdown::OptionData& option) {
        Platform::Ui::RectTransform& item = Platform::Ui::UIObjects::Create("Item: " + option.text, content);
        item.SetSizeDelta({0.0f, itemHeight});
        Platform::Ui::Dropdown::Item made;
        made.image = item.GetGameObject().AddComponent<Platform::Ui::Image>();
        made.image->SetSprite(HudLooks::RoundedPanel({width, itemHeight}, 4.0f, HudLooks::Field));
        made.toggle = item.GetGameObject().AddComponent<Platform::Ui::Toggle>();
        item.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
        // The image is the toggle's target graphic, so it has to be added first.
        made.toggle->SetTargetGraphic(made.image);
        Platform::Ui::RectTransform& label = Platform::Ui::UIObjects::Create("Item Label", item);
        Platform::Ui::UIObjects::Stretch(label);
        // The label is first stretched over the row; these offsets then pull its left and right
        // edges inwards.
        label.SetOffsetMin({TextInset, 0.0f});
        label.SetOffsetMax({-TextInset, 0.0f});
        made.text = label.GetGameObject().AddComponent<Platform::Ui::Label>();
        made.text->SetText(option.text);
        made.text->SetFontSize(textSize);
        made.text->SetColor(HudLooks::DarkText);
        made.text->SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
        // The label takes no raycasts, so it does not get in the way of the row beneath it.
        made.text->SetRaycastTarget(false);
        return made;
    };
}

}  // namespace Game::Hud
