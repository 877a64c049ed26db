/*
 * Sign-ups are pushed through a built container to see what the auto-login handler does with each
 * announcement. The fixture registers the store, the sign-up service and the handler, builds, and
 * resolves the service. A test then runs SignUpAsync against the faked database or publishes an
 * event directly through Announce. The outcome is read from the password logins that MainAuth
 * recorded, from the e-mail and password in the store, and from the logs.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "game/account/Auth/SignUpAutoLoginHandler.h"
#include "game/account/Auth/SignUpService.h"
#include "game/account/tests/AccountProgram.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"

namespace Game::Account {
namespace {

using Game::Auth::SignUpEventArgs;
using Game::Auth::SignUpEventType;
using Game::PlatformData::LumenspireSignUpResult;
using Game::PlatformData::Testing::FakeStoreDatabase;

// The handler as the root scope makes it, beside the real sign-up service, over the real
// sign-in memory with its protected half in memory.
class SignUpAutoLoginTest : public ::testing::Test {
protected:
    SignUpAutoLoginTest() {
        program.Builder.RegisterInstance(store).As<Game::Auth::IAuthenticationStore>();
        program.Builder.Register<SignUpService>(Platform::Di::Lifetime::Singleton).As<ISignUpService>();
        // The tests never resolve the handler; they reach it only through what the service
        // announces.
        program.Builder.RegisterEntryPoint<SignUpAutoLoginHandler>();
        program.Build();
        service = program.Container->Resolve<ISignUpService>();
    }

    // Publishes one event without asking the database. The counter rises before it is used, so the
    // first call carries "pw-1" and the second "pw-2", which shows whose password the store ended
    // up with.
    void Announce(std::string email, std::exception_ptr error, SignUpEventType type) {
        service->NotifySignUp(std::nullopt, std::move(error), std::move(email), "pw-" + std::to_string(++count), type);
    }

    // The member initialisers run before the constructor body, so program and store exist when it
    // registers them.
    Testing::AccountProgram program;
    std::shared_ptr<Game::Auth::LocalPrefsAuthenticationStore> store =
        std::make_shared<Game::Auth::LocalPrefsAuthenticationStore>(
            std::make_shared<Platform::SecureStore::MemorySecureStore>());
    std::shared_ptr<ISignUpService> service;
    int count = 0;
};

TEST_F(SignUpAutoLoginTest, ASuccessfulSignUpSignsTheNewStudentIn) {
    Game::PlatformData::LumenspireSignUpInput input;
    input.Email = "ada.pupil@example.com";
    input.Password = "s3cret-Pa55";
    auto task = service->SignUpAsync(input, {});
    ASSERT_TRUE(program.Await(task).Success());

    ASSERT_EQ(program.MainAuth->PasswordLogins.size(), 1u);
    EXPECT_EQ(program.MainAuth->PasswordLogins[0].Email, "ada.pupil@example.com");
    EXPECT_EQ(program.MainAuth->PasswordLogins[0].Password, "s3cret-Pa55");
    EXPECT_EQ(store->Email(), std::optional<std::string>("ada.pupil@example.com"));
    EXPECT_EQ(store->Password(), std::optional<std::string>("s3cret-Pa55"));
    EXPECT_FALSE(Platform::Engine::PlayerPrefs::HasKey("Password")) << "the password stays out of the preferences";
    EXPECT_FALSE(program.LogsMention("s3cret-Pa55"));
}

TEST_F(SignUpAutoLoginTest, ARefusedSignUpOrAProfileCompletionSignsNobodyIn) {
    // A result other than success, an answer without a result, and a failed call.
    for (const auto& answer : {FakeStoreDatabase::SignUpAnswerOf(LumenspireSignUpResult::EmailAlreadyExists),
                               FakeStoreDatabase::SignUpAnswerOf(std::nullopt),
                               FakeStoreDatabase::SignUpResponse::FromError("The platform is unreachable")}) {
        program.Database->SignUpAnswer = answer;
        Game::PlatformData::LumenspireSignUpInput input;
        input.Email = "ada.pupil@example.com";
        input.Password = "s3cret-Pa55";
        auto task = service->SignUpAsync(input, {});
        EXPECT_FALSE(program.Await(task).Success());
    }
    Announce("", nullptr, SignUpEventType::ProfileCompletion);
    // This event has an e-mail, a password and no error, so only its type keeps it from signing
    // the student in.
    Announce("ada@example.com", nullptr, SignUpEventType::ProfileCompletion);

    // Three refusals and two completions were announced, so the missing logins are not due to
    // missing events.
    EXPECT_EQ(program.SignUps.size(), 5u);
    EXPECT_TRUE(program.MainAuth->PasswordLogins.empty());
    EXPECT_EQ(store->Email(), std::nullopt);
    EXPECT_EQ(store->Password(), std::nullopt);
}

TEST_F(SignUpAutoLoginTest, ANewSignUpCancelsTheRunningLoginAndDisposingCancelsTheLast) {
    // Nothing is awaited between the announcements and the checks, so the handler has to react
    // within the NotifySignUp call.
    Announce("first@example.com", nullptr, SignUpEventType::SignUp);
    Announce("second@example.com", nullptr, SignUpEventType::SignUp);
    ASSERT_EQ(program.MainAuth->PasswordLogins.size(), 2u);
    EXPECT_TRUE(program.MainAuth->PasswordLogins[0].Cancellation.IsCancellationRequested());
    EXPECT_FALSE(program.MainAuth->PasswordLogins[1].Cancellation.IsCancellationRequested());
    EXPECT_EQ(store->Email(), std::optional<std::string>("second@example.com"));
    EXPECT_EQ(store->Password(), std::optional<std::string>("pw-2"));

    // The second login was still uncancelled above, so disposing the container is what cancels it.
    program.Container->Dispose();
    EXPECT_TRUE(program.MainAuth->PasswordLogins[1].Cancellation.IsCancellationRequested());
}

}  // namespace
}  // namespace Game::Account
