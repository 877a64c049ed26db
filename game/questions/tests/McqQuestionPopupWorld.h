/*
 * Sets up a question popup on a test canvas with fakes behind it, and gives tests the means to
 * start a run, step time, press answers and read the screen. The parts struct creates the fakes
 * and passes them on as container registrations; the fixture then builds the popup, injects it
 * from that container and subscribes its recorders. Test and container hold the same objects, so a
 * test can steer or inspect a fake while the popup uses it. Time moves when a helper steps the
 * engine, so a test acts, steps some frames and then reads.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Label.h"
#include "base/files/testing/FakeImageDownloadService.h"
#include "base/math/Random.h"
#include "game/questions/Popup/FormulaText.h"
#include "game/questions/Popup/McqChoiceComponent.h"
#include "game/questions/Popup/McqQuestionPopup.h"
#include "game/questions/Popup/QuestionPopupContent.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/api/testing/FakeCustomMcqHandler.h"
#include "game/questions/api/testing/FakeMcqGeneratedContentService.h"
#include "game/questions/tests/QuestionWorld.h"
#include "game/tower/api/testing/FakeTower.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::Questions::Testing {

using Intent = StandardBasedStudentRecommendationsIntent;

// Two and two: "4" is right and explained, "3" is wrong and explained, "5" is wrong
// without an explanation.
inline std::vector<McqOption> SumOptions() {
    return {{"o4", "4", true, "Two and two make four", false},
            {"o3", "3", false, "One short", false},
            {"o5", "5", false, "", false}};
}

// A multiple-choice question of a standard, named after it.
inline std::shared_ptr<const GeneratedContent> McqQuestion(const std::string& id, const std::string& standard,
                                                           std::vector<McqOption> options = SumOptions(),
                                                           std::string text = "What is 2 + 2?",
                                                           std::optional<std::string> picture = std::nullopt) {
    // Works on a fresh copy, because the name and content still have to be filled in before the
    // question is handed out as a pointer to const.
    auto question = std::make_shared<GeneratedContent>(*QuestionOf(standard, id));
    question->StandardName = "Standard " + standard;
    auto body = std::make_shared<McqMathContent>();
    body->QuestionText = std::move(text);
    body->AnswerOptions = std::move(options);
    // Without a picture the image stays unset, which is not the same as an image with an empty
    // address.
    if (picture) body->Image = StimulusImage{*picture};
    question->Content = std::move(body);
    return question;
}

// What the popup's container is given; made before the program that registers it.
struct McqQuestionPopupParts {
    // Runs while the fixture is still being constructed, as the argument for its PopupTest base.
    // It may touch nothing but this struct's own members, which exist by then.
    Game::UI::Testing::ProgramOptions Options() {
        localization->McqIDontKnow.defaultValue = "I don't know";
        localization->McqMasteryPrefix.defaultValue = "Mastery ";
        localization->McqAdaptivePlacementTitle.defaultValue = "Placement";
        localization->McqInvalidContentTooltip.defaultValue = "Invalid question";
        config->Subject = "Math";
        tower->activeStack = StackOf({{"std-a", 40.0f}, {"std-b", 70.0f}}, {"std-a"});
        Game::UI::Testing::ProgramOptions options;
        // Captures this, so the parts must stay where they are for as long as the callback may
        // run. As the first base of the fixture they are built before PopupTest and destroyed
        // after it.
        options.Register = [this](Platform::Di::ContainerBuilder& builder,
                                  const Platform::Bus::MessageBusOptions& bus) {
            Platform::Bus::RegisterMessageBroker<McqPhaseChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<McqChoiceSelectEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<McqReportEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<McqLevelChangeEventArgs>(builder, bus);
            builder.RegisterInstance(config);
            builder.RegisterInstance(localization);
            builder.RegisterInstance(uiConfig);
            // Registered under the interface, while the member keeps the concrete fake type for
            // the test to script and inspect.
            builder.RegisterInstance(content).As<IMcqGeneratedContentService>();
            builder.RegisterInstance(tower).As<Game::Tower::IPlayerTower>();
            builder.RegisterInstance(std::static_pointer_cast<Base::Files::IImageDownloadService>(pictures));
            builder.RegisterInstance(random);
        };
        return options;
    }

    std::shared_ptr<MCQConfig> config = std::make_shared<MCQConfig>();
    std::shared_ptr<MCQLocalizationDatabase> localization = std::make_shared<MCQLocalizationDatabase>();
    std::shared_ptr<Game::UI::UIConfig> uiConfig = std::make_shared<Game::UI::UIConfig>();
    std::shared_ptr<FakeMcqGeneratedContentService> content = std::make_shared<FakeMcqGeneratedContentService>();
    std::shared_ptr<Game::Tower::Testing::FakeTower> tower = std::make_shared<Game::Tower::Testing::FakeTower>(true);
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> pictures =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();
    // A fixed seed lets the draws repeat from run to run. The fixture is made anew for each test,
    // so one test's draws do not shift those of the next.
    std::shared_ptr<Base::Math::Random> random = std::make_shared<Base::Math::Random>(7u);
};

// The shipped question popup on the presentation program's canvas, injected, with the
// fakes it talks to: the content service, the own tower (std-a at 40 %, std-b at 70 %, in
// the grade "Grade 3 Math"), the picture service and a seeded generator. Level changes
// (with the number of fetches before each) and report starts are recorded.
class McqQuestionPopupTest : public McqQuestionPopupParts, public Game::UI::Testing::PopupTest {
protected:
    // The order of the bases matters here: Options() reads the parts, so McqQuestionPopupParts has
    // to stay ahead of PopupTest in the base list.
    McqQuestionPopupTest() : PopupTest(Options()) {
        popup = &QuestionPopupContent::BuildQuestionPopup(*program.canvasRect, animation);
        // The popup is built outside the container, so it gets its dependencies in this separate
        // step, before a test publishes anything to it.
        program.container->InjectGameObject(popup->GetGameObject());
        recorders.push_back(Resolve<Platform::Bus::ISubscriber<McqLevelChangeEventArgs>>()->Subscribe(
            [this](const McqLevelChangeEventArgs& args) {
                // The request count is read at the moment of the event, which makes the order of
                // fetch and level change testable: level "L2" announced after one fetch is
                // recorded as "L2 after 1".
                levelChanges.push_back(args.ThirdPartyLevelId + " after " + std::to_string(content->Requests.size()));
            }));
        recorders.push_back(Resolve<Platform::Bus::ISubscriber<McqReportEventArgs>>()->Subscribe(
            [this](const McqReportEventArgs& args) {
                // The channel is typed on the base event and carries other report events too, such
                // as completions, so the cast picks out the starts.
                if (dynamic_cast<const McqReportStartEventArgs*>(&args))
                    reportsStarted.push_back(args.GeneratedContentId);
            }));
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return program.container->Resolve<T>();
    }

    // A start message of the handler's run on a standard and level.
    static std::shared_ptr<McqStartEventArgs> StartArgs(ICustomMcqHandler* handler,
                                                        const std::string& trigger = "trigger-1",
                                                        const std::string& standard = "std-a",
                                                        const std::string& level = "L1", Intent intent = Intent::Learn,
                                                        const std::string& title = "Lesson") {
        // Subject and content type are the same for every run; the parameters cover what tests
        // vary. The handler is passed on as a raw pointer and this helper takes no ownership, so
        // the test has to keep it alive.
        auto args = std::make_shared<McqStartEventArgs>(trigger);
        args->Subject = "Math";
        args->ContentTypeId = "MCQ Math";
        args->PlatformStandardId = standard;
        args->ThirdPartyLevelId = level;
        args->Intent = intent;
        args->CustomTitle = title;
        args->SetCustomBehaviour(handler, nullptr);
        return args;
    }
    // Published as the trigger does, then a few frames for the buttons to settle.
    void Start(const McqStartEventArgs& args) {
        // Published on the channel of the base phase event, since a start is one of several phases
        // that share it.
        Resolve<Platform::Bus::IPublisher<McqPhaseChangeEventArgs>>()->Publish(args);
        Frames();
    }
    // The default is three frames of 0.02 s, so 0.06 s of stepped time.
    void Frames(int count = 3) { program.engine.Steps(count, 0.02); }
    // Seconds of the stepped clock in frames of 0.05 s.
    void Seconds(double seconds) {
        // The small tolerance absorbs rounding in the running sum. Ten additions of 0.05 give
        // slightly less than 0.5, so without it Seconds(0.5) would step eleven frames instead of
        // ten. A length between two frames is rounded up: 0.12 takes three.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) program.engine.Step(0.05);
    }

    // Finds a button by its answer text, not by its place, so a test does not depend on the order
    // of the choices. With duplicate texts the first one wins.
    McqChoiceComponent* Choice(const std::string& answer) const {
        for (McqChoiceComponent* choice : popup->Choices()) {
            if (choice->Option().Answer == answer) return choice;
        }
        // Marks the test as failed but does not stop it, so callers have to cope with the null
        // that follows.
        ADD_FAILURE() << "no answer button " << answer;
        return nullptr;
    }
    std::vector<std::string> Answers() const {
        std::vector<std::string> answers;
        for (McqChoiceComponent* choice : popup->Choices()) answers.push_back(choice->Option().Answer);
        return answers;
    }
    // A primary-button click, as the event system delivers it.
    static void Press(Platform::Ui::Button* button) {
        // A fatal assertion leaves just this function, and the calling test runs on.
        ASSERT_NE(button, nullptr);
        Platform::Ui::PointerEventData pointer;
        button->OnPointerClick(pointer);
    }
    void Click(const std::string& answer) {
        // For an unknown answer Choice has already recorded the failure; nothing is pressed, but
        // the two frames still pass.
        if (McqChoiceComponent* choice = Choice(answer)) Press(choice->button);
        Frames(2);
    }
    // Looks at the object's own flag and not at its parents: an active object under an inactive
    // parent counts as shown. Null counts as hidden.
    static bool Shown(const Platform::Engine::GameObject* object) { return object && object->IsActiveSelf(); }
    // The marker keeps a missing label apart from a label whose text is empty.
    static std::string Text(const Platform::Ui::Label* label) { return label ? label->GetText() : "<none>"; }
    std::string QuestionId() const {
        return popup->CurrentQuestion() ? popup->CurrentQuestion()->GeneratedContentId.value_or("") : "<none>";
    }
    bool NextButtonShown() const { return Shown(popup->nextQuestionPlaceholder); }

    McqQuestionPopup* popup = nullptr;
    std::vector<std::string> levelChanges;
    std::vector<std::string> reportsStarted;
};

}  // namespace Game::Questions::Testing
