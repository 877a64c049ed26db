/*
 * Drives widgets the way a user would: the tests send pointer, key and text input to the input
 * module, step the engine and check values, states and the calls listeners received. Widgets sit
 * on a canvas whose units are screen pixels from the lower-left corner, so a pointer position can
 * be read off a widget's position and size. Time passes by engine steps alone, which makes fades
 * and inertia repeatable.
 */
#include <string>
#include <vector>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/ToggleGroup.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

using Engine::Vector2;
using State = Selectable::SelectionState;

class Widgets : public UiTest {
protected:
    // `input` is declared before `canvas`, so the event system is made first.
    Widgets() : input(MakeEventSystem()), canvas(MakeCanvas("Canvas")) {}
    // A press carries no position and lands where the pointer was last moved, so the move comes
    // first. The pointer stays there afterwards, which some tests use for a further press.
    void Click(Vector2 at, int pointer = 1) {
        input.PointerMoved(pointer, at);
        input.PointerPressed(pointer);
        input.PointerReleased(pointer);
        engine.Step();
    }
    template <class T>
    T& Add(const std::string& name, Vector2 position, Vector2 size) {
        // The image comes first: it gives the widget its rectangle and something for the pointer
        // to hit.
        Image& image = MakeImage(name, canvas.GetCanvasRect(), position, size);
        return *image.GetGameObject().AddComponent<T>();
    }

    UIInputModule& input;
    Canvas& canvas;
};

TEST_F(Widgets, ASelectableSwapsSpritesThroughItsStates) {
    auto& button = Add<Button>("Button", {0, 0}, {100, 50});
    // The sprites need no texture, because the test compares which object is shown and not what it
    // looks like.
    auto highlighted = Sprite::Create(nullptr);
    auto pressed = Sprite::Create(nullptr);
    auto selected = Sprite::Create(nullptr);
    auto disabled = Sprite::Create(nullptr);
    button.SetTransition(Selectable::Transition::SpriteSwap);
    button.SetSpriteState({highlighted, pressed, selected, disabled});
    Image& image = *button.GetImage();

    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
        std::shared_ptr<Sprite> sprite;
    };
    // Each step starts from the state the one before it left, so their order cannot be changed. A
    // null sprite means that the image shows its own.
    const Step steps[] = {
        {"idle", [] {}, State::Normal, nullptr},
        {"hovered",
         [&] {
             input.PointerMoved(1, {10, 10});
         },
         State::Highlighted, highlighted},
        {"pressed", [&] { input.PointerPressed(1); }, State::Pressed, pressed},
        {"released: selected by the press", [&] { input.PointerReleased(1); }, State::Selected, selected},
        {"pointer gone, still selected",
         [&] {
             input.PointerMoved(1, {500, 500});
         },
         State::Selected, selected},
        {"a press elsewhere deselects",
         [&] {
             // The pointer still rests at (500, 500) from the step before, outside the 100 x 50
             // button.
             input.PointerPressed(1);
             input.PointerReleased(1);
         },
         State::Normal, nullptr},
        {"a group makes it not interactable",
         [&] { button.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }, State::Disabled,
         disabled},
    };
    for (const auto& step : steps) {
        step.act();
        engine.Step();
        EXPECT_EQ(button.GetCurrentSelectionState(), step.state) << step.what;
        EXPECT_EQ(image.GetOverrideSprite(), step.sprite) << step.what;
    }
}

TEST_F(Widgets, AColourTintFadesOnTheSteppedClock) {
    auto& button = Add<Button>("Button", {0, 0}, {100, 50});
    ColorBlock colors;
    colors.highlightedColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    // The tint goes from 1 to 0.5 in 0.1 seconds, so after 0.05 it should be near 0.75.
    colors.fadeDuration = 0.1f;
    button.SetColors(colors);
    input.PointerMoved(1, {10, 10});
    engine.Step(0.02);
    engine.Step(0.05);  // half the fade after the frame that started it
    EXPECT_NEAR(button.GetTargetGraphic()->GetTint().r, 0.75f, 0.02f);
    // Another 0.1 seconds takes the fade past its end, where the tint must be exactly the target.
    engine.Steps(5, 0.02);
    EXPECT_FLOAT_EQ(button.GetTargetGraphic()->GetTint().r, 0.5f);
}

TEST_F(Widgets, AButtonClicksOnlyWhileInteractableAndWithThePrimaryButton) {
    auto& button = Add<Button>("Button", {0, 0}, {100, 50});
    int clicks = 0;
    (void)button.GetOnClick().AddListener([&clicks] { ++clicks; });
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
    // The pointer is still over the button from the click above, so the mouse button is the one
    // thing that differs.
    input.PointerPressed(1, UIInputModule::InputButton::Right);
    input.PointerReleased(1, UIInputModule::InputButton::Right);
    engine.Step();
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TogglesInAGroupTurnEachOtherOffAndSetWithoutNotifyIsSilent) {
    Engine::GameObject& groupObject = scene->CreateGameObject("Group");
    auto* group = groupObject.AddComponent<ToggleGroup>();
    auto& first = Add<Toggle>("First", {0, 0}, {50, 50});
    auto& second = Add<Toggle>("Second", {100, 0}, {50, 50});
    first.SetGroup(group);
    second.SetGroup(group);
    std::vector<std::string> changes;
    (void)first.GetOnValueChanged().AddListener(
        [&](bool on) { changes.push_back(std::string("first ") + (on ? "on" : "off")); });
    (void)second.GetOnValueChanged().AddListener(
        [&](bool on) { changes.push_back(std::string("second ") + (on ? "on" : "off")); });
    engine.Step();  // the group's Start turns the first one on
    EXPECT_TRUE(first.GetIsOn());
    // x = 110 falls in the second toggle, which covers 100 to 150.
    Click({110, 10});
    EXPECT_TRUE(second.GetIsOn());
    EXPECT_FALSE(first.GetIsOn());
    Click({110, 10});
    EXPECT_TRUE(second.GetIsOn()) << "the group may not be all off";
    // The group still turns the second toggle off, but neither change is reported: the list below
    // ends with the click.
    first.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(second.GetIsOn());
    // The toggle that goes off is reported before the one that comes on. The refused click on the
    // second toggle adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"first on", "first off", "second on"}));
}

TEST_F(Widgets, ASliderClampsRoundsFollowsThePointerAndSetsWithoutNotifying) {
    auto& slider = Add<Slider>("Slider", {100, 0}, {200, 20});
    // The area is as wide as the slider, 200 pixels from x = 100, so with a maximum of 10 one unit
    // of value is 20 pixels.
    RectTransform& area = MakeRect("Fill Area", *slider.GetRectTransform(), {0, 0}, {200, 20});
    RectTransform& fill = UIObjects::Create("Fill", area);
    RectTransform& handle = MakeRect("Handle", area, {0, 0}, {0, 20});
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetMaxValue(10);
    std::vector<float> values;
    (void)slider.GetOnValueChanged().AddListener([&values](float value) { values.push_back(value); });
    // Clamped to the maximum, and listeners receive the clamped value, 10.
    slider.SetValue(25);
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
    slider.SetWholeNumbers(true);
    // 2.6 is rounded to 3, and 3 of 10 puts the fill's end and the handle at 0.3. The listener is
    // not called, so 3 is missing from the values at the end.
    slider.SetValueWithoutNotify(2.6f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 3);
    EXPECT_FLOAT_EQ(fill.GetAnchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(handle.GetAnchorMin().x, 0.3f);
    input.PointerMoved(1, {160, 10});  // on the handle at 0.3: grabbing it changes nothing
    input.PointerPressed(1);
    // (250 - 100) / 200 = 0.75 of the range, which is 7.5.
    input.PointerMoved(1, {250, 10});
    input.PointerReleased(1);
    engine.Step();
    EXPECT_EQ(values, (std::vector<float>{10, 8}))
        << "the press at 3 changed nothing; the drag ends at 7.5, rounded to 8";
}

TEST_F(Widgets, AnInputFieldTakesTypedTextByContentTypeAndEndsOnEnter) {
    auto& field = Add<InputField>("Field", {0, 0}, {200, 40});
    RectTransform& textRect = UIObjects::Create("Text", *field.GetRectTransform());
    auto* label = textRect.GetGameObject().AddComponent<Label>();
    field.SetTextComponent(label);
    field.SetContentType(InputField::ContentType::IntegerNumber);
    field.SetCharacterLimit(4);
    std::vector<std::string> events;
    (void)field.GetOnSubmit().AddListener([&](const std::string& text) { events.push_back("submit " + text); });
    (void)field.GetOnEndEdit().AddListener([&](const std::string& text) { events.push_back("end " + text); });
    // The click gives the field the focus, which the typed text and the keys below depend on.
    Click({10, 10});
    EXPECT_TRUE(field.IsFocused());
    // The "a" and the second minus are refused, and "-123" fills the limit of 4, so "4" and "5"
    // are dropped. Left puts the caret before the 3, and Backspace then removes the 2.
    input.TextInput("-12a3-45");
    input.EditKeyPressed(EditKey::Left);
    input.EditKeyPressed(EditKey::Backspace);
    engine.Step();
    EXPECT_EQ(field.GetText(), "-13") << "letters and a second minus refused, cut at 4, then the 2 deleted";
    field.SetContentType(InputField::ContentType::Password);
    // The label alone is masked, one star per character; the field keeps its text, as the events
    // below show.
    EXPECT_EQ(label->GetText(), "***");
    input.EditKeyPressed(EditKey::Enter);
    engine.Step();
    EXPECT_FALSE(field.IsFocused());
    // Submit is reported before the end of editing, both with the final text.
    EXPECT_EQ(events, (std::vector<std::string>{"submit -13", "end -13"}));
}

TEST_F(Widgets, ADropdownListsItsOptionsOverEverythingAndAClickOutsideClosesIt) {
    auto& dropdown = Add<Dropdown>("Dropdown", {100, 300}, {200, 30});
    RectTransform& caption = UIObjects::Create("Caption", *dropdown.GetRectTransform());
    dropdown.SetCaptionText(caption.GetGameObject().AddComponent<Label>());
    dropdown.AddOptions({"Red", "Green", "Blue"});
    // This image fills the whole screen, so whatever the pointer hits in its place must lie above
    // it.
    MakeImage("Other", canvas.GetCanvasRect(), {0, 0}, {800, 600}).GetTransform().SetAsLastSibling();
    // Later siblings lie on top. Without this the image would take the click meant for the
    // dropdown.
    dropdown.GetTransform().SetAsLastSibling();
    std::vector<int> picked;
    (void)dropdown.GetOnValueChanged().AddListener([&picked](int value) { picked.push_back(value); });

    Click({150, 310});
    ASSERT_TRUE(dropdown.IsExpanded());
    // This point is 50 pixels below the dropdown's lower edge, in the open list's second row.
    const std::vector<std::string> hits = HitsAt({150, 250});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), "Item: Green") << "the list is drawn over the rest of the canvas";
    EXPECT_EQ(hits[1], "Dropdown List");
    Click({150, 250});
    // Listeners receive the option's index, and choosing one also closes the list.
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(caption.GetGameObject().GetComponent<Label>()->GetText(), "Green");
    EXPECT_FALSE(dropdown.IsExpanded());

    Click({150, 310});
    ASSERT_TRUE(dropdown.IsExpanded());
    // While the list is open, a blocker lies over the rest of the screen. It takes the click, so
    // that closes the list and reaches nothing beneath.
    EXPECT_EQ(HitsAt({700, 50}).front(), "Blocker");
    Click({700, 50});
    EXPECT_FALSE(dropdown.IsExpanded());
    // Closing this way picks nothing, so the earlier choice is still the only entry.
    EXPECT_EQ(picked, std::vector<int>{1});
}

TEST_F(Widgets, ADropdownWithNothingChosenShowsItsPlaceholder) {
    auto& dropdown = Add<Dropdown>("Dropdown", {100, 300}, {200, 30});
    RectTransform& caption = UIObjects::Create("Caption", *dropdown.GetRectTransform());
    dropdown.SetCaptionText(caption.GetGameObject().AddComponent<Label>());
    Label& placeholder =
        *UIObjects::Create("Placeholder", *dropdown.GetRectTransform()).GetGameObject().AddComponent<Label>();
    dropdown.SetPlaceholder(&placeholder);
    dropdown.AddOptions({"Red", "Green"});
    // Adding options is enough for the dropdown to count as having a choice, so the placeholder is
    // off.
    EXPECT_FALSE(placeholder.IsEnabled());

    // Any negative value stands for "nothing chosen" and is stored as -1, which empties the
    // caption and shows the placeholder.
    dropdown.SetValueWithoutNotify(-5);
    EXPECT_EQ(dropdown.GetValue(), -1);
    EXPECT_TRUE(placeholder.IsEnabled());
    EXPECT_EQ(caption.GetGameObject().GetComponent<Label>()->GetText(), "");
    // With two options the last index is 1.
    dropdown.SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown.GetValue(), 1) << "past the end is the last option";
    EXPECT_FALSE(placeholder.IsEnabled());
}

TEST_F(Widgets, AScrollViewCoastsAfterADragAndStopsAtItsClampedEdge) {
    RectTransform& view = MakeRect("View", canvas.GetCanvasRect(), {100, 100}, {200, 100});
    view.GetGameObject().AddComponent<Image>();
    auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // The content is 400 high in a view of 100, so it can travel 300: from y = -300, where the
    // tops meet, to y = 0, where the bottoms meet.
    RectTransform& content = MakeRect("Content", view, {0, -300}, {200, 400});
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    engine.Step();
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.0f) << "the content's top at the view's top";

    input.PointerMoved(1, {150, 120});
    input.PointerPressed(1);
    engine.Step();
    // One step per move gives the scroll view a distance and a time for each, from which it gets
    // its velocity.
    for (int y : {130, 140, 150, 160}) {
        input.PointerMoved(1, {150, static_cast<float>(y)});
        engine.Step();
    }
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, -300 + 30) << "the drag began at 130, past the threshold";
    input.PointerReleased(1);
    engine.Step();
    // Read after the step that follows the release, so the comparison below measures movement by
    // inertia alone.
    const float released = content.GetAnchoredPosition().y;
    EXPECT_GT(scroll->GetVelocity().y, 0.0f);
    engine.Steps(10);
    EXPECT_GT(content.GetAnchoredPosition().y, released) << "inertia carries it on";
    engine.Steps(300);
    // An exact comparison: a velocity that merely kept shrinking would never be zero, so the view
    // has to cut it off.
    EXPECT_EQ(scroll->GetVelocity(), Vector2::Zero()) << "and slows to a stop";
    const float coasted = content.GetAnchoredPosition().y;
    engine.Step();
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, coasted);

    input.PointerScrolled(1, {0, -1000});  // wheel up: the content moves up, past its end
    engine.Step();
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, 0) << "clamped with its bottom at the view's bottom";
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.0f);
}

TEST_F(Widgets, NavigationMovesTheSelectionToTheNearestSelectableInTheDirection) {
    auto& left = Add<Button>("Left", {0, 100}, {50, 50});
    auto& right = Add<Button>("Right", {200, 100}, {50, 50});
    auto& below = Add<Button>("Below", {0, 0}, {50, 50});
    // Lies in the same direction as "Right" but further away, so choosing it would show that the
    // nearest one is not preferred.
    auto& farRight = Add<Button>("FarRight", {400, 100}, {50, 50});
    (void)farRight;
    EventSystem& eventSystem = *EventSystem::GetCurrent();
    eventSystem.SetFirstSelectedGameObject(&left.GetGameObject());
    input.Navigate(MoveDirection::Right);  // nothing selected: the first one is
    // This moves from "Left" to "Right". Had the first call already moved on, the selection would
    // now be "FarRight".
    input.Navigate(MoveDirection::Right);
    engine.Step();
    EXPECT_EQ(eventSystem.GetCurrentSelectedGameObject(), &right.GetGameObject());
    // Both moves come before the step, and the second starts from what the first selected: back to
    // "Left", then down to "Below".
    input.Navigate(MoveDirection::Left);
    input.Navigate(MoveDirection::Down);
    engine.Step();
    EXPECT_EQ(eventSystem.GetCurrentSelectedGameObject(), &below.GetGameObject());
    input.Navigate(MoveDirection::Down);
    engine.Step();
    EXPECT_EQ(eventSystem.GetCurrentSelectedGameObject(), &below.GetGameObject()) << "nothing further down";
}

}  // namespace
}  // namespace Platform::Ui::Testing
