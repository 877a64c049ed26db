/*
 * Opens links through a running test program and checks which of them reach the recording opener,
 * what is logged about the others, and how focus changes turn an opened link into the refocus
 * flag. Each test builds its own LifecycleProgram and raises focus changes through Application's
 * static calls, so the service hears them as it would from the engine. The flag works in two
 * stages: an opened link is remembered during the current focus period, and the next gain of focus
 * makes it visible through WasUrlClickedBeforeRefocus. A loss of focus turns the visible flag off
 * again but keeps the remembered link.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "game/startup/tests/Lifecycle/LifecycleProgram.h"

namespace Game::Startup::Testing {
namespace {

using Platform::Engine::Application;
using Platform::Log::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One step of a focus story: open a link (sensitive or not), lose or gain focus; then
// the flag the screens read.
enum class Step { OpenSensitive, OpenPlain, OpenRefused, LoseFocus, GainFocus };

// The expectations are cumulative: each bool holds after all the steps up to and including its
// own, so the order within a story matters.
struct FocusStory {
    const char* name;
    std::vector<std::pair<Step, bool>> steps;  // the step, then WasUrlClickedBeforeRefocus after it
};

TEST(ApplicationUrlServiceTest, TheRefocusFlagFollowsTheLinksOfTheLastFocusPeriod) {
    // The second and third stories differ only in the order of the two links: sensitive then plain
    // gives false, plain then sensitive gives true. The last opened link of a period decides, not
    // whether there was a sensitive one at some point.
    const std::vector<FocusStory> stories = {
        {"a sensitive link, out and back, out and back again",
         {{Step::OpenSensitive, false},
          {Step::LoseFocus, false},
          {Step::GainFocus, true},
          {Step::OpenPlain, true},  // true until the next focus loss
          {Step::LoseFocus, false},
          {Step::GainFocus, false}}},
        {"a sensitive link, then a plain one before leaving",
         {{Step::OpenSensitive, false}, {Step::OpenPlain, false}, {Step::LoseFocus, false}, {Step::GainFocus, false}}},
        {"a plain link, then a sensitive one before leaving",
         {{Step::OpenPlain, false}, {Step::OpenSensitive, false}, {Step::LoseFocus, false}, {Step::GainFocus, true}}},
        {"a refused link is no step out",
         {{Step::OpenRefused, false}, {Step::LoseFocus, false}, {Step::GainFocus, false}}},
        {"a refocus without a loss takes the period's flag",
         {{Step::OpenSensitive, false}, {Step::GainFocus, true}, {Step::GainFocus, false}}},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.name);
        // A new program for each story, so neither the remembered link nor the visible flag
        // carries over from the story before.
        LifecycleProgram program;
        auto urls = program.Resolve<IApplicationUrlService>();
        int index = 0;
        for (const auto& [step, expected] : story.steps) {
            // The step's index goes into the failure message, since the same step can occur twice
            // in one story.
            SCOPED_TRACE(index++);
            switch (step) {
                case Step::OpenSensitive:
                    EXPECT_TRUE(urls->OpenURL("https://example.test/a", true));
                    break;
                case Step::OpenPlain:
                    EXPECT_TRUE(urls->OpenURL("https://example.test/b", false));
                    break;
                case Step::OpenRefused:
                    // The link is marked sensitive on purpose: had it counted, the later refocus
                    // would read true, so the false there comes from the refusal alone.
                    EXPECT_FALSE(urls->OpenURL("file:///etc/passwd", true));
                    break;
                case Step::LoseFocus:
                    Application::RaiseFocusChanged(false);
                    break;
                case Step::GainFocus:
                    Application::RaiseFocusChanged(true);
                    break;
            }
            // Read after each step and not just at the end, which also pins the moments when the
            // flag must not have changed yet.
            EXPECT_EQ(urls->WasUrlClickedBeforeRefocus(), expected);
        }
    }
}

// The reason is the tail of the logged message, compared word for word, so a change of wording in
// the service needs the same change here.
struct RefusedLink {
    const char* url;
    const char* reason;
};

TEST(ApplicationUrlServiceTest, OnlyHttpHttpsAndTheGamesSchemeReachTheOpener) {
    LifecycleProgram program;
    auto urls = program.Resolve<IApplicationUrlService>();

    const std::vector<RefusedLink> refused = {
        {"file:///etc/passwd", "a link with the scheme \"file\""},
        {"javascript:alert(1)", "a link with the scheme \"javascript\""},
        {"-flag", "a link without a scheme"},
        {"--new-window=https://example.test/", "a link without a scheme"},
        {"", "an empty link"},
        {"https://example.test/a b", "a link with spaces or control characters"},
        {"https://example.test/\nsecond", "a link with spaces or control characters"},
        {"https:example.test", "a link without an address after its scheme"},
        {"brightmantle:", "a link without an address after its scheme"},
        {"smb://host/share", "a link with the scheme \"smb\""},
    };
    for (const auto& link : refused) {
        SCOPED_TRACE(link.url);
        // Without this the messages of earlier links would pile up and ElementsAre, which wants
        // exactly one message here, would fail from the second link on.
        program.Log.Clear();
        EXPECT_FALSE(urls->OpenURL(link.url));
        EXPECT_THAT(program.Log.Messages(),
                    ElementsAre(std::string("ApplicationUrlService: refused to open ") + link.reason));
    }
    // Checked once after the loop: none of the refused links got as far as the opener.
    EXPECT_THAT(program.Opener->Opened(), IsEmpty());

    // Drops what the last refusal logged, so that the count of warnings below covers just the
    // accepted links.
    program.Log.Clear();
    // The upper-case link shows that the scheme is compared without regard to case, while the
    // comparison with Opened() shows that the text is handed on unchanged and in order.
    const std::vector<std::string> opened = {"https://example.test/path?q=1&r=2", "http://127.0.0.1:8080/",
                                             "HTTPS://EXAMPLE.TEST/", "brightmantle://auth/signin/?code=1"};
    for (const auto& url : opened) EXPECT_TRUE(urls->OpenURL(url)) << url;
    EXPECT_EQ(program.Opener->Opened(), opened);
    EXPECT_EQ(program.Log.Count(LogType::Warning), 0u);
}

// The link itself passes the checks here, so the false result and the logged error stem from the
// opener.
TEST(ApplicationUrlServiceTest, AnOpenerThatFailsIsAnErrorAndNoStepOut) {
    LifecycleProgram program;
    auto urls = program.Resolve<IApplicationUrlService>();
    program.Opener->FailWith("could not start xdg-open: No such file or directory");

    EXPECT_FALSE(urls->OpenURL("https://example.test/"));
    EXPECT_TRUE(program.Log.Contains(LogType::Error, "could not start xdg-open"));
    // A full loss and gain of focus is needed, because a wrongly remembered link would not show in
    // the flag before the gain.
    Application::RaiseFocusChanged(false);
    Application::RaiseFocusChanged(true);
    EXPECT_FALSE(urls->WasUrlClickedBeforeRefocus());
}

TEST(ApplicationUrlServiceTest, SignInPagesOpenInTheBrowserAsSensitiveLinks) {
    LifecycleProgram program;
    auto urls = program.Resolve<IApplicationUrlService>();
    auto authView = program.Resolve<IAuthViewService>();
    EXPECT_FALSE(authView->IsWebAuthSessionSupported());
    // The scheme getter is called on the concrete class. The static cast is unchecked and holds
    // because LifecycleProgram registers AuthViewService for this interface.
    EXPECT_EQ(std::static_pointer_cast<AuthViewService>(authView)->GetWebAuthSessionScheme(), "brightmantle");

    const std::string page = "https://auth.example.test/oauth2/authorize?client_id=c&state=s";
    EXPECT_TRUE(urls->OpenAuthView(page));
    EXPECT_THAT(program.Opener->Opened(), ElementsAre(page));
    Application::RaiseFocusChanged(false);
    Application::RaiseFocusChanged(true);
    // OpenAuthView takes no sensitivity argument, so a true flag here means that it marks the page
    // as sensitive by itself.
    EXPECT_TRUE(urls->WasUrlClickedBeforeRefocus());

    // Sign-in pages go through the same refusal as other links. Contains is used since the log is
    // not cleared in this test.
    EXPECT_FALSE(urls->OpenAuthView("javascript:alert(1)"));
    EXPECT_THAT(program.Log.Messages(), ::testing::Contains(HasSubstr("refused to open")));
}

}  // namespace
}  // namespace Game::Startup::Testing
