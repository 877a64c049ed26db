#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/account/Auth/SignUpService.h"
#include "game/auth/api/SignUpEventArgs.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/platformdata/api/testing/FakeStoreDatabase.h"
#include "game/startup/api/testing/GameLoadProgram.h"

namespace Game::Account::Testing {

// The account services' neighbours as the root scope has them: the real bus with the
// sign-up announcements, the platform's fake, the shipped texts and configurations (the
// sign-up school given an id), and the sign-in collection's fake around one main service.
// Every announcement is recorded, and so is every log line.
class AccountProgram {
public:
    static constexpr const char* SchoolId = "6f1c2a9e-school";

    AccountProgram() {
        SignUpConfig->SignUpSchoolId = SchoolId;
        const auto bus = Platform::Bus::RegisterMessageBus(Builder);
        Platform::Bus::RegisterMessageBroker<Game::Auth::SignUpEventArgs>(Builder, bus);
        Builder.RegisterInstance(Database).As<Game::PlatformData::IDatabaseService>();
        Builder.RegisterInstance(SignUpConfig);
        Builder.RegisterInstance(UsernameConfig);
        Builder.RegisterInstance(Texts);
        Builder.RegisterInstance(AuthCollection).As<Game::Auth::IAuthenticationServiceCollection>();
    }
    ~AccountProgram() {
        _subscription.Dispose();
        if (Container) Container->Dispose();
    }
    AccountProgram(const AccountProgram&) = delete;
    AccountProgram& operator=(const AccountProgram&) = delete;

    // Builds the container after the test's own registrations and starts recording.
    void Build() {
        Container = Builder.Build();
        _subscription = Container->Resolve<Platform::Bus::ISubscriber<Game::Auth::SignUpEventArgs>>()->Subscribe(
            [this](const Game::Auth::SignUpEventArgs& args) { SignUps.push_back(args); });
    }

    template <typename T>
    T Await(Platform::Async::Task<T>& task) {
        EXPECT_TRUE(Engine.StepUntil([&] { return task.IsCompleted(); }, 10)) << "the call never completed";
        return task.GetResult();
    }

    // No line logged holds the text.
    bool LogsMention(const std::string& text) const {
        for (const auto& entry : Log.Entries()) {
            if (entry.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    Platform::Testing::ScopedRecordingLogHandler Log;
    Platform::Testing::SteppedEngine Engine;
    Platform::Di::ContainerBuilder Builder;
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Game::PlatformData::Testing::FakeStoreDatabase> Database =
        std::make_shared<Game::PlatformData::Testing::FakeStoreDatabase>();
    std::shared_ptr<Game::Auth::SignUpConfig> SignUpConfig = std::make_shared<Game::Auth::SignUpConfig>();
    std::shared_ptr<Game::Auth::UsernameConfig> UsernameConfig = std::make_shared<Game::Auth::UsernameConfig>();
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = Game::Startup::Testing::ShippedTexts();
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> MainAuth =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> AuthCollection =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(MainAuth);
    std::vector<Game::Auth::SignUpEventArgs> SignUps;

private:
    Platform::Bus::Subscription _subscription;
};

}  // namespace Game::Account::Testing
