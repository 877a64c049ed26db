/*
 * Username generation and sign-up are checked on the real service over a faked database. A test
 * queues or sets the answers of the database, runs one call to its end through Generate or SignUp,
 * and then compares the returned value with the checks the database recorded, the announcements in
 * program.SignUps and the log. These recordings pile up within a test, so loops over several cases
 * clear the ones they count before each round.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include "Platform/Log/ILogHandler.h"
#include "game/account/Auth/SignUpService.h"
#include "game/account/tests/AccountProgram.h"

namespace Game::Account {
namespace {

using Base::Results::APIResponse;
using Game::PlatformData::LumenspireSignUpResult;
using Game::PlatformData::Testing::FakeStoreDatabase;
using Platform::Log::LogType;

// GoogleTest makes a new fixture for each test, so answers and recordings do not leak from one
// test to another; within a test they stay until cleared.
class SignUpServiceTest : public ::testing::Test {
protected:
    SignUpServiceTest() {
        program.Builder.Register<SignUpService>(Platform::Di::Lifetime::Singleton).As<ISignUpService>();
        program.Build();
        service = program.Container->Resolve<ISignUpService>();
    }

    // Runs one generation to its end, so the recorded checks are complete when it returns.
    GeneratedUsername Generate(std::string preferredName) {
        auto task = service->GenerateUsernameAsync(std::move(preferredName), {});
        return program.Await(task);
    }
    // The names the database was asked about, in the order of asking, since UsernameChecks was
    // last cleared.
    std::vector<std::string> CheckedNames() const {
        std::vector<std::string> names;
        for (const auto& check : program.Database->UsernameChecks) names.push_back(check.Username);
        return names;
    }
    // A complete input with a referrer; the announcement tests compare against these same values.
    static Game::PlatformData::LumenspireSignUpInput Input() {
        Game::PlatformData::LumenspireSignUpInput input;
        input.Email = "ada.pupil@example.com";
        input.Password = "s3cret-Pa55";
        input.PreferredName = "Ada Pupil";
        input.Grade = "3";
        input.Subject = "Math";
        input.ReferredByUsername = "grace#0001";
        return input;
    }
    APIResponse<> SignUp() {
        auto task = service->SignUpAsync(Input(), {});
        return program.Await(task);
    }

    Testing::AccountProgram program;
    std::shared_ptr<ISignUpService> service;
};

// Builds the expected names with suffixes padded to four digits: base "jo" with 1 to 10 gives
// "jo#0001" up to "jo#0010". The padding length is an unsigned subtraction, so last must not
// exceed 9999.
std::vector<std::string> Numbered(const std::string& base, int first, int last) {
    std::vector<std::string> names;
    for (int suffix = first; suffix <= last; ++suffix) {
        std::string digits = std::to_string(suffix);
        names.push_back(base + "#" + std::string(4 - digits.size(), '0') + digits);
    }
    return names;
}

// One preferred name: how many checks answer "taken" before the free one, the names
// checked and the name given.
struct UsernameCase {
    const char* Label;
    std::string PreferredName;
    // Number of "taken" answers queued before the call; once they are used up, the fake reports
    // the next name as free.
    int Taken;
    std::vector<std::string> Checked;
    std::string Username;
};

TEST_F(SignUpServiceTest, TheNameIsLowerCaseWithoutSpacesCutAndNumberedWhenShortOrTaken) {
    // 24 letters and an emoji that takes four bytes: the 25th character is whole or absent.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // The emoji is the 25th character and ends at byte 28, so a cut that counted bytes would split
    // it. The expected name keeps it whole and drops "bc".
    const std::string atTheCut = std::string(24, 'a') + emoji + "bc";
    // The rows also fix the order of the steps. Spaces go before the cut: in the long name the
    // first 25 typed characters include a space and would end at "x", while the expected name has
    // 25 letters and ends at "y". Length is judged after the spaces are gone, so "A B" counts as
    // two characters and is numbered from the first check.
    const std::vector<UsernameCase> cases = {
        {"a free name", "Sky Runner", 0, {"skyrunner"}, "skyrunner"},
        {"a taken name", "Sky Runner", 2, {"skyrunner", "skyrunner#0001", "skyrunner#0002"}, "skyrunner#0002"},
        {"a short name never goes out bare", "Jo", 0, {"jo#0001"}, "jo#0001"},
        {"only spaces go, short after", "A B", 0, {"ab#0001"}, "ab#0001"},
        {"other white space stays", "Ab\tCdef", 0, {"ab\tcdef"}, "ab\tcdef"},
        {"cut to 25 before the suffix",
         "ABCDEFGHIJKLM NOPQRSTUVWXYZabcd",
         1,
         {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxy#0001"},
         "abcdefghijklmnopqrstuvwxy#0001"},
        {"a character of several bytes at the cut",
         atTheCut,
         0,
         {std::string(24, 'a') + emoji},
         std::string(24, 'a') + emoji},
        {"letters beyond Latin", "ÉLODIE ΣΟΦΙΑ", 0, {"élodieσοφια"}, "élodieσοφια"},
    };
    for (const UsernameCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // Without this the names of earlier rows would show up in CheckedNames.
        program.Database->UsernameChecks.clear();
        for (int taken = 0; taken < c.Taken; ++taken)
            program.Database->UsernameAnswers.push_back(FakeStoreDatabase::UsernameAnswerOf(false, true));
        const GeneratedUsername generated = Generate(c.PreferredName);
        EXPECT_EQ(generated.Username, c.Username);
        EXPECT_EQ(generated.Error, "");
        EXPECT_EQ(CheckedNames(), c.Checked);
        for (const auto& check : program.Database->UsernameChecks) EXPECT_EQ(check.PlatformSchoolId, program.SchoolId);
    }
    // Row 5 is the one cut to 25: 25 letters, "#" and four digits make 30. A row inserted above it
    // would shift this index.
    EXPECT_EQ(std::string(cases[5].Username).size(), 30u) << "the suffix comes on top of the 25";
    // A taken name is an ordinary answer and leaves no error line.
    EXPECT_EQ(program.Log.Count(LogType::Error), 0u);
}

// The desktop's language has no say: a Turkish one would lower "I" to a dotless "ı".
TEST_F(SignUpServiceTest, LowerCaseFollowsTheDefaultRulesWhateverTheDesktopLanguage) {
    // Copied into a string because the name is needed again after the default has been replaced.
    const std::string previous = uloc_getDefault();
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault("tr_TR", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    const GeneratedUsername ivy = Generate("IVY Irmak");
    const GeneratedUsername dotted = Generate("İz");
    // The ICU default holds for the whole process, so it is put back before the results are
    // compared, and later tests run under the old one.
    uloc_setDefault(previous.c_str(), &status);
    EXPECT_EQ(ivy.Username, "ivyirmak");
    // "İ" lowers to "i" and a combining dot above: three characters, still short.
    EXPECT_EQ(dotted.Username, "i\xCC\x87z#0001");
}

TEST_F(SignUpServiceTest, ABlankNameAsksTheBackendNothing) {
    // The last name holds a tab and a line break. Such characters stay in a name that has letters,
    // yet a name made of nothing but white space still counts as blank.
    for (const char* name : {"", "   ", "\t \n"}) {
        const GeneratedUsername generated = Generate(name);
        EXPECT_EQ(generated.Username, "");
        EXPECT_EQ(generated.Error, program.Texts->NoPreferredNameErrorMsg.GetValue());
    }
    EXPECT_TRUE(program.Database->UsernameChecks.empty());
}

TEST_F(SignUpServiceTest, AnInappropriateNameEndsAtOnceEvenWhenItIsFree) {
    // The first flag of an answer marks the name as inappropriate, the second as taken. So
    // "skyrunner" is taken, and "skyrunner#0001" is free but inappropriate.
    program.Database->UsernameAnswers.push_back(FakeStoreDatabase::UsernameAnswerOf(false, true));
    program.Database->UsernameAnswers.push_back(FakeStoreDatabase::UsernameAnswerOf(true, false));
    const GeneratedUsername generated = Generate("Sky Runner");
    EXPECT_EQ(generated.Username, "");
    EXPECT_EQ(generated.Error, program.Texts->InappropriatePreferredNameErrorMsg.GetValue());
    // The verdict on the second name ends the search: "skyrunner#0002" is not tried.
    EXPECT_EQ(CheckedNames(), (std::vector<std::string>{"skyrunner", "skyrunner#0001"}));
}

// Both names use up ten checks. "Sky Runner" spends one on the bare name and nine on #0001 to
// #0009; "Jo" is too short to go bare and spends all ten on #0001 to #0010.
TEST_F(SignUpServiceTest, TenTakenNamesLeadToTheUncheckedRandomFallback) {
    for (const auto& [name, base, checked] :
         {std::tuple{"Sky Runner", std::string("skyrunner"), Numbered("skyrunner", 1, 9)},
          std::tuple{"Jo", std::string("jo"), Numbered("jo", 1, 10)}}) {
        SCOPED_TRACE(name);
        program.Database->UsernameChecks.clear();
        program.Log.Clear();
        for (int taken = 0; taken < 10; ++taken)
            program.Database->UsernameAnswers.push_back(FakeStoreDatabase::UsernameAnswerOf(false, true));
        std::vector<std::string> expected = checked;
        // Nine numbered names mean that the bare name was checked first, so it goes to the front.
        if (expected.size() == 9) expected.insert(expected.begin(), base);

        const GeneratedUsername generated = Generate(name);
        EXPECT_EQ(CheckedNames(), expected) << "no check is made for the fallback";
        EXPECT_EQ(generated.Error, "");
        // The fallback adds "#" and four characters, so "skyrunner" grows from 9 to 14. The suffix
        // is random, which is why only its length and its alphabet can be checked.
        ASSERT_EQ(generated.Username.size(), base.size() + 5);
        EXPECT_EQ(generated.Username.substr(0, base.size() + 1), base + "#");
        const std::string suffix = generated.Username.substr(base.size() + 1);
        EXPECT_TRUE(std::all_of(suffix.begin(), suffix.end(), [](char c) {
            return SignUpService::RandomUsernameSuffixCharacters.find(c) != std::string_view::npos;
        })) << suffix;
        // The warning quotes the generated name, so the expected line can be put together only
        // after the call.
        EXPECT_EQ(
            program.Log.Count(LogType::Warning, "Max attempts reached, using fallback username: " + generated.Username),
            1u);
    }
}

TEST_F(SignUpServiceTest, AFailedCheckIsLoggedAndItsTextReturned) {
    program.Database->UsernameAnswers.push_back(FakeStoreDatabase::UsernameResponse::FromError("backend down"));
    const GeneratedUsername generated = Generate("Sky Runner");
    EXPECT_EQ(generated.Username, "");
    EXPECT_EQ(generated.Error, "backend down");
    EXPECT_EQ(program.Log.Count(LogType::Error, "Failed to check username availability: backend down"), 1u);
    // A failure is not treated as a taken name: the search stops instead of trying the next
    // number.
    EXPECT_EQ(program.Database->UsernameChecks.size(), 1u);
}

TEST_F(SignUpServiceTest, ACancelledCheckEndsQuietly) {
    // A cancelled answer is kept apart from a failed one: both return an empty name, but only the
    // failure is logged.
    program.Database->UsernameAnswers.push_back(FakeStoreDatabase::UsernameResponse::FromCancelled());
    const GeneratedUsername generated = Generate("Sky Runner");
    EXPECT_EQ(generated.Username, "");
    EXPECT_EQ(program.Database->UsernameChecks.size(), 1u) << "no further check after a cancellation";
    EXPECT_TRUE(program.Log.Entries().empty()) << "a cancellation is no error to report";
}

// One answer of the platform to a sign-up and what the caller and the announcement get.
struct SignUpCase {
    const char* Label;
    FakeStoreDatabase::SignUpResponse Answer;
    bool Success;
    std::string Error;  // the text the dialog shows
};

TEST_F(SignUpServiceTest, EverySignUpIsAnnouncedAndARefusalCarriesItsText) {
    const auto& texts = *program.Texts;
    // The call succeeds but brings no data at all, unlike the row before it, where the data is
    // there and only its result is missing.
    auto noData = FakeStoreDatabase::SignUpResponse::FromResult(nullptr);
    const std::vector<SignUpCase> cases = {
        {"success", FakeStoreDatabase::SignUpAnswerOf(LumenspireSignUpResult::Success), true, ""},
        {"e-mail taken", FakeStoreDatabase::SignUpAnswerOf(LumenspireSignUpResult::EmailAlreadyExists), false,
         texts.EmailAlreadyExistsError.GetValue()},
        {"inappropriate", FakeStoreDatabase::SignUpAnswerOf(LumenspireSignUpResult::Inappropriate), false,
         texts.InappropriatePreferredNameErrorMsg.GetValue()},
        {"another result", FakeStoreDatabase::SignUpAnswerOf(static_cast<LumenspireSignUpResult>(7)), false,
         texts.DefaultSignUpError.GetValue()},
        {"an answer without a result", FakeStoreDatabase::SignUpAnswerOf(std::nullopt), false,
         texts.DefaultSignUpError.GetValue()},
        {"an answer without data", noData, false, texts.DefaultSignUpError.GetValue()},
        {"a failed call", FakeStoreDatabase::SignUpResponse::FromError("The platform is unreachable"), false,
         "The platform is unreachable"},
    };
    // Refusals with a text of their own show it, a failed call passes on its own message, and the
    // remaining rows fall back to DefaultSignUpError.
    for (const SignUpCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // Cleared in each round so that exactly one announcement can be demanded.
        // Database->SignUps is left to grow and is compared with the number of rows at the end.
        program.SignUps.clear();
        program.Database->SignUpAnswer = c.Answer;
        const APIResponse<> response = SignUp();
        EXPECT_EQ(response.Success(), c.Success);
        EXPECT_EQ(response.Error().value_or(""), c.Error);

        ASSERT_EQ(program.SignUps.size(), 1u);
        const Game::Auth::SignUpEventArgs& announced = program.SignUps[0];
        EXPECT_EQ(announced.EventType, Game::Auth::SignUpEventType::SignUp);
        EXPECT_EQ(announced.Success(), c.Success);
        // The announcement carries the e-mail, password and referrer for refusals as well, so a
        // subscriber has to look at Success() before using them.
        EXPECT_EQ(announced.Email, "ada.pupil@example.com");
        EXPECT_EQ(announced.Password, "s3cret-Pa55");
        EXPECT_EQ(announced.ReferrerUsername, std::optional<std::string>("grace#0001"));
        // The failure travels as an exception_ptr, whose text can be read only by rethrowing it.
        // rethrow_exception needs a non-null pointer, so the success row stays out.
        if (!c.Success) {
            try {
                std::rethrow_exception(announced.Error);
            } catch (const std::exception& error) {
                EXPECT_EQ(std::string(error.what()), c.Error);
            }
        }
    }
    ASSERT_EQ(program.Database->SignUps.size(), cases.size());
    EXPECT_EQ(program.Database->SignUps[0].Password, std::optional<std::string>("s3cret-Pa55"));
}

// The e-mail and the password travel only in the announcement: never in a log line (and so
// never in an error report), whatever the outcome.
TEST_F(SignUpServiceTest, NeitherTheEmailNorThePasswordNorTheTypedNameIsLogged) {
    for (const auto& answer : {FakeStoreDatabase::SignUpAnswerOf(LumenspireSignUpResult::Success),
                               FakeStoreDatabase::SignUpAnswerOf(LumenspireSignUpResult::EmailAlreadyExists),
                               FakeStoreDatabase::SignUpAnswerOf(std::nullopt),
                               FakeStoreDatabase::SignUpResponse::FromError("The platform is unreachable")}) {
        program.Database->SignUpAnswer = answer;
        SignUp();
    }
    // A failed check does write an error line, so the search for the typed name has a line to look
    // through.
    program.Database->UsernameAnswers.push_back(FakeStoreDatabase::UsernameResponse::FromError("backend down"));
    Generate("Ada Pupil");
    EXPECT_FALSE(program.LogsMention("ada.pupil@example.com"));
    EXPECT_FALSE(program.LogsMention("s3cret-Pa55"));
    EXPECT_FALSE(program.LogsMention("Ada Pupil"));
}

TEST_F(SignUpServiceTest, NotifySignUpAnnouncesOneEventWithItsValues) {
    // A null error is what makes an announcement a success. With no referrer given, the event
    // keeps nullopt and not an empty text.
    service->NotifySignUp(std::nullopt, nullptr, "", "", Game::Auth::SignUpEventType::ProfileCompletion);
    ASSERT_EQ(program.SignUps.size(), 1u);
    EXPECT_EQ(program.SignUps[0].EventType, Game::Auth::SignUpEventType::ProfileCompletion);
    EXPECT_TRUE(program.SignUps[0].Success());
    EXPECT_EQ(program.SignUps[0].ReferrerUsername, std::nullopt);
}

}  // namespace
}  // namespace Game::Account
