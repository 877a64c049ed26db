#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/display/GameWindow.h"

namespace App::Testing {
namespace {

using nlohmann::json;

constexpr const char* NewEmail = "nia.newcomer@example.org";
constexpr const char* NewPassword = "Fresh-Start-77";
constexpr const char* WrongPassword = "Wrong-Password-1";
constexpr const char* ResetPassword = "Reset-Again-88";
constexpr const char* Dev = "dev.student@example.org";
constexpr const char* DevPassword = "Tower-Blocks-44";
constexpr const char* ReadyLine = "Settings game state to ready. ";

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The account screens in the real window, through the X server as a student uses them,
// one stand-in (one data folder) across the starts: what it keeps is what the next start
// finds.
class AccountsInTheWindow : public GameInTheWindow {
protected:
    AccountsInTheWindow() : GameInTheWindow("accounts") {}

    // The stand-in of this data folder, as the run command started it.
    httplib::Client Standin() {
        const std::string out = FileText(data.Path() / "standin" / "standin.out");
        std::smatch found;
        EXPECT_TRUE(
            std::regex_search(out, found, std::regex("korvo-standin listening on http://127\\.0\\.0\\.1:(\\d+)")))
            << out;
        return httplib::Client("127.0.0.1", found.empty() ? 0 : std::stoi(found[1]));
    }
    int Calls(const std::string& operation) {
        httplib::Client standin = Standin();
        const auto answer = standin.Get("/_standin/journal");
        if (!answer) return -1;
        int calls = 0;
        for (const json& entry : json::parse(answer->body)) calls += entry.value("operation", "") == operation ? 1 : 0;
        return calls;
    }
    // The six digits the pool mailed last to `email`.
    std::string MailedCode(const std::string& email) {
        httplib::Client standin = Standin();
        const auto answer = standin.Get("/_standin/mailbox");
        if (!answer) return "";
        std::string code;
        for (const json& message : json::parse(answer->body)) {
            std::smatch digits;
            const std::string body = message.value("body", "");
            if (message.value("to", "") == email && std::regex_search(body, digits, std::regex("\\b(\\d{6})\\b")))
                code = digits[1];
        }
        return code;
    }
    // The reset's second half, outside the game, as the mailed message has the student do.
    int ConfirmForgotPassword(const std::string& email, const std::string& code, const std::string& password) {
        httplib::Client standin = Standin();
        const json body{{"ClientId", "korvo-local-client"},
                        {"Username", email},
                        {"ConfirmationCode", code},
                        {"Password", password}};
        const auto answer =
            standin.Post("/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService.ConfirmForgotPassword"}},
                         body.dump(), "application/x-amz-json-1.1");
        return answer ? answer->status : -1;
    }

    // Empties the field at `point` and types `text` into it.
    void Fill(ScreenPoint point, const std::string& text) {
        ClickAt(point);
        Press("End");
        ASSERT_EQ(
            display.XdoTool("search --sync --name '^korvo$' key --clearmodifiers --repeat 40 --delay 10 BackSpace"), 0);
        Type(text);
    }
    // Waits for the game to be ready with a student; its id.
    std::string WaitForReady() {
        const bool ready = WaitForLine(ReadyLine);
        EXPECT_TRUE(ready) << "the game never got ready\n" << Logs(*game);
        const std::string& out = game->Output();
        const std::size_t at = out.rfind(ReadyLine);
        if (at == std::string::npos) return "";
        const std::size_t from = at + std::char_traits<char>::length(ReadyLine);
        return out.substr(from, out.find('\n', from) - from);
    }
    std::size_t ReadyCount() const {
        std::size_t count = 0;
        for (std::size_t at = game->Output().find(ReadyLine); at != std::string::npos;
             at = game->Output().find(ReadyLine, at + 1))
            ++count;
        return count;
    }
    // Signs out from the profile window, which the player card's picture opens; the login
    // form shows at once. A student new to the game first saves the look its window offers.
    void LogOutFromTheProfile(const std::string& name, bool firstLook = false) {
        if (firstLook) {
            ASSERT_EQ(WaitForScreen("look", name + "-look"), "");
            ClickAt(LookSave);
        }
        ASSERT_EQ(WaitForScreen("hud-ready", name + "-hud"), "");
        ClickAt(PlayerCardPicture);
        ASSERT_EQ(WaitForScreen("profile", name + "-profile"), "");
        ClickAt(ProfileLogOut);
        ASSERT_EQ(WaitForScreen("login", name + "-logged-out"), "");
    }
    // Stops the run, keeping what it printed.
    void StopAndKeep() {
        printed += Logs(*game);
        Stop();
    }
    void LogIn(const std::string& email, const std::string& password) {
        Fill(LoginEmail, email);
        Fill(LoginPassword, password);
        ClickAt(LoginButton);
    }

    std::string printed;
};

TEST_F(AccountsInTheWindow, ANewStudentSignsUpLogsOutLogsInAgainCompletesAProfileAndResetsAPassword) {
    ASSERT_TRUE(display.Ok()) << display.Error();

    // A machine where nobody ever signed in opens on the sign-up form.
    ASSERT_NO_FATAL_FAILURE(Launch({}, std::nullopt));
    ASSERT_EQ(WaitForScreen("signup", "signup"), "") << Logs(*game);
    ClickAt(SignupEmail);
    Type(NewEmail);
    ClickAt(SignupName);
    Type("Nia");
    ClickAt(SignupPassword);
    Type(NewPassword);
    ClickAt(SignupConfirm);
    Type(NewPassword);
    ClickAt(SignupGrade);
    ClickAt(SignupThirdGrade);
    ASSERT_EQ(WaitForScreen("signup-filled", "signup-filled"), "");
    ClickAt(SignupButton);
    const std::string nia = WaitForReady();
    EXPECT_EQ(nia.rfind("student-", 0), 0u) << nia;
    for (const char* fixture : {"student-ada", "student-ben", "student-dev"}) EXPECT_NE(nia, fixture);
    ASSERT_NO_FATAL_FAILURE(LogOutFromTheProfile("nia", true));
    StopAndKeep();

    // The next start: the login form with the remembered e-mail, the password masked; a
    // wrong password is refused by the pool after one sign-in call, the right one plays.
    ASSERT_NO_FATAL_FAILURE(Launch({}, std::nullopt));
    ASSERT_EQ(WaitForScreen("login-remembered", "login-remembered"), "") << Logs(*game);
    const int signInsBefore = Calls("InitiateAuth");
    Fill(LoginPassword, WrongPassword);
    ClickAt(LoginButton);
    EXPECT_EQ(WaitForScreen("login-refused", "login-refused"), "");
    EXPECT_EQ(Calls("InitiateAuth"), signInsBefore + 1);
    Fill(LoginPassword, NewPassword);
    ClickAt(LoginButton);
    EXPECT_EQ(WaitForReady(), nia);

    // The student whose profile is blank completes it over the loading screen.
    ASSERT_NO_FATAL_FAILURE(LogOutFromTheProfile("nia-again"));
    LogIn(Dev, DevPassword);
    ASSERT_EQ(WaitForScreen("complete-profile", "complete-profile"), "") << Logs(*game);
    ClickAt(CompleteProfileName);
    Type("Devi");
    ClickAt(CompleteProfileGrade);
    ClickAt(CompleteProfileSecondGrade);
    ASSERT_EQ(WaitForScreen("complete-profile-filled", "complete-profile-filled"), "");
    ClickAt(CompleteProfileSubmit);
    const std::size_t readies = ReadyCount();
    ASSERT_TRUE(game->ReadUntil([&] { return ReadyCount() > readies; }, ChildProcess::Clock::now() + Guard));
    EXPECT_EQ(WaitForReady(), "student-dev");

    // A reset: the code comes by mail; set outside the game, the new password signs in.
    ASSERT_NO_FATAL_FAILURE(LogOutFromTheProfile("dev", true));
    ClickAt(LoginForgotPassword);
    ASSERT_EQ(WaitForScreen("reset", "reset"), "");
    ClickAt(ResetEmail);
    Type(NewEmail);
    ClickAt(ResetSend);
    EXPECT_EQ(WaitForScreen("reset-sent", "reset-sent"), "");
    const std::string code = MailedCode(NewEmail);
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(ConfirmForgotPassword(NewEmail, code, ResetPassword), 200);
    ClickAt(ResetBackToLogin);
    ASSERT_EQ(WaitForScreen("login", "login-after-reset"), "");
    LogIn(NewEmail, ResetPassword);
    const std::size_t before = ReadyCount();
    ASSERT_TRUE(game->ReadUntil([&] { return ReadyCount() > before; }, ChildProcess::Clock::now() + Guard));
    EXPECT_EQ(WaitForReady(), nia);
    StopAndKeep();

    // Nothing secret was left where anybody could read it: not in the output, the
    // preferences, the error reports or any file of the data folder but the protected
    // storage (the stand-in's own folder is the outside services').
    // "eyJ" opens every token the pool issues.
    const std::vector<std::string> secrets{NewPassword, WrongPassword, ResetPassword, DevPassword,
                                           code,        NewEmail,      Dev,           "eyJ"};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), data.Path());
        const std::string top = relative.begin()->string();
        if (top == "standin" || top == "credentials" || !entry.is_regular_file()) continue;
        files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    for (const std::string& secret : secrets) {
        EXPECT_EQ(printed.find(secret), std::string::npos) << secret << " in the output";
        for (const auto& file : files)
            EXPECT_EQ(FileText(file).find(secret), std::string::npos) << secret << " in " << file;
    }
}

}  // namespace
}  // namespace App::Testing
