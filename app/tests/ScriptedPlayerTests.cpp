/*
 * Checks scripted play from the text of a script to its effect on a character. The plain tests
 * parse texts and compare the resulting actions or the exact error strings. The fixture tests
 * build one character, hand it parsed actions through a ScriptRunner and step runner and engine in
 * lockstep, then read the effects from the character's components, the recorded log and a bus
 * subscription. One test instead lets spawn messages start the ScriptedPlayer component, which the
 * engine then advances by itself. Another runs a session of several peers and counts the lines
 * RemotePositions logs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Character/AttributeManager.h"
#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Character/ModelManager.h"
#include "Platform/Character/StateManager.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Application.h"
#include "app/ClientLaunchOptions.h"
#include "app/Testing/PlayerScript.h"
#include "app/Testing/RemotePositions.h"
#include "app/Testing/ScriptRunner.h"
#include "app/Testing/ScriptedPlayer.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/avatar/api/testing/FakeAvatarCustomizationService.h"
#include "game/character/Attributes/CharacterAttributes.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/multiplayer/tests/WorldServicesSession.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/TowerEventArgs.h"
#include "platform/character/tests/CharacterFixture.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

using Platform::Character::Ability;

TEST(PlayerScriptTest, EveryActionIsReadWithItsValuesAndItsLine) {
    const PlayerScriptResult script = PlayerScript::Parse(
        "# Ada's walk\n"
        "0.5 walk 510 0 -560.25\n"
        "\n"
        "0 sprint on   # to the bridge\n"
        "2 jump\n"
        "1 hold Stun 1.5\n"
        "0 equip Sword 1\n"
        "0 model 2\n"
        "0 fall Energy 10\n"
        "0 state Blocking off\n"
        "3 quit");
    // A fatal check, like the size check after it: the indexed reads below would run past the end
    // of an empty list.
    ASSERT_TRUE(script.Succeeded()) << script.Error;
    ASSERT_EQ(script.Actions.size(), 9u);
    const auto& a = script.Actions;
    EXPECT_EQ(a[0].Kind, ScriptActionKind::Walk);
    EXPECT_EQ(a[0].Line, 2);
    EXPECT_DOUBLE_EQ(a[0].After, 0.5);
    EXPECT_FLOAT_EQ(a[0].Point.x, 510.0f);
    EXPECT_FLOAT_EQ(a[0].Point.z, -560.25f);
    EXPECT_EQ(a[1].Kind, ScriptActionKind::Sprint);
    EXPECT_EQ(a[1].Line, 4);
    EXPECT_TRUE(a[1].On);
    EXPECT_EQ(a[2].Kind, ScriptActionKind::Jump);
    EXPECT_EQ(a[3].Kind, ScriptActionKind::Hold);
    EXPECT_EQ(a[3].Name, "Stun");
    EXPECT_DOUBLE_EQ(a[3].Seconds, 1.5);
    EXPECT_EQ(a[4].Name, "Sword");
    EXPECT_EQ(a[4].Index, 1);
    EXPECT_EQ(a[5].Kind, ScriptActionKind::Model);
    EXPECT_EQ(a[5].Index, 2);
    EXPECT_EQ(a[6].Name, "Energy");
    EXPECT_FLOAT_EQ(a[6].Amount, 10.0f);
    EXPECT_EQ(a[7].Name, "Blocking");
    EXPECT_FALSE(a[7].On);
    EXPECT_EQ(a[8].Kind, ScriptActionKind::Quit);
    // After holds the delay as written, not a running total: the delays before this one already
    // add up to 3.5 seconds, yet it stays 3.
    EXPECT_DOUBLE_EQ(a[8].After, 3.0);
    EXPECT_EQ(a[8].Line, 11);
}

// One bad line rejects the whole script. The expected strings are compared in full, so a changed
// wording in the parser has to be changed here too.
TEST(PlayerScriptTest, ABadLineIsNamedByItsNumberAndNoActionIsKept) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // Several cases fix which check speaks first. In "walk 1 2 3" the missing time is reported
    // before the action is looked at. A slot of -1 is a whole number and so gets the range
    // message, while 1.5 gets the whole-number one. "nan" and "inf" are refused as not finite. The
    // last case has no line to blame, so its message carries no line number.
    const Case cases[] = {
        {"1 quit\n2 fly\n", "line 2: unknown action \"fly\""},
        {"walk 1 2 3", "line 1: the time must be a finite number, not \"walk\""},
        {"-1 quit", "line 1: the time must not be negative"},
        {"nan quit", "line 1: the time must be a finite number, not \"nan\""},
        {"1,5 quit", "line 1: the time must be a finite number, not \"1,5\""},
        {"2", "line 1: a time without an action"},
        {"0 walk 1 2", "line 1: walk takes 3 value(s): walk X Y Z"},
        {"0 walk 1 2 inf", "line 1: z must be a finite number, not \"inf\""},
        {"0 jump high", "line 1: jump takes 0 value(s): jump"},
        {"0 sprint yes", "line 1: expected on or off, not \"yes\""},
        {"0 hold Stun 0", "line 1: an ability is held for more than 0 seconds"},
        {"0 equip Sword -1", "line 1: the slot must not be negative"},
        {"0 equip Sword 1.5", "line 1: the slot must be a whole number, not \"1.5\""},
        {"0 model -2", "line 1: the model's index must not be negative"},
        {"0 fall Energy -10", "line 1: an attribute falls by more than 0"},
        {"0 fall Energy 0", "line 1: an attribute falls by more than 0"},
        {"0 state Blocking", "line 1: state takes 2 value(s): state NAME on|off"},
        {"# nothing\n\n", "no action in the script"},
    };
    for (const Case& c : cases) {
        const PlayerScriptResult script = PlayerScript::Parse(c.Text);
        EXPECT_EQ(script.Error, c.Error) << c.Text;
        EXPECT_TRUE(script.Actions.empty()) << c.Text;
    }
}

// Values are checked against the type of their field while parsing, but they are kept as text:
// bodySizeFactor stays "1.2" and null stays "null" until the action is played.
TEST(PlayerScriptTest, ACustomiseTakesTheLooksFieldsByTheirNamesAndChecksEachValue) {
    const PlayerScriptResult script = PlayerScript::Parse(
        "1 customise save hair=Hair_B bodySizeFactor=1.2 kidify=false maskName=null\n"
        "0 customise cancel\n");
    ASSERT_TRUE(script.Succeeded()) << script.Error;
    ASSERT_EQ(script.Actions.size(), 2u);
    EXPECT_EQ(script.Actions[0].Kind, ScriptActionKind::Customise);
    EXPECT_TRUE(script.Actions[0].On);
    // The vector comparison also fixes the order: fields stay in the order they were written.
    EXPECT_EQ(script.Actions[0].Fields,
              (std::vector<std::pair<std::string, std::string>>{
                  {"hair", "Hair_B"}, {"bodySizeFactor", "1.2"}, {"kidify", "false"}, {"maskName", "null"}}));
    // On tells the two endings apart: true for save, false for cancel. A cancel may come without a
    // field.
    EXPECT_FALSE(script.Actions[1].On);
    EXPECT_TRUE(script.Actions[1].Fields.empty());

    struct Case {
        const char* Text;
        const char* Error;
    };
    // 1e400 is well formed but beyond the range of a double, so it is refused as not finite. A
    // pair needs a name before the equals sign, which rules out "=x". IsFirstTimeUser gets the
    // same answer as a name that does not exist, so a script cannot set it.
    const Case cases[] = {
        {"0 customise", "line 1: customise takes save or cancel, then fields: customise save|cancel FIELD=VALUE..."},
        {"0 customise keep", "line 1: expected save or cancel, not \"keep\""},
        {"0 customise save hair", "line 1: expected FIELD=VALUE, not \"hair\""},
        {"0 customise save =x", "line 1: expected FIELD=VALUE, not \"=x\""},
        {"0 customise save wings=big", "line 1: the look has no field \"wings\""},
        {"0 customise save IsFirstTimeUser=false", "line 1: the look has no field \"IsFirstTimeUser\""},
        {"0 customise save bodySizeFactor=1e400", "line 1: bodySizeFactor must be a finite number, not \"1e400\""},
        {"0 customise save avatarEyebrowType=1.5", "line 1: avatarEyebrowType must be a whole number, not \"1.5\""},
        {"0 customise save kidify=yes", "line 1: kidify is true or false, not \"yes\""},
    };
    for (const Case& c : cases) {
        const PlayerScriptResult bad = PlayerScript::Parse(c.Text);
        EXPECT_EQ(bad.Error, c.Error) << c.Text;
    }
}

// The program refuses to start on a script it cannot play: the reason names the file and
// its first bad line.
TEST(PlayerScriptTest, TheLaunchOptionTakesASoundFileAndRefusesAnyOther) {
    const TempDirectory folder;
    const auto good = folder.Path() / "good.txt";
    const auto bad = folder.Path() / "bad.txt";
    // Both streams are temporaries, destroyed at the end of their statement. That flushes and
    // closes the files before the parser opens them.
    std::ofstream(good) << "1 walk 1 0 1\n2 quit\n";
    std::ofstream(bad) << "1 walk 1 0 1\n2 fly\n";

    const ClientLaunchOptions options = ClientLaunchOptions::Parse({"korvo", "--headless", "--script", good.string()});
    EXPECT_EQ(options.Script, good);
    // FileOf finds the path from the same arguments without building the launch options, and gives
    // an empty path when the option is absent.
    EXPECT_EQ(PlayerScript::FileOf({"korvo", "--headless", "--script", good.string()}), good);
    EXPECT_TRUE(PlayerScript::FileOf({"korvo", "--headless"}).empty());

    struct Case {
        std::vector<std::string> Arguments;
        std::string Error;
    };
    // The expected texts are put together at run time because the folder's path differs from run
    // to run. The three cases are a file with a bad line, a file that does not exist and an option
    // without its value.
    const Case cases[] = {
        {{"korvo", "--script", bad.string()}, "--script: " + bad.string() + ": line 2: unknown action \"fly\""},
        {{"korvo", "--script", (folder.Path() / "none.txt").string()},
         "--script: " + (folder.Path() / "none.txt").string() + ": cannot be read"},
        {{"korvo", "--script"}, "--script needs the script's file"},
    };
    for (const Case& c : cases) {
        try {
            ClientLaunchOptions::Parse(c.Arguments);
            // Reached only when Parse did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "taken: " << c.Error;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.Error);
        }
    }
}

// An ability known by its type name, as the controller's jump and a game's abilities are.
class NamedAbility final : public Ability {
public:
    explicit NamedAbility(std::string name) : _name(std::move(name)) {}
    // The view points into _name, so it is valid only as long as the ability itself.
    std::string_view GetTypeName() const override { return _name; }

private:
    std::string _name;
};

// One character of the controller's fixture with every part a script reaches.
class ScriptRunnerTest : public Platform::Character::Testing::CharacterWorld {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper only leaves that helper. The wrapper makes SetUp stop
        // as well instead of going on without a navigation mesh.
        ASSERT_NO_FATAL_FAILURE(BuildNavMesh());
        c = MakeCharacter({2, 0, 2});
        jump = &c.Locomotion->AddAbility<NamedAbility>("Jump");
        stun = &c.Locomotion->AddAbility<NamedAbility>("Stun");
        inventory = c.Object->AddComponent<Platform::Character::Inventory>();
        // The fixture keeps the definition so that a test can look up the held item with the very
        // object that was picked up.
        sword = std::make_shared<Platform::Character::ItemDefinition>(
            Platform::Character::ItemDefinition{"Sword", "Sword"});
        ASSERT_TRUE(inventory->PickupItem(Platform::Character::ItemIdentifier(sword), -1, 1, true, false));
        models = c.Object->AddComponent<Platform::Character::ModelManager>();
        // Two models give the indices 0 and 1, so "model 1" picks Model1 and "model 2" is the
        // first index out of range.
        for (const char* name : {"Model0", "Model1"}) {
            Platform::Engine::GameObject& model = _scene->CreateGameObject(name, &c.Object->GetTransform());
            models->AddModel(model);
        }
        attributes = c.Object->AddComponent<Platform::Character::AttributeManager>();
        // The value starts at 100, which is why a fall of 30 must leave 70.
        energy = attributes->AddAttribute("Energy", 100.0f, 0.0f, 100.0f);
        // The game's attribute façade, which tells who changed a value.
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        // The brokers are registered before Build, since Construct further down works on the
        // finished container.
        Platform::Bus::RegisterMessageBroker<Game::Character::AttributeChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        services = builder.Build();
        // Subscribed before the façade is constructed, so changes would also collect anything
        // published while the character is set up and settles. A test that expects one change
        // therefore also shows that setting up published none.
        attributeChanges =
            services->Resolve<Platform::Bus::ISubscriber<Game::Character::AttributeChangeEventArgs>>()->Subscribe(
                [this](const Game::Character::AttributeChangeEventArgs& change) { changes.push_back(change.Flags()); });
        c.Object->AddComponent<Game::Character::CharacterAttributes>()->Construct(*services);
        c.Object->AddComponent<Platform::Character::CharacterStates>()->knownStates = {"Blocking"};
        _scene->CreateGameObject("States").AddComponent<Platform::Character::StateManager>()->sendStateChangeEvents =
            true;
        ASSERT_TRUE(Settle(c));
    }
    void TearDown() override {
        // The handler writes to changes, which is declared after the subscription and so is
        // destroyed before it. Replacing the subscription here ends that link while both members
        // still exist, and before the container is disposed.
        attributeChanges = {};
        // GoogleTest calls TearDown even after a fatal failure in SetUp, so the container may not
        // have been built yet.
        if (services) services->Dispose();
    }

    // Frames of the engine, the runner told each frame's seconds as the component does.
    void Run(ScriptRunner& runner, double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame. Without it a quotient such as
        // 4.9999 would lose a frame. With frames of 0.02 s, for example, 0.1 s gives 5.5, cut to 5
        // frames.
        const int frames = static_cast<int>(seconds / Platform::Testing::SteppedEngine::DefaultFrameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The runner comes before the engine step, so an action that falls due acts on the
            // character before that same frame is simulated.
            runner.Advance(Platform::Testing::SteppedEngine::DefaultFrameSeconds);
            _engine.Step();
        }
    }
    static std::vector<ScriptAction> Script(std::string_view text) {
        PlayerScriptResult script = PlayerScript::Parse(text);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value
        // and do not compile in a function that returns one. A failed parse yields no actions, and
        // the test goes on with an empty script.
        EXPECT_TRUE(script.Succeeded()) << script.Error;
        return script.Actions;
    }

    Platform::Character::Testing::TestCharacter c;
    // Plain addresses of parts created in SetUp. They are null until then and are not to be
    // deleted here.
    Ability* jump = nullptr;
    Ability* stun = nullptr;
    Platform::Character::Inventory* inventory = nullptr;
    std::shared_ptr<Platform::Character::ItemDefinition> sword;
    Platform::Character::ModelManager* models = nullptr;
    Platform::Character::AttributeManager* attributes = nullptr;
    Platform::Character::Attribute* energy = nullptr;
    std::shared_ptr<Platform::Di::Container> services;
    Platform::Bus::Subscription attributeChanges;
    // The flags of each attribute change in order of arrival, filled by the handler subscribed in
    // SetUp.
    std::vector<Game::Character::CharacterAttributeModifyFlags> changes;
};

// Each time counts from the action before it (the first from the start); nothing runs
// before the character is given.
TEST_F(ScriptRunnerTest, ActionsRunAtTheirTimesAfterTheOneBeforeAndAHoldEndsOnTime) {
    // Counted from Start, the jump is due at 1 s, the hold at 1.5 s and its release at 2.5 s. The
    // runs below stop at 0.9, 1.1, 1.6 and 2.7 s, close to either side of those moments.
    ScriptRunner runner(Script("1 jump\n0.5 hold Stun 1\n"));
    // Two seconds are more than the jump's delay, so the jump would show if time counted before
    // Start.
    Run(runner, 2.0);
    EXPECT_FALSE(jump->IsActive()) << "not started";

    runner.Start(*c.Object);
    Run(runner, 0.9);
    EXPECT_FALSE(jump->IsActive());
    Run(runner, 0.2);
    EXPECT_TRUE(jump->IsActive());
    EXPECT_FALSE(stun->IsActive());
    Run(runner, 0.5);
    EXPECT_TRUE(stun->IsActive());
    // Both actions have begun by now, but a script is not finished while a hold is still running.
    EXPECT_FALSE(runner.Finished()) << "Stun is still held";
    Run(runner, 1.1);
    EXPECT_FALSE(stun->IsActive()) << "released after its second";
    EXPECT_TRUE(runner.Finished());
    EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Log, "ScriptedPlayer: line 2 releases Stun"));
}

// Six actions with a delay of 0 fall due together at the start, and each goes to a different
// component. None waits for the walk to arrive, which is still under way when the others are
// checked.
TEST_F(ScriptRunnerTest, EachActionReachesTheCharactersOwnPart) {
    // Declared before the connection, so it is destroyed after it. The handler holds a reference
    // to this list.
    std::vector<std::string> states;
    std::function<void(Platform::Engine::GameObject*, std::string, bool)> record =
        [this, &states](Platform::Engine::GameObject* who, std::string name, bool on) {
            EXPECT_EQ(who, c.Object);
            states.push_back(name + (on ? " on" : " off"));
        };
    auto connection =
        Platform::Character::CharacterEvents::Global().Register<Platform::Engine::GameObject*, std::string, bool>(
            "OnStateChange", record);
    // The sprint ends 3 s after the state change, while the walk is given no end other than its
    // target.
    ScriptRunner runner(
        Script("0 walk 12 0 4\n0 sprint on\n0 equip Sword 1\n0 model 1\n0 fall Energy 30\n"
               "0 state Blocking on\n3 sprint off\n"));
    runner.Start(*c.Object);
    Run(runner, 0.1);
    EXPECT_TRUE(c.Speed->IsActive());
    // Equip names the item by text. Comparing with the lookup by definition shows that slot 1
    // holds that same item and not merely something.
    EXPECT_EQ(inventory->GetActiveCharacterItem(1), inventory->GetCharacterItem(*sword));
    EXPECT_EQ(models->GetActiveModel()->GetName(), "Model1");
    EXPECT_FLOAT_EQ(energy->GetValue(), 70.0f);
    // The owner's own change, which a session forwards to the server.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(Base::Utils::HasFlag(changes[0], Game::Character::CharacterAttributeModifyFlags::IsClientAuthored));
    EXPECT_EQ(states, std::vector<std::string>{"Blocking on"});
    // Together with the 0.1 s above this makes 3.1 s, just past the "sprint off" at 3 s.
    Run(runner, 3.0);
    EXPECT_FALSE(c.Speed->IsActive());
    // Ten units at a sprint, within the three seconds.
    EXPECT_NEAR(c.Position().x, 12.0f, 0.3f);
    EXPECT_NEAR(c.Position().z, 4.0f, 0.3f);
    EXPECT_TRUE(runner.Finished());
    // An action that could not be done would be logged as an error, so a clean count confirms that
    // none of the seven was refused.
    EXPECT_EQ(_log.Count(Platform::Log::LogType::Error), 0u);
}

// The scene's scripted player starts on the local player's own character only, and plays
// on the frame's time.
TEST_F(ScriptRunnerTest, TheScriptedPlayerStartsOnTheLocalPlayersOwnSpawnOnly) {
    // A container of its own with a single broker: the spawn message is what this test uses to
    // start the player.
    Platform::Di::ContainerBuilder builder;
    const auto bus = Platform::Bus::RegisterMessageBus(builder);
    Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
    auto container = builder.Build();
    auto* player = _scene->CreateGameObject("ScriptedPlayer").AddComponent<ScriptedPlayer>();
    // The actions are set before Construct, and the runner already exists, not yet started, when
    // it is asked for below.
    player->actions = Script("0.5 sprint on\n");
    player->actionsGiven = true;
    player->Construct(*container);
    auto spawns = container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
    Platform::Engine::GameObject& other = _scene->CreateGameObject("Other");
    using Game::World::EntitySpawnEventType;

    // Each of the three messages misses one condition. The first is for another object with its
    // flag false, the second is a plain entity spawn rather than a player spawn, and the third is
    // a despawn.
    spawns->Publish(Game::World::PlayerSpawnEventArgs(&other, false, EntitySpawnEventType::Spawned));
    spawns->Publish(Game::World::EntitySpawnEventArgs(c.Object, true, EntitySpawnEventType::Spawned));
    spawns->Publish(Game::World::PlayerSpawnEventArgs(c.Object, true, EntitySpawnEventType::DeSpawned));
    ASSERT_NE(player->Runner(), nullptr);
    EXPECT_FALSE(player->Runner()->Started()) << "another's character, no player, or a despawn";
    // The only message that meets all conditions at once: a player spawn, flagged true, of type
    // Spawned.
    spawns->Publish(Game::World::PlayerSpawnEventArgs(c.Object, true, EntitySpawnEventType::Spawned));
    EXPECT_TRUE(player->Runner()->Started());
    // Nothing here calls Advance, so the component must pass the frame's time to its runner. The
    // sprint is due at 0.5 s: still off at 0.4 s, on at 0.6 s.
    StepSeconds(0.4);
    EXPECT_FALSE(c.Speed->IsActive());
    StepSeconds(0.2);
    EXPECT_TRUE(c.Speed->IsActive());
    container->Dispose();
}

// What the character cannot do is an error naming the line, and the script goes on to
// its end: a quit after it still ends the run.
TEST_F(ScriptRunnerTest, AnActionTheCharacterCannotDoIsLoggedAndTheScriptGoesOn) {
    struct Case {
        const char* Line;
        const char* Error;
    };
    // The equip cases fail at different steps: Shield is not held at all, while Sword is found and
    // then refused for slot 5. The character has two models, so index 2 is one past the last.
    const Case cases[] = {
        {"0 hold Fly 1", "ScriptedPlayer: line 1: cannot hold: the character has no ability \"Fly\""},
        {"0 equip Shield 0", "ScriptedPlayer: line 1: cannot equip: the character holds no item \"Shield\""},
        {"0 equip Sword 5", "ScriptedPlayer: line 1: cannot equip: the inventory refused Sword in slot 5"},
        {"0 model 2", "ScriptedPlayer: line 1: cannot model: the character has 2 model(s), no index 2"},
        {"0 fall Luck 1", "ScriptedPlayer: line 1: cannot fall: the character has no attribute \"Luck\""},
    };
    // The quit is asked for and refused here, so that the engine runs on for the next case.
    int quits = 0;
    // Returning false refuses the quit, and the counter proves that it was asked for. The handler
    // refers to quits, which is declared first and so outlives it.
    auto refuse = Platform::Engine::Application::OnWantsToQuit([&quits] {
        ++quits;
        return false;
    });
    // Named c0 because c is the fixture's character, which the loop body still needs.
    for (const Case& c0 : cases) {
        // Emptied for each case, so a matching message can only come from the runner of this
        // round.
        _log.Clear();
        const int quitsBefore = quits;
        ScriptRunner runner(Script(std::string(c0.Line) + "\n0.5 quit\n"));
        runner.Start(*c.Object);
        Run(runner, 0.6);
        EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Error, c0.Error)) << c0.Line;
        EXPECT_TRUE(runner.Finished()) << c0.Line;
        EXPECT_EQ(quits, quitsBefore + 1) << c0.Line;
    }
}

// The fields land on the customisation's copy, the look goes on the character, and the
// customisation ends saved or cancelled; without the module or a loaded look it is refused.
TEST_F(ScriptRunnerTest, ACustomiseEditsTheLocalLookThenSavesOrCancels) {
    auto customization = std::make_shared<Game::Avatar::Testing::FakeAvatarCustomizationService>();
    // The test keeps its own pointer to the look it hands to the service, so the edits can be read
    // straight from it afterwards.
    auto record = std::make_shared<Game::Profile::AvatarCustomizationData>();
    customization->GetOrCreateCharacterAvatar(c.Object, record, true);
    // Both actions have a delay of 0, so one short run plays a saved customisation followed by a
    // cancelled one.
    ScriptRunner runner(Script("0 customise save hair=Hair_B bodySizeFactor=1.2 kidify=false\n"
                               "0 customise cancel maskName=null\n"),
                        customization);
    runner.Start(*c.Object);
    Run(runner, 0.1);
    EXPECT_EQ(customization->Starts, 2);
    // The flag passed on ending is true for the save and false for the cancel, in the script's
    // order.
    EXPECT_EQ(customization->Stops, (std::vector<bool>{true, false}));
    EXPECT_EQ(customization->Updated.size(), 2u);
    EXPECT_EQ(record->Hair, "Hair_B");
    EXPECT_FLOAT_EQ(record->BodySizeFactor, 1.2f);
    EXPECT_FALSE(record->Kidify);
    // The word null in a script means no value. A field that held the text "null" would fail here.
    EXPECT_FALSE(record->MaskName.has_value());
    EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Log,
                              "ScriptedPlayer: line 1 customises the look hair=Hair_B bodySizeFactor=1.2 kidify=false "
                              "and saves"));

    // The first round gives the runner no service at all. The second gives it a fresh service in
    // which no avatar was created for the character, so there is no look to edit.
    for (const bool withModule : {false, true}) {
        _log.Clear();
        auto empty = std::make_shared<Game::Avatar::Testing::FakeAvatarCustomizationService>();
        ScriptRunner refused(Script("0 customise save hair=Hair_B\n"), withModule ? empty : nullptr);
        refused.Start(*c.Object);
        Run(refused, 0.1);
        EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Error,
                                  withModule ? "ScriptedPlayer: line 1: cannot customise: the local character has no "
                                               "look to customise"
                                             : "ScriptedPlayer: line 1: cannot customise: the program has no avatar "
                                               "customisation"));
        // A refused action still counts as played, otherwise the script would never end.
        EXPECT_TRUE(refused.Finished());
    }
}

// One process holds every peer here: Ada's own copy is the one left out, the server's and
// Ben's copies of her character are logged, other networked types never.
TEST(RemotePositionsTest, EachSecondEveryRemoteCopyOfThePlayerTypeIsLoggedButTheOwnersOwn) {
    // Declared before the session, so it records from the start and outlives everything that may
    // log while the session is taken down.
    Platform::Testing::ScopedRecordingLogHandler log;
    Game::Multiplayer::Tests::WorldServicesSession world;
    ASSERT_NO_FATAL_FAILURE(world.Start());
    world.SpawnWorldServices();
    Platform::Net::NetworkObject& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    // Only the copy on client 1 is moved. Its position then tells its line apart from the one for
    // the server's copy.
    world.Client(1).Objects.at(ada.Id())->GetTransform().SetPosition({3.0f, 0.0f, 4.5f});
    world.scene->CreateGameObject("RemotePositions").AddComponent<RemotePositions>()->typeName =
        Game::Multiplayer::Tests::CharacterType;
    const std::string prefix = "RemotePositions: tick ";
    const std::string adaText = " Player:" + std::to_string(ada.InputAuthority().RawEncoded) + " at (";
    // Reads the whole log from its start on each call, so the counts add up: 2 after the first
    // second, 4 after the second.
    const auto lines = [&log, &prefix] {
        std::vector<std::string> found;
        for (const std::string& message : log.Messages()) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a test for the prefix.
            if (message.rfind(prefix, 0) == 0) found.push_back(message);
        }
        return found;
    };

    // The cast rounds the frame count down, so this run never lasts longer than 0.9 s and stays
    // short of the first report.
    world.Session.Frames(static_cast<int>(0.9 / Platform::Testing::SteppedEngine::DefaultFrameSeconds));
    EXPECT_TRUE(lines().empty()) << "none before the first second";
    world.Session.Frames(static_cast<int>(0.2 / Platform::Testing::SteppedEngine::DefaultFrameSeconds));
    const std::vector<std::string> first = lines();
    ASSERT_EQ(first.size(), 2u) << "the server's copy and Ben's";
    for (const std::string& line : first) EXPECT_NE(line.find(adaText), std::string::npos) << line;
    // Exactly one line may end at the moved position. The other must show a different one,
    // although both name the same player.
    EXPECT_EQ(
        std::count_if(first.begin(), first.end(),
                      [&adaText](const std::string& line) { return line.ends_with(adaText + "3.00, 0.00, 4.50)"); }),
        1)
        << "Ben's copy where it stands";
    // Cuts out the number between the prefix and the next space. With tick 57, the prefix takes 22
    // characters and the next space is at index 24, which leaves the two characters "57".
    const std::string tick =
        first.front().substr(prefix.size(), first.front().find(' ', prefix.size()) - prefix.size());
    // If the text does not begin with a number, std::stoi throws and the test fails that way.
    EXPECT_GT(std::stoi(tick), 0);

    // This brings the total to about 2.1 s: past the second report and well short of a third.
    world.Session.Frames(static_cast<int>(1.0 / Platform::Testing::SteppedEngine::DefaultFrameSeconds));
    EXPECT_EQ(lines().size(), 4u) << "again a second later";
}

// The pet lines: a walk to the nearest pet of a kind (or a stand beside it), then a taming
// and a feeding of it.
TEST(PlayerScriptTest, ThePetLinesAreReadWithTheirKind) {
    // Only pet and beside carry a kind. Tame and feed take no value, as they act on the pet walked
    // to before.
    const PlayerScriptResult script = PlayerScript::Parse("1 pet Pup\n0.5 tame\n2 feed\n0 beside Kitten\n");
    ASSERT_TRUE(script.Succeeded()) << script.Error;
    ASSERT_EQ(script.Actions.size(), 4u);
    EXPECT_EQ(script.Actions[0].Kind, ScriptActionKind::Pet);
    EXPECT_EQ(script.Actions[0].Name, "Pup");
    EXPECT_EQ(script.Actions[1].Kind, ScriptActionKind::Tame);
    EXPECT_EQ(script.Actions[2].Kind, ScriptActionKind::Feed);
    EXPECT_EQ(script.Actions[3].Kind, ScriptActionKind::Beside);
    EXPECT_EQ(script.Actions[3].Name, "Kitten");
    // The temporary vector lives until the loop ends, so the bound references stay valid in each
    // round.
    for (const auto& [text, error] :
         std::vector<std::pair<std::string, std::string>>{{"0 pet", "line 1: pet takes 1 value(s): pet KIND"},
                                                          {"0 beside", "line 1: beside takes 1 value(s): beside KIND"},
                                                          {"0 tame Pup", "line 1: tame takes 0 value(s): tame"},
                                                          {"0 feed 10", "line 1: feed takes 0 value(s): feed"}}) {
        EXPECT_EQ(PlayerScript::Parse(text).Error, error) << text;
    }
}

// Without a pet of the kind in the world, or before any walk to one, the pet lines are
// logged errors and the script goes on.
TEST_F(ScriptRunnerTest, PetLinesWithoutAPetAreLoggedAndTheScriptGoesOn) {
    int quits = 0;
    auto refuse = Platform::Engine::Application::OnWantsToQuit([&quits] {
        ++quits;
        return false;
    });
    ScriptRunner runner(Script("0 tame\n0 feed\n0 pet Pup\n0.5 quit\n"));
    runner.Start(*c.Object);
    Run(runner, 0.6);
    EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Error,
                              "ScriptedPlayer: line 1: cannot tame: no pet was walked to first"));
    EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Error,
                              "ScriptedPlayer: line 2: cannot feed: no pet was walked to first"));
    EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Error,
                              "ScriptedPlayer: line 3: cannot pet: no pet of the kind Pup is in the world"));
    // One request exactly: the quit is reached after three errors and is not repeated in the
    // frames left over.
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace App::Testing
