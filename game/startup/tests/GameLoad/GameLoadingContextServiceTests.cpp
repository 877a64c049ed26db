/*
 * Checks which calls create, keep, change and drop the context held by the service, reading it
 * back as an optional that is empty until the first initialization. Joining a match edits the
 * stored context, so it needs an earlier InitializeContext with no ResetContext in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/startup/api/GameLoad/GameLoadingContextService.h"

namespace Game::Startup {
namespace {

using Game::Startup::GameLoadingContext;

TEST(GameLoadingContextService, AMatchSurvivesANewInitializationForTheSameStudentOnly) {
    GameLoadingContextService service;
    EXPECT_EQ(service.GameLoadingContext(), std::nullopt);

    service.InitializeContext("s1");
    EXPECT_EQ(service.GameLoadingContext(), GameLoadingContext("s1", "", false));
    service.UpdateToJoinGivenMatch("m9");
    // The same id keeps the joined match and its flag; a plain overwrite would give ("s1", "",
    // false) here.
    service.InitializeContext("s1");
    EXPECT_EQ(service.GameLoadingContext(), GameLoadingContext("s1", "m9", true));
    service.InitializeContext("S1");  // exact comparison
    EXPECT_EQ(service.GameLoadingContext(), GameLoadingContext("S1", "", false));
    service.InitializeContext("s2");
    EXPECT_EQ(service.GameLoadingContext(), GameLoadingContext("s2", "", false));
}

TEST(GameLoadingContextService, NoStudentIdKeepsAContextThatHasNoneEither) {
    GameLoadingContextService service;
    service.InitializeContext("");
    service.UpdateToJoinGivenMatch("m1");
    // Empty equals empty, so this counts as the same student and m1 stays.
    service.InitializeContext("");
    EXPECT_EQ(service.GameLoadingContext(), GameLoadingContext("", "m1", true));
}

TEST(GameLoadingContextService, JoiningAMatchWithoutAContextFailsAndLeavesNone) {
    const char* const expected = "GameLoadingContext is not initialized.";
    GameLoadingContextService service;
    // Both ways to have no context are tried: before any initialization and after a reset.
    for (bool afterReset : {false, true}) {
        SCOPED_TRACE(afterReset);
        if (afterReset) {
            service.InitializeContext("s1");
            service.ResetContext();
        }
        try {
            service.UpdateToJoinGivenMatch("m9");
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), expected);
        }
        EXPECT_EQ(service.GameLoadingContext(), std::nullopt);
    }
}

TEST(GameLoadingContextService, AContextReadEarlierIsASnapshot) {
    GameLoadingContextService service;
    service.InitializeContext("s1");
    // The value is held across the update, so m9 must not show up in it.
    const std::optional<GameLoadingContext> before = service.GameLoadingContext();
    service.UpdateToJoinGivenMatch("m9");
    EXPECT_EQ(before, GameLoadingContext("s1", "", false));
}

}  // namespace
}  // namespace Game::Startup
