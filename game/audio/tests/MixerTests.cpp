/*
 * Checks volume from the decibel arithmetic up to the sliders of the settings panel. The service
 * adds a channel's level, its fixed attenuation and the master level in decibels, writes the sum
 * to the channel's mixer group and keeps the master level in PlayerPrefs. The first tests read
 * those groups and the stored value directly; the panel tests move sliders and press restore
 * buttons and then look at the service, or the other way round. Service and panel take up their
 * profiles and controllers at injection, so these have to be set up before that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/AudioMixerService.h"
#include "game/audio/VolumePanel.h"
#include "game/audio/tests/AudioProgram.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Audio {
namespace {

using Game::Startup::AudioType;
using Testing::AudioProgram;

// The mixer service on a scene object, with a music channel at -10 dB attenuated by
// 5 dB and an effects channel at 0 dB.
class MixerTest : public ::testing::Test {
protected:
    AudioMixerService& MakeService() {
        auto& object = program.scene->CreateGameObject("Mixers");
        auto* service = object.AddComponent<AudioMixerService>();
        AudioMixerProfile music = Testing::MusicProfile(program.config->BackgroundMusicMixer);
        AudioMixerProfile effects;
        effects.Name = "Effects";
        effects.Mixer = program.config->SoundEffectsMixer;
        effects.AudioType = AudioType::SoundEffect;
        // Filled in before the service is resolved, because injection is where the profiles are
        // taken up: a bad list makes Inject throw, as a later test shows.
        service->Profiles = {music, effects};
        // More than a check: this first resolve is what makes the container find the component in
        // the scene and inject it.
        EXPECT_EQ(program.container->Resolve<IAudioMixerService>().get(), service);
        return *service;
    }
    float MixerLevel(const std::shared_ptr<Platform::Audio::AudioMixerGroup>& group) {
        float decibels = 0.0f;
        // If the group lacks the parameter the helper returns 0 dB, which looks like a full level,
        // so the failed lookup is reported here.
        EXPECT_TRUE(group->GetFloat("MasterVolume", decibels));
        return decibels;
    }

    AudioProgram program;
};

TEST_F(MixerTest, DecibelTable) {
    struct Case {
        float linear;
        float decibels;
    };
    // A level is 20 x log10(linear): 0.5 gives -6.0206 and 0.0001 gives -80. Zero has no logarithm
    // and is held at the same -80 floor, while 2.0 goes above 0 dB without a cap.
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}, Case{0.0001f, -80.0f},
                          Case{0.0f, -80.0f}, Case{2.0f, 6.0206f}}) {
        EXPECT_NEAR(AudioMixerService::LinearToDecibels(c.linear), c.decibels, 1e-3) << c.linear;
        // Zero is left out of the way back because it shares -80 dB with 0.0001, so the decibel
        // value cannot tell the two apart.
        if (c.linear > 0.0f) {
            EXPECT_NEAR(AudioMixerService::DecibelsToLinear(c.decibels), c.linear, 1e-4);
        }
    }
    AudioMixerProfile profile;
    profile.InternalAttenuationInDB = -5.0f;
    profile.SetVolumeInDecibels(-10.0f);
    profile.SetMultiplierInDecibels(-6.0206f);
    // -10 - 5 - 6.0206 = -21.0206. With the multiplier at -80 the sum would be -95 and is raised
    // to the floor of -80; with +10 and +12 it is 10 - 5 + 12 = 17.
    EXPECT_NEAR(profile.CalculateTotalVolume(), -21.02f, 1e-3);
    profile.SetMultiplierInDecibels(-80.0f);
    EXPECT_EQ(profile.CalculateTotalVolume(), -80.0f);
    profile.SetMultiplierInDecibels(12.0f);
    profile.SetVolumeInDecibels(10.0f);
    EXPECT_EQ(profile.CalculateTotalVolume(), 17.0f) << "no upper bound";
}

TEST_F(MixerTest, TheFirstStartStoresMasterZeroAndStartsEveryChannelAtItsDefault) {
    ASSERT_FALSE(Platform::Engine::PlayerPrefs::HasKey("MasterVolume"));
    auto& service = MakeService();
    EXPECT_FLOAT_EQ(service.GlobalVolume(), 1.0f);
    EXPECT_TRUE(Platform::Engine::PlayerPrefs::HasKey("MasterVolume"));
    // The fallback of 99 makes a missing key show up, since a fallback of 0 would look the same as
    // the stored 0 dB.
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetFloat("MasterVolume", 99.0f), 0.0f);
    // The mixer gets -10 - 5 + 0 = -15 dB. The linear volume below leaves the attenuation out:
    // 10^(-10 / 20) = 0.3162, so a slider shows the user's level and not the mixer's.
    EXPECT_FLOAT_EQ(MixerLevel(program.config->BackgroundMusicMixer), -15.0f);
    EXPECT_NEAR(service.GetLinearVolume(AudioType::BackgroundMusic), 0.3162f, 1e-4);

    service.SetGlobalVolume(0.5f);
    EXPECT_NEAR(MixerLevel(program.config->BackgroundMusicMixer), -21.02f, 1e-3);
    EXPECT_NEAR(Platform::Engine::PlayerPrefs::GetFloat("MasterVolume"), -6.0206f, 1e-3);
    // The master becomes -80 dB: music would sum to -95 and is held at -80, and effects land on 0
    // - 80 = -80. The stored master is in decibels too, not the linear 0.
    service.SetGlobalVolume(0.0f);
    EXPECT_EQ(MixerLevel(program.config->BackgroundMusicMixer), -80.0f);
    EXPECT_EQ(MixerLevel(program.config->SoundEffectsMixer), -80.0f);
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetFloat("MasterVolume"), -80.0f);
}

TEST_F(MixerTest, TheStoredMasterLevelIsTakenUpAtTheNextStart) {
    // Has to be stored before the service is made, since the master level is read when the service
    // starts. 10^(-6.0206 / 20) is the 0.5 expected below.
    Platform::Engine::PlayerPrefs::SetFloat("MasterVolume", -6.0206f);
    auto& service = MakeService();
    EXPECT_NEAR(service.GlobalVolume(), 0.5f, 1e-4);
    EXPECT_NEAR(MixerLevel(program.config->SoundEffectsMixer), -6.02f, 1e-3);
}

TEST_F(MixerTest, AChannelWithoutAProfileIsWarnedAboutAndChangesNothing) {
    auto& service = MakeService();
    service.SetLinearVolume(AudioType::Announcement, 0.5f);
    EXPECT_EQ(service.GetLinearVolume(AudioType::Announcement), 0.0f);
    service.RestoreVolume(AudioType::Announcement);
    int warnings = 0;
    for (const auto& message : program.log.Messages()) {
        warnings += message == "AudioType Announcement not found in the mixers group";
    }
    // One warning for each of the three calls: set, get and restore. The getter also answers 0
    // instead of throwing.
    EXPECT_EQ(warnings, 3);

    auto& object = program.scene->CreateGameObject("Twice");
    auto* twice = object.AddComponent<AudioMixerService>();
    AudioMixerProfile profile;
    // Two untouched profiles have the same default channel type, and one channel may have just one
    // profile.
    twice->Profiles = {profile, profile};
    EXPECT_THROW(program.container->Inject(*twice), std::invalid_argument);
}

TEST(VolumeControllerLabel, RoundsHalfToEven) {
    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes down to the even 12
    // and 37.5 up to the even 38. Rounding half up would give 13 for the first.
    EXPECT_EQ(VolumeController::FormatPercent(0.125f), "12%");
    EXPECT_EQ(VolumeController::FormatPercent(0.375f), "38%");
    EXPECT_EQ(VolumeController::FormatPercent(1.0f), "100%");
    EXPECT_EQ(VolumeController::FormatPercent(0.0f), "0%");
}

// The panel with a master slider and a music slider, each with a restore button and a
// label, as the settings screen builds it.
class VolumePanelTest : public MixerTest {
protected:
    VolumeController& MakeController(Platform::Ui::RectTransform& parent, AudioType type) {
        auto& rect = Platform::Ui::UIObjects::Create("Volume", parent);
        auto* controller = rect.GetGameObject().AddComponent<VolumeController>();
        controller->AudioChannelType = type;
        auto& sliderRect = Platform::Ui::UIObjects::Create("Slider", rect);
        controller->slider = sliderRect.GetGameObject().AddComponent<Platform::Ui::Slider>();
        auto& buttonRect = Platform::Ui::UIObjects::Create("Restore", rect);
        controller->restore = buttonRect.GetGameObject().AddComponent<Platform::Ui::Button>();
        auto& labelRect = Platform::Ui::UIObjects::Create("Label", rect);
        controller->sliderText = labelRect.GetGameObject().AddComponent<Platform::Ui::Label>();
        return *controller;
    }
    // The order matters: the service exists before the panel is injected with it, and both
    // controllers already sit below the panel's object, because the panel looks for them among its
    // children.
    void Build() {
        service = &MakeService();
        auto& rect = Platform::Ui::UIObjects::Create(*program.scene, "Panel");
        global = &MakeController(rect, AudioType::Global);
        music = &MakeController(rect, AudioType::BackgroundMusic);
        panel = rect.GetGameObject().AddComponent<VolumePanel>();
        program.container->Inject(*panel);
    }
    // Lets two frames pass after a restore button is pressed, before the sliders and labels are
    // read.
    void Settle() { program.engine.Steps(2); }

    AudioMixerService* service = nullptr;
    VolumeController* global = nullptr;
    VolumeController* music = nullptr;
    VolumePanel* panel = nullptr;
};

TEST_F(VolumePanelTest, SlidersDriveTheServiceAndTheMasterSliderFollowsARestore) {
    Build();
    // Two controllers were built, but the master one is not counted in this list.
    EXPECT_EQ(panel->mixersController.size(), 1u) << "found among its children";
    panel->Refresh();
    EXPECT_FLOAT_EQ(global->Volume(), 1.0f);
    EXPECT_NEAR(music->Volume(), 0.3162f, 1e-4);
    EXPECT_EQ(music->sliderText.Get()->GetText(), "32%");

    global->slider.Get()->SetValue(0.5f);
    EXPECT_FLOAT_EQ(service->GlobalVolume(), 0.5f);
    EXPECT_EQ(global->sliderText.Get()->GetText(), "50%");
    music->slider.Get()->SetValue(0.8f);
    // The channel's own volume is reported without the master's 0.5; the two are combined just for
    // the mixer.
    EXPECT_NEAR(service->GetLinearVolume(AudioType::BackgroundMusic), 0.8f, 1e-4);

    music->restore.Get()->GetOnClick().Invoke();
    Settle();
    EXPECT_NEAR(music->Volume(), 0.3162f, 1e-4) << "back to its default";
    EXPECT_FLOAT_EQ(service->GlobalVolume(), 0.5f) << "the master level is left alone";

    global->restore.Get()->GetOnClick().Invoke();
    Settle();
    EXPECT_FLOAT_EQ(service->GlobalVolume(), 1.0f);
    EXPECT_FLOAT_EQ(global->Volume(), 1.0f) << "the master slider moves with the Global message";
    EXPECT_EQ(global->sliderText.Get()->GetText(), "100%");
}

TEST_F(VolumePanelTest, TwoControllersOfOneChannelStopTheConstruction) {
    service = &MakeService();
    auto& rect = Platform::Ui::UIObjects::Create(*program.scene, "Panel");
    MakeController(rect, AudioType::Global);
    MakeController(rect, AudioType::BackgroundMusic);
    MakeController(rect, AudioType::BackgroundMusic);
    auto* broken = rect.GetGameObject().AddComponent<VolumePanel>();
    // The panel allows one controller for each channel, so the second music slider makes the
    // injection throw. The panel is added last so that it finds all three controllers.
    EXPECT_THROW(program.container->Inject(*broken), std::invalid_argument);
}

}  // namespace
}  // namespace Game::Audio
