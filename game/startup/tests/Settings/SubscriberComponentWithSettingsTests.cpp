/*
 * Follows a settings-aware component through its life in a scene: created without a hub, given one
 * by injection, then subscribed while its object is active. One component adds a tower
 * subscription to the base's list, so both kinds of message can be seen to stop and resume
 * together. The other overrides nothing and shows what the base supplies by itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/startup/api/testing/SettingsProgram.h"

namespace Game::Startup {
namespace {

using Game::Tower::TowerStateChangeTrigger;
using Game::Tower::TowerStatusChangedEventArgs;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using ::testing::ElementsAre;
using Testing::SettingsProgram;

// Shows fog as a subclass would: reads the value from the hub when the announcement
// comes, and adds a subscription of its own after the base's.
class FogIndicator final : public SubscriberComponentWithSettings {
public:
    using SubscriberComponentWithSettings::GameSettings;
    // One entry per fog announcement received, holding the value the hub had at that moment.
    std::vector<bool> SeenFog;
    int TowerMessages = 0;

protected:
    void OnConstruct() override {
        // The subscriber resolved below has to be in place before SubscribeToEvents runs, as that
        // method dereferences it.
        SubscriberComponentWithSettings::OnConstruct();
        _towerStatus = Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>();
    }
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override {
        // The base's list carries the settings subscription; returning a list without it would
        // stop OnGameSettingChanged from being called.
        auto subscriptions = SubscriberComponentWithSettings::SubscribeToEvents();
        subscriptions.push_back(
            _towerStatus->Subscribe([this](const TowerStatusChangedEventArgs&) { ++TowerMessages; }));
        return subscriptions;
    }
    Task<void> OnGameSettingChanged(std::shared_ptr<const GameSettingChangedEventArgs> args,
                                    CancellationToken) override {
        // The arguments name the setting that changed; the value is read from the hub, which
        // stores it before announcing.
        if (args->ChangedSetting() == GameSetting::EnableFog) SeenFog.push_back(GameSettings()->EnableFog());
        return Platform::Async::CompletedTask();
    }

private:
    std::shared_ptr<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>> _towerStatus;
};

// Overrides nothing: the base's hook completes at once.
class PlainSettingsComponent final : public SubscriberComponentWithSettings {
public:
    using SubscriberComponentWithSettings::GameSettings;
};

TEST(SubscriberComponentWithSettings, ReceivesAnnouncementsWhileSubscribedAlongsideItsOwnSubscriptions) {
    SettingsProgram program;
    program.Engine().Scenes().RegisterScene("Scenes/Settings.scene", [](Platform::Engine::Scene& scene) {
        scene.CreateGameObject("Fog").AddComponent<FogIndicator>();
        scene.CreateGameObject("Plain").AddComponent<PlainSettingsComponent>();
    });
    Platform::Engine::Scene& scene = program.Engine().Scenes().LoadScene("Scenes/Settings.scene");
    // Root objects are looked up by creation order, so Fog must be created before Plain.
    Platform::Engine::GameObject& fogObject = *scene.GetRootGameObjects().at(0);
    Platform::Engine::GameObject& plainObject = *scene.GetRootGameObjects().at(1);
    auto& fog = *fogObject.GetComponent<FogIndicator>();
    auto& plain = *plainObject.GetComponent<PlainSettingsComponent>();
    // The hub arrives with the injection, so the pointer is still null here.
    EXPECT_FALSE(plain.GameSettings());
    program.Container().InjectGameObject(fogObject);
    program.Container().InjectGameObject(plainObject);
    EXPECT_EQ(plain.GameSettings().get(), &program.Hub());

    const TowerStatusChangedEventArgs towerMessage(nullptr, TowerStateChangeTrigger::Create, false);
    Task<void> off = program.Hub().SetEnableFogAsync(false);
    EXPECT_TRUE(off.IsCompletedSuccessfully());
    program.PublishTowerStatus(towerMessage);
    EXPECT_THAT(fog.SeenFog, ElementsAre(false));
    EXPECT_EQ(fog.TowerMessages, 1);

    // Deactivating the object ends both subscriptions, the base's and the component's own.
    fogObject.SetActive(false);
    // Still changes the hub, and it has to: without it the later switch to false would be an equal
    // value and would not be announced.
    Task<void> on = program.Hub().SetEnableFogAsync(true);
    program.PublishTowerStatus(towerMessage);
    EXPECT_THAT(fog.SeenFog, ElementsAre(false));
    EXPECT_EQ(fog.TowerMessages, 1);

    fogObject.SetActive(true);
    Task<void> offAgain = program.Hub().SetEnableFogAsync(false);
    program.PublishTowerStatus(towerMessage);
    // The change to true made while inactive is not delivered afterwards; the new entry comes from
    // the last call.
    EXPECT_THAT(fog.SeenFog, ElementsAre(false, false));
    EXPECT_EQ(fog.TowerMessages, 2);
}

}  // namespace
}  // namespace Game::Startup
