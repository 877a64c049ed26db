/*
 * Builds popups on a test canvas and turns the messages they cause into a readable, ordered log.
 * The constructor subscribes to three message types before it resolves the input manager.
 * MakePopup then assembles a popup and remembers its name, which the subscribers look up when they
 * write a line. A test toggles a popup, steps the engine by Frame or calls Settle, and compares
 * TakeLog, Scale or Background with what it expects.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/api/PopupAnimationConfig.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI::Testing {

using Messages = std::vector<std::string>;

// Both colours are black and differ in alpha alone, so the fade can be followed through one
// number: halfway between them alpha is 0.25.
inline constexpr Platform::Engine::Color OpenColor{0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr Platform::Engine::Color HiddenColor{0.0f, 0.0f, 0.0f, 0.0f};

// Scales all three axes alike, which is why reading x is enough to know the scale of a view.
inline TweenAnimationVector3Step ScaleStep(float scale, float duration) {
    TweenAnimationVector3Step step;
    step.TargetValue = {scale, scale, scale};
    step.Duration = duration;
    step.Ease = Platform::Tween::Ease::Linear;
    return step;
}

// Opens over 0.2 s (to 1.2, then back to 1), closes over 0.2 s to 0.5; the background
// fades over 0.2 s. All linear, so a test can tell where an animation stands.
inline std::shared_ptr<PopupAnimationConfig> TestAnimation() {
    auto config = std::make_shared<PopupAnimationConfig>();
    // The steps run one after the other: 0.15 s into the opening the second step is half done, so
    // the scale is 1.1. Closing from 1, it is 0.75 after 0.1 s.
    config->PopupOpenAnimationSequence = {ScaleStep(1.2f, 0.1f), ScaleStep(1.0f, 0.1f)};
    config->PopupCloseAnimationSequence = {ScaleStep(0.5f, 0.2f)};
    config->OpenBackgroundColorAnimation.TargetValue = OpenColor;
    config->OpenBackgroundColorAnimation.Duration = 0.2f;
    config->OpenBackgroundColorAnimation.Ease = Platform::Tween::Ease::Linear;
    config->HiddenBackgroundColorAnimation.TargetValue = HiddenColor;
    config->HiddenBackgroundColorAnimation.Duration = 0.2f;
    config->HiddenBackgroundColorAnimation.Ease = Platform::Tween::Ease::Linear;
    return config;
}

// Popups on the program's canvas, each a root with a full-screen background image and a
// view, and a log of their messages: "Pauser <name> shown", "Visibility <name> hidden",
// "Animate <name> began", in the order they went out.
class PopupTest : public ::testing::Test {
protected:
    // Four frames of 0.05 s cover one 0.2 s animation, and two frames cover one opening step.
    static constexpr double Frame = 0.05;

    // A suite that adds rows of its own passes them in the options.
    explicit PopupTest(Game::UI::Testing::ProgramOptions options = {}) : program(std::move(options)) {
        auto& container = *program.container;
        // Reads the popup's state when the message arrives, so the log shows whether visibility
        // had already changed by then. A null popup reads as hidden.
        const auto visible = [](const UIPopup* popup) {
            return std::string(popup && popup->IsVisible() ? "shown" : "hidden");
        };
        recorders.push_back(
            container.Resolve<Platform::Bus::ISubscriber<Game::Input::InputPauserChangedEventArgs>>()->Subscribe(
                [this, visible](const Game::Input::InputPauserChangedEventArgs& args) {
                    // The pauser may be null or something other than a popup. The cast then gives
                    // null and the line becomes "Pauser hidden".
                    const auto* popup = dynamic_cast<const UIPopup*>(args.Pauser());
                    log.push_back("Pauser " + Name(popup) + visible(popup));
                }));
        recorders.push_back(
            container.Resolve<Platform::Bus::ISubscriber<UIPopupVisibilityChangedEventArgs>>()->Subscribe(
                [this, visible](const UIPopupVisibilityChangedEventArgs& args) {
                    log.push_back("Visibility " + Name(args.Popup()) + visible(args.Popup()));
                }));
        recorders.push_back(container.Resolve<Platform::Bus::ISubscriber<UIElementAnimateEventArgs>>()->Subscribe(
            [this](const UIElementAnimateEventArgs& args) {
                const auto* popup = dynamic_cast<const UIPopup*>(args.Source());
                // Any phase other than Began is logged as "finished".
                const bool began = args.Phase() == UIElementAnimationPhase::Began;
                log.push_back("Animate " + Name(popup) + (began ? "began" : "finished"));
            }));
        // Resolved after the subscriptions above, so messages sent from here on find the recorders
        // listening.
        manager = &program.Manager();
    }

    // Made inactive, filled in as content would be, switched on (it wakes, hiding itself
    // at once with HideOnStart) and constructed, unless told not to be.
    UIPopup& MakePopup(const std::string& name = "", UIElementOptionsFlags flags = UIPopup::DefaultFlags,
                       bool construct = true) {
        Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create("Popup " + name, *program.canvasRect);
        // The root must be inactive before UIPopup is added: otherwise the component could wake
        // before its flags, transforms and background are set.
        root.GetGameObject().SetActive(false);
        Platform::Ui::RectTransform& backdrop = Platform::Ui::UIObjects::Create("Background", root);
        Platform::Ui::UIObjects::Stretch(backdrop);
        auto* image = backdrop.GetGameObject().AddComponent<Platform::Ui::Image>();
        image->SetColor(Platform::Engine::Color::White());
        Platform::Ui::RectTransform& view = Platform::Ui::UIObjects::Create("View", root);
        auto* popup = root.GetGameObject().AddComponent<UIPopup>();
        popup->popupFlags = flags;
        popup->animationConfig = animation;
        popup->mainTransform = &root.GetTransform();
        popup->viewTransform = &view.GetTransform();
        popup->background = image;
        // Named before activation, because waking and injection may already send messages, and
        // those lines need the name.
        names[popup] = name;
        root.GetGameObject().SetActive(true);
        // Injection follows waking. Passing false for `construct` leaves a popup that is awake but
        // has not received its services.
        if (construct) program.container->InjectGameObject(root.GetGameObject());
        return *popup;
    }

    std::string Name(const UIPopup* popup) const {
        // The trailing space belongs to the name, so "a" gives "Pauser a shown", while an unknown
        // or unnamed popup gives "Pauser shown" without a double space.
        const auto found = names.find(popup);
        return found == names.end() || found->second.empty() ? std::string() : found->second + " ";
    }
    // Empties the log as it returns it, so each call yields just the lines since the last one.
    Messages TakeLog() { return std::exchange(log, {}); }
    // 20 frames of 0.05 s make 1 s, well past the 0.2 s animations of TestAnimation. A suite with
    // longer animations needs more steps.
    void Settle() { program.engine.Steps(20, Frame); }
    static Platform::Engine::GameObject& ViewObject(const UIPopup& popup) {
        return popup.ViewTransform()->GetGameObject();
    }
    static float Scale(const UIPopup& popup) { return popup.ViewTransform()->GetLocalScale().x; }
    static Platform::Ui::Graphic& Background(const UIPopup& popup) { return *popup.background.Get(); }

    // Declared first and so destroyed last: the subscriptions in `recorders` are released while
    // the container still exists.
    Game::UI::Testing::PresentationProgram program;
    Game::Input::InputManager* manager = nullptr;
    // One configuration object shared by the popups MakePopup creates; changing its fields changes
    // it for all of them.
    std::shared_ptr<PopupAnimationConfig> animation = TestAnimation();
    std::map<const UIPopup*, std::string> names;
    std::vector<Platform::Bus::Subscription> recorders;
    Messages log;
};

}  // namespace Game::UI::Testing
