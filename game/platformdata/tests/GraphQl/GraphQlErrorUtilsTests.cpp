/*
 * Parses literal GraphQL response bodies into GraphQlQueryResult and checks the one text that
 * GraphQlErrorUtils makes of their errors. Two tables drive most of it: the first feeds parsed
 * results to FormatGraphQlErrors, the second wraps a status, a transport text and a body in a
 * WebRequestException and checks which of the three supplies the error. Other tests look at the
 * parsed members themselves, so that a wrong read can be told apart from wrong formatting. No
 * network is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/platformdata/api/GraphQl/GraphQlErrorUtils.h"
#include "game/platformdata/api/GraphQl/GraphQlQueryResult.h"
#include "game/platformdata/api/GraphQl/WebRequestException.h"
#include "game/platformdata/api/GraphQlQueryData.h"

namespace Game::PlatformData {
namespace {

class NameData : public GraphQlQueryData {
public:
    std::optional<std::string> Name;
};
KORVO_JSON_MEMBERS(NameData, Platform::Json::Member("name", &NameData::Name))

GraphQlQueryResult<NameData> Read(const std::string& body) {
    // Lets the exceptions of the parser and of the conversion through, which
    // AResponseThatIsNoObjectIsAnError relies on.
    return Platform::Json::Document::parse(body).get<GraphQlQueryResult<NameData>>();
}

struct FormatCase {
    const char* Name;
    const char* Body;
    const char* Expected;
};

TEST(GraphQlErrorUtilsTest, FormatsEachErrorOnItsOwnLine) {
    // In the raw strings \r and \n are still JSON escapes; parsing turns them into control
    // characters. In a\rb\nc\n\rd only CR followed by LF would count as one break, so LF then CR
    // gives two and the text is a;b;c;;d. Breaks inside a message become semicolons, which leaves
    // the newline to separate errors. A message that is itself a JSON array of objects is read
    // again: the path email, address becomes the prefix "Email,Address: ", while an entry without
    // a path shows its message alone.
    const FormatCase cases[] = {
        {"no errors member", R"({"data":{"name":"a"}})", ""},
        {"empty errors", R"({"errors":[]})", ""},
        {"plain message", R"({"errors":[{"message":"Not found"}]})", "Not found"},
        {"crlf becomes one separator", R"({"errors":[{"message":"first\r\nsecond"}]})", "first;second"},
        {"lone cr and lone lf count once each", R"({"errors":[{"message":"a\rb\nc\n\rd"}]})", "a;b;c;;d"},
        {"validation error",
         R"({"errors":[{"message":"[{\"code\":\"invalid_string\",\"path\":[\"email\",\"address\"],\"message\":\"is invalid\"}]"}]})",
         "Email,Address: is invalid"},
        {"validation errors one per line, empty element stays empty",
         R"({"errors":[{"message":"[{\"path\":[\"\",\"name\"],\"message\":\"too short\",\"minimum\":6},{\"message\":\"no path\"}]"}]})",
         ",Name: too short\nno path"},
        {"array of something else is shown as it stands", R"({"errors":[{"message":"[1,2]"}]})", "[1,2]"},
        {"blank and missing messages are dropped",
         R"({"errors":[{"message":"  "},{"errorType":"X"},null,{"message":"kept"}]})", "kept"},
        {"several errors", R"({"errors":[{"message":"one"},{"message":"two\nlines"}]})", "one\ntwo;lines"},
        {"numeric path segments read",
         R"({"errors":[{"message":"bad","path":["items",0,"name"],"locations":[{"line":2,"column":5}]}]})", "bad"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GraphQlErrorUtils::FormatGraphQlErrors(Read(c.Body)), c.Expected);
    }
}

TEST(GraphQlErrorUtilsTest, ReadsTheErrorMembers) {
    // The adjacent raw strings join into one body before parsing.
    const auto result =
        Read(R"({"data":null,"errors":[{"message":"m","path":["items",3],"errorType":"Unauthorized",)"
             R"("errorInfo":{"k":1},"data":[true],"locations":[{"line":2,"column":7,"sourceName":"doc"}]}]})");
    EXPECT_EQ(result.Data, nullptr);
    ASSERT_TRUE(result.Errors.has_value());
    ASSERT_EQ(result.Errors->size(), 1u);
    const GraphQlError& error = *result.Errors->front();
    EXPECT_EQ(error.RawMessage, "m");
    // The index 3 arrives as a JSON number and is kept as text, so names and indexes share one
    // vector.
    EXPECT_EQ(error.Path, (std::vector<std::string>{"items", "3"}));
    EXPECT_EQ(error.ErrorType, "Unauthorized");
    EXPECT_EQ(error.ErrorInfo["k"], 1);
    EXPECT_TRUE(error.Data[0].get<bool>());
    ASSERT_TRUE(error.Locations.has_value());
    EXPECT_EQ(error.Locations->front().Line, 2);
    EXPECT_EQ(error.Locations->front().Column, 7);
    EXPECT_EQ(error.Locations->front().SourceName, "doc");
    // The message "m" is no JSON array, so the optional stays unset instead of holding an empty
    // list.
    EXPECT_FALSE(error.ValidationErrors.has_value());
}

TEST(GraphQlErrorUtilsTest, ReadsTheValidationErrorMembers) {
    const auto result =
        Read(R"({"errors":[{"message":"[{\"code\":\"too_small\",\"minimum\":6,\"type\":\"string\",)"
             R"(\"inclusive\":true,\"exact\":false,\"message\":\"short\",\"path\":[\"username\"]}]"}]})");
    // Refers into result, which therefore has to stay alive until the last check.
    const auto& validation = result.Errors->front()->ValidationErrors;
    ASSERT_TRUE(validation.has_value());
    ASSERT_EQ(validation->size(), 1u);
    const ValidationError& error = validation->front();
    EXPECT_EQ(error.Code, "too_small");
    EXPECT_EQ(error.Minimum, 6);
    EXPECT_EQ(error.Type, "string");
    EXPECT_TRUE(error.Inclusive);
    EXPECT_FALSE(error.Exact);
    EXPECT_EQ(error.GetHumanString(), "Username: short");
}

TEST(GraphQlErrorUtilsTest, AResponseThatIsNoObjectIsAnError) {
    // All three bodies are well-formed JSON, so the parse succeeds and the exception comes from
    // the conversion to GraphQlQueryResult.
    for (const char* body : {"null", "[]", "\"text\""}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(Read(body), std::exception);
    }
}

struct WebErrorCase {
    const char* Name;
    long Status;
    const char* TransportError;
    const char* Body;
    const char* Expected;
};

TEST(GraphQlErrorUtilsTest, AFailedExchangeShowsTheBestTextItHas) {
    // The rows fix an order of preference: error text from the body, then the transport text, then
    // a sentence built from the status. A body with errors counts only if they yield text: with
    // status 502 and a message of one blank, "bad gateway" is shown.
    const WebErrorCase cases[] = {
        {"graphql errors in the body win", 401, "", R"({"errors":[{"message":"Unauthorized\nretry"}]})",
         "Unauthorized;retry"},
        {"graphql errors win over the transport text", 500, "boom", R"({"errors":[{"message":"inner"}]})", "inner"},
        {"transport text when the body is empty", 0, "Couldn't connect to server", "", "Couldn't connect to server"},
        {"transport text when the body is no graphql", 0, "timed out", "<html>gateway</html>", "timed out"},
        {"transport text when the errors are blank", 502, "bad gateway", R"({"errors":[{"message":" "}]})",
         "bad gateway"},
        {"the status when there is nothing else", 401, "", "<html>denied</html>",
         "GraphQL request failed with HTTP status 401"},
        {"a body of white space counts as none", 204, "", " \n", "GraphQL request failed with HTTP status 204"},
    };
    for (const WebErrorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = GraphQlErrorUtils::WebRequestExceptionToResponseError<NameData>(
            WebRequestException(c.Status, c.TransportError, c.Body));
        EXPECT_FALSE(result.Success());
        EXPECT_FALSE(result.Cancelled());
        EXPECT_EQ(result.Data(), nullptr);
        EXPECT_EQ(result.Error(), c.Expected);
    }
}

TEST(GraphQlErrorUtilsTest, TheStatusOnlyFailureKeepsTheRequestError) {
    const auto result =
        GraphQlErrorUtils::WebRequestExceptionToResponseError<NameData>(WebRequestException(403, "", ""));
    try {
        // An exception_ptr gives up its type only when rethrown, so the handlers below do the
        // checking: the first proves that the status survived, the second turns another type into
        // a test failure.
        std::rethrow_exception(result.Exception());
    } catch (const WebRequestException& error) {
        EXPECT_EQ(error.StatusCode(), 403);
    } catch (...) {
        ADD_FAILURE() << "expected the request error";
    }
}

}  // namespace
}  // namespace Game::PlatformData
