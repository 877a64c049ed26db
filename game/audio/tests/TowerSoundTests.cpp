/*
 * Plays the game's tower events into an AudioProgram and checks which sound effects start. The
 * fixture gives each clip slot a clip of its own name and injects a Korvo3DSoundPlayer; a test
 * then publishes events through the program and calls Sounded(), which steps the engine and
 * returns the clip names found on the effect players. Because Sounded() also stops those players,
 * one test can check several phases in turn. The last test does without the fixture: it builds the
 * scene content and lets its scope do the injecting.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "game/audio/AudioMixerService.h"
#include "game/audio/AudioSceneContent.h"
#include "game/audio/Korvo3DSoundPlayer.h"
#include "game/audio/SoundSystemLifetimeScope.h"
#include "game/audio/tests/AudioProgram.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Audio {
namespace {

using Game::Input::BlockInputEventArgs;
using Game::Input::BlockInteractionEventType;
using Game::Tower::BlockGroupSelectionEventArgs;
using Game::Tower::BlockSelectionEventArgs;
using Game::Tower::TowerStateChangeTrigger;
using Game::Tower::TowerStatusChangedEventArgs;
using Game::Tower::Testing::FakeTower;
using Testing::AudioProgram;

// Every slot of the directory holds a clip of its own name; the test reads which slot
// sounded from the effect players made.
class TowerSoundTest : public ::testing::Test {
protected:
    TowerSoundTest() {
        auto& d = *program.directory;
        // Each pair holds the address of a directory slot, so although the loop copies the pair,
        // the assignment through slot still lands in the directory itself.
        for (auto [slot, name] : std::initializer_list<std::pair<std::shared_ptr<const AudioClipConfig>*, const char*>>{
                 {&d.GradeSelectedAudioClip, "GradeSelected"},
                 {&d.GradeDeselectedAudioClip, "GradeDeselected"},
                 {&d.BlockHoveredAudioClip, "BlockHovered"},
                 {&d.BlockUnhoveredAudioClip, "BlockUnhovered"},
                 {&d.BlockSelectedAudioClip, "BlockSelected"},
                 {&d.BlockDeselectedAudioClip, "BlockDeselected"},
                 {&d.GradeRangeChangeAudioClip, "GradeRangeChange"}}) {
            *slot = Testing::Config(Testing::Tone(0.1f, 0.5f, name));
        }
        auto* player = program.scene->CreateGameObject("Sounds").AddComponent<Korvo3DSoundPlayer>();
        program.container->Inject(*player);
    }

    // The slots sounded since the last call, in order.
    std::vector<std::string> Sounded() {
        program.engine.Step();
        std::vector<std::string> names;
        for (const auto& player : program.manager->GetPlayers()) {
            // The player list can hold other audio types and players that have already ended, so
            // both are filtered out.
            if (player->GetAudioType() == AudioType::SoundEffect && player->GetState() != AudioPlayer::State::Stop) {
                names.push_back(player->Clip()->GetName());
                // A stopped player fails the state check on the next call, so a sound is reported
                // once and cannot leak into the next expectation.
                player->Stop();
            }
        }
        return names;
    }
    using Names = std::vector<std::string>;

    AudioProgram program;
    // Stands for a tower that is not the local player's; program.playerTower is the one whose
    // grade events are expected to sound.
    FakeTower friendTower{false};
};

TEST_F(TowerSoundTest, BlockHoversOfAnyTowerSoundAndClicksDoNot) {
    // The tower argument is null in these three events, so the hover sounds must not depend on
    // knowing the tower. The click adds no third name to the expected list.
    program.Publish(BlockInputEventArgs(BlockInteractionEventType::Hovered, nullptr, false));
    program.Publish(BlockInputEventArgs(BlockInteractionEventType::UnHovered, nullptr, false));
    program.Publish(BlockInputEventArgs(BlockInteractionEventType::LeftClicked, nullptr, false));
    EXPECT_EQ(Sounded(), (Names{"BlockHovered", "BlockUnhovered"}));
}

TEST_F(TowerSoundTest, BlockSelectionsSoundOnlyFromTheUserAfterTheLocalCharacterSpawned) {
    // The first two fields are the old and the new selection: nothing to "s1" is a select, "s1" to
    // nothing a deselect. The last field tells whether the user made the change.
    program.Publish(BlockSelectionEventArgs{std::nullopt, "s1", program.playerTower.get(), false, true});
    EXPECT_EQ(Sounded(), Names{}) << "before the local character spawned";
    program.Publish<Game::World::EntitySpawnEventArgs>(
        Game::World::EntitySpawnEventArgs(nullptr, true, Game::World::EntitySpawnEventType::Spawned));
    // The explicit template argument publishes the event as the base type; deduction would pick
    // PlayerSpawnEventArgs instead. This spawn is a player but not the local one, while the one
    // before was local but not a player.
    program.Publish<Game::World::EntitySpawnEventArgs>(
        Game::World::PlayerSpawnEventArgs(nullptr, false, Game::World::EntitySpawnEventType::Spawned));
    program.Publish(BlockSelectionEventArgs{std::nullopt, "s1", program.playerTower.get(), false, true});
    EXPECT_EQ(Sounded(), Names{}) << "neither a non-player nor another player counts";

    // The first spawn that is both a player and local, after which the same selection event is
    // expected to sound.
    program.Publish<Game::World::EntitySpawnEventArgs>(
        Game::World::PlayerSpawnEventArgs(nullptr, true, Game::World::EntitySpawnEventType::Spawned));
    program.Publish(BlockSelectionEventArgs{std::nullopt, "s1", program.playerTower.get(), false, true});
    program.Publish(BlockSelectionEventArgs{"s1", std::nullopt, program.playerTower.get(), false, true});
    program.Publish(BlockSelectionEventArgs{std::nullopt, "s1", program.playerTower.get(), false, false});
    EXPECT_EQ(Sounded(), (Names{"BlockSelected", "BlockDeselected"})) << "a selection made by code is silent";
}

TEST_F(TowerSoundTest, GradeSelectionsAndResizesSoundOnlyForTheLocalPlayersTower) {
    // The friend's event goes first with the same "K" grade: if it sounded, "GradeSelected" would
    // appear twice in the result.
    program.Publish(BlockGroupSelectionEventArgs{&friendTower, std::nullopt, "K", false});
    program.Publish(BlockGroupSelectionEventArgs{program.playerTower.get(), std::nullopt, "K", false});
    program.Publish(BlockGroupSelectionEventArgs{program.playerTower.get(), "K", std::nullopt, false});
    EXPECT_EQ(Sounded(), (Names{"GradeSelected", "GradeDeselected"}));

    struct Case {
        Game::Tower::IKorvoTower* tower;
        TowerStateChangeTrigger trigger;
        bool sounds;
    };
    // The first row is the only one that sounds; each other row changes either the trigger or the
    // tower, so a failure points to one condition.
    for (const Case& c : {Case{program.playerTower.get(), TowerStateChangeTrigger::Resize, true},
                          Case{program.playerTower.get(), TowerStateChangeTrigger::Repaint, false},
                          Case{program.playerTower.get(), TowerStateChangeTrigger::Create, false},
                          Case{&friendTower, TowerStateChangeTrigger::Resize, false}}) {
        program.Publish(TowerStatusChangedEventArgs(c.tower, c.trigger, false));
        EXPECT_EQ(Sounded(), c.sounds ? Names{"GradeRangeChange"} : Names{}) << static_cast<int>(c.trigger);
    }
}

TEST(AudioSceneContentTest, TheScopeInjectsTheMixersAndTheTowerSoundsOfTheSceneContent) {
    AudioProgram program;
    AudioContent content;
    AudioMixerProfile music;
    music.AudioType = AudioType::BackgroundMusic;
    music.Mixer = program.config->BackgroundMusicMixer;
    music.DefaultDB = -3.0f;
    content.MixerProfiles = {music};
    // Only this slot is filled, since the hover published at the end is the one sound this test
    // needs.
    program.directory->BlockHoveredAudioClip = Testing::Config(Testing::Tone(0.1f, 0.5f, "BlockHovered"));
    const AudioSceneObjects objects = BuildAudioSceneContent(*program.scene, content);
    ASSERT_NE(objects.Scope, nullptr);
    // Nothing is injected by hand here: the checks below hold only if the scope reaches both the
    // mixers and the sound player of the built content.
    objects.Scope->InjectDependencies(program.container);
    EXPECT_TRUE(objects.Mixers->Initialized());
    // Starts at a value other than the expected -3, so a GetFloat that wrote nothing would fail
    // the check.
    float level = 0.0f;
    program.config->BackgroundMusicMixer->GetFloat("MasterVolume", level);
    EXPECT_FLOAT_EQ(level, -3.0f);
    EXPECT_EQ(program.container->Resolve<IAudioMixerService>().get(), objects.Mixers);
    program.Publish(BlockInputEventArgs(BlockInteractionEventType::Hovered, nullptr, false));
    program.engine.Step();
    // One hover must lead to exactly one player; a sound player left without injection would give
    // none, and one subscribed twice would give two.
    EXPECT_EQ(program.manager->GetPlayers().size(), 1u);
}

}  // namespace
}  // namespace Game::Audio
