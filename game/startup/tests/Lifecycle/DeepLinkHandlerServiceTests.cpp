/*
 * Checks how deep links get from the command line, the host or a direct call onto the message bus
 * as DeepLinkEventArgs. LifecycleProgram collects what is published in Links, while some tests add
 * a second listener that waits or throws. Command-line links are filtered by the configured prefix
 * when the entry points start; links raised by the host are passed on without that filter.
 * Listeners must therefore be subscribed before the start, which StartedWith arranges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "game/startup/tests/Lifecycle/LifecycleProgram.h"

namespace Game::Startup::Testing {
namespace {

using Platform::Engine::Application;
using Platform::Log::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// WatchDeepLinks runs in BeforeStart, after the container is built and before the first engine
// step. Subscribed any later, it would miss the links that are read from the command line at the
// start.
LifecycleProgram::Setup StartedWith(std::vector<std::string> commandLine, std::string prefix = "brightmantle://") {
    LifecycleProgram::Setup setup;
    setup.CommandLine = std::move(commandLine);
    setup.DeepLinkPrefix = std::move(prefix);
    setup.BeforeStart = [](LifecycleProgram& program) { program.WatchDeepLinks(); };
    return setup;
}

TEST(DeepLinkHandlerServiceTest, CommandLineLinksWithTheExactPrefixArePublishedInOrder) {
    LifecycleProgram program(
        StartedWith({"brightmantle://program-path", "brightmantle://auth/signin/?code=1", "-batchmode",
                     "BRIGHTMANTLE://auth/signin/?code=2", "xbrightmantle://x", "brightmantle://second"}));
    EXPECT_THAT(program.Links, ElementsAre("brightmantle://auth/signin/?code=1", "brightmantle://second"));
}

TEST(DeepLinkHandlerServiceTest, AHostsLinkIsPublishedWhateverItsFormUntilTheServiceIsDisposed) {
    LifecycleProgram program(StartedWith({"korvo"}));
    ASSERT_THAT(program.Links, IsEmpty());

    Application::RaiseDeepLinkActivated("https://not-our-scheme.test/x");
    Application::RaiseDeepLinkActivated("brightmantle://auth/signin/?code=3");
    EXPECT_THAT(program.Links, ElementsAre("https://not-our-scheme.test/x", "brightmantle://auth/signin/?code=3"));

    // The service is registered under both interfaces, so the cast reaches the same object.
    // Disposing it ends its interest in the host's links while the program and its listener keep
    // running.
    std::dynamic_pointer_cast<Platform::Di::IDisposable>(program.Resolve<IDeepLinkHandlerService>())->Dispose();
    Application::RaiseDeepLinkActivated("brightmantle://late");
    EXPECT_EQ(program.Links.size(), 2u);
}

TEST(DeepLinkHandlerServiceTest, APublicationCompletesOnlyWhenEveryListenerHas) {
    LifecycleProgram program(StartedWith({"korvo"}));
    Platform::Async::TaskCompletionSource<void> dialog;
    // This listener returns a task that stays open until the test completes it, standing in for a
    // dialog the player has not closed.
    program.Subscriptions.Add(program.Resolve<Platform::Bus::IAsyncSubscriber<DeepLinkEventArgs>>()->Subscribe(
        [&dialog](std::shared_ptr<const DeepLinkEventArgs>, Platform::Async::CancellationToken) {
            return dialog.GetTask();
        }));

    auto publication = program.Resolve<IDeepLinkHandlerService>()->PublishDeepLink("brightmantle://auth");
    // Several frames pass, so the publication is really waiting for the listener and not just for
    // the next step.
    program.Engine().Steps(3);
    EXPECT_FALSE(publication.IsCompleted());
    // The program's own listener has its link already; one slow listener does not keep it from the
    // others.
    EXPECT_THAT(program.Links, ElementsAre("brightmantle://auth")) << "the whole link, unparsed";

    dialog.TrySetResult();
    program.Engine().Step();
    EXPECT_TRUE(publication.IsCompletedSuccessfully());
}

TEST(DeepLinkHandlerServiceTest, AListenersFailureOnAHostsLinkIsLoggedAndTheNextLinkStillArrives) {
    LifecycleProgram program(StartedWith({"korvo"}));
    program.Subscriptions.Add(program.Resolve<Platform::Bus::IAsyncSubscriber<DeepLinkEventArgs>>()->Subscribe(
        [](std::shared_ptr<const DeepLinkEventArgs>, Platform::Async::CancellationToken)
            -> Platform::Async::Task<void> { throw std::runtime_error("the sign-in could not read the link"); }));

    Application::RaiseDeepLinkActivated("brightmantle://one");
    program.Engine().Step();
    Application::RaiseDeepLinkActivated("brightmantle://two");
    program.Engine().Step();

    EXPECT_THAT(program.Links, ElementsAre("brightmantle://one", "brightmantle://two"));
    // One logged exception for each of the two links. The failure stays in the log and does not
    // reach the code that raised the link.
    EXPECT_EQ(program.Log.Count(LogType::Exception), 2u);
}

TEST(DeepLinkHandlerServiceTest, AnEmptyPrefixReadsNoCommandLineLinkAndSaysSo) {
    LifecycleProgram program(StartedWith({"korvo", "anything", "brightmantle://x"}, ""));
    // Not even the argument that looks like a link is published.
    EXPECT_THAT(program.Links, IsEmpty());
    EXPECT_TRUE(program.Log.Contains(LogType::Warning, "the deep-link prefix is empty"));
}

}  // namespace
}  // namespace Game::Startup::Testing
