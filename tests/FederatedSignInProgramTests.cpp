#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/auth/api/FederatedSignInResult.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "tests/ProgramContent.h"
#include "tests/StandinEnvironment.h"
#include "tests/StandinProgram.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/StandinServer.h"

namespace App::Testing {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
// The fixture's Google user (tools/standin/fixtures/signin.json) and the student it is.
constexpr const char* GoogleStudent = "student-cleo";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The single-player world's content, but for the desktop's link opener: a script that notes
// the page the program asks to open, where the test, as the browser, reads it.
class ContentWithNotedPages {
public:
    ContentWithNotedPages() {
        std::filesystem::copy(SinglePlayerContentDirectory(), Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path opener = _folder.Path() / "open-page";
        // Written aside and renamed, so the page is whole once the file is there.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << Opened().string() << ".part' && mv '"
                              << Opened().string() << ".part' '" << Opened().string() << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const std::filesystem::path desktop = Path() / "config" / "DesktopIntegrationConfig.json";
        nlohmann::json config = nlohmann::json::parse(ReadText(desktop));
        config["UrlOpenerProgram"] = opener.string();
        std::ofstream(desktop) << config.dump(2);
    }

    std::filesystem::path Path() const { return _folder.Path() / "content"; }
    std::filesystem::path Opened() const { return _folder.Path() / "opened.txt"; }

private:
    TempDirectory _folder;
};

// What a browser does with the stand-in's hosted page: opens the address as the game made
// it and is sent back (302) with the link into the game, which it does not follow.
std::optional<std::string> LinkBackFrom(const std::string& page) {
    const auto pathStart = page.find('/', page.find("://") + 3);
    httplib::Client browser(page.substr(0, pathStart));
    browser.set_follow_location(false);
    browser.set_url_encode(false);
    const auto answer = browser.Get(page.substr(pathStart));
    if (!answer || answer->status != 302) return std::nullopt;
    return answer->get_header_value("Location");
}

// A player signs in with Google on one machine: the shipped configuration's client ids
// and scopes as they are, against the stand-in, through the desktop's own ways (the page
// opened by the link opener, the link back handed over by a second start), on to
// GameReady with the provider's student.
TEST(FederatedSignInProgram, AGoogleSignInWithTheShippedClientsReachesGameReady) {
    ContentWithNotedPages content;
    GameProgramOptions options;
    options.Arguments = {"korvo", "--profile", "cleo"};
    options.BatchMode = false;
    options.ContentDirectory = content.Path();
    // The shipped password client too.
    StandinProgram game(options, {{"KORVO_USER_POOL_CLIENT_ID", std::nullopt}});
    Platform::Engine::Engine& engine = game.Engine();
    const Platform::Testing::RecordingLogHandler& console = game.console;
    // The answers come on the stand-in's threads and the opener runs as its own process:
    // the frames go on until each step is done, as a guard against a hang only.
    const auto stepUntil = [&game](const std::function<bool()>& done) { return game.StepUntil(done); };
    RuntimeMainLifetimeScope* scope = nullptr;
    std::shared_ptr<Game::Auth::IGameAuthStateContainer> auth;
    ASSERT_TRUE(stepUntil([&] {
        const auto scopes = engine.Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
        scope = scopes.empty() ? nullptr : scopes.front();
        if (!auth && scope && scope->IsBuilt())
            auth = scope->Container()->Resolve<Game::Auth::IGameAuthStateContainer>();
        return auth && auth->GameAuthState() == Game::Auth::GameAuthState::SignedOut;
    })) << "a first start waits signed out for the player's sign-in";

    // The sign-in screen's Google button.
    const auto cognito =
        scope->Container()->Resolve<Game::Auth::IAuthenticationServiceCollection>()->GetMainAuthService();
    Platform::Async::Task<Game::Auth::FederatedSignInResult> signingIn =
        cognito->FederatedSignInAsync(Game::Auth::FederatedProvider::Google, {});
    ASSERT_TRUE(stepUntil([&] { return std::filesystem::exists(content.Opened()); })) << "the page was never opened";
    std::string page = ReadText(content.Opened());
    page.erase(page.find_last_not_of('\n') + 1);
    const std::optional<std::string> link = LinkBackFrom(page);
    ASSERT_TRUE(link) << "the hosted page refused the request";
    ASSERT_EQ(link->find("error="), std::string::npos) << *link;

    // The desktop starts the game with the link; the start hands it to the running one.
    GameProgramOptions later = game.Options();
    later.Arguments = {"korvo", "--profile", "cleo", *link};
    later.Clock = nullptr;
    ASSERT_TRUE(GameProgram(later).HandedOff());

    const auto state = scope->Container()->Resolve<Game::Startup::IStateContainer>();
    ASSERT_TRUE(stepUntil([&] { return state->GameState() == Game::Startup::GameState::GameReady; }))
        << ::testing::PrintToString(console.Messages());
    ASSERT_TRUE(signingIn.IsCompleted());
    EXPECT_TRUE(signingIn.GetResult().Success) << signingIn.GetResult().Error.value_or("");
    ASSERT_TRUE(state->CurrentStudent());
    EXPECT_EQ(state->CurrentStudent()->StudentId, GoogleStudent);
    // The session of the shipped Google client, its user read with the page's access token.
    EXPECT_TRUE(cognito->IsAuthorized());
    ASSERT_NE(cognito->CurrentUser(), nullptr);
    EXPECT_EQ(cognito->CurrentUser()->Provider(), Game::Auth::FederatedProvider::Google);
    std::optional<std::string> studentId;
    EXPECT_TRUE(cognito->CurrentUser()->TryGetStudentId(studentId));
    EXPECT_EQ(studentId, GoogleStudent);

    // The page was asked with the shipped Google client and the user API's scope.
    bool authorized = false;
    for (const auto& entry : game.Standin().Journal().Entries()) {
        if (entry.at("operation") != "authorize") continue;
        authorized = true;
        EXPECT_EQ(entry.at("details").at("client_id"), "lumenspire-google-client");
        EXPECT_NE(entry.at("details").at("scope").get<std::string>().find("aws.cognito.signin.user.admin"),
                  std::string::npos);
    }
    EXPECT_TRUE(authorized);
}

}  // namespace
}  // namespace App::Testing
