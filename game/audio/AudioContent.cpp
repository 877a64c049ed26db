/*
 * Turns the audio asset, a JSON file, into the mixers, sound slots and interface sounds that the
 * audio code uses. Load reads and parses the text, then fills one AudioContent section by section:
 * mixers first, then the directory, then the optional interface sounds. All clips go through one
 * ClipCache that lives for the length of the call, so entries naming the same path share one
 * decoded clip. The first problem ends the load with an error, and the partly filled content is
 * dropped, so a caller gets either everything or a message.
 */
#include "game/audio/AudioContent.h"

#include <fstream>
#include <map>
#include <sstream>

#include "Platform/Json/Document.h"
#include "game/audio/AudioEnums.h"

namespace Game::Audio {

namespace {

using Result = Platform::Json::ParseResult<AudioContent>;
using Game::Startup::AudioType;
using Slot = std::shared_ptr<const AudioClipConfig> KorvoAudioDirectory::*;

// Maps the asset's key to the directory member it fills, by pointer to member, so Load can assign
// any slot with one statement. A new sound needs both a member in the directory and a row here;
// without the row Load rejects its key. The map is built on the first call and shared afterwards.
const std::map<std::string, Slot>& Slots() {
    static const std::map<std::string, Slot> slots{
        {"GradeSelectedAudioClip", &KorvoAudioDirectory::GradeSelectedAudioClip},
        {"GradeDeselectedAudioClip", &KorvoAudioDirectory::GradeDeselectedAudioClip},
        {"BlockHoveredAudioClip", &KorvoAudioDirectory::BlockHoveredAudioClip},
        {"BlockUnhoveredAudioClip", &KorvoAudioDirectory::BlockUnhoveredAudioClip},
        {"BlockSelectedAudioClip", &KorvoAudioDirectory::BlockSelectedAudioClip},
        {"BlockDeselectedAudioClip", &KorvoAudioDirectory::BlockDeselectedAudioClip},
        {"GradeRangeChangeAudioClip", &KorvoAudioDirectory::GradeRangeChangeAudioClip},
        {"FireworkLaunch", &KorvoAudioDirectory::FireworkLaunch},
        {"FireworkExplosion", &KorvoAudioDirectory::FireworkExplosion},
        {"SlimesWorldEventIntro", &KorvoAudioDirectory::SlimesWorldEventIntro},
        {"GolemWorldEventIntro", &KorvoAudioDirectory::GolemWorldEventIntro},
        {"GolemWorldEventOutro", &KorvoAudioDirectory::GolemWorldEventOutro},
        {"GolemWorldEventOutroNegative", &KorvoAudioDirectory::GolemWorldEventOutroNegative},
        {"GoldWorldEventIntro", &KorvoAudioDirectory::GoldWorldEventIntro},
        {"CombatWorldEventTheme", &KorvoAudioDirectory::CombatWorldEventTheme},
        {"BossWorldEventTheme", &KorvoAudioDirectory::BossWorldEventTheme},
        {"RushWorldEventTheme", &KorvoAudioDirectory::RushWorldEventTheme},
    };
    return slots;
}

// Compares with AudioTypeName, so the asset's spelling must match exactly, including case. On
// failure the channel is left untouched. Global is accepted here; Load refuses it for mixers.
bool ParseChannel(const std::string& text, AudioType& channel) {
    for (AudioType type :
         {AudioType::Global, AudioType::BackgroundMusic, AudioType::SoundEffect, AudioType::Announcement}) {
        if (text == AudioTypeName(type)) {
            channel = type;
            return true;
        }
    }
    return false;
}

// Decodes each file once; the error names the file.
class ClipCache {
public:
    explicit ClipCache(std::filesystem::path root) : _root(std::move(root)) {}

    // Returns null and sets the error on failure; a failure is not remembered, so asking again
    // would read the file again. The key is the path as written, so two spellings of one file are
    // decoded separately.
    ClipPtr Get(const std::string& relative, std::string& error) {
        auto found = _clips.find(relative);
        if (found != _clips.end()) return found->second;
        Platform::Audio::AudioClipLoadResult loaded = Platform::Audio::AudioClip::Load(_root / relative);
        if (!loaded) {
            error = loaded.Error;
            return nullptr;
        }
        // Later requests return this same pointer. AudioManager compares clips by pointer, so two
        // slots with the same path count as one sound when it selects by clip.
        _clips.emplace(relative, loaded.Clip);
        return loaded.Clip;
    }

private:
    std::filesystem::path _root;
    std::map<std::string, ClipPtr> _clips;
};

// One sound as the asset names it: {"Clip": path, "PitchMultiplier", "VolumeMultiplier"};
// null with the file's error when its clip cannot be read.
std::shared_ptr<AudioClipConfig> ReadClipConfig(const Platform::Json::Document& entry, ClipCache& clips,
                                                std::string& error) {
    auto config = std::make_shared<AudioClipConfig>();
    // A missing "Clip" key or one that is not text throws, which the catch in Load turns into an
    // error. Only a file that fails to load comes back as null.
    config->Clip = clips.Get(entry.at("Clip").get<std::string>(), error);
    if (!config->Clip) return nullptr;
    // Both multipliers are optional, and 1 leaves pitch and volume as they are.
    config->PitchMultiplier = entry.value("PitchMultiplier", 1.0f);
    config->VolumeMultiplier = entry.value("VolumeMultiplier", 1.0f);
    return config;
}

// Creates the channel's group and stores it in the config, which keeps it alive behind the
// returned raw pointer. Any channel other than music and effects lands in the announcer slot, so
// the caller must rule out Global first.
Platform::Audio::AudioMixerGroup* GroupFor(AudioConfig& config, AudioType channel, const std::string& name) {
    auto group = std::make_shared<Platform::Audio::AudioMixerGroup>(name);
    std::shared_ptr<Platform::Audio::AudioMixerGroup>* slot =
        channel == AudioType::BackgroundMusic ? &config.BackgroundMusicMixer
        : channel == AudioType::SoundEffect   ? &config.SoundEffectsMixer
                                              : &config.AnnouncerEffectsMixer;
    // A filled slot means an earlier mixer already claimed the channel. Null reports this and
    // keeps the first group.
    if (*slot) return nullptr;
    *slot = group;
    return group.get();
}

}  // namespace

Result AudioContent::Load(const std::filesystem::path& contentRoot, const std::filesystem::path& asset) {
    const std::string source = asset.string();
    std::ifstream file(asset, std::ios::binary);
    if (!file) return Result::Fail("The audio content " + source + " could not be read");
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns off exceptions for syntax errors; broken text gives a discarded
    // document, which the next check catches.
    const auto document = Platform::Json::Document::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return Result::Fail("The audio content " + source + " is not a JSON object");
    }
    AudioContent content;
    ClipCache clips(contentRoot);
    // From here on a missing key or a value of the wrong type throws from at(), get() or value(),
    // and the catch below adds the asset's name to the message.
    try {
        // Named: the range of a loop must outlive it, and value() gives a copy.
        const Platform::Json::Document mixers = document.value("Mixers", Platform::Json::Document::array());
        const Platform::Json::Document directory = document.value("Directory", Platform::Json::Document::object());
        for (const auto& mixer : mixers) {
            AudioMixerProfile profile;
            profile.Name = mixer.at("Name").get<std::string>();
            // The order matters: the type is only meaningful once ParseChannel has succeeded, and
            // || skips the Global test when it has not.
            if (!ParseChannel(mixer.at("AudioType").get<std::string>(), profile.AudioType) ||
                profile.AudioType == AudioType::Global) {
                return Result::Fail("The audio content " + source + ": mixer " + profile.Name +
                                    " names no channel it can be");
            }
            profile.InternalAttenuationInDB = mixer.value("InternalAttenuationInDB", 0.0f);
            profile.DefaultDB = mixer.value("DefaultDB", 0.0f);
            if (!GroupFor(*content.Config, profile.AudioType, profile.Name)) {
                return Result::Fail("The audio content " + source + ": two mixers for " +
                                    AudioTypeName(profile.AudioType));
            }
            // The profile shares the group just stored in the config, so a change made through one
            // is seen through the other.
            profile.Mixer = profile.AudioType == AudioType::BackgroundMusic ? content.Config->BackgroundMusicMixer
                            : profile.AudioType == AudioType::SoundEffect   ? content.Config->SoundEffectsMixer
                                                                            : content.Config->AnnouncerEffectsMixer;
            content.MixerProfiles.push_back(profile);
        }
        for (const auto& [name, entry] : directory.items()) {
            // An unknown key is an error rather than being skipped, so a misspelt name shows up at
            // load and not as a missing sound later. Slots the asset does not mention keep their
            // initial value.
            auto slot = Slots().find(name);
            if (slot == Slots().end()) return Result::Fail("The audio content " + source + " has no slot " + name);
            std::string error;
            auto config = ReadClipConfig(entry, clips, error);
            if (!config) return Result::Fail(error);
            (*content.Directory).*(slot->second) = std::move(config);
        }
        // Unlike the other sounds this entry is a bare path, with no multipliers. The key may be
        // absent, but a path that is given must load.
        if (document.contains("UIClickClip")) {
            std::string error;
            content.UISounds->UIClickClip = clips.Get(document.at("UIClickClip").get<std::string>(), error);
            if (!content.UISounds->UIClickClip) return Result::Fail(error);
        }
        // Both entries are optional objects in the directory's format. They must have the same
        // member type, since the braced list needs one common pair type.
        for (const auto& [name, slot] : {std::pair{"CoinGainSound", &UISoundsConfig::CoinGainSound},
                                         std::pair{"LightningStrikeSound", &UISoundsConfig::LightningStrikeSound}}) {
            if (!document.contains(name)) continue;
            std::string error;
            auto config = ReadClipConfig(document.at(name), clips, error);
            if (!config) return Result::Fail(error);
            (*content.UISounds).*slot = std::move(config);
        }
    } catch (const std::exception& error) {
        return Result::Fail("The audio content " + source + " is malformed: " + error.what());
    }
    return Result::Ok(std::move(content));
}

}  // namespace Game::Audio
