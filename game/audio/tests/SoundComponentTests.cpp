/*
 * Checks the components that make scene objects sound: UI effects that react to pointer events, a
 * source that follows a volume setting, and a source whose volume follows a curve. Each component
 * works once a container has been injected, either by hand or by the sound system's scope when the
 * component starts. The UI tests call the pointer handlers directly, then count or name the
 * players the manager holds; the source tests read the volume on the AudioSource itself. The
 * helpers that look at the players also stop them, so each look starts from silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/AudioCurveSoundComponent.h"
#include "game/audio/SoundSystemLifetimeScope.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/audio/tests/AudioProgram.h"

namespace Game::Audio {
namespace {

using Testing::AudioProgram;

class SoundComponentTest : public ::testing::Test {
protected:
    // Counts the players that are not stopped and stops them, so a second call without a new sound
    // gives 0. It steps one frame first; the 0.2 s clips last ten, so a sound just started is
    // still there to be counted.
    std::size_t EffectPlayers() {
        std::size_t count = 0;
        program.engine.Step();
        for (const auto& player : program.manager->GetPlayers()) {
            if (player->GetState() != AudioPlayer::State::Stop) {
                ++count;
                player->Stop();
            }
        }
        return count;
    }

    AudioProgram program;
    Platform::Ui::PointerEventData pointer;
};

TEST_F(SoundComponentTest, AUISoundPlaysOnItsKindOnceInjectedAndOnlyOnAnInteractableControl) {
    auto& scopeObject = program.scene->CreateGameObject("SoundSystem");
    auto* scope = scopeObject.AddComponent<SoundSystemLifetimeScope>();
    auto& rect = Platform::Ui::UIObjects::Create(*program.scene, "Button");
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    auto* sound = rect.GetGameObject().AddComponent<UISoundEffect>();
    sound->clip = Testing::Tone(0.1f, 0.2f);
    program.engine.Step();  // it starts and announces itself: the scope has no container yet
    sound->OnPointerClick(pointer);
    EXPECT_EQ(EffectPlayers(), 0u) << "silent before injection";

    // From here on the scope can inject components that start later. The first sound started
    // before this, so it is injected by hand further down.
    scope->InjectDependencies(program.container);
    auto& later = Platform::Ui::UIObjects::Create(*program.scene, "Later");
    auto* laterSound = later.GetGameObject().AddComponent<UISoundEffect>();
    laterSound->clip = sound->clip;
    // The first sound reacts to a click without being told to, so click is the default kind; this
    // one must ignore the click and answer the pointer entering.
    laterSound->playEvent = UISoundEffect::PlayEvent::MouseEnter;
    program.engine.Step();
    laterSound->OnPointerClick(pointer);
    EXPECT_EQ(EffectPlayers(), 0u) << "not its kind";
    laterSound->OnPointerEnter(pointer);
    EXPECT_EQ(EffectPlayers(), 1u) << "injected by the scope when it started";

    program.container->Inject(*sound);
    sound->OnPointerClick(pointer);
    EXPECT_EQ(EffectPlayers(), 1u);
    button->SetInteractable(false);
    sound->OnPointerClick(pointer);
    EXPECT_EQ(EffectPlayers(), 0u) << "a control that is not interactable is silent";
    // Made interactable again before the button is disabled, so that the next silence comes from
    // the disabled state alone.
    button->SetInteractable(true);
    button->SetEnabled(false);
    sound->OnPointerClick(pointer);
    EXPECT_EQ(EffectPlayers(), 0u) << "so is a disabled one";
}

// A control that names no clip plays the UI click of the audio content; one with a clip
// of its own plays that; from a container without the audio manager both stay silent.
TEST_F(SoundComponentTest, AControlWithoutAClipOfItsOwnPlaysTheContentsUIClick) {
    program.uiSounds->UIClickClip = Testing::Tone(0.1f, 0.2f, "Click");
    auto& plain = Platform::Ui::UIObjects::Create(*program.scene, "Plain");
    plain.GetGameObject().AddComponent<Platform::Ui::Button>();
    auto* click = plain.GetGameObject().AddComponent<UISoundEffect>();
    auto& own = Platform::Ui::UIObjects::Create(*program.scene, "Own");
    auto* ownSound = own.GetGameObject().AddComponent<UISoundEffect>();
    ownSound->clip = Testing::Tone(0.1f, 0.2f, "Own");
    // Names the clips now playing and stops them, so each expected list holds just the sounds made
    // since the last call.
    const auto heard = [this] {
        program.engine.Step();
        std::vector<std::string> clips;
        for (const auto& player : program.manager->GetPlayers()) {
            if (player->GetState() == AudioPlayer::State::Stop) continue;
            clips.push_back(player->Clip() ? player->Clip()->GetName() : "<none>");
            player->Stop();
        }
        return clips;
    };

    Platform::Di::ContainerBuilder bare;
    bare.RegisterInstance(program.uiSounds);
    // A second container, separate from the program's, that knows the UI clips but no audio
    // manager. Injecting from it must succeed and leave the control silent. The program does not
    // dispose it, so the test does so at its end.
    const auto withoutManager = bare.Build();
    withoutManager->Inject(*click);
    click->OnPointerClick(pointer);
    EXPECT_TRUE(heard().empty()) << "no audio manager to play it";

    // Injecting the same component again replaces what the bare container gave it, and the click
    // is now heard.
    program.container->Inject(*click);
    program.container->Inject(*ownSound);
    click->OnPointerClick(pointer);
    EXPECT_EQ(heard(), std::vector<std::string>{"Click"});
    ownSound->OnPointerClick(pointer);
    EXPECT_EQ(heard(), std::vector<std::string>{"Own"});
    withoutManager->Dispose();
}

TEST_F(SoundComponentTest, AnObjectsOwnSourceFollowsTheVolumeSettingOfItsKind) {
    auto& object = program.scene->CreateGameObject("Fountain");
    auto* source = object.AddComponent<Platform::Audio::AudioSource>();
    auto* component = object.AddComponent<AudioSourceSoundComponent>();
    component->audioType = AudioType::BackgroundMusic;
    component->startingVolume = 0.5f;
    program.container->Inject(*component);
    EXPECT_FLOAT_EQ(source->Settings().Volume, 0.1f) << "music 20 / 100 x 0.5";
    // Setting a volume is asynchronous, so Run steps frames until it is done. The effects change
    // must leave this music source at 0.1; the music change then gives 60 / 100 x 0.5 = 0.3.
    program.Run(program.Settings().SetSFXVolume(80));
    EXPECT_FLOAT_EQ(source->Settings().Volume, 0.1f) << "the effects volume is not its kind";
    program.Run(program.Settings().SetMusicVolume(60));
    EXPECT_FLOAT_EQ(source->Settings().Volume, 0.3f);
}

TEST_F(SoundComponentTest, ACurveWithoutLoopHoldsItsLastVolume) {
    auto& object = program.scene->CreateGameObject("Wind");
    // Kept inactive while it is put together, so the curve does not start before it is configured
    // and injected. Activating it below starts its time.
    object.SetActive(false);
    auto* source = object.AddComponent<Platform::Audio::AudioSource>();
    auto* curve = object.AddComponent<AudioCurveSoundComponent>();
    curve->audioCurve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve->graphTimeMultiplier = 0.5f;
    program.container->Inject(*curve);
    object.SetActive(true);
    // 13 frames are 0.26 s. The multiplier of 0.5 squeezes the curve's 1 s into 0.5 s, so the
    // curve is read at 0.26 / 0.5 = 0.52 and scaled by 0.2.
    program.engine.Steps(13);
    EXPECT_NEAR(source->Settings().Volume, 0.2f * 0.52f, 0.01f);
    // Makes 33 frames, or 0.66 s, past the curve's end at 0.5 s. The value held there is the
    // curve's last, 1 x 0.2, and five more frames must neither change it nor start the curve over.
    program.engine.Steps(20);
    const float held = source->Settings().Volume;
    EXPECT_NEAR(held, 0.2f, 0.01f);
    program.engine.Steps(5);
    EXPECT_FLOAT_EQ(source->Settings().Volume, held);
}

}  // namespace
}  // namespace Game::Audio
