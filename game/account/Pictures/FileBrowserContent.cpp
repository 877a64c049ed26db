/*
 * Builds the file browser's widget tree and hands its parts to a FileBrowserWindow component.
 * BuildFileBrowser creates the popup, puts the window component on the popup's own object, then
 * places the parts on the popup's view and stores pointers to those the window works with. Title,
 * folder, path and error texts start empty, and so does the list of rows. Vertical positions are
 * fixed numbers, so making one part taller means moving the parts below it by hand.
 */
#include "game/account/Pictures/FileBrowserContent.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/UIObjects.h"
#include "game/account/Pictures/FileBrowserWindow.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/hud/api/Display/WindowWidgets.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIPopup.h"

namespace Game::Account {

namespace {

namespace Widgets = Game::Hud::Widgets;

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UIObjects;
using Looks = Game::Hud::HudLooks;

// The window in canvas units, its parts placed from its top-left corner.
constexpr Vector2 ViewSize{960.0f, 860.0f};
constexpr float Padding = 40.0f;
// The space between the side margins: 960 - 2 * 40 = 880 units.
constexpr float Width = ViewSize.x - 2.0f * Padding;
constexpr float ControlHeight = 60.0f;
constexpr Color Warning{1.0f, 0.55f, 0.5f, 1.0f};
constexpr Color OpenLook{0.3f, 0.86f, 0.36f, 1.0f};

Platform::Ui::Label* Text(RectTransform& parent, const char* name, Vector2 at, Vector2 size, const std::string& text,
                          float fontSize, Color color = Looks::Text) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetColor(color);
    // Markup is on for every label made here; a caller showing text that must appear literally has
    // to turn it off, as AddPathField does.
    label->SetRichText(true);
    // A label that took pointer hits would keep clicks from the control it lies on, such as the
    // path field.
    label->SetRaycastTarget(false);
    return label;
}

using Widgets::AddButton;
using Widgets::Plate;

Platform::Ui::InputField* AddPathField(RectTransform& view) {
    // The entries end at 134 + 500 = 634, which leaves a gap of 16 above this field.
    RectTransform& rect = UIObjects::CreateFromTopLeft("PathField", view, {Padding, 650.0f}, {Width, ControlHeight});
    auto* field = rect.GetGameObject().AddComponent<Platform::Ui::InputField>();
    field->SetTargetGraphic(Plate(rect, Looks::Field));
    // Placed relative to the field, not the view: an inset of 16 on both sides leaves 880 - 32 =
    // 848 units for the text.
    Platform::Ui::Label* text =
        Text(rect, "Text", {16.0f, 0.0f}, {Width - 32.0f, ControlHeight}, "", 22.0f, Looks::DarkText);
    // The path as typed: no tag in a file name is read as markup.
    text->SetRichText(false);
    field->SetTextComponent(text);
    return field;
}

}  // namespace

FileBrowserWindow& FileBrowserContent::BuildFileBrowser(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    Game::UI::UIPopup& popup =
        Game::UI::PopupContent::BuildPopup(canvas, "FileBrowserWindow", std::move(animation), ViewSize);
    RectTransform& view = Game::UI::PopupContent::View(popup);
    Platform::Engine::GameObject& root = popup.GetGameObject();
    auto* window = root.AddComponent<FileBrowserWindow>();
    window->popup = &popup;
    window->titleText = Text(view, "Title", {Padding, 24.0f}, {Width, 56.0f}, "", 34.0f);
    window->folderText = Text(view, "Folder", {Padding, 84.0f}, {Width, 40.0f}, "", 20.0f, Looks::QuietText);
    // The rows scroll inside the Entries viewport: the window sizes their content.
    RectTransform& entries = UIObjects::CreateFromTopLeft("Entries", view, {Padding, 134.0f}, {Width, 500.0f});
    // Clips the rows to the viewport's 500 units; without the mask a long listing would be drawn
    // over the path field and the buttons.
    entries.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    auto* scroll = entries.GetGameObject().AddComponent<Platform::Ui::ScrollRect>();
    scroll->SetHorizontal(false);
    // Clamped stops the list at its ends instead of letting it be dragged past them and spring
    // back.
    scroll->SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    // Starts with no height because it holds no rows yet. It is a child of the viewport, so its
    // origin is the viewport's corner.
    RectTransform& rows = UIObjects::CreateFromTopLeft("Content", entries, {0.0f, 0.0f}, {Width, 0.0f});
    scroll->SetContent(&rows);
    window->entriesContainer = &rows;
    window->pathField = AddPathField(view);
    // Sits 4 units under the path field, which ends at 650 + 60 = 710.
    window->errorText = Text(view, "ErrorText", {Padding, 714.0f}, {Width, 40.0f}, "", 20.0f, Warning);
    constexpr Vector2 ButtonSize{200.0f, ControlHeight};
    // Counted back from the right margin: this button starts at 960 - 40 - 400 - 20 = 500 and ends
    // at 700, and the open button starts at 960 - 40 - 200 = 720, leaving the gap of 20.
    window->cancelButton = AddButton(view, "CancelButton", {ViewSize.x - Padding - 2.0f * ButtonSize.x - 20.0f, 770.0f},
                                     ButtonSize, Looks::Field, "Cancel");
    window->openButton =
        AddButton(view, "OpenButton", {ViewSize.x - Padding - ButtonSize.x, 770.0f}, ButtonSize, OpenLook, "Open");
    // Done last, so that the window's pointers are set by the time its object is switched on here.
    root.SetActive(true);
    return *window;
}

}  // namespace Game::Account
