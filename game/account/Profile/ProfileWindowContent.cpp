/*
 * Builds the profile window and the windows for changing the name, changing the password and
 * linking a Roblox username out of plain UI parts, and wires them to their dialog components.
 * BuildWindow makes the common frame, and the other builders add widgets and store them in the
 * dialog's public handles. BuildProfileWindows runs the builders in order, connects the buttons
 * that open windows and activates the roots at the end. That order matters, because the dialogs
 * read their handles when they set themselves up.
 */
#include "game/account/Profile/ProfileWindowContent.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/account/Profile/ChangeDisplayNameDialog.h"
#include "game/account/Profile/ChangePasswordDialog.h"
#include "game/account/Profile/LinkRobloxUsernameDialog.h"
#include "game/account/Profile/UserProfileDialog.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/hud/api/Display/WindowWidgets.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/UIPopupCloser.h"

namespace Game::Account {

namespace {

namespace Widgets = Game::Hud::Widgets;

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UIObjects;
using Looks = Game::Hud::HudLooks;

// The windows in canvas units, their parts placed from the view's top-left corner.
constexpr float Padding = 40.0f;
// Shared by fields and buttons, and part of the height sums in BuildSubForm, so a new value moves
// the rows there while the fixed positions in BuildProfile and BuildLink stay put.
constexpr float ControlHeight = 60.0f;
constexpr float BodySize = 24.0f;
// Used both to place the close button and to shorten the title beside it.
constexpr Vector2 CloseSize{56.0f, 56.0f};
constexpr Color Placeholder{0.45f, 0.47f, 0.52f, 1.0f};
// Warning colours the error lines, while Danger is the fill of the delete button.
constexpr Color Warning{1.0f, 0.55f, 0.5f, 1.0f};
constexpr Color Success{0.55f, 0.95f, 0.6f, 1.0f};
constexpr Color Submit{0.3f, 0.86f, 0.36f, 1.0f};
constexpr Color Danger{0.92f, 0.36f, 0.32f, 1.0f};
constexpr Color Neutral{0.78f, 0.82f, 0.9f, 1.0f};

using Widgets::AddButton;
using Widgets::Plate;
using Widgets::Text;

// A one-line field with its placeholder; the typed text is drawn as typed.
Game::UI::ExtendedInputField* AddField(RectTransform& parent, const char* name, Vector2 at, float width,
                                       const std::string& placeholderText, bool password) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, {width, ControlHeight});
    auto* field = rect.GetGameObject().AddComponent<Game::UI::ExtendedInputField>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    field->SetTargetGraphic(Plate(rect, Looks::Field));
    // Ordinary fields keep the content type they were created with.
    if (password) field->SetContentType(Platform::Ui::InputField::ContentType::Password);
    // The label is inset by 16 on both sides: a field 640 wide gets a label 608 wide. The
    // placeholder and the typed text use the same rectangle, so the text starts exactly where the
    // hint stood.
    Platform::Ui::Label* placeholder =
        Text(rect, "Placeholder", {16.0f, 0.0f}, {width - 32.0f, ControlHeight}, placeholderText, BodySize);
    placeholder->SetColor(Placeholder);
    field->SetPlaceholder(placeholder);
    Platform::Ui::Label* text = Text(rect, "Text", {16.0f, 0.0f}, {width - 32.0f, ControlHeight}, "", BodySize);
    text->SetColor(Looks::DarkText);
    // With rich text off, a typed "<b>" appears as those three characters instead of changing the
    // style.
    text->SetRichText(false);
    field->SetTextComponent(text);
    return field;
}

// A window over a dimmer with its title and close button; the backdrop and the close
// key close it too.
struct Window {
    // Plain pointers into the scene, not owned here; Size is kept so that the builders can lay out
    // against the window's width.
    Game::UI::UIPopup* Popup = nullptr;
    RectTransform* View = nullptr;
    Vector2 Size;
};

Window BuildWindow(RectTransform& canvas, const std::string& name,
                   std::shared_ptr<const Game::UI::PopupAnimationConfig> animation, Vector2 size,
                   const std::string& title) {
    Game::UI::UIPopup& popup = Game::UI::PopupContent::BuildPopup(canvas, name, std::move(animation), size);
    RectTransform& view = Game::UI::PopupContent::View(popup);
    // The title stops where the close button begins. For a width of 860 it is 860 - 80 - 56 = 724
    // wide and runs from 40 to 764, and the button starts at 860 - 40 - 56 = 764.
    Text(view, "Title", {Padding, 30.0f}, {size.x - 2.0f * Padding - CloseSize.x, 56.0f}, title, 36.0f);
    Platform::Ui::Button* close =
        AddButton(view, "Close", {size.x - Padding - CloseSize.x, 30.0f}, CloseSize, Looks::Field, "✕");
    // The closer is attached to the popup's background object, so BuildPopup must have set that
    // handle by now.
    auto* closer = popup.background.Get()->GetGameObject().AddComponent<Game::UI::UIPopupCloser>();
    closer->popup = &popup;
    closer->closeButtons = {close};
    return {&popup, &view, size};
}

// The success and the error line of an account form, in one place: one shows at a time.
void AddStatusLines(BaseAuthDialog& dialog, RectTransform& view, Vector2 at, float width) {
    Platform::Ui::Label* success =
        Text(view, "SuccessLabel", at, {width, 44.0f}, "", BodySize, TextAnchor::MiddleCenter);
    success->SetColor(Success);
    Platform::Ui::Label* error = Text(view, "ErrorLabel", at, {width, 44.0f}, "", BodySize, TextAnchor::MiddleCenter);
    error->SetColor(Warning);
    // The dialog gets both labels, which lie on the same spot, so a text left in one would show
    // through the other.
    dialog.successLabel = success;
    dialog.errorLabel = error;
}

// A button that shows a window (the scene's wiring: no code of the window shows it).
void Opens(Platform::Ui::Button& button, Game::UI::UIPopup& window) {
    (void)button.GetOnClick().AddListener([target = Platform::Engine::ObjectHandle<Game::UI::UIPopup>(&window)] {
        // Looked up at the click, so a button that outlives its window does nothing. Toggle is
        // given the wanted state and does not depend on the current one.
        if (Game::UI::UIPopup* popup = target.Get()) popup->Toggle(true);
    });
}

// Also stores the change-name and change-password buttons in windows: the windows they open do not
// exist yet, so BuildProfileWindows connects them later.
UserProfileDialog& BuildProfile(RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
                                ProfileWindowContent::ProfileWindows& windows) {
    const Window window = BuildWindow(canvas, "UserProfileDialog", std::move(animation), {860.0f, 640.0f}, "Profile");
    RectTransform& view = *window.View;
    auto* dialog = window.Popup->GetGameObject().AddComponent<UserProfileDialog>();
    dialog->popup = window.Popup;

    // The picture at the left, its change button (or the notice while it changes) under it.
    constexpr Vector2 PictureAt{Padding, 120.0f};
    constexpr Vector2 PictureSize{200.0f, 200.0f};
    RectTransform& frame = UIObjects::CreateFromTopLeft("ProfilePicture", view, PictureAt, PictureSize);
    // Crops the picture to the frame, whatever size or offset the image inside is given.
    frame.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    RectTransform& pictureRect = UIObjects::Create("Picture", frame);
    UIObjects::Stretch(pictureRect);
    auto* raw = pictureRect.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    // The picture is for show, so it does not catch pointer input.
    raw->SetRaycastTarget(false);
    auto* picture = frame.GetGameObject().AddComponent<Game::UI::UserProfileImage>();
    picture->image = raw;
    picture->maskRectTransform = &frame;
    dialog->userProfileImage = picture;
    // Below the picture: 120 + 200 + 16 = 336. The button and the notice share this place, since
    // one stands in for the other.
    const Vector2 belowPicture{Padding, PictureAt.y + PictureSize.y + 16.0f};
    dialog->changePfpButton =
        AddButton(view, "ChangePictureButton", belowPicture, {PictureSize.x, ControlHeight}, Neutral, "Change picture");
    Platform::Ui::Label* changing = Text(view, "ChangingPicture", belowPicture, {PictureSize.x, ControlHeight},
                                         "Changing…", BodySize, TextAnchor::MiddleCenter);
    // These two lists let the dialog swap the button for the notice. The notice starts inactive,
    // which matches the idle state.
    dialog->idleProfilePictureObjects = {&dialog->changePfpButton.Get()->GetGameObject()};
    dialog->changingProfilePictureObjects = {&changing->GetGameObject()};
    changing->GetGameObject().SetActive(false);

    // Who is signed in, and the copy of the player id.
    const float infoX = PictureAt.x + PictureSize.x + 32.0f;
    // The column starts at 40 + 200 + 32 = 272 and is 860 - 272 - 40 = 548 wide, which leaves the
    // same padding at the right edge.
    const float infoWidth = window.Size.x - infoX - Padding;
    dialog->userInfoTxt =
        Text(view, "UserInfo", {infoX, PictureAt.y}, {infoWidth, 130.0f}, "", BodySize, TextAnchor::UpperLeft);
    dialog->copyInfoToCliboardBtn = AddButton(view, "CopyPlayerIdButton", {infoX, PictureAt.y + 140.0f},
                                              {240.0f, ControlHeight}, Neutral, "Copy player ID");

    // The account's actions in one row; the password one only for e-mail accounts.
    constexpr float RowY = 440.0f;
    constexpr float Gap = 20.0f;
    // Four buttons and three gaps fill the width between the paddings: (860 - 80 - 60) / 4 = 180.
    // The columns start at 40, 240, 440 and 640, and the last ends at 820. A fifth button needs
    // both the 3 and the 4 changed.
    const float buttonWidth = (window.Size.x - 2.0f * Padding - 3.0f * Gap) / 4.0f;
    const auto at = [&](int column) {
        return Vector2{Padding + static_cast<float>(column) * (buttonWidth + Gap), RowY};
    };
    windows.ChangeNameButton =
        AddButton(view, "ChangeNameButton", at(0), {buttonWidth, ControlHeight}, Neutral, "Change name");
    windows.ChangePasswordButton =
        AddButton(view, "ChangePasswordButton", at(1), {buttonWidth, ControlHeight}, Neutral, "Change password");
    // Listed so that the dialog can show or hide the button by the kind of account.
    dialog->regularAuthObjects = {&windows.ChangePasswordButton->GetGameObject()};
    dialog->logoutButton = AddButton(view, "LogoutButton", at(2), {buttonWidth, ControlHeight}, Submit, "Log out");
    dialog->deleteAccountButton =
        AddButton(view, "DeleteAccountButton", at(3), {buttonWidth, ControlHeight}, Danger, "Delete account");
    AddStatusLines(*dialog, view, {Padding, 540.0f}, window.Size.x - 2.0f * Padding);
    return *dialog;
}

// The change-name and change-password windows share one form: fields, a submit button
// shown while idle, a saving notice shown while the change runs, and the status lines.
template <class D>
D& BuildSubForm(RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
                const std::string& name, const std::string& title, int fields) {
    // Each field adds its height and a gap of 20: one field gives a window 380 high, two give 460.
    const Vector2 size{720.0f, 300.0f + static_cast<float>(fields) * (ControlHeight + 20.0f)};
    const Window window = BuildWindow(canvas, name, std::move(animation), size, title);
    RectTransform& view = *window.View;
    // The dialog type must derive from BaseAuthDialog for AddStatusLines and must offer mainView,
    // viewModeObjects and editModeObjects.
    auto* dialog = window.Popup->GetGameObject().AddComponent<D>();
    dialog->popup = window.Popup;
    dialog->mainView = &view;
    const float width = size.x - 2.0f * Padding;
    // Matches the fields that BuildProfileWindows adds from y = 120 in steps of 80. One field ends
    // at 180 and the status line starts at 190; with two fields it is 260 and 270.
    const float belowFields = 110.0f + static_cast<float>(fields) * (ControlHeight + 20.0f);
    AddStatusLines(*dialog, view, {Padding, belowFields}, width);
    constexpr Vector2 SubmitSize{240.0f, ControlHeight};
    // Centred: (720 - 240) / 2 = 240. With one field the button runs from 250 to 310 in a window
    // 380 high.
    const Vector2 submitAt{(size.x - SubmitSize.x) / 2.0f, belowFields + 60.0f};
    Platform::Ui::Button* submit = AddButton(view, "SubmitButton", submitAt, SubmitSize, Submit, "Save");
    Platform::Ui::Label* saving =
        Text(view, "Saving", submitAt, SubmitSize, "Saving…", BodySize, TextAnchor::MiddleCenter);
    // The form starts idle, so the notice is hidden and the button shown, the same state that
    // SetIsEditing(false) restores.
    saving->GetGameObject().SetActive(false);
    dialog->submitButtons = {submit};
    // View mode means idle and edit mode means saving; swapping the two lists would show the
    // notice while nothing runs.
    dialog->viewModeObjects = {&submit->GetGameObject()};
    dialog->editModeObjects = {&saving->GetGameObject()};
    return *dialog;
}

// Does not use BuildSubForm, because this dialog is no BaseAuthDialog: it has a single error label
// and a loading container in place of the status lines and mode lists.
LinkRobloxUsernameDialog& BuildLink(RectTransform& canvas,
                                    std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    const Window window = BuildWindow(canvas, "LinkRobloxUsernameDialog", std::move(animation), {720.0f, 420.0f},
                                      "Link your Roblox account");
    RectTransform& view = *window.View;
    auto* dialog = window.Popup->GetGameObject().AddComponent<LinkRobloxUsernameDialog>();
    dialog->popup = window.Popup;
    const float width = window.Size.x - 2.0f * Padding;
    dialog->robloxUsername = AddField(view, "RobloxUsername", {Padding, 120.0f}, width, "Roblox username", false);
    Platform::Ui::Label* error =
        Text(view, "ErrorText", {Padding, 200.0f}, {width, 44.0f}, "", BodySize, TextAnchor::MiddleCenter);
    error->SetColor(Warning);
    dialog->errorText = error;
    constexpr Vector2 SubmitSize{240.0f, ControlHeight};
    // The button ends at 280 + 60 = 340, where the loading line starts; unlike the saving notice,
    // that line has its own place and does not cover the button.
    const Vector2 submitAt{(window.Size.x - SubmitSize.x) / 2.0f, 280.0f};
    dialog->submitButton = AddButton(view, "SubmitButton", submitAt, SubmitSize, Submit, "Link");
    RectTransform& loading = UIObjects::CreateFromTopLeft("LoadingContainer", view, {Padding, 340.0f}, {width, 44.0f});
    Text(loading, "Linking", {0.0f, 0.0f}, {width, 44.0f}, "Linking…", BodySize, TextAnchor::MiddleCenter);
    // Hidden until the form reports a running link.
    loading.GetGameObject().SetActive(false);
    dialog->loadingContainer = &loading.GetGameObject();
    return *dialog;
}

}  // namespace

// Dereferences all four pointers, so it may be called only once BuildProfileWindows has set them.
// The two stored buttons are left out because they sit inside the profile window.
std::vector<Platform::Engine::GameObject*> ProfileWindowContent::ProfileWindows::SceneObjects() const {
    return {&Profile->GetGameObject(), &ChangeName->GetGameObject(), &ChangePassword->GetGameObject(),
            &Link->GetGameObject()};
}

ProfileWindowContent::ProfileWindows ProfileWindowContent::BuildProfileWindows(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
    Platform::Ui::Button* opener) {
    ProfileWindows windows;
    // The call fills the two button pointers of the same struct whose Profile pointer takes its
    // result.
    windows.Profile = &BuildProfile(canvas, animation, windows);

    windows.ChangeName =
        &BuildSubForm<ChangeDisplayNameDialog>(canvas, animation, "ChangeDisplayNameDialog", "Change display name", 1);
    RectTransform& nameView = *windows.ChangeName->mainView.Get();
    // The 720 repeats the width set in BuildSubForm, and the two must change together. The field
    // is 640 wide.
    windows.ChangeName->usernameField =
        AddField(nameView, "DisplayNameField", {Padding, 120.0f}, 720.0f - 2.0f * Padding, "Display name", false);

    windows.ChangePassword =
        &BuildSubForm<ChangePasswordDialog>(canvas, animation, "ChangePasswordDialog", "Change password", 2);
    // Set before the window is activated, so the dialog already has its type when it sets itself
    // up.
    windows.ChangePassword->DialogType = BaseAuthDialogType::ChangePassword;
    RectTransform& passwordView = *windows.ChangePassword->mainView.Get();
    windows.ChangePassword->newPasswordField =
        AddField(passwordView, "NewPasswordField", {Padding, 120.0f}, 720.0f - 2.0f * Padding, "New password", true);
    // One row below the first field: 120 + 60 + 20 = 200.
    windows.ChangePassword->confirmPasswordField =
        AddField(passwordView, "ConfirmPasswordField", {Padding, 120.0f + ControlHeight + 20.0f},
                 720.0f - 2.0f * Padding, "Confirm new password", true);

    // The last user of the animation config takes it by move; the calls before it had to copy the
    // shared pointer.
    windows.Link = &BuildLink(canvas, std::move(animation));

    // The opener may be null, and then nothing here opens the profile window. The link window gets
    // no button, since it opens itself on a link request from the bus.
    if (opener) Opens(*opener, *windows.Profile->popup.Get());
    Opens(*windows.ChangeNameButton, *windows.ChangeName->popup.Get());
    Opens(*windows.ChangePasswordButton, *windows.ChangePassword->popup.Get());
    // Activation stays last: LinkRobloxUsernameDialog copies its handles in OnConstruct, and the
    // account dialogs attach listeners to their fields in InitializeDialog, so every handle must
    // be set before that code runs.
    for (Platform::Engine::GameObject* root : windows.SceneObjects()) root->SetActive(true);
    return windows;
}

}  // namespace Game::Account
