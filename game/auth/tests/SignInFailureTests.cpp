/*
 * Checks how a finished sign-in response is sorted into a failure kind, a reason text and a retry
 * verdict, and how the result is worded as a sentence. The table test hands prepared responses to
 * SignInFailure::Of and compares all three results row by row; the second test takes the same
 * object one step further, through Describe. The responses are built in memory from an exception,
 * an error text, a cancellation or a success, so no request is sent.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "game/auth/api/Cognito/CognitoApiException.h"
#include "game/auth/api/SignInFailure.h"

namespace Game::Auth {
namespace {

using Response = Base::Results::APIResponse<>;

// The three values travel inside the response as an exception_ptr, so SignInFailure::Of has to
// recover them from the stored exception. The rows use an empty type with status 0 for a request
// that got no HTTP answer, and an empty type with a real status for an answer that named no
// exception type.
Response Pool(const std::string& message, const std::string& type, long status) {
    return Response::FromException(std::make_exception_ptr(CognitoApiException(message, type, status)));
}

// Kinds are compared as text so that a failed check prints "Refused" instead of a bare number. A
// new kind needs its own case here: two different unlisted kinds would both come out as "?" and
// compare equal.
const char* Name(SignInFailureKind kind) {
    switch (kind) {
        case SignInFailureKind::None:
            return "None";
        case SignInFailureKind::Cancelled:
            return "Cancelled";
        case SignInFailureKind::Unavailable:
            return "Unavailable";
        case SignInFailureKind::Refused:
            return "Refused";
        case SignInFailureKind::Failed:
            return "Failed";
    }
    return "?";
}

// The user pool's refusals of the account end a run without sign-in screens at once;
// only a sign-in that got no answer, or one the pool failed or throttled, is worth another
// attempt. Everything else would fail the same way again.
TEST(SignInFailureTest, RefusalsAndOtherFailuresEndOnlyTransportFailuresAreRetried) {
    // The HTTP status alone does not decide the kind: 400 occurs with Refused, Unavailable and
    // Failed, and there the exception type makes the difference. Without a type the status counts:
    // 0 and 503 are Unavailable, 200 is Failed. The reason reads "type: message"; an empty type
    // leaves the message alone, and a message equal to the type is given once, as in "type without
    // text".
    const struct {
        const char* Name;
        Response Given;
        SignInFailureKind Kind;
        std::string Reason;
    } cases[] = {
        {"wrong password", Pool("Incorrect username or password.", "NotAuthorizedException", 400),
         SignInFailureKind::Refused, "NotAuthorizedException: Incorrect username or password."},
        {"locked out", Pool("Password attempts exceeded", "NotAuthorizedException", 400), SignInFailureKind::Refused,
         "NotAuthorizedException: Password attempts exceeded"},
        {"unknown user", Pool("User does not exist.", "UserNotFoundException", 400), SignInFailureKind::Refused,
         "UserNotFoundException: User does not exist."},
        {"reset required", Pool("Password reset required for the user", "PasswordResetRequiredException", 400),
         SignInFailureKind::Refused, "PasswordResetRequiredException: Password reset required for the user"},
        {"not confirmed", Pool("User is not confirmed.", "UserNotConfirmedException", 400), SignInFailureKind::Refused,
         "UserNotConfirmedException: User is not confirmed."},
        {"type without text", Pool("NotAuthorizedException", "NotAuthorizedException", 400), SignInFailureKind::Refused,
         "NotAuthorizedException"},
        {"connection refused", Pool("Failed to connect to 127.0.0.1 port 1: Couldn't connect to server", "", 0),
         SignInFailureKind::Unavailable, "Failed to connect to 127.0.0.1 port 1: Couldn't connect to server"},
        {"time-out", Pool("Operation timed out after 10000 milliseconds", "", 0), SignInFailureKind::Unavailable,
         "Operation timed out after 10000 milliseconds"},
        {"internal error", Pool("An error occurred", "InternalErrorException", 500), SignInFailureKind::Unavailable,
         "InternalErrorException: An error occurred"},
        {"gateway", Pool("The user pool answered with HTTP 503", "", 503), SignInFailureKind::Unavailable,
         "The user pool answered with HTTP 503"},
        {"throttled", Pool("Rate exceeded", "TooManyRequestsException", 400), SignInFailureKind::Unavailable,
         "TooManyRequestsException: Rate exceeded"},
        {"bad request", Pool("Missing required parameter USERNAME", "InvalidParameterException", 400),
         SignInFailureKind::Failed, "InvalidParameterException: Missing required parameter USERNAME"},
        {"unknown client", Pool("User pool client x does not exist.", "ResourceNotFoundException", 400),
         SignInFailureKind::Failed, "ResourceNotFoundException: User pool client x does not exist."},
        {"challenge", Pool("The user pool asks for the NEW_PASSWORD_REQUIRED challenge", "", 200),
         SignInFailureKind::Failed, "The user pool asks for the NEW_PASSWORD_REQUIRED challenge"},
        {"no credentials", Response::FromError("No saved credentials found"), SignInFailureKind::Failed,
         "No saved credentials found"},
        {"another error", Response::FromException(std::make_exception_ptr(std::logic_error("backend down"))),
         SignInFailureKind::Failed, "backend down"},
        {"cancelled", Response::FromCancelled(), SignInFailureKind::Cancelled, "The operation was canceled."},
        {"signed in", Response::FromSuccess(), SignInFailureKind::None, ""},
    };
    for (const auto& c : cases) {
        // The rows share the same expectation lines, so the trace is what tells which row failed.
        SCOPED_TRACE(c.Name);
        const SignInFailure failure = SignInFailure::Of(c.Given);
        // Both sides are C strings, and EXPECT_EQ would compare their addresses rather than their
        // characters.
        EXPECT_STREQ(Name(failure.Kind), Name(c.Kind));
        EXPECT_EQ(failure.Reason, c.Reason);
        // The retry verdict depends on the kind alone. It must be false for None as well, so a
        // successful sign-in is not repeated.
        EXPECT_EQ(failure.MayRetry(), c.Kind == SignInFailureKind::Unavailable);
    }
}

// The argument becomes the subject of the sentence: a refusal turns it into a possessive, "The
// server's sign-in was refused", while a Failed result gives "The client cannot sign in". The
// reason follows in parentheses in both.
TEST(SignInFailureTest, TheLineSaysWhetherTheAccountWasRefused) {
    EXPECT_EQ(SignInFailure::Of(Pool("User does not exist.", "UserNotFoundException", 400)).Describe("The server"),
              "The server's sign-in was refused (UserNotFoundException: User does not exist.)");
    EXPECT_EQ(SignInFailure::Of(Response::FromError("No saved credentials found")).Describe("The client"),
              "The client cannot sign in (No saved credentials found)");
}

}  // namespace
}  // namespace Game::Auth
