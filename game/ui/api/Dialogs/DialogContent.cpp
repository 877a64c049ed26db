/*
 * Builds a message box as a tree of objects and records its parts in a UIDialog. Control runs from
 * the function DialogTemplate returns, which checks the parent, to BuildDialog, which takes a
 * popup from PopupContent and stacks three rows in its view: title bar, body and tool bar. Small
 * helpers make the labels, buttons and marks from the shared size constants. The title, message
 * and button texts are left unset; the dialog's fields give access to the parts that show them.
 */
#include "game/ui/api/Dialogs/DialogContent.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/LayoutGroup.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/Images/DownloadableRawImage.h"
#include "game/ui/api/PopupContent.h"

namespace Game::UI {

namespace {

using Looks = Game::Hud::HudLooks;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

// Sizes in canvas units of the 1920 x 1080 layout.
constexpr Platform::Engine::Vector2 DialogSize{720.0f, 420.0f};
// This is also the side of the square title buttons, so changing it resizes them and their plates.
constexpr float TitleBarHeight = 48.0f;
constexpr float IconSize = 96.0f;
constexpr float ButtonWidth = 200.0f;
constexpr float ButtonHeight = 56.0f;
constexpr float Spacing = 16.0f;
constexpr float PlateRadius = 24.0f;
constexpr float TitleButtonRadius = 10.0f;
constexpr float CrossSize = 24.0f;
constexpr Platform::Engine::Vector2 BarSize{22.0f, 4.0f};

// A small one-colour picture: the looks are plain colours until art ships.
std::shared_ptr<Platform::Ui::Sprite> SolidSprite(const std::string& name, std::uint8_t r, std::uint8_t g,
                                                  std::uint8_t b) {
    return Looks::Picture(name, 2, 2, [r, g, b](std::vector<std::uint8_t>& pixels, int width, int height) {
        // Each pixel is four bytes with alpha 255, fully opaque, so 2 x 2 pixels append 16 bytes.
        // One colour looks the same at any stretch, so the picture can be this small.
        for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    });
}

// A width or height of 0 or below is not set, which leaves that axis to the other layout sources
// on the object.
void Size(RectTransform& rect, float width, float height) {
    auto* element = rect.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    if (width > 0.0f) element->SetPreferredWidth(width);
    if (height > 0.0f) element->SetPreferredHeight(height);
}

Platform::Ui::Label* AddLabel(RectTransform& parent, const char* name, float fontSize) {
    RectTransform& rect = UIObjects::Create(name, parent);
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(fontSize);
    // The label takes the width that the fixed-size parts of its row leave over. In the title bar
    // this pushes the two buttons to the right end.
    rect.GetGameObject().AddComponent<Platform::Ui::LayoutElement>()->SetFlexibleWidth(1.0f);
    return label;
}

// A title-bar button: a light rounded plate with a dark mark over it, as the game's
// other windows draw their close buttons. Every part has a picture: an image without one
// would draw as a plain white square.
Platform::Ui::Button* AddTitleButton(RectTransform& bar, const char* name) {
    RectTransform& rect = UIObjects::Create(name, bar);
    Size(rect, TitleBarHeight, TitleBarHeight);
    auto* look = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    look->SetSprite(Looks::RoundedPanel({TitleBarHeight, TitleBarHeight}, TitleButtonRadius, Looks::Field));
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    button->SetTargetGraphic(look);
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    return button;
}

// The close button's mark: a cross.
void AddCross(Platform::Ui::Button& button) {
    // The rectangle is used without a check, so the button must sit on a UI object, as those from
    // AddTitleButton do.
    auto* parent = button.GetGameObject().GetComponent<RectTransform>();
    RectTransform& rect = UIObjects::Create("Cross", *parent);
    // The label covers the whole button, so its centred text lands in the middle of the plate.
    UIObjects::Stretch(rect);
    auto* cross = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    cross->SetText("✕");
    cross->SetFontSize(CrossSize);
    cross->SetColor(Looks::DarkText);
    cross->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // The mark lies over the plate; as a raycast target it would take the pointer in the plate's
    // stead.
    cross->SetRaycastTarget(false);
}

// The minimize button's mark: a short bar across its middle.
void AddBar(Platform::Ui::Button& button) {
    auto* parent = button.GetGameObject().GetComponent<RectTransform>();
    RectTransform& rect = UIObjects::Create("Bar", *parent);
    // Anchors and pivot share the centre, so a position of zero keeps the bar in the middle at its
    // own size, whatever the size of the button.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(BarSize);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto* bar = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    // A radius of half the height, 4 / 2 = 2, rounds the ends of the bar completely.
    bar->SetSprite(Looks::RoundedPanel(BarSize, BarSize.y / 2.0f, Looks::DarkText));
    bar->SetRaycastTarget(false);
}

// Sets a row to size its children itself without forced expansion: they get their preferred sizes,
// and spare room goes only to children with a flexible size. The layout is returned so that a
// caller can set more on it, as the tool bar does with its alignment.
template <class Layout>
Layout* AddRow(RectTransform& rect) {
    auto* layout = rect.GetGameObject().AddComponent<Layout>();
    layout->SetSpacing(Spacing);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    return layout;
}

}  // namespace

std::shared_ptr<Platform::Ui::Sprite> DialogContent::YesButtonLook() {
    return SolidSprite("DialogYesLook", 46, 160, 87);
}

std::shared_ptr<Platform::Ui::Sprite> DialogContent::NoButtonLook() {
    return SolidSprite("DialogNoLook", 96, 104, 120);
}

// The plate and the button share one object, with the icon and the text as its children. The
// descriptor refers to all four, but SetContent leaves ButtonImage alone, so the look given here
// outlasts changes of content.
DialogButtonDescriptor DialogContent::BuildDialogButton(RectTransform& parent, const std::string& name,
                                                        std::shared_ptr<Platform::Ui::Sprite> look) {
    RectTransform& rect = UIObjects::Create(name, parent);
    Size(rect, ButtonWidth, ButtonHeight);
    DialogButtonDescriptor descriptor;
    auto* image = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    image->SetSprite(std::move(look));
    descriptor.ButtonImage = image;
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    button->SetTargetGraphic(image);
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    descriptor.Button = button;
    descriptor.Icon = UIObjects::Create("Icon", rect).GetGameObject().AddComponent<Platform::Ui::Image>();
    RectTransform& text = UIObjects::Create("Text", rect);
    // Stretched over the button so that the alignment below centres the text on the whole plate.
    UIObjects::Stretch(text);
    descriptor.Text = text.GetGameObject().AddComponent<Platform::Ui::Label>();
    descriptor.Text.Get()->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    return descriptor;
}

UIDialog& DialogContent::BuildDialog(RectTransform& parent, std::shared_ptr<const PopupAnimationConfig> animation,
                                     std::shared_ptr<Platform::Ui::Sprite> yesLook,
                                     std::shared_ptr<Platform::Ui::Sprite> noLook) {
    UIPopup& popup = PopupContent::BuildPopup(parent, "Dialog", std::move(animation), DialogSize);
    // The next step relies on this view already carrying an Image: it swaps that image's sprite
    // and adds none of its own.
    RectTransform& view = PopupContent::View(popup);
    // The plate keeps the kit's window colour, with round corners.
    view.GetGameObject().GetComponent<Platform::Ui::Image>()->SetSprite(
        Looks::RoundedPanel(DialogSize, PlateRadius, Platform::Engine::Color::White()));
    auto* column = view.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    // The side padding leaves the rows 720 - 48 = 672 of width.
    column->SetPadding(Platform::Ui::RectOffset{24, 24, 20, 24});
    column->SetSpacing(Spacing);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);

    // The dialog goes on the popup's own object, so the root that the template returns carries
    // both.
    auto* dialog = popup.GetGameObject().AddComponent<UIDialog>();
    dialog->popup = &popup;
    dialog->layoutRoot = &view;

    RectTransform& titleBar = UIObjects::Create("TitleBar", view);
    AddRow<Platform::Ui::HorizontalLayoutGroup>(titleBar);
    dialog->txtTitle = AddLabel(titleBar, "Title", 30.0f);
    Platform::Ui::Button* minimize = AddTitleButton(titleBar, "Minimize");
    AddBar(*minimize);
    dialog->btnMinimize = minimize;
    Platform::Ui::Button* close = AddTitleButton(titleBar, "Close");
    AddCross(*close);
    dialog->btnClose = close;

    RectTransform& body = UIObjects::Create("Body", view);
    AddRow<Platform::Ui::HorizontalLayoutGroup>(body);
    // Only the body is flexible in height, so it takes what the bars leave: 420 less 44 of
    // padding, two gaps of 16 and bars of 48 and 56 is 240.
    body.GetGameObject().AddComponent<Platform::Ui::LayoutElement>()->SetFlexibleHeight(1.0f);
    // The body holds three icon slots side by side, one for each kind of source: a sprite, a
    // texture and a download. Each asks for 96 x 96, and none of their objects is switched off
    // here.
    RectTransform& icon = UIObjects::Create("Icon", body);
    Size(icon, IconSize, IconSize);
    dialog->imgIcon = icon.GetGameObject().AddComponent<Platform::Ui::Image>();
    RectTransform& textureIcon = UIObjects::Create("TextureIcon", body);
    Size(textureIcon, IconSize, IconSize);
    dialog->textureIcon = textureIcon.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    RectTransform& urlIcon = UIObjects::Create("UrlIcon", body);
    Size(urlIcon, IconSize, IconSize);
    auto* download = urlIcon.GetGameObject().AddComponent<DownloadableRawImage>();
    auto* downloaded = urlIcon.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    // Drawn once a picture has arrived: the widget switches it on with one.
    downloaded->SetEnabled(false);
    download->image = downloaded;
    dialog->downloadableImageComponent = download;
    dialog->txtContent = AddLabel(body, "Content", 24.0f);

    RectTransform& toolBar = UIObjects::Create("ToolBar", view);
    // Three buttons need 3 x 200 + 2 x 16 = 632 of the 672 available, so wider buttons or a fourth
    // one would not fit at these sizes. The alignment keeps a smaller set in the middle.
    AddRow<Platform::Ui::HorizontalLayoutGroup>(toolBar)->SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    dialog->btnYes = BuildDialogButton(toolBar, "Yes", yesLook);
    dialog->btnNo = BuildDialogButton(toolBar, "No", noLook);
    // Cancel shares the look of No. The pointer is copied for No and moved only here, at its last
    // use; moving it earlier would leave this button without a picture.
    dialog->btnCancel = BuildDialogButton(toolBar, "Cancel", std::move(noLook));

    // The popup is switched on last, once the dialog's parts are all in place.
    popup.GetGameObject().SetActive(true);
    return *dialog;
}

// The returned function shares ownership of the animation settings and can be called repeatedly;
// each call builds a separate dialog.
UIObjectTemplate DialogContent::DialogTemplate(std::shared_ptr<const PopupAnimationConfig> animation) {
    return [animation](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
        // Templates receive a plain Transform, but the builders need a UI rectangle, so it is
        // looked up on the parent's object. A parent without one is refused before anything is
        // built.
        auto* rect = parent.GetGameObject().GetComponent<RectTransform>();
        if (!rect) throw std::invalid_argument("The dialog template needs a UI rectangle to be built under");
        return BuildDialog(*rect, animation, YesButtonLook(), NoButtonLook()).GetGameObject();
    };
}

}  // namespace Game::UI
