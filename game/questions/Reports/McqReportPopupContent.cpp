/*
 * Builds the report form's object tree and hands each control to the McqReportPopup component
 * through its public handles. The helpers make the dropdown and the note field, while
 * BuildReportPopup places everything else at fixed offsets inside the popup's view. No reasons are
 * filled in here; the form adds them from the configuration in OnConstruct. The root is activated
 * last, once the handles and the closer are set.
 */
#include "game/questions/Reports/McqReportPopupContent.h"
#include "game/hud/api/Display/DropdownItems.h"
#include "game/hud/api/Display/WindowWidgets.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/questions/Reports/McqReportPopup.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/UIPopupCloser.h"

namespace Game::Questions {

namespace {

namespace Widgets = Game::Hud::Widgets;

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UIObjects;
using Looks = Game::Hud::HudLooks;

// The window, in canvas units, its parts placed from its top-left corner one under the
// other.
constexpr Vector2 ViewSize{760.0f, 640.0f};
constexpr float Padding = 40.0f;
// 760 - 2 * 40 = 680 units, the width shared by the full-width rows.
constexpr float Width = ViewSize.x - 2.0f * Padding;
constexpr float ControlHeight = 60.0f;
constexpr float BodySize = 24.0f;
constexpr Vector2 CloseSize{56.0f, 56.0f};
constexpr Color Placeholder{0.45f, 0.47f, 0.52f, 1.0f};
constexpr Color Warning{1.0f, 0.55f, 0.5f, 1.0f};
constexpr Color Submit{0.3f, 0.86f, 0.36f, 1.0f};

// Occupies 110 to 170 from the top of the window, leaving 16 units before the explanation at 186.
// The options and validator are set later by the form.
Game::UI::ExtendedDropdown& AddReasonDropdown(RectTransform& view) {
    RectTransform& rect =
        UIObjects::CreateFromTopLeft("ReasonDropdown", view, {Padding, 110.0f}, {Width, ControlHeight});
    auto* dropdown = rect.GetGameObject().AddComponent<Game::UI::ExtendedDropdown>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    dropdown->SetTargetGraphic(Widgets::Plate(rect, Looks::Field));
    // Caption and placeholder fill the same rectangle, inset 16 units on each side (680 - 32 = 648
    // wide). The caption starts empty, so the two texts do not overlap.
    Platform::Ui::Label* caption =
        Widgets::Text(rect, "Caption", {16.0f, 0.0f}, {Width - 32.0f, ControlHeight}, "", BodySize);
    caption->SetColor(Looks::DarkText);
    dropdown->SetCaptionText(caption);
    Platform::Ui::Label* placeholder =
        Widgets::Text(rect, "Placeholder", {16.0f, 0.0f}, {Width - 32.0f, ControlHeight}, "Choose a reason", BodySize);
    placeholder->SetColor(Placeholder);
    dropdown->SetPlaceholder(placeholder);
    constexpr float ItemHeight = 40.0f;
    // Four rows of 40 units, 160 in all; the item builder below must get the same row height for
    // this to hold.
    dropdown->SetListHeight(4.0f * ItemHeight);
    dropdown->SetItemBuilder(Game::Hud::DropdownItems::Builder(Width, ItemHeight, BodySize));
    return *dropdown;
}

// Spans 320 to 430 from the top, between the explanation, which ends at 306, and the error line at
// 446.
Game::UI::ExtendedInputField& AddNoteField(RectTransform& view) {
    constexpr Vector2 Size{Width, 110.0f};
    RectTransform& rect = UIObjects::CreateFromTopLeft("ReasonOther", view, {Padding, 320.0f}, Size);
    auto* field = rect.GetGameObject().AddComponent<Game::UI::ExtendedInputField>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    field->SetTargetGraphic(Widgets::Plate(rect, Looks::Field));
    field->SetLineType(Platform::Ui::InputField::LineType::MultiLineNewline);
    // Has the same inset and alignment as the text below, so typing starts exactly where the hint
    // stood. Both are 648 by 94 units.
    Platform::Ui::Label* placeholder =
        Widgets::Text(rect, "Placeholder", {16.0f, 8.0f}, {Size.x - 32.0f, Size.y - 16.0f}, "Add a note (optional)",
                      BodySize, TextAnchor::UpperLeft);
    placeholder->SetColor(Placeholder);
    field->SetPlaceholder(placeholder);
    Platform::Ui::Label* text = Widgets::Text(rect, "Text", {16.0f, 8.0f}, {Size.x - 32.0f, Size.y - 16.0f}, "",
                                              BodySize, TextAnchor::UpperLeft);
    text->SetColor(Looks::DarkText);
    // Markup typed by the student is shown as plain characters. The explanation label differs: its
    // text relies on style tags.
    text->SetRichText(false);
    field->SetTextComponent(text);
    return *field;
}

}  // namespace

// Places the rows by hand, so changing one height means moving the rows beneath it. The last, the
// submit button, covers 530 to 590 of the 640-unit window.
McqReportPopup& McqReportPopupContent::BuildReportPopup(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    Game::UI::UIPopup& popup =
        Game::UI::PopupContent::BuildPopup(canvas, "McqReportPopup", std::move(animation), ViewSize);
    RectTransform& view = Game::UI::PopupContent::View(popup);
    Platform::Engine::GameObject& root = popup.GetGameObject();
    // Sits on the popup's root object, beside the UIPopup it opens and closes through its popup
    // handle.
    auto* form = root.AddComponent<McqReportPopup>();
    form->popup = &popup;

    // The title gives up the close button's width: it runs from 40 to 664, where the button
    // begins, and the button ends at 720, on the right padding.
    Widgets::Text(view, "Title", {Padding, 30.0f}, {Width - CloseSize.x, 56.0f}, "Report this question", 36.0f);
    Platform::Ui::Button* close =
        Widgets::AddButton(view, "Close", {ViewSize.x - Padding - CloseSize.x, 30.0f}, CloseSize, Looks::Field, "✕");
    form->reasonDropdown = &AddReasonDropdown(view);
    Platform::Ui::Label* explanation =
        Widgets::Text(view, "Explanation", {Padding, 186.0f}, {Width, 120.0f}, "", BodySize, TextAnchor::UpperLeft);
    explanation->SetColor(Looks::QuietText);
    form->explanationText = explanation;
    form->reasonOther = &AddNoteField(view);

    // The error line and the sending notice share one place: one of them shows at a time.
    RectTransform& errors = UIObjects::CreateFromTopLeft("ErrorContainer", view, {Padding, 446.0f}, {Width, 60.0f});
    Platform::Ui::Label* error =
        Widgets::Text(errors, "ErrorText", {0.0f, 0.0f}, {Width, 60.0f}, "", BodySize, TextAnchor::MiddleCenter);
    error->SetColor(Warning);
    form->errorText = error;
    // The form toggles the container rather than the label, so the error text can be set while the
    // area is hidden.
    form->errorContainer = &errors.GetGameObject();
    RectTransform& loading = UIObjects::CreateFromTopLeft("LoadingContainer", view, {Padding, 446.0f}, {Width, 60.0f});
    Widgets::Text(loading, "Sending", {0.0f, 0.0f}, {Width, 60.0f}, "Sending…", BodySize, TextAnchor::MiddleCenter);
    form->loadingContainer = &loading.GetGameObject();
    // Matches the idle state that SetBusy(false) produces, so the notice is hidden even before the
    // form is constructed.
    loading.GetGameObject().SetActive(false);

    constexpr Vector2 SubmitSize{240.0f, ControlHeight};
    // Centred: (760 - 240) / 2 puts its left edge at 260.
    form->submitButton = Widgets::AddButton(view, "SubmitButton", {(ViewSize.x - SubmitSize.x) / 2.0f, 530.0f},
                                            SubmitSize, Submit, "Submit");

    // On the dimmer, which takes the pointer only while the form shows.
    auto* closer = popup.background.Get()->GetGameObject().AddComponent<Game::UI::UIPopupCloser>();
    closer->popup = &popup;
    closer->closeButtons = {close};
    // Comes after all the wiring, so components that wake on activation find their references in
    // place.
    root.SetActive(true);
    return *form;
}

}  // namespace Game::Questions
