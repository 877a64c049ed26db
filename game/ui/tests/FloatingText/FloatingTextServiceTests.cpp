/*
 * Runs the floating text service on a stepped clock and follows its texts from the call, through
 * their one-second clip, back into the pool. A call lends a free text or makes another one, and
 * the counts tell the two apart: TextCount covers all texts, ActiveTextCount only those on screen.
 * Further tests cover pausing, a destroyed container, disposal and templates that cannot be used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/Canvas.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/tower/api/testing/FakeWorldCamera.h"
#include "game/ui/FloatingText/FloatingTextContent.h"
#include "game/ui/FloatingText/FloatingTextService.h"
#include "game/ui/FloatingText/FloatingUIText.h"
#include "game/ui/api/Config/UIComponentDirectory.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI::Testing {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector3;

// The service as the root scope makes it, with the shipped template, on a stepped clock
// of 0.1 s frames. The texts live one second (the template's clip).
class FloatingTexts : public ::testing::Test {
protected:
    // Ten frames make up one clip. The tests step a frame or two beyond that, so no check rests on
    // ten rounded steps adding up to exactly one second.
    static constexpr double Frame = 0.1;

    // The registration uses directory and worldCamera while program is being constructed, so both
    // must be declared before it.
    FloatingTexts()
        : program([this] {
              Game::UI::Testing::ProgramOptions options;
              options.Register = [this](Platform::Di::ContainerBuilder& builder,
                                        const Platform::Bus::MessageBusOptions&) {
                  builder.RegisterInstance(directory);
                  builder.RegisterInstance(std::static_pointer_cast<Game::Tower::IWorldCamera>(worldCamera));
                  builder.RegisterEntryPoint<FloatingTextService>().As<IFloatingTextVFXService>().AsSelf();
              };
              return options;
          }()) {
        // The camera lives in the program's scene, so the fake can receive it only after the
        // program exists.
        worldCamera->camera = program.scene->CreateGameObject("Main Camera").AddComponent<Platform::Engine::Camera>();
        service = program.container->Resolve<FloatingTextService>();
        program.engine.Step(Frame);  // the entry points start
    }
    // The time scale is global. Resetting it here keeps a test that stops while paused from
    // freezing the ones that follow.
    ~FloatingTexts() override { Platform::Engine::Time::SetTimeScale(1.0f); }

    // The texts under the service's container, switched on or off.
    std::vector<FloatingUIText*> Texts(bool onScreen) {
        std::vector<FloatingUIText*> found;
        // The argument includes inactive objects; without them the texts waiting in the pool would
        // not be found.
        for (FloatingUIText* text : program.engine.Get().Scenes().FindObjectsOfType<FloatingUIText>(true)) {
            if (text->GetGameObject().IsActiveSelf() == onScreen) found.push_back(text);
        }
        return found;
    }
    static std::string Label(const FloatingUIText& text) { return text.floatingTextLabel.Get()->GetText(); }

    std::shared_ptr<UIComponentDirectory> directory = [] {
        auto made = std::make_shared<UIComponentDirectory>();
        made->FloatingUITextTemplate = &FloatingTextContent::BuildFloatingUIText;
        return made;
    }();
    std::shared_ptr<Game::Tower::Testing::FakeWorldCamera> worldCamera =
        std::make_shared<Game::Tower::Testing::FakeWorldCamera>();
    // Declared before program, so it records the start-up and, as members are destroyed in reverse
    // order, outlives the program.
    Platform::Testing::ScopedRecordingLogHandler log;
    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<FloatingTextService> service;
};

TEST_F(FloatingTexts, TwoInOneFrameUseTwoTextsAndEachGoesBackAfterItsOwnClip) {
    // Both calls come before any step, so the second cannot be served by the first one's text.
    service->FloatText({1.0f, 2.0f, 3.0f}, "-12", Color::Red(), 36);
    service->FloatText({-4.0f, 0.0f, 0.0f}, "-7", Color::Yellow(), 28);
    ASSERT_EQ(service->ActiveTextCount(), 2);
    EXPECT_EQ(service->TextCount(), 2);
    const std::vector<FloatingUIText*> shown = Texts(true);
    ASSERT_EQ(shown.size(), 2u);
    for (FloatingUIText* text : shown) {
        SCOPED_TRACE(Label(*text));
        EXPECT_EQ(text->GetGameObject().GetTransform().GetParent()->GetGameObject().GetName(),
                  FloatingTextService::ContainerObjectName);
        const Platform::Ui::Label& label = *text->floatingTextLabel.Get();
        // The search promises no order, so each text is recognised by its label.
        const bool first = label.GetText() == "-12";
        // Red and yellow both have full red, so one value fits both texts.
        EXPECT_EQ(label.GetColor().r, 1.0f);
        EXPECT_EQ(label.GetFontSize(), first ? 36.0f : 28.0f);
        EXPECT_EQ(text->GetGameObject().GetTransform().GetPosition().x, first ? 1.0f : -4.0f);
        EXPECT_NE(text->GetGameObject().GetComponent<Platform::Ui::Canvas>()->GetWorldCamera(), nullptr)
            << "injected as it was made: its canvas sees through the world camera";
    }

    // Half a second in, both texts are still in use, so the next call has to make a third.
    program.engine.Steps(5, Frame);
    service->FloatText({0.0f, 0.0f, 0.0f}, "-3", Color::White(), 20);
    EXPECT_EQ(service->TextCount(), 3) << "both others are still on screen";
    // The first two are now at 1.1 s and gone, while the third is only at 0.6 s.
    program.engine.Steps(6, Frame);  // 1.1 s after the first two
    EXPECT_EQ(service->ActiveTextCount(), 1);
    ASSERT_EQ(Texts(true).size(), 1u);
    EXPECT_EQ(Label(*Texts(true).front()), "-3") << "the later one keeps its own second";
    // Brings the third to 1.1 s as well, which empties the screen.
    program.engine.Steps(5, Frame);
    EXPECT_EQ(service->ActiveTextCount(), 0);
    EXPECT_EQ(Texts(false).size(), 3u) << "back in the pool, switched off";

    service->FloatText({0.0f, 0.0f, 0.0f}, "again", Color::White(), 20);
    EXPECT_EQ(service->TextCount(), 3) << "a free text is lent again";
    EXPECT_EQ(log.Count(Platform::Log::LogType::Warning) + log.Count(Platform::Log::LogType::Error), 0u);
}

// The clip lifts the text 1.5 units and fades it over its second half; its life is game
// time, so a paused game keeps it on screen.
TEST_F(FloatingTexts, RisesFadesInItsSecondHalfAndWaitsWhileTheGameIsPaused) {
    service->FloatText({0.0f, 1.0f, 0.0f}, "+5", Color::Green(), 30);
    FloatingUIText& text = *Texts(true).front();
    program.engine.Steps(4, Frame);
    // At 0.4 s a steady climb of 1.5 units would have reached 1.0 + 0.6 = 1.6.
    EXPECT_GT(text.GetTransform().GetPosition().y, 1.5f);
    EXPECT_EQ(text.floatingTextLabel.Get()->GetColor().a, 1.0f) << "the fade starts halfway";

    Platform::Engine::Time::SetTimeScale(0.0f);
    // Three seconds of frames, three times the clip's length, yet at scale zero the text does not
    // age.
    program.engine.Steps(30, Frame);
    EXPECT_EQ(service->ActiveTextCount(), 1);
    Platform::Engine::Time::SetTimeScale(1.0f);
    // Adds 0.6 s to the 0.4 s from before the pause, so the clip stands at its end: height 1.0 +
    // 1.5 = 2.5 and alpha 0.
    program.engine.Steps(6, Frame);
    EXPECT_NEAR(text.GetTransform().GetPosition().y, 2.5f, 1e-3f);
    EXPECT_NEAR(text.floatingTextLabel.Get()->GetColor().a, 0.0f, 1e-3f);
    // Carries the clip past its end, after which the text is returned.
    program.engine.Steps(2, Frame);
    EXPECT_EQ(service->ActiveTextCount(), 0);

    service->FloatText({0.0f, 1.0f, 0.0f}, "+6", Color::Green(), 30);
    // The pool lends the very same object, which ended its last run raised and fully faded, so
    // position and alpha both have to be reset.
    EXPECT_EQ(Texts(true).front(), &text);
    EXPECT_EQ(text.GetTransform().GetPosition().y, 1.0f) << "a lent text starts from its new point";
    EXPECT_EQ(text.floatingTextLabel.Get()->GetColor().a, 1.0f);
}

// The container went with its scene (here, destroyed): a new one is made, and the texts
// that went with the old one are never lent again.
TEST_F(FloatingTexts, AContainerThatWentIsMadeAgainWithFreshTexts) {
    service->FloatText({0.0f, 0.0f, 0.0f}, "old", Color::White(), 20);
    // Lets the text finish first, so it is waiting in the pool when its container goes.
    program.engine.Steps(12, Frame);
    FloatingUIText* old = Texts(false).front();
    // Destroying the container takes its child texts along. After the next step the old pointer is
    // dangling and is not used again.
    Platform::Engine::GameObject::Destroy(old->GetTransform().GetParent()->GetGameObject());
    program.engine.Step(Frame);

    service->FloatText({0.0f, 0.0f, 0.0f}, "new", Color::White(), 20);
    ASSERT_EQ(Texts(true).size(), 1u);
    EXPECT_EQ(Label(*Texts(true).front()), "new");
    // The count starts over: the text that was destroyed is no longer part of it.
    EXPECT_EQ(service->TextCount(), 1);
    program.engine.Steps(12, Frame);
    EXPECT_EQ(service->ActiveTextCount(), 0);
}

TEST_F(FloatingTexts, DisposingSendsTheTextsOnScreenBackAndLaterCallsDoNothing) {
    service->FloatText({0.0f, 0.0f, 0.0f}, "-1", Color::White(), 20);
    // The text is at the very start of its clip, so only the disposal can have taken it off the
    // screen.
    service->Dispose();
    program.engine.Step(Frame);
    EXPECT_EQ(service->ActiveTextCount(), 0);
    // A call after disposal is ignored rather than treated as an error.
    service->FloatText({0.0f, 0.0f, 0.0f}, "-2", Color::White(), 20);
    EXPECT_EQ(service->ActiveTextCount(), 0);
}

// One unusable template: made is what the directory gets, with null standing for no template, and
// logged is the text expected in the log.
struct BadTemplateCase {
    const char* name;
    UIObjectTemplate made;
    const char* logged;
};

// A content error reaches the log, never the caller; the call shows nothing.
TEST(FloatingTextContentErrors, AreLoggedByTheCallAndThrowNothing) {
    // The second template does build an object, so it gets past the null check and fails only when
    // its root is searched for the component.
    const BadTemplateCase cases[] = {
        {"no template", nullptr, "FloatingTextService: UIComponentDirectory.FloatingUITextTemplate is not set"},
        {"no FloatingUIText",
         [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
             return parent.GetGameObject().GetScene()->CreateGameObject("Plain", &parent);
         },
         "FloatingTextService: the floating text template has no FloatingUIText at its root"},
    };
    for (const BadTemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the program, so a message from the previous case
        // cannot satisfy the check.
        Platform::Testing::ScopedRecordingLogHandler log;
        auto directory = std::make_shared<UIComponentDirectory>();
        directory->FloatingUITextTemplate = c.made;
        Game::UI::Testing::ProgramOptions options;
        // Captures the shared pointer by value, so the callback keeps the directory alive by
        // itself.
        options.Register = [directory](Platform::Di::ContainerBuilder& builder,
                                       const Platform::Bus::MessageBusOptions&) {
            builder.RegisterInstance(directory);
            // Registered as a plain singleton rather than an entry point, so the test calls Start
            // itself.
            builder.Register<FloatingTextService>(Platform::Di::Lifetime::Singleton).AsSelf();
        };
        Game::UI::Testing::PresentationProgram program(options);
        auto service = program.container->Resolve<FloatingTextService>();
        service->Start();
        EXPECT_NO_THROW(service->FloatText({0.0f, 0.0f, 0.0f}, "-1", Color::White(), 20));
        EXPECT_EQ(service->ActiveTextCount(), 0);
        // The problem is logged as an exception even though none leaves the call, so the log is
        // where it can be seen.
        EXPECT_TRUE(log.Contains(Platform::Log::LogType::Exception, c.logged)) << c.logged;
    }
}

}  // namespace
}  // namespace Game::UI::Testing
