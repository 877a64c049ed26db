#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/Button.h"
#include "game/account/Auth/CompleteProfileDialog.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/UIPopup.h"
#include "tests/ProgramContent.h"
#include "tests/StandinProgram.h"

namespace App::Testing {
namespace {

// The fixture's e-mail student whose platform record has no name yet: the load asks for
// the profile to be completed before it goes on.
constexpr const char* Dev = "dev.student@example.org";
constexpr const char* DevPassword = "Tower-Blocks-44";

GameProgramOptions DevOptions(bool headless) {
    GameProgramOptions options;
    options.Arguments = {"korvo", "-userName", Dev};
    if (headless) options.Arguments.insert(options.Arguments.begin() + 1, "--headless");
    options.BatchMode = false;
    options.ContentDirectory = SinglePlayerContentDirectory();
    return options;
}

std::shared_ptr<Game::Startup::IStateContainer> State(StandinProgram& game) {
    RuntimeMainLifetimeScope* scope = game.RootScope();
    return scope && scope->IsBuilt() ? scope->Container()->Resolve<Game::Startup::IStateContainer>() : nullptr;
}

// Without a window nobody could fill the form in: the load fails at once, saying why,
// instead of waiting for ever at its preparation.
TEST(ProfileCompletionProgram, APlayerWithoutAWindowFailsTheLoadAtOnceWhenTheProfileMustBeCompleted) {
    StandinProgram game(DevOptions(true), {{"KORVO_SERVER_PASSWORD", DevPassword}});
    std::shared_ptr<Game::Startup::IStateContainer> state;
    ASSERT_TRUE(game.StepUntil([&] {
        if (!state) state = State(game);
        return state && state->GameState() == Game::Startup::GameState::Error;
    })) << ::testing::PrintToString(game.console.Messages());
    EXPECT_EQ(game.Engine().Scenes().FindObjectOfType<Game::Account::CompleteProfileDialog>(true), nullptr);
    bool said = false;
    for (const std::string& line : game.console.Messages()) {
        said = said || line.find("no complete-profile dialog is there to ask") != std::string::npos;
    }
    EXPECT_TRUE(said) << ::testing::PrintToString(game.console.Messages());
}

// A window's student completes the form the load raises over the loading screen, and the
// load goes on to the game with the name given.
TEST(ProfileCompletionProgram, AWindowsStudentCompletesTheProfileOverTheLoadingScreenAndPlays) {
    StandinProgram game(DevOptions(false), {{"KORVO_SERVER_PASSWORD", DevPassword}});
    Game::Account::CompleteProfileDialog* form = nullptr;
    ASSERT_TRUE(game.StepUntil([&] {
        form = game.Engine().Scenes().FindObjectOfType<Game::Account::CompleteProfileDialog>(true);
        return form && form->IsVisible();
    })) << ::testing::PrintToString(game.console.Messages());

    Platform::Engine::Transform* view = form->GetPopup()->ViewTransform();
    view->Find("PreferredNameInputField")
        ->GetGameObject()
        .GetComponent<Game::UI::ExtendedInputField>()
        ->SetText("Devi");
    view->Find("GradeDropdown")->GetGameObject().GetComponent<Game::UI::ExtendedDropdown>()->SetValue(2);
    Platform::Ui::Button* submit = view->Find("SubmitButton")->GetGameObject().GetComponent<Platform::Ui::Button>();
    ASSERT_TRUE(submit->IsInteractable());
    submit->GetOnClick().Invoke();

    ASSERT_TRUE(game.LoadToGameReady()) << ::testing::PrintToString(game.console.Messages());
    const auto state = State(game);
    ASSERT_TRUE(state->CurrentStudent());
    EXPECT_EQ(state->CurrentStudent()->StudentId, "student-dev");
    EXPECT_EQ(state->CurrentStudent()->PreferredName, "Devi");
    EXPECT_FALSE(form->IsVisible());
}

}  // namespace
}  // namespace App::Testing
