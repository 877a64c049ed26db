/*
 * Pins the title and message that ShutdownReasonToHuman gives for codes 1 to 21, for a code it has
 * no text for, and for Ok. One table drives the conversions while a single recording log handler
 * listens, so the log can be compared once for the whole table. A fixed configuration path is
 * checked at the end.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/gameservices/Session/MultiplayerConstants.h"
#include "game/gameservices/api/Session/NetworkUtils.h"

namespace Game::GameServices {
namespace {

TEST(NetworkUtilsTest, EveryShutdownReasonHasItsTexts) {
    struct Case {
        int Reason;
        const char* Title;
        const char* Message;
    };
    // The codes are written as plain numbers and cast to ShutdownReason, so the table ties each
    // text to a numeric value: renumbering the reasons fails here even if every text stays the
    // same.
    const Case cases[] = {
        {1, "Error", "Shutdown was caused by some internal error"},
        {2, "Incompatible Config", "Mismatching type between client Server Mode and Shared Mode"},
        {3, "Room name in use", "There's a room with that name! Please try a different name or wait a while."},
        {4, "Disconnected By Plugin Logic", "You were kicked, the room may have been closed"},
        {5, "Game Closed", "The session cannot be joined, the game is closed"},
        {6, "Game Not Found", "This room does not exist"},
        {7, "Max Players", "The Max CCU has been reached, please try again later"},
        {8, "Invalid Region", "The currently selected region is invalid"},
        {9, "ID already exists", "A room with this name has already been created"},
        {10, "Game is full", "This lobby is full!"},
        {11, "Invalid Authentication", "The Authentication values are invalid"},
        {12, "Authentication Failed", "Custom authentication has failed"},
        {13, "Authentication Expired", "The authentication ticket has expired"},
        {14, "Cloud Timeout", "The connection with the hosted relay service has timed out"},
        {15, "Already Running", "The networking session is already running; it was asked to start again"},
        {16, "Invalid Arguments", " StartGame arguments does not meet the requirements"},
        {17, "Host Migration", "Runner is shutting down because of a Host Migration is about to happen"},
        {18, "Connection Timeout", "Connection with a remote server failed by timeout"},
        {19, "Connection Refused", "Connection with a remote server failed because it was refused"},
        {20, "Operation Timeout", "The current operation has timed out"},
        {21, "Operation Canceled", "The current operation was canceled"},
        {42, "Unknown Shutdown Reason", "42"},
    };
    // Has to exist before the first conversion, since the comparison after the loop covers what
    // all rows logged.
    Platform::Testing::ScopedRecordingLogHandler log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        const ShutdownReasonText text = NetworkUtils::ShutdownReasonToHuman(static_cast<ShutdownReason>(c.Reason));
        EXPECT_EQ(text.Title, c.Title);
        EXPECT_EQ(text.Message, c.Message);
    }
    // Exactly one message for the whole table: codes 1 to 21 log nothing, and 42 is reported as
    // well as shown, its number becoming the message text.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Unknown ShutdownReason 42"});
    // An ordinary end has nothing to tell the player, so both texts are absent rather than empty;
    // a caller has to test them before reading.
    const ShutdownReasonText normal = NetworkUtils::ShutdownReasonToHuman(ShutdownReason::Ok);
    EXPECT_FALSE(normal.Title.has_value());
    EXPECT_FALSE(normal.Message.has_value());
    EXPECT_EQ(MultiplayerConstants::EnvironmentFileRelativePath(),
              "UntrackedConfigurations/MultiplayerUntrackedConfiguration.json");
}

}  // namespace
}  // namespace Game::GameServices
