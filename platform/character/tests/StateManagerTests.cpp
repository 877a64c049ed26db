/*
 * Switches named states of a character on and off through the scene's state manager and checks the
 * return value, the resulting set of active states and the events sent. The fixture records events
 * from the global character event hub in a list, so a test can compare what was announced with
 * what changed. Sending is a flag on the manager, and a test has to turn it on before it can
 * expect an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CharacterFixture.h"
#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/StateManager.h"

namespace Platform::Character::Testing {
namespace {

using Change = std::tuple<Engine::GameObject*, std::string, bool>;

class StateManagerTest : public CharacterWorld {
protected:
    // The character knows exactly three states, and names outside that list are refused. The
    // listener captures the fixture and appends to its list, so events arrive in the order they
    // were sent.
    StateManagerTest() {
        _manager = _scene->CreateGameObject("States").AddComponent<StateManager>();
        _character = &_scene->CreateGameObject("Character");
        _character->AddComponent<CharacterStates>()->knownStates = {"Sprint", "Emote", "Interaction"};
        _heard = CharacterEvents::Global().Register<Engine::GameObject*, std::string, bool>(
            StateManager::StateChangeEventName,
            std::function<void(Engine::GameObject*, std::string, bool)>(
                [this](Engine::GameObject* character, std::string name, bool active) {
                    _changes.emplace_back(character, std::move(name), active);
                }));
    }
    const CharacterStates& States() const { return *_character->GetComponent<CharacterStates>(); }

    StateManager* _manager = nullptr;
    Engine::GameObject* _character = nullptr;
    std::vector<Change> _changes;
    // Declared last, so it is destroyed before the list that its callback writes to.
    Engine::EventConnection _heard;
};

TEST_F(StateManagerTest, ASwitchChangesOnlyAKnownStateOfACharacterWithStates) {
    _manager->sendStateChangeEvents = true;
    Engine::GameObject& plain = _scene->CreateGameObject("No states");
    struct Case {
        const char* what;
        Engine::GameObject* character;
        const char* name;
        bool active;
        bool changed;
    };
    // The rows build on one another and must keep their order. "on again" reports no change only
    // because the first row switched Sprint on, and "off" works only because it is still on.
    const std::vector<Case> cases = {
        {"on", _character, "Sprint", true, true},
        {"on again", _character, "Sprint", true, false},
        {"another on", _character, "Emote", true, true},
        {"unknown", _character, "Fly", true, false},
        {"names are case-sensitive", _character, "sprint", true, false},
        {"off", _character, "Sprint", false, true},
        {"off again", _character, "Sprint", false, false},
        {"a character without states", &plain, "Sprint", true, false},
    };
    std::size_t expectedEvents = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(_manager->SetState(*c.character, c.name, c.active), c.changed) << c.what;
        if (c.changed) {
            ++expectedEvents;
            // Fatal on purpose: reading the last element of an empty list would be undefined. The
            // count after the block also covers rows without a change, which must send nothing.
            ASSERT_EQ(_changes.size(), expectedEvents) << c.what;
            EXPECT_EQ(_changes.back(), Change(c.character, c.name, c.active)) << c.what;
        }
        EXPECT_EQ(_changes.size(), expectedEvents) << c.what;
    }
    // Sprint was switched off again, so only Emote is left.
    EXPECT_EQ(States().ActiveStates(), (std::set<std::string, std::less<>>{"Emote"}));
    EXPECT_TRUE(_log.Contains(Log::LogType::Warning, "has no state \"Fly\""));
}

TEST_F(StateManagerTest, EventsGoOutOnlyWhileSendingIsOnAndAResetSwitchesEachStateOff) {
    EXPECT_TRUE(_manager->SetState(*_character, "Sprint", true));
    // The state did change, as the next check shows; only the announcement is held back while the
    // flag has not been set.
    EXPECT_TRUE(_changes.empty());
    EXPECT_TRUE(States().IsActive("Sprint"));
    _manager->sendStateChangeEvents = true;
    EXPECT_TRUE(_manager->SetState(*_character, "Emote", true));
    _manager->ResetStates(*_character);
    EXPECT_TRUE(States().ActiveStates().empty());
    // The reset sends one event per active state and none for Interaction, which was never on.
    // Emote comes before Sprint although Sprint was switched on first: the order is that of the
    // sorted names. Sprint's switch-off is announced even though its switch-on was not.
    EXPECT_EQ(_changes, (std::vector<Change>{
                            {_character, "Emote", true}, {_character, "Emote", false}, {_character, "Sprint", false}}));
}

TEST_F(StateManagerTest, TheSceneFindsItsManager) {
    EXPECT_EQ(StateManager::FindIn(*_scene), _manager);
    // The scene is registered with a function that adds nothing, so the search must return null
    // and not the manager of the other scene.
    _engine.Get().Scenes().RegisterScene("Scenes/Empty.scene", [](Engine::Scene&) {});
    Engine::Scene& empty = _engine.Get().Scenes().LoadScene("Scenes/Empty.scene");
    EXPECT_EQ(StateManager::FindIn(empty), nullptr);
}

}  // namespace
}  // namespace Platform::Character::Testing
