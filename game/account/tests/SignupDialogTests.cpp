#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/account/Auth/SignUpService.h"
#include "game/account/tests/AuthScreensFixture.h"
#include "game/auth/api/SignUpEventArgs.h"
#include "game/auth/api/UsernameConfig.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account::Testing {
namespace {

using Game::Auth::GameAuthState;

// The sign-up form filled in as a student would, field by field.
struct SignupEntry {
    // The defaults pass every condition of a submit, so a test changes only the field it is about.
    std::string email = "new.pupil@example.org";
    std::string name = "Sky Runner";
    std::string password = "Pa55-word";
    std::string confirmation = "Pa55-word";
    // Position in the grade dropdown, not a school grade: -1 is unchosen, 0 is "Kindergarten" and
    // 2 is "8th Grade".
    int grade = 1;
    std::string referral;
};

// Reaches the input fields by their object names. It keeps only a reference, so the dialog has to
// outlive it, and it looks each field up anew on every call.
class SignupForm {
public:
    explicit SignupForm(SignupDialog& dialog) : _dialog(dialog) {}

    // The result of Find is used unchecked, so the name has to exist in the popup's view.
    Game::UI::ExtendedInputField& Field(const char* name) {
        return *_dialog.GetPopup()
                    ->ViewTransform()
                    ->Find(name)
                    ->GetGameObject()
                    .GetComponent<Game::UI::ExtendedInputField>();
    }
    Game::UI::ExtendedDropdown& Grades() {
        return *_dialog.GetPopup()
                    ->ViewTransform()
                    ->Find("GradeDropdown")
                    ->GetGameObject()
                    .GetComponent<Game::UI::ExtendedDropdown>();
    }
    // Writes every field, empty ones included, so nothing from an earlier entry stays behind.
    void Fill(const SignupEntry& entry) {
        Field("EmailInputField").SetText(entry.email);
        Field("UserNameInputField").SetText(entry.name);
        Field("PasswordInputField").SetText(entry.password);
        Field("ConfirmPasswordInputField").SetText(entry.confirmation);
        Grades().SetValue(entry.grade);
        Field("ReferralUsernameInputField").SetText(entry.referral);
    }

private:
    SignupDialog& _dialog;
};

class SignupDialogTest : public AuthScreensTest {
protected:
    using AuthScreensTest::AuthScreensTest;

    // Returns void because a fatal GoogleTest assertion can only stand in a function that returns
    // nothing.
    void Open() {
        Build();
        Announce(GameAuthState::SignedOut);  // a new device: the sign-up form
        ASSERT_EQ(Shown(), "Signup");
    }
    bool CanSubmit() { return Interactable(*screens.Signup, "SignupButton"); }
};

// Each row breaks one condition of a submit, in the order the form checks them; a blank
// subject of the game's configuration is one of them.
TEST_F(SignupDialogTest, EveryConditionOfTheSubmitHolds) {
    Open();
    SignupForm form(*screens.Signup);
    // A row that gives only a text and an entry has the subject "Math" and expects a refusal.
    struct Row {
        const char* what;
        SignupEntry entry;
        std::string subject = "Math";
        bool allowed = false;
    };
    // Makes a valid entry and applies one change, so a refusal can be traced to that change.
    const auto with = [](auto change) {
        SignupEntry entry;
        change(entry);
        return entry;
    };
    const std::vector<Row> rows = {
        {"all given", SignupEntry{}, "Math", true},
        {"no dot after the at sign", with([](SignupEntry& e) { e.email = "new.pupil@example"; })},
        {"a blank subject", SignupEntry{}, "  "},
        {"a user name of spaces", with([](SignupEntry& e) { e.name = "   "; })},
        {"no password", with([](SignupEntry& e) { e.password = ""; })},
        {"no confirmation", with([](SignupEntry& e) { e.confirmation = ""; })},
        {"passwords differing in case", with([](SignupEntry& e) { e.confirmation = "pa55-word"; })},
        {"no grade", with([](SignupEntry& e) { e.grade = -1; })},
        {"no referral is fine", with([](SignupEntry& e) { e.referral = ""; }), "Math", true},
        {"an internationalised domain", with([](SignupEntry& e) { e.email = "pupil@bücher.example"; }), "Math", true},
    };
    for (const Row& row : rows) {
        // Set before the form is filled, so a check set off by a field change already sees this
        // row's subject.
        gameConfig->Subject = row.subject;
        form.Fill(row.entry);
        EXPECT_EQ(CanSubmit(), row.allowed) << row.what;
        // Sign-ups add up over the rows, so each row compares with its own start: one more when
        // allowed, none when not, even though the button is clicked either way.
        const std::size_t before = signUpService->SignUps.size();
        Click(Button(*screens.Signup, "SignupButton"));
        Step();
        EXPECT_EQ(signUpService->SignUps.size(), before + (row.allowed ? 1u : 0u)) << row.what;
    }
}

TEST_F(SignupDialogTest, TheMismatchShowsWhileTheSecondPasswordIsTyped) {
    Open();
    SignupForm form(*screens.Signup);
    form.Field("PasswordInputField").SetText("abc");
    EXPECT_EQ(Status(*screens.Signup), "error: " + texts->PasswordMismatchErrorMsg.GetValue())
        << "the confirmation is still empty";
    // "a" and "ab" are beginnings of "abc" but still count as a mismatch; only the full text
    // clears the status.
    form.Field("ConfirmPasswordInputField").SetText("a");
    form.Field("ConfirmPasswordInputField").SetText("ab");
    EXPECT_EQ(Status(*screens.Signup), "error: " + texts->PasswordMismatchErrorMsg.GetValue());
    form.Field("ConfirmPasswordInputField").SetText("abc");
    EXPECT_EQ(Status(*screens.Signup), "");
}

TEST_F(SignupDialogTest, TheGradeStartsUnchosenAfterEveryShow) {
    Open();
    SignupForm form(*screens.Signup);
    ASSERT_EQ(form.Grades().GetOptions().size(), 3u);
    EXPECT_EQ(form.Grades().GetOptions()[0].text, "Kindergarten");
    EXPECT_EQ(form.Grades().GetOptions()[2].text, "8th Grade");
    // The second round sees the form after a visit to the login dialog, so a grade left over from
    // the first round would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(form.Grades().GetValue(), -1) << "round " << round;
        form.Fill(SignupEntry{});
        // Fill has chosen grade 1; taking it back leaves the grade as the only thing missing.
        form.Grades().SetValue(-1);
        EXPECT_FALSE(CanSubmit()) << "matching passwords but no grade";
        form.Grades().SetValue(2);
        EXPECT_TRUE(CanSubmit());
        Click(Button(*screens.Signup, "OpenLoginButton"));
        Settle();
        Click(Button(*screens.Login, "OpenSignUpButton"));
        Settle();
        EXPECT_EQ(form.Field("EmailInputField").GetText(), "") << "the form is cleared";
    }
}

TEST_F(SignupDialogTest, TheSigningUpObjectsShowWhileTheSignUpRuns) {
    Open();
    SignupForm form(*screens.Signup);
    form.Fill(SignupEntry{});
    // The angle brackets would be read as rich text markup, so the status has to show the message
    // escaped.
    signUpService->SignUpAnswer = Response::FromError("Inappropriate <name>");
    Click(Button(*screens.Signup, "SignupButton"));
    Step();
    EXPECT_EQ(Status(*screens.Signup), "error: " + Game::UI::RichTextEscaping::Escape("Inappropriate <name>"));
    // Once the refusal is in, the button is back and the notice is hidden, so the student can try
    // again.
    EXPECT_TRUE(Button(*screens.Signup, "SignupButton").GetGameObject().IsActiveSelf());
    EXPECT_FALSE(screens.Signup->GetPopup()->ViewTransform()->Find("SigningUpNotice")->GetGameObject().IsActiveSelf());
    EXPECT_EQ(form.Field("EmailInputField").GetText(), "new.pupil@example.org") << "the fields stay to correct";
}

// The sign-up service over the platform's stand-in on 127.0.0.1: what the form sends is
// read from the request itself.
struct StandinPlatform {
    Game::PlatformData::Testing::PlatformTestBed bed{std::nullopt};
};

// StandinPlatform is listed first because bases are constructed in that order: the bed has to
// exist before SignupDialogTest receives the registration callback that uses it. As a member of
// this class it would be constructed only after both bases. It is also destroyed after the dialog
// fixture.
class SignupOverTheStandinTest : protected StandinPlatform, public SignupDialogTest {
protected:
    SignupOverTheStandinTest()
        : SignupDialogTest(
              false, [this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
                  Platform::Bus::RegisterMessageBroker<Game::Auth::SignUpEventArgs>(builder, bus);
                  bed.Register(builder, {.FacadeAsInterface = true, .SignIn = false});
                  builder.RegisterInstance(std::make_shared<Game::Auth::UsernameConfig>());
                  builder.Register<SignUpService>(Platform::Di::Lifetime::Singleton).As<ISignUpService>();
              }) {}

    // The input of each sign-up that left, as the platform received it.
    std::vector<nlohmann::json> SentSignUps() const {
        // Requests that do not name the sign-up operation are skipped; the rest are parsed, and
        // at() throws if the variables or the input are missing.
        std::vector<nlohmann::json> inputs;
        for (const auto& exchange : bed.Http->Sent()) {
            if (exchange.Request.Body.find("lumenspireSignUp") == std::string::npos) continue;
            inputs.push_back(nlohmann::json::parse(exchange.Request.Body).at("variables").at("input"));
        }
        return inputs;
    }
    // Fills, submits and pumps the engine in steps of a sixtieth of a second until the dialog
    // stops submitting. That happens on a refusal as well as on a success, so the caller still has
    // to check the status.
    void SubmitAndWait(const SignupEntry& entry) {
        SignupForm(*screens.Signup).Fill(entry);
        ASSERT_TRUE(CanSubmit());
        Click(Button(*screens.Signup, "SignupButton"));
        ASSERT_TRUE(program.engine.PumpUntil([this] { return !screens.Signup->IsSubmitting(); }, 1.0 / 60.0));
    }
};

TEST_F(SignupOverTheStandinTest, TheFirstAndTheLastGradeSendTheirValuesAndABlankReferralIsSentEmpty) {
    Open();
    SignupEntry first;
    first.grade = 0;
    SubmitAndWait(first);
    EXPECT_EQ(Status(*screens.Signup), "ok: " + texts->SuccessfullySignedUpMessage.GetValue());

    // Going to the login dialog and back gives a cleared form for the second student.
    Click(Button(*screens.Signup, "OpenLoginButton"));
    Click(Button(*screens.Login, "OpenSignUpButton"));
    Settle();
    SignupEntry last;
    last.email = "second.pupil@example.org";
    last.grade = 2;
    last.referral = "sky.runner";
    SubmitAndWait(last);
    EXPECT_EQ(Status(*screens.Signup), "ok: " + texts->SuccessfullySignedUpMessage.GetValue());

    const auto sent = SentSignUps();
    ASSERT_EQ(sent.size(), 2u);
    // Dropdown position 0 is sent as "K" and position 2 as "8": the platform gets the grade's
    // value, neither its position nor its label.
    EXPECT_EQ(sent[0].at("grade"), "K");
    ASSERT_TRUE(sent[0].contains("referredByUsername")) << "the empty text is sent, not left out";
    EXPECT_EQ(sent[0].at("referredByUsername"), "");
    EXPECT_EQ(sent[0].at("subject"), "Math");
    EXPECT_EQ(sent[0].at("preferredName"), "Sky Runner");
    EXPECT_EQ(sent[1].at("grade"), "8");
    EXPECT_EQ(sent[1].at("referredByUsername"), "sky.runner");
    EXPECT_EQ(bed.CallsOf("LumenspireSignUp"), 2);
    EXPECT_FALSE(LogsMention("Pa55-word"));
    EXPECT_FALSE(LogsMention("new.pupil@example.org"));
}

TEST_F(SignupOverTheStandinTest, AnEmailThePlatformKnowsIsRefusedWithItsText) {
    Open();
    SignupEntry known;
    // Only the e-mail differs from the valid entry, so the refusal comes from the platform and not
    // from the form.
    known.email = "ada.student@example.org";
    SubmitAndWait(known);
    EXPECT_EQ(Status(*screens.Signup), "error: " + texts->EmailAlreadyExistsError.GetValue());
    EXPECT_TRUE(CanSubmit()) << "the student may correct and submit again";
}

}  // namespace
}  // namespace Game::Account::Testing
