/*
 * Builds the account windows in code: log in, sign up, reset password and complete profile, plus
 * the screen object that links the first three. Each window starts from BuildWindow, is filled
 * from top to bottom by the small Add helpers, and stores the created controls in its dialog's
 * fields; its object is activated once these are set. The screen comes last, since it finds the
 * link buttons by name inside the finished windows. Names given to the links are therefore shared
 * between the window builders and BuildAuthenticationUI and must change together.
 */
#include "game/account/Auth/AuthScreensContent.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/account/Auth/AuthenticationUI.h"
#include "game/account/Auth/CompleteProfileDialog.h"
#include "game/account/Auth/LoginDialog.h"
#include "game/account/Auth/ResetPasswordDialog.h"
#include "game/account/Auth/SignupDialog.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/DropdownItems.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/hud/api/Display/WindowWidgets.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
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
using ContentType = Platform::Ui::InputField::ContentType;

// The windows' parts, in canvas units, placed from the view's top-left corner one under
// the other: each field takes a row of RowHeight, its error line under it.
constexpr float ViewWidth = 760.0f;
constexpr float Padding = 60.0f;
// The usable width between the side paddings: 760 - 2 * 60 = 640.
constexpr float Width = ViewWidth - 2.0f * Padding;
constexpr float ControlHeight = 60.0f;
constexpr float ErrorHeight = 26.0f;
// 60 for the control, 26 for its error line and 10 of space: 96 from one field's top to the next.
constexpr float RowHeight = ControlHeight + ErrorHeight + 10.0f;
constexpr float TitleSize = 40.0f;
constexpr float BodySize = 24.0f;
constexpr float SmallSize = 20.0f;
constexpr Color Placeholder{0.45f, 0.47f, 0.52f, 1.0f};
constexpr Color Warning{1.0f, 0.55f, 0.5f, 1.0f};
constexpr Color Success{0.55f, 0.95f, 0.6f, 1.0f};
constexpr Color Submit{0.3f, 0.86f, 0.36f, 1.0f};
constexpr Color Link{0.55f, 0.75f, 1.0f, 1.0f};
constexpr Color Apple{0.92f, 0.92f, 0.94f, 1.0f};
constexpr Color Google{0.98f, 0.85f, 0.4f, 1.0f};
constexpr Color ToggleBox{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Color Tick{0.3f, 0.86f, 0.36f, 1.0f};

using Widgets::AddButton;
using Widgets::Plate;
using Widgets::Text;

// A text button without a plate, for the links between the forms.
Platform::Ui::Button* AddLink(RectTransform& parent, const std::string& name, Vector2 at, Vector2 size,
                              const std::string& caption) {
    // The size serves both the clickable rectangle and the caption, so the whole area responds and
    // not just the letters.
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    Platform::Ui::Label* label =
        Text(rect, "Caption", {0.0f, 0.0f}, size, caption, SmallSize, TextAnchor::MiddleCenter);
    label->SetColor(Link);
    // With no plate behind it, the label is the only graphic that can receive the pointer; without
    // this the link could not be clicked.
    label->SetRaycastTarget(true);
    button->SetTargetGraphic(label);
    return button;
}

// A field with its placeholder and, under it, the line its validator writes to. The text
// shows as typed: a student's text never opens markup.
Game::UI::ExtendedInputField& AddField(RectTransform& view, const std::string& name, float y,
                                       const std::string& placeholderText, ContentType type, float width = Width) {
    const Vector2 size{width, ControlHeight};
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, view, {Padding, y}, size);
    // The control goes on the row's own object; plate, placeholder and text are children of it.
    auto* field = rect.GetGameObject().AddComponent<Game::UI::ExtendedInputField>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    field->SetTargetGraphic(Plate(rect, Looks::Field));
    field->SetContentType(type);
    Platform::Ui::Label* placeholder =
        Text(rect, "Placeholder", {16.0f, 0.0f}, {size.x - 32.0f, size.y}, placeholderText, BodySize);
    // Placeholder and text occupy the same rectangle, inset by 16 on both sides (640 - 32 = 608 at
    // full width), so typed text appears exactly where the hint stood.
    placeholder->SetColor(Placeholder);
    field->SetPlaceholder(placeholder);
    Platform::Ui::Label* text = Text(rect, "Text", {16.0f, 0.0f}, {size.x - 32.0f, size.y}, "", BodySize);
    text->SetColor(Looks::DarkText);
    text->SetRichText(false);
    field->SetTextComponent(text);
    // A child of the view rather than of the field, placed right below it: a field at y = 120 has
    // its error line at 180, indented by 8. The name is derived, as in "EmailInputFieldError".
    Platform::Ui::Label* error =
        Text(view, name + "Error", {Padding + 8.0f, y + ControlHeight}, {width, ErrorHeight}, "", SmallSize);
    error->SetColor(Warning);
    // Plain text here too, so a message that quotes the input cannot open markup either.
    error->SetRichText(false);
    field->errorLabel = error;
    return *field;
}

// Same row layout as AddField, with a caption for the chosen grade in place of the typed text. The
// options are not added here; the list stays empty until a configuration is applied.
Game::UI::ExtendedDropdown& AddGradeDropdown(RectTransform& view, float y) {
    RectTransform& rect = UIObjects::CreateFromTopLeft("GradeDropdown", view, {Padding, y}, {Width, ControlHeight});
    auto* dropdown = rect.GetGameObject().AddComponent<Game::UI::ExtendedDropdown>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    dropdown->SetTargetGraphic(Plate(rect, Looks::Field));
    Platform::Ui::Label* caption = Text(rect, "Caption", {16.0f, 0.0f}, {Width - 32.0f, ControlHeight}, "", BodySize);
    caption->SetColor(Looks::DarkText);
    dropdown->SetCaptionText(caption);
    Platform::Ui::Label* placeholder =
        Text(rect, "Placeholder", {16.0f, 0.0f}, {Width - 32.0f, ControlHeight}, "Choose your grade", BodySize);
    placeholder->SetColor(Placeholder);
    dropdown->SetPlaceholder(placeholder);
    constexpr float ItemHeight = 44.0f;
    // Room for five rows, 5 * 44 = 220. The item builder below gets the same ItemHeight, so the
    // two must stay in step for whole rows to fit.
    dropdown->SetListHeight(5.0f * ItemHeight);
    dropdown->SetItemBuilder(Game::Hud::DropdownItems::Builder(Width, ItemHeight, BodySize));
    Platform::Ui::Label* error =
        Text(view, "GradeDropdownError", {Padding + 8.0f, y + ControlHeight}, {Width, ErrorHeight}, "", SmallSize);
    error->SetColor(Warning);
    error->SetRichText(false);
    dropdown->errorLabel = error;
    return *dropdown;
}

// A box with a tick and its caption beside it; clicking either toggles it.
Platform::Ui::Toggle& AddToggle(RectTransform& view, const std::string& name, Vector2 at, const std::string& caption,
                                float captionWidth) {
    constexpr float Box = 36.0f;
    // The toggle's rectangle spans the box, a gap of 12 and the caption, which is why the caption
    // belongs to the clickable area.
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, view, at, {Box + 12.0f + captionWidth, Box});
    auto* toggle = rect.GetGameObject().AddComponent<Platform::Ui::Toggle>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    RectTransform& box = UIObjects::CreateFromTopLeft("Box", rect, {0.0f, 0.0f}, {Box, Box});
    toggle->SetTargetGraphic(Plate(box, ToggleBox));
    // Inset by 8 on each side, leaving a tick of 20 by 20 inside the box of 36.
    RectTransform& tick = UIObjects::CreateFromTopLeft("Tick", box, {8.0f, 8.0f}, {Box - 16.0f, Box - 16.0f});
    auto* mark = tick.GetGameObject().AddComponent<Platform::Ui::Image>();
    mark->SetColor(Tick);
    // The tick lies over the box, so it must let the pointer through to the toggle's target
    // graphic.
    mark->SetRaycastTarget(false);
    // Makes the tick the graphic that follows the toggle's on and off state.
    toggle->SetGraphic(mark);
    Text(rect, "Caption", {Box + 12.0f, 0.0f}, {captionWidth, Box}, caption, SmallSize);
    return *toggle;
}

// The success and error lines share one place: one of them shows at a time.
void AddStatusLines(BaseAuthDialog& dialog, RectTransform& view, float y) {
    Platform::Ui::Label* success =
        Text(view, "SuccessLabel", {Padding, y}, {Width, 40.0f}, "", BodySize, TextAnchor::MiddleCenter);
    success->SetColor(Success);
    // Both lines start hidden and empty. Because they overlap, the dialog has to hide one before
    // it shows the other.
    success->GetGameObject().SetActive(false);
    Platform::Ui::Label* error =
        Text(view, "ErrorLabel", {Padding, y}, {Width, 40.0f}, "", BodySize, TextAnchor::MiddleCenter);
    error->SetColor(Warning);
    error->GetGameObject().SetActive(false);
    dialog.successLabel = success;
    dialog.errorLabel = error;
}

void AddFederatedButtons(BaseAuthDialog& dialog, RectTransform& view, float y) {
    constexpr float Gap = 20.0f;
    // Two equal halves around the gap: (640 - 20) / 2 = 310 each, so the second starts at 60 + 310
    // + 20 = 390 and ends at 700, level with the other controls.
    const Vector2 size{(Width - Gap) / 2.0f, ControlHeight};
    Platform::Ui::Button* apple = AddButton(view, "AppleSignInButton", {Padding, y}, size, Apple, "Sign in with Apple");
    Platform::Ui::Button* google =
        AddButton(view, "GoogleSignInButton", {Padding + size.x + Gap, y}, size, Google, "Sign in with Google");
    // Each button is stored with its provider, so the dialog can tell which sign-in was asked for
    // without looking at names.
    dialog.federatedAuthButtons = {{Game::Auth::FederatedProvider::Apple, apple},
                                   {Game::Auth::FederatedProvider::Google, google}};
}

// A notice in the place of the buttons while the form's work runs.
Platform::Engine::GameObject& AddBusyNotice(RectTransform& view, const std::string& name, float y,
                                            const std::string& text) {
    Platform::Ui::Label* notice =
        Text(view, name, {Padding, y}, {Width, ControlHeight}, text, BodySize, TextAnchor::MiddleCenter);
    // Hidden from the start; callers pass the y of their submit button, so the notice takes that
    // button's place when the dialog swaps the two.
    notice->GetGameObject().SetActive(false);
    return notice->GetGameObject();
}

// Looks a button up by object name within one dialog's view. Each step may come up empty (no
// popup, no view, no such child, no button on it) and then the result is null, so a misspelt name
// shows up as a null entry and not as a crash here.
Platform::Ui::Button* FindButton(BaseAuthDialog& dialog, const char* name) {
    Game::UI::UIPopup* window = dialog.GetPopup();
    Platform::Engine::Transform* view = window != nullptr ? window->ViewTransform() : nullptr;
    Platform::Engine::Transform* found = view != nullptr ? view->Find(name) : nullptr;
    return found != nullptr ? found->GetGameObject().GetComponent<Platform::Ui::Button>() : nullptr;
}

// Common start of each window: creates the popup, puts a dialog of type D on the popup's object,
// ties the two together and adds the title. It hands the view back through the reference
// parameter, so callers pass a null pointer and may use it as soon as this returns.
template <class D>
D& BuildWindow(RectTransform& canvas, const std::string& name, float height,
               std::shared_ptr<const Game::UI::PopupAnimationConfig> animation, const std::string& title,
               RectTransform*& view) {
    Game::UI::UIPopup& popup =
        Game::UI::PopupContent::BuildPopup(canvas, name, std::move(animation), {ViewWidth, height});
    view = &Game::UI::PopupContent::View(popup);
    auto* dialog = popup.GetGameObject().template AddComponent<D>();
    // FindButton later reaches the view through the dialog's popup, so this link has to be set
    // before the screen is built.
    dialog->popup = &popup;
    Text(*view, "Title", {Padding, 36.0f}, {Width, 56.0f}, title, TitleSize, TextAnchor::MiddleCenter);
    return *dialog;
}

}  // namespace

// Lists the objects that carry the four dialogs and the screen, in that order. Parts that were not
// built are left out, so a partly filled AuthScreens gives a shorter list and never a null entry.
std::vector<Platform::Engine::GameObject*> AuthScreens::InjectedObjects() const {
    std::vector<Platform::Engine::GameObject*> objects;
    // The element type is spelled out because the five pointers have different types and share
    // only the Component base.
    for (Platform::Engine::Component* component :
         std::initializer_list<Platform::Engine::Component*>{Login, Signup, ResetPassword, CompleteProfile, Screen}) {
        if (component != nullptr) objects.push_back(&component->GetGameObject());
    }
    return objects;
}

// y runs down the window and is advanced after each block, so inserting a row moves everything
// below it. The last link starts at 642 and ends at 682, within the height of 860; added rows must
// be weighed against that height.
LoginDialog& AuthScreensContent::BuildLoginDialog(RectTransform& canvas,
                                                  std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    RectTransform* view = nullptr;
    auto& dialog = BuildWindow<LoginDialog>(canvas, "LoginDialog", 860.0f, std::move(animation), "Log in", view);
    dialog.DialogType = BaseAuthDialogType::Login;
    float y = 120.0f;
    dialog.emailInputField = &AddField(*view, "EmailInputField", y, "E-mail", ContentType::EmailAddress);
    y += RowHeight;
    constexpr float RevealWidth = 130.0f;
    // The field gives up 130 for the toggle and 16 for a gap: 640 - 146 = 494, so it ends at 554
    // and the toggle starts at 570.
    dialog.passwordInputField =
        &AddField(*view, "PasswordInputField", y, "Password", ContentType::Password, Width - RevealWidth - 16.0f);
    // The offset of 12 centres the toggle, 36 high, on the field's height of 60.
    dialog.revealPasswordToggle =
        &AddToggle(*view, "RevealPasswordToggle", {Padding + Width - RevealWidth, y + 12.0f}, "Show", 80.0f);
    y += RowHeight;
    dialog.rememberMeToggle = &AddToggle(*view, "RememberMeToggle", {Padding, y}, "Remember me", 220.0f);
    // Right-aligned: it starts at 60 + 640 - 240 = 460, clear of the remember-me toggle, which
    // ends at 328. It is not stored in the dialog, since BuildAuthenticationUI finds it by name.
    AddLink(*view, "ForgotPasswordButton", {Padding + Width - 240.0f, y}, {240.0f, 36.0f}, "Forgot password?");
    y += 60.0f;
    AddStatusLines(dialog, *view, y);
    y += 50.0f;
    Platform::Ui::Button* login =
        AddButton(*view, "LoginButton", {Padding, y}, {Width, ControlHeight}, Submit, "Log in");
    dialog.submitButtons = {login};
    // Notice and button share this y. One list is for the time a log-in runs, the other for the
    // time it does not.
    dialog.loggingInObjects = {&AddBusyNotice(*view, "LoggingInNotice", y, "Logging in…")};
    dialog.notLoggedInObjects = {&login->GetGameObject()};
    y += ControlHeight + 30.0f;
    Text(*view, "Or", {Padding, y}, {Width, 30.0f}, "or", SmallSize, TextAnchor::MiddleCenter)
        ->SetColor(Looks::QuietText);
    y += 40.0f;
    AddFederatedButtons(dialog, *view, y);
    y += ControlHeight + 30.0f;
    AddLink(*view, "OpenSignUpButton", {Padding, y}, {Width, 40.0f}, "New here? Create an account");
    // Last on purpose: code that runs on activation finds the fields and lists already assigned.
    dialog.GetGameObject().SetActive(true);
    return dialog;
}

// Six rows of 96 starting at 110 put the status lines at 686 and the button at 736. This is the
// tallest window, with the final link ending at 936 of 1040.
SignupDialog& AuthScreensContent::BuildSignupDialog(RectTransform& canvas,
                                                    std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    RectTransform* view = nullptr;
    auto& dialog =
        BuildWindow<SignupDialog>(canvas, "SignupDialog", 1040.0f, std::move(animation), "Create an account", view);
    dialog.DialogType = BaseAuthDialogType::Signup;
    float y = 110.0f;
    dialog.emailInputField = &AddField(*view, "EmailInputField", y, "E-mail", ContentType::EmailAddress);
    y += RowHeight;
    dialog.userNameInputField =
        &AddField(*view, "UserNameInputField", y, "What should we call you?", ContentType::Name);
    y += RowHeight;
    dialog.passwordInputField = &AddField(*view, "PasswordInputField", y, "Password", ContentType::Password);
    y += RowHeight;
    dialog.confirmPasswordInputField =
        &AddField(*view, "ConfirmPasswordInputField", y, "Repeat the password", ContentType::Password);
    y += RowHeight;
    dialog.gradeDropdown = &AddGradeDropdown(*view, y);
    y += RowHeight;
    // Uses the standard content type, as the hint asks for a user name and not for an e-mail
    // address.
    dialog.referralUsernameInputField =
        &AddField(*view, "ReferralUsernameInputField", y, "Invited by (user name, optional)", ContentType::Standard);
    y += RowHeight;
    AddStatusLines(dialog, *view, y);
    y += 50.0f;
    Platform::Ui::Button* signUp =
        AddButton(*view, "SignupButton", {Padding, y}, {Width, ControlHeight}, Submit, "Sign up");
    // The same button is stored twice: on its own for the sign-up dialog and in the list of submit
    // buttons that the other dialogs fill too.
    dialog.signupButton = signUp;
    dialog.submitButtons = {signUp};
    dialog.signingUpObjects = {&AddBusyNotice(*view, "SigningUpNotice", y, "Creating your account…")};
    dialog.notSigningUpObjects = {&signUp->GetGameObject()};
    y += ControlHeight + 20.0f;
    AddFederatedButtons(dialog, *view, y);
    y += ControlHeight + 20.0f;
    // Shares its name with the link in the reset window; lookups stay unambiguous because they
    // search one dialog's view at a time.
    AddLink(*view, "OpenLoginButton", {Padding, y}, {Width, 40.0f}, "Already have an account? Log in");
    dialog.GetGameObject().SetActive(true);
    return dialog;
}

// With a single field the positions are written out instead of accumulated. The field's error line
// ends at 190 + 60 + 26 = 276, just above the status lines at 290.
ResetPasswordDialog& AuthScreensContent::BuildResetPasswordDialog(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    RectTransform* view = nullptr;
    auto& dialog = BuildWindow<ResetPasswordDialog>(canvas, "ResetPasswordDialog", 560.0f, std::move(animation),
                                                    "Reset your password", view);
    dialog.DialogType = BaseAuthDialogType::ResetPw;
    Text(*view, "Explanation", {Padding, 110.0f}, {Width, 60.0f},
         "Type the e-mail of your account: we will send you a message to set a new password.", SmallSize)
        ->SetEnableWordWrapping(true);
    dialog.inputField = &AddField(*view, "EmailInputField", 190.0f, "E-mail", ContentType::EmailAddress);
    AddStatusLines(dialog, *view, 290.0f);
    Platform::Ui::Button* send =
        AddButton(*view, "SendButton", {Padding, 350.0f}, {Width, ControlHeight}, Submit, "Send");
    dialog.submitButtons = {send};
    // The idle and loading views share one place at y = 350, so only one should be visible at a
    // time.
    dialog.receivingIdleView = {&send->GetGameObject()};
    dialog.receivingLoadingView = {&AddBusyNotice(*view, "SendingNotice", 350.0f, "Sending…")};
    AddLink(*view, "OpenLoginButton", {Padding, 450.0f}, {Width, 40.0f}, "Back to log in");
    dialog.GetGameObject().SetActive(true);
    return dialog;
}

// Asks for the name, grade and referrer only, with no e-mail, password or federated buttons. It
// has no link to the other forms, and BuildAuthenticationUI does not take it.
CompleteProfileDialog& AuthScreensContent::BuildCompleteProfileDialog(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    RectTransform* view = nullptr;
    auto& dialog = BuildWindow<CompleteProfileDialog>(canvas, "CompleteProfileDialog", 640.0f, std::move(animation),
                                                      "Complete your profile", view);
    float y = 120.0f;
    dialog.inputField = &AddField(*view, "PreferredNameInputField", y, "What should we call you?", ContentType::Name);
    y += RowHeight;
    dialog.gradeDropdown = &AddGradeDropdown(*view, y);
    y += RowHeight;
    dialog.referralUsernameInputField =
        &AddField(*view, "ReferralUsernameInputField", y, "Invited by (user name, optional)", ContentType::Standard);
    y += RowHeight;
    AddStatusLines(dialog, *view, y);
    y += 50.0f;
    Platform::Ui::Button* submit =
        AddButton(*view, "SubmitButton", {Padding, y}, {Width, ControlHeight}, Submit, "Continue");
    dialog.submitButtons = {submit};
    dialog.receivingIdleView = {&submit->GetGameObject()};
    dialog.receivingLoadingView = {&AddBusyNotice(*view, "SavingNotice", y, "Saving…")};
    dialog.GetGameObject().SetActive(true);
    return dialog;
}

// Needs the three dialogs finished, because it searches their views for links by the names the
// builders above gave them.
AuthenticationUI& AuthScreensContent::BuildAuthenticationUI(RectTransform& canvas, LoginDialog& login,
                                                            SignupDialog& signup, ResetPasswordDialog& resetPassword) {
    RectTransform& rect = UIObjects::Create("AuthenticationUI", canvas);
    auto* screen = rect.GetGameObject().AddComponent<AuthenticationUI>();
    screen->dialogs = {&login, &signup, &resetPassword};
    screen->openSignUpButtons = {FindButton(login, "OpenSignUpButton")};
    // Two windows lead back to the log-in form, so both of their links are collected here.
    screen->openLoginButtons = {FindButton(signup, "OpenLoginButton"), FindButton(resetPassword, "OpenLoginButton")};
    screen->openForgotPasswordButtons = {FindButton(login, "ForgotPasswordButton")};
    return *screen;
}

// Builds everything on one canvas and returns plain pointers to components that live on the
// created objects; the result owns nothing. The animation is copied into each call and not moved,
// so all four windows share one configuration.
AuthScreens AuthScreensContent::BuildAuthScreens(RectTransform& canvas,
                                                 std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    AuthScreens screens;
    screens.Login = &BuildLoginDialog(canvas, animation);
    screens.Signup = &BuildSignupDialog(canvas, animation);
    screens.ResetPassword = &BuildResetPasswordDialog(canvas, animation);
    screens.CompleteProfile = &BuildCompleteProfileDialog(canvas, animation);
    // Must stay after the first three builds, whose results are dereferenced here.
    screens.Screen = &BuildAuthenticationUI(canvas, *screens.Login, *screens.Signup, *screens.ResetPassword);
    return screens;
}

}  // namespace Game::Account
