#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/ChildProcess.h"
#include "tests/StandinProcessTest.h"
#include "tools/standin/src/RequestJournal.h"

namespace App::Testing {
namespace {

// A headless profile signed in once with its password, then started again after the
// stand-in restarted: what the second start sends and what it reports.
class SessionRestoreProcess : public StandinProcessTest {
protected:
    void SetUp() override {
        StandinProcessTest::SetUp();
        auto environment = Environment();
        environment["KORVO_SERVER_PASSWORD"] = StudentPassword;
        ChildProcess first(BuiltProgramPath("korvo"),
                           {"korvo", "--headless", "--profile", "ada", "-userName", StudentEmail}, environment);
        ASSERT_TRUE(RunUntilReady(first)) << "stdout:\n" << first.Output() << "\nstderr:\n" << first.Errors();
        ASSERT_EQ(InitiateAuthCalls("USER_PASSWORD_AUTH"), 1);
        firstReports = Reported();
    }

    // The profile's second start, without a password anywhere on its command line or in
    // its environment: only the profile's own store can sign it in.
    std::string StartAgain() {
        ChildProcess again(BuiltProgramPath("korvo"), {"korvo", "--headless", "--profile", "ada"}, Environment());
        EXPECT_TRUE(RunUntilReady(again)) << "stdout:\n" << again.Output() << "\nstderr:\n" << again.Errors();
        return again.Output() + again.Errors();
    }

    // The text of each report filed in the profile so far, without its time stamp.
    std::vector<std::string> Reported() const {
        std::vector<std::string> texts;
        std::istringstream lines(ReadText(data.Path() / "profiles" / "ada" / "ErrorReports.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const auto report = nlohmann::json::parse(line, nullptr, false);
            std::string text =
                report.is_object() ? report.value(nlohmann::json::json_pointer("/exception/values/0/value"), "") : "";
            if (text.empty() && report.is_object())
                text = report.value(nlohmann::json::json_pointer("/message/formatted"), line);
            // "[<time>] Client: <line>"
            if (!text.empty() && text.front() == '[' && text.find("] ") != std::string::npos)
                text = text.substr(text.find("] ") + 2);
            texts.push_back(text);
        }
        return texts;
    }
    // What the second start reported that the first, a start with a password, did not: a
    // start of the headless player reports what has nothing to do with its sign-in.
    std::vector<std::string> ReportedSinceTheFirstStart() const {
        std::vector<std::string> added;
        for (const std::string& text : Reported())
            if (std::find(firstReports.begin(), firstReports.end(), text) == firstReports.end()) added.push_back(text);
        return added;
    }
    static std::string Joined(const std::vector<std::string>& texts) {
        std::string joined;
        for (const std::string& text : texts) joined += text + "\n";
        return joined;
    }

    int Calls(const std::string& operation) {
        int count = 0;
        for (const auto& entry : standin->Journal().Entries()) count += entry.value("operation", "") == operation;
        return count;
    }

    TempDirectory freshStandinData;
    std::vector<std::string> firstReports;
};

TEST_F(SessionRestoreProcess, ARestartedStandinStillKnowsTheSessionSoNoPasswordIsSent) {
    RestartStandin();

    const std::string log = StartAgain();

    EXPECT_EQ(InitiateAuthCalls("USER_PASSWORD_AUTH"), 0) << log;
    EXPECT_EQ(Calls("GetUser"), 1) << "the remembered access token reads the user";
    EXPECT_EQ(log.find("Cognito sign in async from session tokens failed"), std::string::npos) << log;
    EXPECT_EQ(Joined(ReportedSinceTheFirstStart()), "");
}

// A pool that no longer knows the session (its data is gone) refuses it: the profile signs
// in with the password it keeps, and the refusal is a line in the log, not a report.
TEST_F(SessionRestoreProcess, ASessionThePoolRefusesSignsInWithTheStoredPasswordWithoutAReport) {
    standin->Stop();
    standin.reset();
    standin.emplace(Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, freshStandinData.Path()));
    standin->Start();

    const std::string log = StartAgain();

    EXPECT_EQ(InitiateAuthCalls("USER_PASSWORD_AUTH"), 1) << log;
    EXPECT_NE(log.find("Cognito sign in async from session tokens failed Invalid Access Token"), std::string::npos)
        << log;
    EXPECT_EQ(Joined(ReportedSinceTheFirstStart()), "");
}

// A failure that is no verdict on the session (here the pool finds the request itself
// wrong) is still reported, and the stored password still signs the profile in.
TEST_F(SessionRestoreProcess, AnUnexpectedFailureOfTheRestoreIsStillReported) {
    RestartStandin();
    standin->Journal().Inject({"GetUser", 400, "InvalidParameterException", "1 validation error detected", 1});

    const std::string log = StartAgain();

    EXPECT_EQ(InitiateAuthCalls("USER_PASSWORD_AUTH"), 1) << log;
    EXPECT_EQ(Joined(ReportedSinceTheFirstStart()),
              "Client: Cognito sign in async from session tokens failed 1 validation error detected\n");
}

}  // namespace
}  // namespace App::Testing
