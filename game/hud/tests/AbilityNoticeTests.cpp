/*
 * Checks the service that turns a blocked-ability message into an error notice for the local
 * player. One test publishes three messages, of which a single one may produce a notice, then
 * disposes the service and publishes again. Recording fakes for notifications and logs hold the
 * evidence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/hud/Tower/AbilityAttemptedUINotification.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Hud::Testing {
namespace {

using Game::Character::AbilityStartAttributeBlockedEventArgs;

TEST(AbilityNotice, TheLocalCharacterIsToldWhatItLacksAndAMessageWithoutAnAbilityIsLoggedAndDropped) {
    Game::UI::Testing::ProgramOptions options;
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<AbilityStartAttributeBlockedEventArgs>(builder, bus);
    };
    Game::UI::Testing::PresentationProgram program(options);
    auto notifications = std::make_shared<Game::UI::Testing::RecordingNotifications>();
    auto player = std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    player->hasAttributes = false;
    auto texts = std::make_shared<Game::UI::LocalizationDatabase>();
    // The {0} is filled with the attribute name, giving "Not enough Energy!" below.
    texts->NotEnoughCharacterAttribute.defaultValue = "Not enough {0}!";
    player->character = &program.scene->CreateGameObject("Me");
    Platform::Engine::GameObject& stranger = program.scene->CreateGameObject("Other");
    auto scope = program.container->CreateScope([&](Platform::Di::ContainerBuilder& builder) {
        builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(player).As<Game::Character::IRoamingPlayer>();
        builder.RegisterInstance(texts);
        builder.Register<AbilityAttemptedUINotification>(Platform::Di::Lifetime::Singleton);
    });
    // Resolved before the first publish, so the service exists when the messages go out.
    auto notice = scope->Resolve<AbilityAttemptedUINotification>();
    // The object behind this pointer is a GameObject, so it must never be dereferenced as an
    // ability.
    auto* ability = reinterpret_cast<Game::Character::CharacterAbility*>(player->character);  // only compared to null
    auto& publisher = *scope->Resolve<Platform::Bus::IPublisher<AbilityStartAttributeBlockedEventArgs>>();

    Platform::Testing::ScopedRecordingLogHandler log;
    // The three messages are, in order, one without an ability, one about another character and
    // one that is valid for the local player.
    publisher.Publish(AbilityStartAttributeBlockedEventArgs(player->character, nullptr, "Energy"));
    publisher.Publish(AbilityStartAttributeBlockedEventArgs(&stranger, ability, "Energy"));
    publisher.Publish(AbilityStartAttributeBlockedEventArgs(player->character, ability, "Energy"));

    // Comparing the whole list also proves that the first two messages gave no notice.
    EXPECT_EQ(notifications->Notices(), (std::vector<std::string>{"Error: Not enough Energy!"}));
    EXPECT_EQ(notifications->Toasts.front().Lifetime, 2.0f);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error, "Ability is null"));

    notice->Dispose();
    // The same message that produced a notice before now leaves the count at 1, so disposing ends
    // the handling.
    publisher.Publish(AbilityStartAttributeBlockedEventArgs(player->character, ability, "Energy"));
    EXPECT_EQ(notifications->Notices().size(), 1u);
    scope->Dispose();
}

}  // namespace
}  // namespace Game::Hud::Testing
