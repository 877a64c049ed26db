/*
 * Builds the HUD and the mobile controls, injects them from a child scope holding fakes and
 * recorders, and checks what labels, picture and notices show after a run of messages. Build has
 * to come first in each test, because it fills the fakes, creates the scene objects and opens the
 * scope. PlayTheGame then publishes messages and steps the engine, leaving flashLoops and
 * coinsLanded behind for the assertions. One test runs it without the character and the tower,
 * another with both, and the last one skips it and answers picture downloads by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "base/files/testing/FakeImageDownloadService.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/economy/api/testing/FakeEconomyCollection.h"
#include "game/hud/Currency/CoinGainEffect.h"
#include "game/hud/Display/AdminOrGuideHUD.h"
#include "game/hud/Display/FPSCounter.h"
#include "game/hud/Display/GameViewModeUI.h"
#include "game/hud/Display/HUDDisplay.h"
#include "game/hud/Display/HUDUserInfo.h"
#include "game/hud/Display/HudContent.h"
#include "game/hud/Display/LuckDisplay.h"
#include "game/hud/Mobile/MobileHUD.h"
#include "game/hud/Tower/AbilityAttemptedUINotification.h"
#include "game/hud/Tower/TowerRefreshUI.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/startup/api/testing/RecordingUrlService.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "game/world/api/World/WorldCamera.h"

namespace Game::Hud::Testing {
namespace {

using Game::Character::AbilityStartAttributeBlockedEventArgs;
using Game::Character::AttributeChangeEventArgs;
using Game::Economy::GameCurrencyType;

// Brokers for the messages these tests need beyond those of the program. The game state and tower
// status messages are published here too but are not in the list, so they have to come from the
// program itself. A new message type published by a test needs a line here unless the program
// already has it.
Game::UI::Testing::ProgramOptions HudOptions() {
    Game::UI::Testing::ProgramOptions options;
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AttributeChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AbilityStartAttributeBlockedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Character::RequestCharacterAttributeRefillEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerSearchEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerRefreshStateChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Economy::RewardEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, bus);
    };
    return options;
}

// The shipped HUD content injected from a scope with the rows the program's root scope
// has today; `withCharacterAndTower` adds the local character and a built own tower, which
// later subsystems register (without it the own tower is there but not built). The ability notice is an entry point of
// the same scope.
class InjectedHud : public ::testing::Test {
protected:
    // Fills the fakes first, then builds the objects, then opens the scope and injects, so a
    // component that reads its services during injection already finds the final values.
    void Build(bool withCharacterAndTower) {
        // The placeholder takes the attribute's name: a refusal over "Energy" is expected as "Not
        // enough Energy!".
        texts->NotEnoughCharacterAttribute.defaultValue = "Not enough {0}!";
        texts->RefreshingTowerNotificationMessage.defaultValue = "Refreshing {0}'s tower";
        texts->LocalTowerIsReadyMsg.defaultValue = "Your tower is ready";
        // Set in both variants, so the run without a tower cannot miss its tower-ready notice
        // merely because this switch is off.
        notifications->NotifyTowerStateChanges = true;
        state->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        state->Student->PreferredName = "Ada";
        state->Student->UserId = "user-ada";
        state->Student->ProfileImage = AdasPicture;
        uiConfig->NoProfilePictureImage.Texture = Base::Files::Testing::TestPicture("no-picture", 8, 8);
        // Created in both variants, since PlayTheGame uses this object's address and transform
        // even when the player is not registered.
        player->character = &program.scene->CreateGameObject("Me");
        // The address is kept while Luck is added and is used again by PlayTheGame, so it has to
        // stay valid as the attributes grow.
        energy = &player->attributes.Add("Energy", 0.0f, 100.0f, 57.0f);
        player->attributes.Add("Luck", 0.0f, 10.0f, 3.0f);
        tower->mine = true;
        tower->stack.completedStandards = 12;
        // The pair 30 and 45 is what the grade text shows as "30 / 45 XP".
        tower->stack.grade = Game::Tower::LumenspireGradeProgress{0, "G3", {30, 45}, "", "Grade 3"};

        hud = &HudContent::BuildHud(*program.canvasRect);
        mobileHud = &HudContent::BuildMobileHud(*program.canvasRect);
        scope = program.container->CreateScope([&](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(economy).As<Game::Economy::IGameEconomyServiceCollection>();
            builder.RegisterInstance(texts);
            builder.RegisterInstance(std::make_shared<Game::Startup::GameConfig>());
            builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(audio).As<Game::Audio::IAudioManager>();
            builder.RegisterInstance(std::make_shared<Game::Character::StaminaNotificationConfig>());
            builder.RegisterInstance(urls).As<Game::Startup::IApplicationUrlService>();
            builder.RegisterInstance(uiConfig);
            builder.RegisterInstance(images).As<Base::Files::IImageDownloadService>();
            builder.Register<Game::World::WorldCamera>(Platform::Di::Lifetime::Singleton)
                .As<Game::Tower::IWorldCamera>();
            builder.RegisterEntryPoint<AbilityAttemptedUINotification>();
            // The two services differ when absent: the player is not registered at all, so whoever
            // wants it must cope with a missing registration, while a tower can be resolved in
            // both variants.
            if (withCharacterAndTower) {
                builder.RegisterInstance(player).As<Game::Character::IRoamingPlayer>();
                builder.RegisterInstance(tower).As<Game::Tower::IPlayerTower>();
            } else {
                // The own tower is always there, but not built yet: no state, no stack.
                auto unbuilt = std::make_shared<Game::Tower::Testing::FakeTower>();
                // With this tower registered, the fixture's own tower member is known only to the
                // tests, although PlayTheGame still names it in its events.
                unbuilt->state = Game::Tower::TowerState::None;
                unbuilt->hasStack = false;
                builder.RegisterInstance(unbuilt).As<Game::Tower::IPlayerTower>();
            }
        });
        // The two roots are separate objects under the canvas, so each needs its own injection
        // call.
        scope->InjectGameObject(*hud);
        scope->InjectGameObject(*mobileHud);
    }
    // The scope is still null if a test never got through Build. Disposing in the destructor body
    // ends the scope while the program, the scene and the fakes are all still alive.
    ~InjectedHud() override {
        if (scope) scope->Dispose();
    }

    // Serves as both the student's picture address and the key by which the fake download is
    // answered, so the two cannot drift apart.
    static constexpr const char* AdasPicture = "https://pictures.test/ada.png";

    // What the player card's picture shows now.
    std::shared_ptr<const Platform::Ui::Texture2D> CardPicture() const {
        // A wrong path or a missing component records a failure and returns null instead of
        // crashing the test run.
        Platform::Engine::Transform* found = hud->GetTransform().Find("PlayerCard/ProfilePicture/Picture");
        auto* raw = found ? found->GetGameObject().GetComponent<Platform::Ui::RawImage>() : nullptr;
        EXPECT_NE(raw, nullptr) << "the player card has its picture";
        return raw ? raw->GetTexture() : nullptr;
    }
    std::string Text(const char* path) const {
        // A failed lookup returns a marker with the path rather than an empty string. Otherwise an
        // expectation of "" would also pass for a label that was renamed or removed.
        Platform::Engine::Transform* found = hud->GetTransform().Find(path);
        auto* label = found ? found->GetGameObject().GetComponent<Platform::Ui::Label>() : nullptr;
        return label ? label->GetText() : "<missing " + std::string(path) + ">";
    }
    // The first component of the HUD root's kind, and whether the container reached it.
    template <class T>
    bool Injected(Platform::Engine::GameObject& root) const {
        // Looks at the root object only, so a component moved to a child would count as not
        // injected.
        const T* component = root.GetComponent<T>();
        return component && component->Initialized() && component->Subscribed();
    }
    // Collects everything logged above the plain Log type, warnings included, since the recorder
    // was set up.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const auto& entry : log.Entries()) {
            if (entry.Type != Platform::Log::LogType::Log) problems.push_back(entry.Message);
        }
        return problems;
    }
    // A game that became ready, then what the later subsystems would announce: the own
    // tower ready, an energy change and a refused ability of the character, a balance
    // with its coin reward, and a refresh after a link was opened.
    void PlayTheGame() {
        program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
        // In the variant without a tower this is not the registered own tower, so the HUD gets a
        // status event about a tower it does not hold.
        program.Publish(Game::Tower::TowerStatusChangedEventArgs(tower.get(), {}, false));
        // The change amount is zero on purpose of no consequence: the expected text "Energy 57%"
        // comes from the attribute's current value.
        program.Publish(AttributeChangeEventArgs(player->character, energy, 0.0f,
                                                 Game::Character::CharacterAttributeModifyFlags::None));
        auto* ability =
            reinterpret_cast<Game::Character::CharacterAbility*>(player->character);  // only compared to null
        program.Publish(AbilityStartAttributeBlockedEventArgs(player->character, ability, "Energy"));
        // Read at once, before the engine steps, because the flash is finite and its loop count
        // gives way to another state when it ends.
        flashLoops = hud->GetComponent<HUDUserInfo>()->WarningLoops();
        // The balance is stored before it is announced, so a handler that asks the collection and
        // one that reads the message both find 250.
        economy->Balances[GameCurrencyType::Coin] = 250;
        program.Publish(Game::Economy::PlayerCurrencyBalanceChangedEventArgs(GameCurrencyType::Coin, 250));
        // The explicit type argument publishes the coin reward as its base type, the one that has
        // a broker. Deduction would pick the derived type instead.
        program.Publish<Game::Economy::RewardEventArgs>(
            Game::Economy::CoinRewardEventArgs(250, &player->character->GetTransform(), "Chest"));
        // Set before publishing, so the flag is already true when the refresh handlers run.
        urls->ClickedBeforeRefocus = true;
        program.Publish(Game::Tower::TowerRefreshStateChangedEventArgs(
            Game::Tower::TowerRefreshState::InProgress, Game::Tower::TowerRefreshSource::ApplicationReFocus));
        Platform::Engine::Transform* left = hud->GetTransform().Find("TowerArrows/Left");
        // A fatal assertion returns from this helper only, not from the test. That is why callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(left, nullptr);
        Platform::Ui::PointerEventData press(program.eventSystem);
        // The press goes straight to the trigger without any raycast, and no release follows it.
        left->GetGameObject().GetComponent<Platform::Ui::EventTrigger>()->OnPointerDown(press);
        program.engine.Step(1.0);
        coinsLanded = program.engine.StepUntil(
            [this] {
                const auto* effect = hud->GetComponent<CoinGainEffect>();
                // Zero coins in flight is also true before the first coin exists, so the wait asks
                // for at least one coin made as well.
                return effect->CoinsMade() > 0 && effect->CoinsInFlight() == 0;
            },
            600);
    }

    // Declared first and therefore destroyed last, after the fakes and the scope that use it.
    Game::UI::Testing::PresentationProgram program{HudOptions()};
    // Comes after the program, so messages logged while the program is being constructed are not
    // recorded.
    Platform::Testing::ScopedRecordingLogHandler log;
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::Economy::Testing::FakeEconomyCollection> economy =
        std::make_shared<Game::Economy::Testing::FakeEconomyCollection>();
    std::shared_ptr<Game::UI::LocalizationDatabase> texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
    std::shared_ptr<Game::Startup::Testing::RecordingUrlService> urls =
        std::make_shared<Game::Startup::Testing::RecordingUrlService>();
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> player =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<FakeTower> tower = std::make_shared<FakeTower>();
    std::shared_ptr<Game::UI::UIConfig> uiConfig = std::make_shared<Game::UI::UIConfig>();
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> images =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();
    // Points into the player's attributes and is null until Build runs.
    Game::Character::Testing::FakeAttribute* energy = nullptr;
    bool coinsLanded = false;
    // Neither test expects -1, so a run that never reaches the reading cannot pass for "no flash".
    int flashLoops = -1;
    Platform::Engine::GameObject* hud = nullptr;
    Platform::Engine::GameObject* mobileHud = nullptr;
    std::shared_ptr<Platform::Di::Container> scope;
};

// Before the world and the tower exist, every element is injected and live, shows
// nothing for the character or the tower, logs nothing and still does its own work.
TEST_F(InjectedHud, WithoutTheCharacterOrTheTowerEveryElementIsLiveAndShowsNothingForThem) {
    Build(false);
    // Checked before any message is published, so injection alone must have initialised and
    // subscribed the eight components on the HUD root and the one on the mobile root.
    EXPECT_TRUE(Injected<HUDDisplay>(*hud));
    EXPECT_TRUE(Injected<HUDUserInfo>(*hud));
    EXPECT_TRUE(Injected<LuckDisplay>(*hud));
    EXPECT_TRUE(Injected<GameViewModeUI>(*hud));
    EXPECT_TRUE(Injected<AdminOrGuideHUD>(*hud));
    EXPECT_TRUE(Injected<FPSCounter>(*hud));
    EXPECT_TRUE(Injected<TowerRefreshUI>(*hud));
    EXPECT_TRUE(Injected<CoinGainEffect>(*hud));
    EXPECT_TRUE(Injected<MobileHUD>(*mobileHud));

    ASSERT_NO_FATAL_FAILURE(PlayTheGame());

    EXPECT_EQ(Text("PlayerCard/EnergyText"), "");
    EXPECT_EQ(Text("PlayerCard/Luck/Value"), "");
    EXPECT_EQ(Text("PlayerCard/GradeProgress"), "");
    EXPECT_EQ(Text("Counters/StandardsCompleted"), "");
    EXPECT_EQ(Text("Counters/Coins/Value"), "250") << "the counters need no tower";
    EXPECT_TRUE(coinsLanded) << "a coin reward's coins fly to the counter and land";
    EXPECT_FALSE(hud->GetTransform().Find("TowerSearch")->GetGameObject().IsActiveSelf())
        << "no tower search is available without the tower subsystem";
    // Without a loading popup in the scene the refresh is told by the notice.
    EXPECT_EQ(notifications->QueuedMessages.size(), 1u);
    // The recorder keeps queued messages and notices apart: the refresh message counted above does
    // not show up here.
    EXPECT_TRUE(notifications->Notices().empty()) << "no tower-ready notice, no ability notice";
    EXPECT_EQ(flashLoops, 0) << "no character, no flash";
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// The same content once the character and the tower are registered: each element shows
// them, with no change to the scene.
TEST_F(InjectedHud, WithTheCharacterAndTheTowerRegisteredTheSameContentShowsThem) {
    Build(true);
    ASSERT_NO_FATAL_FAILURE(PlayTheGame());

    EXPECT_EQ(Text("PlayerCard/EnergyText"), "Energy 57%");
    // Luck is shown as its plain value, 3, and not as a share of its maximum of 10.
    EXPECT_EQ(Text("PlayerCard/Luck/Value"), "3");
    EXPECT_EQ(Text("PlayerCard/GradeProgress"), "30 / 45 XP");
    EXPECT_EQ(Text("PlayerCard/GradeLabel"), "Grade completed");
    EXPECT_EQ(Text("Counters/StandardsCompleted"), "12");
    EXPECT_EQ(Text("Counters/Coins/Value"), "250");
    // Energy is 57 here, so this finite count comes from the refusal and not from a low-energy
    // warning.
    EXPECT_EQ(flashLoops, 4) << "the refused ability flashes the bar";
    // The comparison includes the order, which follows PlayTheGame: tower status first, refused
    // ability later.
    EXPECT_EQ(notifications->Notices(),
              (std::vector<std::string>{"Success: Your tower is ready", "Error: Not enough Energy!"}))
        << "the tower-ready notice (testing mode), then the ability notice";
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// The player card shows the student's picture once the game is ready: the default one
// while it downloads and when it fails, the student's own once it arrives, and a new one
// when the student changes it.
TEST_F(InjectedHud, ThePlayerCardShowsTheStudentsPictureAndTheDefaultOneUntilItComes) {
    Build(true);
    // Pictures are compared by pointer, so a match means the very same texture object, not one
    // that looks alike.
    const auto none = uiConfig->NoProfilePictureImage.Texture;
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    EXPECT_EQ(CardPicture(), none) << "the default picture while Ada's downloads";
    // Comparing the whole list also proves that the picture was requested exactly once. It is
    // fatal because the answer below needs that pending request.
    ASSERT_EQ(images->requested, std::vector<std::string>{AdasPicture});

    const auto adas = Base::Files::Testing::TestPicture("ada", 16, 16);
    // No engine step lies between the answer and the next check, so the card has to swap its
    // picture within this call.
    ASSERT_TRUE(images->Answer(AdasPicture, adas));
    EXPECT_EQ(CardPicture(), adas);

    // A copy is changed, so the student in the state container keeps the old address and the new
    // one can reach the card only through the message.
    auto changed = std::make_shared<Game::PlatformData::LumenspireStudent>(*state->Student);
    changed->ProfileImage = "https://pictures.test/ada-2.png";
    program.Publish<Game::UI::UserProfileChangeEventArgs>(Game::UI::UserProfilePictureChangeEventArgs(changed));
    // The card drops Ada's earlier picture as soon as the change is announced instead of keeping
    // it until the new one arrives.
    EXPECT_EQ(CardPicture(), none);
    // A null texture with false stands for a download that failed.
    ASSERT_TRUE(images->Answer("https://pictures.test/ada-2.png", nullptr, false));
    EXPECT_EQ(CardPicture(), none) << "a picture that does not come leaves the default one";
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

}  // namespace
}  // namespace Game::Hud::Testing
