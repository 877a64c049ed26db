/*
 * Checks that experimental features are switched with the testing mode setting, both through the
 * manager directly and through a scene component that hides objects. A change made on the settings
 * hub reaches the manager, which calls EnableFeature on the features registered at that time;
 * registering also applies the current state at once. FeaturesProgram wires the hub and the
 * manager together, and RecordingFeature keeps the calls it receives so that their order and
 * number can be compared. The component joins the manager when its object is injected and leaves
 * when it is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/startup/Experimental/ExperimentalFeaturesManager.h"
#include "game/startup/Experimental/ExperimentalFeaturesSceneObjects.h"
#include "game/startup/Experimental/IExperimentalFeatureManager.h"
#include "game/startup/api/testing/SettingsProgram.h"

namespace Game::Startup {
namespace {

using Platform::Log::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records every state it is given; `onEnable` runs inside the call.
class RecordingFeature final : public IExperimentalFeature {
public:
    explicit RecordingFeature(std::string name, std::function<void(bool)> onEnable = {})
        : _name(std::move(name)), _onEnable(std::move(onEnable)) {}

    std::string FeatureName() const override { return _name; }
    // The state is stored before the callback runs, so a call that throws or changes the feature
    // set is still recorded.
    void EnableFeature(bool featureEnabled) override {
        states.push_back(featureEnabled);
        if (_onEnable) _onEnable(featureEnabled);
    }

    std::vector<bool> states;

private:
    std::string _name;
    std::function<void(bool)> _onEnable;
};

// The settings hub (testing mode off at start) and, in a scope below it, the manager as
// the root scope registers it.
class FeaturesProgram {
public:
    // The manager lives in a child scope because it takes its settings from the parent container.
    // It is resolved here under its interface, so it exists before a test makes its first change.
    FeaturesProgram() {
        scope = settings.Container().CreateScope([](Platform::Di::ContainerBuilder& builder) {
            builder.Register<ExperimentalFeaturesManager>(Platform::Di::Lifetime::Singleton)
                .As<IExperimentalFeatureManager>();
        });
        manager = scope->Resolve<IExperimentalFeatureManager>();
    }
    // Teardown runs from the inside out: the test's own reference goes first, then the scope that
    // owns the manager. The settings are released afterwards with the members, so the manager does
    // not outlive the hub it follows.
    ~FeaturesProgram() {
        manager.reset();
        scope->Dispose();
    }

    // The change must have completed by the time the call returns, which is why the tests can
    // compare states on the next line without waiting.
    void SetTestingMode(bool on) {
        auto change = settings.Hub().SetTestingModeAsync(on);
        EXPECT_TRUE(change.IsCompletedSuccessfully());
    }

    // Declared first and therefore destroyed last, after the scope built on top of it.
    Game::Startup::Testing::SettingsProgram settings;
    std::shared_ptr<Platform::Di::Container> scope;
    std::shared_ptr<IExperimentalFeatureManager> manager;
};

// Follows two features through on, off and an unrelated change. The number of entries matters as
// much as their values, since an extra call would add one to the list.
TEST(ExperimentalFeaturesManager, FeaturesFollowTestingModeFromRegistrationAndIgnoreOtherSettings) {
    FeaturesProgram program;
    RecordingFeature first("first");
    RecordingFeature second("second");
    program.manager->RegisterFeature(first);
    EXPECT_THAT(first.states, ElementsAre(false)) << "disabled at once while testing mode is off";
    program.manager->RegisterFeature(second);

    program.SetTestingMode(true);
    // Fog is a different setting, so it must not cause another call; both lists below still end
    // with the one entry for testing mode.
    auto fog = program.settings.Hub().SetEnableFogAsync(false);
    EXPECT_THAT(first.states, ElementsAre(false, true));
    EXPECT_THAT(second.states, ElementsAre(false, true));

    program.manager->RegisterFeature(first);  // again: one entry, the state applied once more
    EXPECT_THAT(first.states, ElementsAre(false, true, true));
    // After this the manager no longer calls the second feature, and leaving does not switch it
    // off: its last entry stays true.
    program.manager->UnregisterFeature(second);
    program.SetTestingMode(false);
    EXPECT_THAT(first.states, ElementsAre(false, true, true, false)) << "called once per change";
    EXPECT_THAT(second.states, ElementsAre(false, true)) << "keeps its last state";
}

// An exception from one feature must stop neither the registration nor the pass over the remaining
// features. The log handler is created first so that it also catches what the program logs from
// its start.
TEST(ExperimentalFeaturesManager, AFailingFeatureIsLoggedInTwoLinesAndTheOthersStillSwitch) {
    Platform::Testing::ScopedRecordingLogHandler log;
    FeaturesProgram program;
    RecordingFeature broken("Broken", [](bool) { throw std::runtime_error("cannot switch"); });
    RecordingFeature after("After");
    program.manager->RegisterFeature(broken);  // does not throw
    program.manager->RegisterFeature(after);
    // The broken feature has already thrown once, during registration, so those entries are
    // dropped to leave just the ones from the switch.
    log.Clear();

    program.SetTestingMode(true);

    EXPECT_THAT(after.states, ElementsAre(false, true));
    const auto entries = log.Entries();
    // Two entries belong to one failure: an error line naming the feature, then the exception
    // itself with its own message.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Type, LogType::Error);
    EXPECT_EQ(entries[0].Message, "[UpdateFeatureState] Error updating feature Broken's state");
    EXPECT_TRUE(entries[1].IsException());
    EXPECT_EQ(entries[1].Message, "cannot switch");
}

// The manager has to tolerate changes to its set while it is going through it. A removed feature
// must not be called again, a new one gets its state from registration alone, and a nested switch
// decides the value for the rest of the outer pass.
TEST(ExperimentalFeaturesManager, AFeatureMayChangeTheSetOrTheSettingFromInsideItsCall) {
    struct Case {
        const char* name;
        // Runs inside the first feature's call for testing mode on.
        std::function<void(FeaturesProgram&, std::unique_ptr<RecordingFeature>& later,
                           std::unique_ptr<RecordingFeature>& added)>
            change;
        std::vector<bool> laterStates;  // of a feature registered after the changing one
        std::vector<bool> addedStates;  // of a feature registered from inside the call
    };
    const Case cases[] = {
        {"unregisters and destroys a later feature",
         [](FeaturesProgram& program, auto& later, auto&) {
             // The manager is given a plain reference, so the feature has to leave the set before
             // it is destroyed.
             program.manager->UnregisterFeature(*later);
             later.reset();
         },
         {},
         {}},
        {"registers a new feature",
         [](FeaturesProgram& program, auto&, auto& added) {
             added = std::make_unique<RecordingFeature>("added");
             // Registration calls the new feature with true at once. The single expected entry
             // shows that the running pass does not call it a second time.
             program.manager->RegisterFeature(*added);
         },
         {false, true},
         {true}},
        {"switches testing mode off again",
         [](FeaturesProgram& program, auto&, auto&) { program.SetTestingMode(false); },
         // The nested refresh, then the rest of the outer one, both read the latest value.
         {false, false, false},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeaturesProgram program;
        auto later = std::make_unique<RecordingFeature>("later");
        std::unique_ptr<RecordingFeature> added;
        bool changed = false;
        RecordingFeature changing("changing", [&](bool on) {
            // The call with false at registration is ignored, and the flag allows one change per
            // case. It is set before the change runs because the change can lead back into this
            // callback.
            if (!on || changed) return;
            changed = true;
            c.change(program, later, added);
        });
        // The changing feature is registered first so that it is called first, while the later one
        // is still waiting for its turn in the same pass.
        program.manager->RegisterFeature(changing);
        program.manager->RegisterFeature(*later);

        program.SetTestingMode(true);

        if (later) {
            EXPECT_EQ(later->states, c.laterStates);
        } else {
            EXPECT_TRUE(c.laterStates.empty());
        }
        EXPECT_EQ(added ? added->states : std::vector<bool>{}, c.addedStates);
        // The features are declared after the program and are destroyed before it, so they leave
        // the manager while they still exist.
        if (added) program.manager->UnregisterFeature(*added);
        if (later) program.manager->UnregisterFeature(*later);
        program.manager->UnregisterFeature(changing);
    }
}

// A scene with two listed objects, an empty entry between them, and the feature
// component on a holder object.
class SceneObjectsFeature : public ::testing::Test {
protected:
    // An inactive holder keeps the component from ever waking.
    void Load(bool holderActive) {
        auto& scenes = program.settings.Engine().Scenes();
        // The pointers are filled by this callback, so they stay null until the scene has been
        // built and may be used only after Load.
        scenes.RegisterScene("Scenes/Testers.scene", [this, holderActive](Platform::Engine::Scene& scene) {
            first = &scene.CreateGameObject("Debug panel");
            second = &scene.CreateGameObject("Cheat button");
            holder = &scene.CreateGameObject("Testers");
            // Activity is set before the component is added; adding it to an active holder would
            // let it wake.
            holder->SetActive(holderActive);
            feature = holder->AddComponent<ExperimentalFeaturesSceneObjects>();
            // The null in the middle stands for an empty list entry. It has to be skipped, and the
            // second object shows that the walk goes on past it.
            feature->disableIfFeatureIsDisabled = {first, nullptr, second};
        });
        scenes.LoadScene("Scenes/Testers.scene");
    }

    FeaturesProgram program;
    Platform::Engine::GameObject* first = nullptr;
    Platform::Engine::GameObject* second = nullptr;
    Platform::Engine::GameObject* holder = nullptr;
    ExperimentalFeaturesSceneObjects* feature = nullptr;
};

// Loading alone hides nothing; injection is the step that registers the component, and since
// testing mode is off, the objects disappear at once.
TEST_F(SceneObjectsFeature, InjectionHidesTheObjectsAndTestingModeShowsThemUntilTheComponentIsDestroyed) {
    Load(true);
    EXPECT_TRUE(first->IsActiveSelf());
    program.scope->InjectGameObject(*holder);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());

    program.SetTestingMode(true);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());

    // The listed objects are separate from the holder and survive it, so their state can still be
    // read afterwards.
    Platform::Engine::GameObject::DestroyImmediate(*holder);
    program.SetTestingMode(false);
    EXPECT_TRUE(first->IsActiveSelf()) << "unregistered: left as it was";
}

// Leaving the manager cannot depend on the destroy callback, because an object that never woke
// does not get one. If the component stayed registered, the switch below would call into a
// destroyed object.
TEST_F(SceneObjectsFeature, AComponentThatNeverWokeIsUnregisteredWhenItGoes) {
    Load(false);  // the component is injected but never wakes
    program.scope->InjectGameObject(*holder);
    EXPECT_FALSE(first->IsActiveSelf());

    Platform::Engine::GameObject::DestroyImmediate(*holder);  // no destroy callback runs
    program.SetTestingMode(true);
    // The object stays hidden, although testing mode is now on, because nothing controls it any
    // more.
    EXPECT_FALSE(first->IsActiveSelf());
}

}  // namespace
}  // namespace Game::Startup
