/*
 * Builds the object trees of the loading screen, the load-error dialog and the forced-update popup
 * in code. Each public builder creates its tree under the canvas it is given, adds the component
 * that runs it, points that component at the parts it needs and returns the tree's root object.
 * The helpers in the unnamed namespace place rectangles and labels, and the loading screen is put
 * together from them with the sizes and colours of LoadingScreenLooks. The two popups start from
 * the shared frames of DialogContent and PopupContent instead. No state is kept here between
 * calls, so calling a builder twice makes two trees.
 */
#include "game/loading/PreGameContent.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RenderTexture.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/loading/GameEventsDialog.h"
#include "game/loading/GameLoadingScreen.h"
#include "game/loading/LoadingScreenLooks.h"
#include "game/loading/LoadingSpinner.h"
#include "game/ui/api/Dialogs/DialogContent.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/PopupContent.h"
#include "game/update/api/ForceUpdatePopup.h"

namespace Game::Loading {

namespace {

// Square, and big enough for the ring on a full-HD window.
constexpr int LoadingVisualTextureSize = 512;

// Makes a label that fills the part of its parent between the two anchor fractions, less 24 units
// at the left and at the right. No text is set here: the caller hands the label to the component
// that will fill it.
Platform::Ui::Label* AddLabel(Platform::Ui::RectTransform& parent, const char* name, float fontSize,
                              Platform::Engine::Vector2 anchorMin, Platform::Engine::Vector2 anchorMax) {
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(name, parent);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin({24.0f, 0.0f});
    rect.SetOffsetMax({-24.0f, 0.0f});
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    return label;
}

using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;

// Centred on its parent's anchor point `anchor`, moved by `offset`.
RectTransform& Anchored(RectTransform& parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 offset,
                        Vector2 size) {
    // With both anchors on one point the rectangle does not stretch with its parent, so the size
    // delta is its full size. The offset runs from the anchor to the pivot, so the pivot picks
    // which part of the rectangle lands there: {1, 0} puts its bottom-right corner on the spot,
    // {0.5, 0.5} its middle.
    RectTransform& rect = Platform::Ui::UIObjects::Create(name, parent);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

// Adds a label to a rectangle that is already placed. The label is no raycast target, so one that
// lies over a button does not catch the press meant for the button. It is returned for settings
// that only one caller needs, such as word wrapping.
Platform::Ui::Label* Text(RectTransform& rect, const char* text, float size, Platform::Ui::TextAnchor alignment,
                          Platform::Engine::Color color) {
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// The parts of the ring that the screen component has to be wired to. Spinner is null when the
// ring was built without its animation, while Object is there in both cases.
struct LoadingVisual {
    Platform::Engine::GameObject& Object;
    LoadingSpinner* Spinner;
};

// The ring of dots and the caption under it. The dots turn only where the screen can be
// seen: the server keeps the ring's objects and never animates them.
LoadingVisual BuildLoadingVisual(RectTransform& root, bool shown) {
    using Looks = LoadingScreenLooks;
    // 176 for the ring plus 2 * 36 for the caption gives 248. The caption's own box is 1.5 * 36 =
    // 54 high and stands on the bottom edge, which leaves a gap of 18 under the ring.
    const float height = Looks::SpinnerSize.y + Looks::CaptionSize * 2.0f;
    // The pivot is the middle of the top edge, placed 176 / 2 + 20 = 108 above the root's centre.
    // The ring's centre hangs 88 below that edge and so ends up 20 above the centre, the same
    // point the halo is centred on. Change one placement and the other has to follow.
    RectTransform& visual =
        Anchored(root, "LoadingVisual", {0.5f, 0.5f}, {0.5f, 1.0f},
                 {0.0f, Looks::SpinnerSize.y / 2.0f + Looks::SpinnerRaise}, {Looks::SpinnerSize.x * 3.0f, height});
    RectTransform& ring = Anchored(visual, "Spinner", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -Looks::SpinnerSize.y / 2.0f},
                                   Looks::SpinnerSize);
    LoadingSpinner* spinner = shown ? ring.GetGameObject().AddComponent<LoadingSpinner>() : nullptr;
    // One sprite serves all the dots. The spinner fades each dot through the colour of its own
    // image, so sharing the picture does not tie their alphas together.
    const auto dotLook = Game::Hud::HudLooks::Circle(Looks::Spinner);
    // Measured to the dots' centres: (176 - 26) / 2 = 75. A dot reaches 13 further out, so its
    // outer edge lies at 88, just inside the ring's rectangle.
    const float radius = (Looks::SpinnerSize.x - Looks::DotSize) / 2.0f;
    for (int i = 0; i < Looks::SpinnerDots; ++i) {
        // Clockwise from the top, as a clock's hand runs.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(Looks::SpinnerDots);
        // Sine gives x and cosine gives y, which puts angle 0 at the top instead of at the right.
        // Dot 0 stands at (0, 75), dot 3 a quarter turn on at (75, 0), and dot 6 at (0, -75).
        RectTransform& dot =
            Anchored(ring, ("Dot" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {0.5f, 0.5f},
                     {radius * std::sin(angle), radius * std::cos(angle)}, {Looks::DotSize, Looks::DotSize});
        auto* image = dot.GetGameObject().AddComponent<Platform::Ui::Image>();
        image->SetSprite(dotLook);
        image->SetRaycastTarget(false);
        // DotAlpha works from a dot's place in this list, so adding the dots in the order of their
        // angles is what makes the head run clockwise without jumping.
        if (spinner) spinner->dots.emplace_back(image);
    }
    RectTransform& caption = Anchored(visual, "Caption", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                      {Looks::SpinnerSize.x * 3.0f, Looks::CaptionSize * 1.5f});
    Text(caption, "Loading...", Looks::CaptionSize, Platform::Ui::TextAnchor::MiddleCenter, Game::Hud::HudLooks::Text);
    return {visual.GetGameObject(), spinner};
}

// What to do when the load seems stuck, on a panel along the bottom.
Platform::Engine::GameObject& BuildHelpPanel(RectTransform& root) {
    using Looks = LoadingScreenLooks;
    RectTransform& panel =
        Anchored(root, "HelpPanel", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, Looks::HelpPanelBottom}, Looks::HelpPanelSize);
    auto* plate = panel.GetGameObject().AddComponent<Platform::Ui::Image>();
    plate->SetSprite(Game::Hud::HudLooks::RoundedPanel(Looks::HelpPanelSize, Looks::CornerRadius, Looks::Panel));
    // The panel is only there to be read, so its plate is kept out of raycasts.
    plate->SetRaycastTarget(false);
    constexpr float Margin = 32.0f;
    RectTransform& title = Platform::Ui::UIObjects::Create("Title", panel);
    title.SetAnchorMin({0.0f, 1.0f});
    title.SetAnchorMax({1.0f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    // Both offsets count from the panel's top edge, where the title's two anchors lie. The strip
    // runs from 16 below that edge down to 32 + 32 * 1.25 = 72 below it.
    title.SetOffsetMin({Margin, -Margin - Looks::TitleSize * 1.25f});
    title.SetOffsetMax({-Margin, -Margin / 2.0f});
    Text(title, "Need a hand?", Looks::TitleSize, Platform::Ui::TextAnchor::MiddleLeft, Game::Hud::HudLooks::Text);
    RectTransform& body = Platform::Ui::UIObjects::Create("Message", panel);
    body.SetAnchorMin({0.0f, 0.0f});
    body.SetAnchorMax({1.0f, 1.0f});
    // The body is anchored to the whole panel and cut back from its edges. Its top offset repeats
    // the title's lower one, so the text starts 72 below the top, where the title ends, and 152 -
    // 72 - 16 = 64 units of height are left. Keep the two expressions equal, or the texts overlap
    // or drift apart.
    body.SetOffsetMin({Margin, Margin / 2.0f});
    body.SetOffsetMax({-Margin, -Margin - Looks::TitleSize * 1.25f});
    Text(body,
         "Loading can take a minute on a slow connection. If it seems stuck, check that you are online, "
         "or log out and sign in again. Your teacher can help too.",
         Looks::BodySize, Platform::Ui::TextAnchor::UpperLeft, Game::Hud::HudLooks::QuietText)
        ->SetEnableWordWrapping(true);
    return panel.GetGameObject();
}

// A filled pill in the bottom-right corner.
Platform::Ui::Button& BuildLogOutButton(RectTransform& root) {
    using Looks = LoadingScreenLooks;
    // Anchor and pivot are both the bottom-right corner, so the inset goes left (a negative x) and
    // up. On a canvas 1920 wide the button spans 1604 to 1864, while the help panel ends at 960 +
    // 520 = 1480.
    RectTransform& rect = Anchored(root, "LogOutButton", {1.0f, 0.0f}, {1.0f, 0.0f},
                                   {-Looks::LogOutInset.x, Looks::LogOutInset.y}, Looks::LogOutSize);
    auto* look = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    // A corner radius of half the height, 72 / 2 = 36, rounds each end into a half circle.
    look->SetSprite(Game::Hud::HudLooks::RoundedPanel(Looks::LogOutSize, Looks::LogOutSize.y / 2.0f, Looks::LogOut));
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    // Raycasts are not turned off for this image, unlike the dots and the help panel's plate,
    // because presses have to reach the button.
    button->SetTargetGraphic(look);
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    RectTransform& text = Platform::Ui::UIObjects::Create("Text", rect);
    Platform::Ui::UIObjects::Stretch(text);
    Text(text, "Log Out", Looks::ButtonSize, Platform::Ui::TextAnchor::MiddleCenter, Game::Hud::HudLooks::Text);
    return *button;
}

}  // namespace

// Children are drawn in the order they are made, so the calls below also set the layers: the
// backdrop on the root itself, then the halo, the ring with its caption, the help panel and the
// button.
Platform::Engine::GameObject& PreGameContent::BuildGameLoadingScreen(Platform::Ui::RectTransform& canvas) {
    using Looks = LoadingScreenLooks;
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create(GameLoadingScreenObjectName, canvas);
    Platform::Engine::GameObject& object = root.GetGameObject();
    // Built inactive so the references are set before it first wakes.
    object.SetActive(false);
    Platform::Ui::UIObjects::Stretch(root);
    auto* group = object.AddComponent<Platform::Ui::CanvasGroup>();
    object.AddComponent<Platform::Ui::Image>()->SetSprite(Looks::BackdropGradient());
    // Behind the ring, so the ring's place shows even while the ring is hidden.
    RectTransform& halo = Anchored(root, "Halo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, Looks::SpinnerRaise},
                                   {Looks::HaloSize, Looks::HaloSize});
    auto* haloImage = halo.GetGameObject().AddComponent<Platform::Ui::Image>();
    haloImage->SetSprite(Game::Hud::HudLooks::Circle(Looks::Halo));
    haloImage->SetRaycastTarget(false);

    // A program without a display (the server) never shows the screen: it keeps the
    // screen's objects and its states, without their animations.
    const bool shown = !Base::Utils::RuntimeBuildUtils::IsServerBuild();
    const LoadingVisual visual = BuildLoadingVisual(root, shown);
    Platform::Engine::GameObject& help = BuildHelpPanel(root);
    Platform::Ui::Button& button = BuildLogOutButton(root);

    auto* screen = object.AddComponent<GameLoadingScreen>();
    screen->blockingUI = group;
    screen->loadingVisual = &visual.Object;
    // Null in a server build, where no LoadingSpinner was added, so the screen cannot count on
    // having one.
    screen->spinner = visual.Spinner;
    // Without a display there is no fade to wait for. In other builds the component keeps its own
    // default duration.
    if (!shown) screen->fadeDuration = 0.0f;
    screen->helpPanel = &help;
    screen->logOutButton = &button;
    // Made and released with the screen's showings; the renderer has no camera drawing
    // into textures yet, so the ring of dots is drawn on the canvas meanwhile.
    screen->renderTexture = std::make_shared<Platform::Engine::RenderTexture>("LoadingVisual", LoadingVisualTextureSize,
                                                                              LoadingVisualTextureSize);
    object.SetActive(true);
    return object;
}

// Takes the shared dialog box as it comes, with the usual yes and no looks, then renames its
// object and adds GameEventsDialog to that same object.
Platform::Engine::GameObject& PreGameContent::BuildGameEventsDialog(
    Platform::Ui::RectTransform& canvas, std::shared_ptr<const UI::PopupAnimationConfig> animation) {
    UI::UIDialog& box = UI::DialogContent::BuildDialog(canvas, std::move(animation), UI::DialogContent::YesButtonLook(),
                                                       UI::DialogContent::NoButtonLook());
    Platform::Engine::GameObject& object = box.GetGameObject();
    object.SetName(GameEventsDialogObjectName);
    object.AddComponent<GameEventsDialog>()->dialog = &box;
    return object;
}

// Fills the view of a shared popup frame from the top down: the title between 95% and 72% of the
// height, the message from there to 32%, and the button standing at 6%. The heights are fractions,
// so the texts scale with the view, while the button keeps its fixed size.
Platform::Engine::GameObject& PreGameContent::BuildForceUpdatePopup(
    Platform::Ui::RectTransform& canvas, std::shared_ptr<const UI::PopupAnimationConfig> animation) {
    UI::UIPopup& popup =
        UI::PopupContent::BuildPopup(canvas, ForceUpdatePopupObjectName, std::move(animation), {640.0f, 360.0f});
    Platform::Ui::RectTransform& view = UI::PopupContent::View(popup);
    auto* title = AddLabel(view, "Title", 32.0f, {0.0f, 0.72f}, {1.0f, 0.95f});
    auto* message = AddLabel(view, "Message", 24.0f, {0.0f, 0.32f}, {1.0f, 0.72f});

    Platform::Ui::RectTransform& buttonRect = Platform::Ui::UIObjects::Create("UpdateButton", view);
    // Both anchors are one point and the pivot is the button's bottom edge, so the button stands
    // on the 6% line and grows 60 units up from it.
    buttonRect.SetAnchorMin({0.5f, 0.06f});
    buttonRect.SetAnchorMax({0.5f, 0.06f});
    buttonRect.SetPivot({0.5f, 0.0f});
    buttonRect.SetSizeDelta({240.0f, 60.0f});
    auto* look = buttonRect.GetGameObject().AddComponent<Platform::Ui::Image>();
    look->SetSprite(UI::DialogContent::YesButtonLook());
    auto* button = buttonRect.GetGameObject().AddComponent<Platform::Ui::Button>();
    button->SetTargetGraphic(look);
    buttonRect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    Platform::Ui::RectTransform& buttonText = Platform::Ui::UIObjects::Create("Text", buttonRect);
    Platform::Ui::UIObjects::Stretch(buttonText);
    auto* label = buttonText.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetText("Update");
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);

    // The fields are filled before SetActive(true) below, so whatever that activation starts finds
    // them set. Keep that call last.
    auto* forced = popup.GetGameObject().AddComponent<Update::ForceUpdatePopup>();
    forced->popup = &popup;
    forced->titleText = title;
    forced->messageText = message;
    forced->updateButton = button;
    popup.GetGameObject().SetActive(true);
    return popup.GetGameObject();
}

}  // namespace Game::Loading
