/*
 * One sign-up service, wired in a container of its own, handles three sign-ups that differ only in
 * the e-mail: a known address, a new one, and the new one again. Each task is awaited through the
 * stepped engine before the next starts, and that order matters because the third refusal depends
 * on the student the second call created. At the end the platform calls are counted and the
 * recorded log is searched for the password and the new address.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/account/Auth/SignUpService.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/startup/api/testing/GameLoadProgram.h"

namespace Game::Account {
namespace {

using Game::PlatformData::Testing::PlatformTestBed;

// The sign-up over the real platform façade against the stand-in on 127.0.0.1: the
// platform's own answer to an e-mail it knows, and to a new one.
TEST(SignUpLoopbackTest, TheStandInRefusesAKnownEmailAndCreatesANewStudent) {
    // Declared before the container is set up, so the search at the end also covers lines logged
    // while registering and building.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    PlatformTestBed bed(std::nullopt);
    Platform::Di::ContainerBuilder builder;
    const auto bus = Platform::Bus::RegisterMessageBus(builder);
    // The service announces its sign-ups as SignUpEventArgs, and the broker needs the bus options
    // made just above.
    Platform::Bus::RegisterMessageBroker<Game::Auth::SignUpEventArgs>(builder, bus);
    bed.Register(builder);
    builder.RegisterInstance(std::make_shared<Game::Auth::SignUpConfig>());
    builder.RegisterInstance(std::make_shared<Game::Auth::UsernameConfig>());
    const auto texts = Game::Startup::Testing::ShippedTexts();
    builder.RegisterInstance(texts);
    builder.Register<SignUpService>(Platform::Di::Lifetime::Singleton).As<ISignUpService>();
    const auto container = builder.Build();
    const auto service = container->Resolve<ISignUpService>();

    Game::PlatformData::LumenspireSignUpInput input;
    input.Email = "ada.student@example.org";
    input.Password = "s3cret-Pa55";
    input.PreferredName = "Ada New";
    input.Grade = "3";
    input.Subject = "Math";
    auto known = service->SignUpAsync(input, {});
    const auto refused = PlatformTestBed::Await(engine, known);
    EXPECT_FALSE(refused.Success());
    // Comparing with the shipped text object instead of a literal lets the wording change without
    // breaking the test.
    EXPECT_EQ(refused.Error().value_or(""), texts->EmailAlreadyExistsError.GetValue());

    input.Email = "new.pupil@example.org";
    auto fresh = service->SignUpAsync(input, {});
    EXPECT_TRUE(PlatformTestBed::Await(engine, fresh).Success());
    auto again = service->SignUpAsync(input, {});
    EXPECT_EQ(PlatformTestBed::Await(engine, again).Error().value_or(""), texts->EmailAlreadyExistsError.GetValue())
        << "the first sign-up created the student";
    // The refused sign-ups count too: known, fresh and repeated make three calls.
    EXPECT_EQ(bed.CallsOf("LumenspireSignUp"), 3);
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.Message.find("s3cret-Pa55"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("new.pupil@example.org"), std::string::npos) << entry.Message;
    }
    container->Dispose();
}

}  // namespace
}  // namespace Game::Account
