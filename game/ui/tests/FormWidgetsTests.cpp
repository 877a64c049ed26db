/*
 * Drives the form widgets inside a PresentationProgram and checks what a user would see or cause:
 * colours, sprites, error labels, the selected field, opened addresses. The tests share one
 * pattern: create an inactive object, attach the widget, fill in its fields, then activate it so
 * that its start-up code finds them set. After that they act through setters, hand-made event
 * data, queued key presses or a stepped clock. Change listeners append to local vectors, which
 * lets a test check both that an event came and that none came when none was due. Two small
 * validators supply the verdicts for the text field and the dropdown.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Toggle.h"
#include "game/startup/api/testing/RecordingUrlService.h"
#include "game/ui/Forms/BasicTabSelectable.h"
#include "game/ui/Forms/LinkUIElement.h"
#include "game/ui/Forms/PasswordInputFieldBehaviour.h"
#include "game/ui/Forms/TabSelector.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/Forms/SwitchToggle.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI {
namespace {

using Game::Auth::DataValidationResult;
using Game::UI::Testing::PresentationProgram;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::PointerEventData;
using Platform::Ui::Selectable;
using Platform::Ui::Sprite;

class FormWidgetsTest : public ::testing::Test {
protected:
    // An inactive object, so fields are set before Awake; Activate() wakes it.
    GameObject& Inactive(const std::string& name) {
        // The object hangs under the program's canvas and is switched off before any component is
        // attached. Callers attach and configure first and call SetActive(true) last; a field set
        // after that call would come too late for the widget's start-up.
        GameObject& object = Platform::Ui::UIObjects::Create(name, *program.canvasRect).GetGameObject();
        object.SetActive(false);
        return object;
    }
    // Just the button is filled in and the position keeps its default, so this suits handlers that
    // look at the button and not at where the click landed.
    PointerEventData Click(PointerEventData::InputButton button) {
        PointerEventData data(program.eventSystem);
        data.button = button;
        return data;
    }

    PresentationProgram program;
};

// The pointers are borrowed from scene objects and own nothing, so a fixture is of use only while
// the test's program lives. The events vector starts empty and is filled by a listener that the
// test attaches itself.
struct SwitchFixture {
    SwitchToggle* toggle;
    Image* image;
    GameObject* onObject;
    GameObject* offObject;
    std::vector<bool> events;
};

// Expects an object that is still inactive, because the fields are assigned after AddComponent.
// The two state objects are created under the parent, not under the switch, so the switch has to
// change them through its lists.
SwitchFixture MakeSwitch(FormWidgetsTest& test, GameObject& object, Platform::Ui::RectTransform& parent,
                         SwitchToggle::ToggleTransition transition) {
    SwitchFixture fixture{};
    fixture.image = object.AddComponent<Image>();
    fixture.onObject = &Platform::Ui::UIObjects::Create("On", parent).GetGameObject();
    fixture.offObject = &Platform::Ui::UIObjects::Create("Off", parent).GetGameObject();
    fixture.toggle = object.AddComponent<SwitchToggle>();
    fixture.toggle->toggleTransition = transition;
    fixture.toggle->targetImage = fixture.image;
    // The sprites need no texture, since the tests compare which sprite is shown and never draw
    // it.
    fixture.toggle->onIcon = Sprite::Create(nullptr);
    fixture.toggle->offIcon = Sprite::Create(nullptr);
    fixture.toggle->onColor = Color::Green();
    fixture.toggle->offColor = Color::Red();
    fixture.toggle->useObjects = true;
    // The null second slot makes each state change pass over an empty list entry, as a partly
    // filled list would.
    fixture.toggle->onObjects = {fixture.onObject, nullptr};
    fixture.toggle->offObjects = {fixture.offObject};
    (void)test;
    return fixture;
}

TEST_F(FormWidgetsTest, ASwitchShowsItsStateAndRaisesOnlyRealChanges) {
    GameObject& object = Inactive("Switch");
    // The listener below keeps a reference to s, so it is attached after MakeSwitch has returned
    // and s is at its final address.
    SwitchFixture s = MakeSwitch(*this, object, *program.canvasRect, SwitchToggle::ToggleTransition::None);
    (void)s.toggle->onValueChanged.AddListener([&s](bool on) { s.events.push_back(on); });
    object.SetActive(true);
    EXPECT_EQ(s.image->GetColor(), Color::Red()) << "shown instantly when enabled";
    EXPECT_FALSE(s.onObject->IsActiveSelf());
    EXPECT_TRUE(s.offObject->IsActiveSelf());

    // The steps build on each other and must keep their order. Each one starts from the state the
    // previous one left, and its events are the whole history so far, not just its own. After the
    // left click the list is {true, true}: the silent change to false in between added nothing.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool on;
        std::vector<bool> events;
    } steps[] = {
        {"same value: nothing", [&] { s.toggle->isOn(false); }, false, {}},
        {"set on", [&] { s.toggle->isOn(true); }, true, {true}},
        {"without notify", [&] { s.toggle->SetIsOnWithoutNotify(false); }, false, {true}},
        {"right click ignored",
         [&] {
             auto data = Click(PointerEventData::InputButton::Right);
             s.toggle->OnPointerClick(data);
         },
         false,
         {true}},
        {"left click toggles",
         [&] {
             auto data = Click(PointerEventData::InputButton::Left);
             s.toggle->OnPointerClick(data);
         },
         true,
         {true, true}},
        {"submit toggles",
         [&] {
             // A submit carries plain event data without a mouse button, so it reaches the toggle
             // by a path of its own and no button test applies.
             Platform::Ui::BaseEventData data(program.eventSystem);
             s.toggle->OnSubmit(data);
         },
         false,
         {true, true, false}},
        {"not interactable: ignored",
         [&] {
             // This locks the switch for good, so the step has to stay last. The switch is off at
             // this point; a click that got through would turn it on and add a fourth event.
             s.toggle->SetInteractable(false);
             auto data = Click(PointerEventData::InputButton::Left);
             s.toggle->OnPointerClick(data);
         },
         false,
         {true, true, false}},
    };
    // The engine is not stepped between the action and the checks, so the colour must have reached
    // its final value inside the call itself.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(s.toggle->isOn(), step.on) << step.what;
        EXPECT_EQ(s.events, step.events) << step.what;
        EXPECT_EQ(s.image->GetColor(), step.on ? Color::Green() : Color::Red()) << step.what << ": no fade with None";
        EXPECT_EQ(s.image->GetOverrideSprite(), step.on ? s.toggle->onIcon : s.toggle->offIcon) << step.what;
        EXPECT_EQ(s.onObject->IsActiveSelf(), step.on) << step.what;
        EXPECT_EQ(s.offObject->IsActiveSelf(), !step.on) << step.what;
    }
}

// With Fade the colour depends on engine time, so the test advances the clock by hand and its
// result does not hang on the speed of the machine.
TEST_F(FormWidgetsTest, ASwitchFadesItsColourOnTheSteppedClockAndANewStateWins) {
    GameObject& object = Inactive("Switch");
    SwitchFixture s = MakeSwitch(*this, object, *program.canvasRect, SwitchToggle::ToggleTransition::Fade);
    s.toggle->colorDuration = 0.4f;
    object.SetActive(true);
    program.engine.Step();
    s.toggle->isOn(true);
    // Ten steps of 0.02 s make 0.2 s, half of the 0.4 s fade from red to green. The green channel
    // should be on its way from 0 to 1; the wide bounds 0.2 and 0.8 leave room for the shape of
    // the curve.
    program.engine.Steps(10, 0.02);
    const Color halfway = s.image->GetColor();
    EXPECT_GT(halfway.g, 0.2f);
    EXPECT_LT(halfway.g, 0.8f);
    s.toggle->isOn(false);
    // 25 steps of 0.02 s make 0.5 s, longer than one 0.4 s fade, so the way back to red has ended.
    // The first fade would also have run out by now, and had it survived it could have left the
    // image green.
    program.engine.Steps(25, 0.02);
    EXPECT_EQ(s.image->GetColor(), Color::Red()) << "the first fade was killed, not completed over the second";
}

// Rejects the empty string and nothing else; a text of one space would pass.
class RequiredText final : public Game::Auth::IDataValidator<std::string> {
public:
    DataValidationResult Validate(const std::string& input) const override {
        return input.empty() ? DataValidationResult::Invalid("* This field is required")
                             : DataValidationResult::Valid();
    }
};

// The verdict is computed in two situations: when the validator is set, against the text already
// there, and again whenever the text changes. Both the label and the sprite have to follow it.
TEST_F(FormWidgetsTest, AValidatedFieldShowsItsVerdictAtOnceAndOnEveryChange) {
    GameObject& object = Inactive("Field");
    object.AddComponent<Image>();
    auto* field = object.AddComponent<ExtendedInputField>();
    Label* error = Platform::Ui::UIObjects::Create("Error", *program.canvasRect).GetGameObject().AddComponent<Label>();
    // A text from before start-up makes the clearing visible; with an empty label the check after
    // activation would prove nothing.
    error->SetText("left over");
    field->errorLabel = error;
    field->normalSprite = Sprite::Create(nullptr);
    field->errorSprite = Sprite::Create(nullptr);
    // With sprite swapping the verdict ends up in the image's override sprite, which is what the
    // checks below read.
    field->SetTransition(Selectable::Transition::SpriteSwap);
    object.SetActive(true);
    EXPECT_EQ(error->GetText(), "") << "cleared when the field wakes";

    field->SetValidator(std::make_shared<RequiredText>());
    EXPECT_EQ(error->GetText(), "* This field is required") << "a required field says so before any typing";
    EXPECT_EQ(field->GetImage()->GetOverrideSprite(), field->errorSprite);

    field->SetText("Ada");
    EXPECT_EQ(error->GetText(), "");
    EXPECT_EQ(field->GetImage()->GetOverrideSprite(), field->normalSprite);

    // Without an error sprite the label alone reports the error, and the image must show the
    // normal sprite instead of an empty one.
    field->errorSprite = nullptr;
    field->SetText("");
    EXPECT_EQ(error->GetText(), "* This field is required");
    EXPECT_EQ(field->GetImage()->GetOverrideSprite(), field->normalSprite)
        << "no error sprite: the state's sprite stays";
}

// Index 0 is a real choice and passes; a negative index stands for no choice and fails.
class ChosenIndex final : public Game::Auth::IDataValidator<int> {
public:
    DataValidationResult Validate(const int& input) const override {
        return input < 0 ? DataValidationResult::Invalid("Choose a grade") : DataValidationResult::Valid();
    }
};

TEST_F(FormWidgetsTest, ADropdownValidatesItsIndexAndActivatesOnlyItemsOfItsOpenList) {
    GameObject& object = Inactive("Dropdown");
    Platform::Ui::RectTransform& rect = *object.GetComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta({200.0f, 30.0f});
    object.AddComponent<Image>();
    auto* dropdown = object.AddComponent<ExtendedDropdown>();
    Label* error = Platform::Ui::UIObjects::Create("Error", *program.canvasRect).GetGameObject().AddComponent<Label>();
    dropdown->errorLabel = error;
    dropdown->AddOptions({"Grade 1", "Grade 2", "Grade 3"});
    object.SetActive(true);
    // The value has to stay at -1. If it were clamped to the first option, ChosenIndex would
    // accept it and the label would show no error.
    dropdown->SetValueWithoutNotify(-1);
    dropdown->SetValidator(std::make_shared<ChosenIndex>());
    EXPECT_EQ(error->GetText(), "Choose a grade");

    // The dropdown stays locked to the end of the test, so both opening the list and picking from
    // it are checked in that state.
    dropdown->SetInteractable(false);
    dropdown->canShowEvenIfNotInteractable = true;
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded()) << "opens while its form is locked";
    ASSERT_EQ(dropdown->DropdownItems().size(), 3u);
    std::vector<int> picked;
    (void)dropdown->GetOnValueChanged().AddListener([&picked](int value) { picked.push_back(value); });
    // Three options give the valid indices 0 to 2, so 3 is the first one past the end and -1 the
    // last one before the start.
    dropdown->SetDropdownItemActivated(3, true);
    dropdown->SetDropdownItemActivated(-1, true);
    EXPECT_TRUE(picked.empty()) << "indices outside the open list do nothing";
    // Picking index 1 does several things in one call: it raises the change event with 1, runs the
    // validator again, which clears the label, and closes the list.
    dropdown->SetDropdownItemActivated(1, true);
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(error->GetText(), "");
    EXPECT_TRUE(dropdown->DropdownItems().empty()) << "the picked item closed the list and its items are gone";
}

// The behaviour sits beside the input field and turns the state of a separate switch into the
// field's content type: on gives Standard, off gives Password.
TEST_F(FormWidgetsTest, APasswordFieldFollowsItsRevealSwitch) {
    GameObject& switchObject = Inactive("Reveal");
    auto* reveal = switchObject.AddComponent<SwitchToggle>();
    // The switch is woken first, so it is ready when the behaviour that refers to it starts.
    switchObject.SetActive(true);
    GameObject& fieldObject = Inactive("Password");
    auto* field = fieldObject.AddComponent<Platform::Ui::InputField>();
    auto* behaviour = fieldObject.AddComponent<PasswordInputFieldBehaviour>();
    behaviour->revealPasswordToggle = reveal;
    behaviour->revealByDefault = false;
    // Listening begins before the field wakes, so an event raised during start-up would land in
    // the list ahead of {true, false}.
    std::vector<bool> events;
    (void)reveal->onValueChanged.AddListener([&events](bool on) { events.push_back(on); });
    fieldObject.SetActive(true);
    EXPECT_EQ(field->GetContentType(), Platform::Ui::InputField::ContentType::Password);
    reveal->isOn(true);
    EXPECT_EQ(field->GetContentType(), Platform::Ui::InputField::ContentType::Standard);
    reveal->isOn(false);
    EXPECT_EQ(field->GetContentType(), Platform::Ui::InputField::ContentType::Password);
    EXPECT_EQ(events, (std::vector<bool>{true, false})) << "the start-up set raised nothing";
}

TEST_F(FormWidgetsTest, TabMovesThroughTheStoredOrderAndWrapsAfterAClickedField) {
    GameObject& form = Inactive("Form");
    auto* selector = form.AddComponent<TabSelector>();
    std::vector<Platform::Ui::InputField*> fields;
    for (const char* name : {"Email", "Password", "Name"}) {
        // The fields are children of the form and are created in the order Tab should visit them:
        // 0 Email, 1 Password, 2 Name.
        GameObject& field =
            Platform::Ui::UIObjects::Create(name, *form.GetComponent<Platform::Ui::RectTransform>()).GetGameObject();
        fields.push_back(field.AddComponent<Platform::Ui::InputField>());
        field.AddComponent<BasicTabSelectable>();
    }
    form.SetActive(true);
    selector->RefreshSelectables();
    ASSERT_EQ(selector->selectables.size(), 3u);
    selector->Construct(*program.container);

    const auto pressTab = [this] {
        // Press and release each get their own update, so the key is up again before the next call
        // and every call counts as a new press.
        program.input.QueuePress((*program.keyboard)["tab"]);
        program.input.Update();
        program.input.QueueRelease((*program.keyboard)["tab"]);
        program.input.Update();
    };
    // Selecting the last field directly moves the position to 2. With three fields the next Tab
    // goes from 2 back to 0, and the one after that to 1.
    fields[2]->Select();
    EXPECT_EQ(selector->CurrentIndex(), 2) << "a field chosen by the pointer sets the position";
    pressTab();
    EXPECT_EQ(program.eventSystem->GetCurrentSelectedGameObject(), &fields[0]->GetGameObject()) << "wraps to the first";
    pressTab();
    EXPECT_EQ(program.eventSystem->GetCurrentSelectedGameObject(), &fields[1]->GetGameObject());

    // The position is 1 here. A Tab that was still heard would move it to 2.
    form.SetActive(false);
    pressTab();
    EXPECT_EQ(selector->CurrentIndex(), 1) << "a disabled form no longer hears Tab";
}

using Game::Startup::Testing::RecordingUrlService;

// Follows one link through its title, its style and its two ways of handling a click.
TEST_F(FormWidgetsTest, ALinkShowsItsTitleInItsStyleAndOpensOrRunsItsAction) {
    GameObject& object = Inactive("Link");
    auto* label = object.AddComponent<Label>();
    auto* link = object.AddComponent<LinkUIElement>();
    link->labelComponent = label;
    link->defaultTitle = "Privacy";
    link->defaultUrl = "https://example.org/privacy";
    object.SetActive(true);
    auto urls = std::make_shared<RecordingUrlService>();
    link->Construct(urls);
    EXPECT_EQ(label->GetText(), "Privacy") << "a blank style adds no tags";
    // The style takes effect with the Repaint that follows, which also replaces the default title
    // and address.
    link->textStyle = "Link";
    link->Repaint("Terms", "https://example.org/terms");
    EXPECT_EQ(label->GetText(), "<style=Link>Terms</style>");

    auto data = Click(PointerEventData::InputButton::Right);
    link->OnPointerClick(data);
    EXPECT_EQ(urls->Opened, std::vector<std::string>{"https://example.org/terms"}) << "any button opens it";
    std::string custom;
    // A custom action receives the address in place of the URL service, so the count of opened
    // addresses stays at 1 after the second click.
    link->CustomClickAction = [&custom](const std::string& url) { custom = url; };
    link->OnPointerClick(data);
    EXPECT_EQ(custom, "https://example.org/terms");
    EXPECT_EQ(urls->Opened.size(), 1u);
}

}  // namespace
}  // namespace Game::UI
