/*
 * Reads the notification asset's JSON into looks, loads their pictures and picks the look for a
 * message type. from_json fills looksDescriptors and BackgroundPaths side by side, and
 * LoadPictures pairs them by index, so it has to run after a parse that replaces the list: the new
 * descriptors start without sprites. Malformed JSON content throws JsonError, while a picture that
 * fails to load is only reported in the returned list.
 */
#include "game/hud/api/UINotificationsConfig.h"

#include <array>
#include <map>
#include <string_view>

#include "Platform/Json/JsonError.h"
#include "Platform/Ui/TextureLoader.h"

namespace Game::Hud {

// Background stays null and DefaultLifetime keeps the struct's 2 seconds. Type stays Success
// whichever kind was asked for, so the kind can't be read back from this look.
NotificationTypeDescriptor NotificationTypeDescriptor::Neutral() {
    NotificationTypeDescriptor look;
    look.BackgroundColor = {0.2f, 0.2f, 0.2f, 0.9f};
    look.TextColor = Platform::Engine::Color::White();
    return look;
}

namespace {

using Game::UI::NotificationType;

// In the enumeration's order, Unset first; Custom has no name of its own in an asset.
constexpr std::array<std::string_view, 33> EaseNames{
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce", "Custom"};

// The index in EaseNames is cast straight to the enum, so a reordering of either changes what
// assets mean: "InSine" at index 2 becomes the ease with value 2. The bound i + 1 leaves out the
// last name, so "Custom" ends in the error.
Platform::Tween::Ease ReadEase(const Platform::Json::Document& json) {
    const std::string name = json.get<std::string>();
    for (std::size_t i = 0; i + 1 < EaseNames.size(); ++i) {
        if (EaseNames[i] == name) return static_cast<Platform::Tween::Ease>(i);
    }
    throw Platform::Json::JsonError("AnimationEase: unknown ease \"" + name + "\"");
}

NotificationType ReadType(const Platform::Json::Document& json) {
    const std::string name = json.get<std::string>();
    // Only the types listed here can be configured, each under the exact spelling ToString gives
    // it.
    for (NotificationType type :
         {NotificationType::Success, NotificationType::Error, NotificationType::Warning, NotificationType::Info}) {
        if (name == Game::UI::ToString(type)) return type;
    }
    throw Platform::Json::JsonError("Type: unknown notification type \"" + name + "\"");
}

// The colour passed in supplies the channels the object lacks: {"r": 1} over the default text
// colour {0, 0, 0, 1} gives {1, 0, 0, 1}. Values are not clamped here.
Platform::Engine::Color ReadColor(const Platform::Json::Document& json, Platform::Engine::Color color) {
    if (!json.is_object()) throw Platform::Json::JsonError("a colour is an object with r, g, b and a");
    const auto channel = [&json](const char* name, float& value) {
        if (const auto found = json.find(name); found != json.end()) value = static_cast<float>(found->get<double>());
    };
    channel("r", color.r);
    channel("g", color.g);
    channel("b", color.b);
    channel("a", color.a);
    return color;
}

// An explicit null counts as absent: read is not called and the default stands.
template <class F>
void IfPresent(const Platform::Json::Document& json, const char* name, F&& read) {
    if (const auto found = json.find(name); found != json.end() && !found->is_null()) read(*found);
}

}  // namespace

// The result points into looksDescriptors, so it must not be kept across a change to that list.
const NotificationTypeDescriptor* UINotificationsConfig::TryGetNotificationTypeDescriptor(NotificationType type) const {
    for (const NotificationTypeDescriptor& descriptor : looksDescriptors) {
        if (descriptor.Type == type) return &descriptor;
    }
    return nullptr;
}

std::vector<std::string> UINotificationsConfig::LoadPictures(const std::filesystem::path& contentRoot) {
    std::vector<std::string> errors;
    std::map<std::string, std::shared_ptr<Platform::Ui::Sprite>> loaded;
    // Stops at the shorter of the two lists, so neither index runs past its end.
    for (std::size_t i = 0; i < looksDescriptors.size() && i < BackgroundPaths.size(); ++i) {
        const std::string& path = BackgroundPaths[i];
        looksDescriptors[i].Background.reset();
        if (path.empty()) continue;
        auto found = loaded.find(path);
        if (found == loaded.end()) {
            auto picture = Platform::Ui::TextureLoader::LoadFromFile(contentRoot / path);
            std::shared_ptr<Platform::Ui::Sprite> sprite;
            if (picture.Ok()) {
                sprite = Platform::Ui::Sprite::Create(picture.Loaded);
                sprite->SetName(path);
            } else {
                errors.push_back("Notification picture " + path + ": " + picture.Error);
            }
            // A failure is cached too, as a null sprite, so a bad path shared by three looks is
            // tried once and gives one error. With paths "a", "", "a", looks 0 and 2 share one
            // sprite and look 1 has none.
            found = loaded.emplace(path, std::move(sprite)).first;
        }
        looksDescriptors[i].Background = found->second;
    }
    return errors;
}

NotificationTypeDescriptor UINotificationsConfig::GetLookOrNeutral(NotificationType type) const {
    const NotificationTypeDescriptor* found = TryGetNotificationTypeDescriptor(type);
    return found ? *found : NotificationTypeDescriptor::Neutral();
}

void from_json(const Platform::Json::Document& json, UINotificationsConfig& config) {
    if (!json.is_object()) throw Platform::Json::JsonError(std::string("Expected an object, got ") + json.type_name());
    IfPresent(json, "AnimationDuration", [&config](const auto& value) {
        config.AnimationDuration = static_cast<float>(value.template get<double>());
    });
    IfPresent(json, "AnimationEase", [&config](const auto& value) { config.AnimationEase = ReadEase(value); });
    IfPresent(json, "looksDescriptors", [&config](const auto& list) {
        if (!list.is_array()) throw Platform::Json::JsonError("looksDescriptors: expected an array");
        // The asset's list replaces the earlier looks instead of merging with them; both vectors
        // are emptied together to keep their indices paired.
        config.looksDescriptors.clear();
        config.BackgroundPaths.clear();
        for (const auto& entry : list) {
            if (!entry.is_object()) throw Platform::Json::JsonError("looksDescriptors: each entry is an object");
            NotificationTypeDescriptor descriptor;
            std::string background;
            IfPresent(entry, "Type", [&descriptor](const auto& value) { descriptor.Type = ReadType(value); });
            IfPresent(entry, "Background", [&background](const auto& value) { value.get_to(background); });
            IfPresent(entry, "BackgroundColor", [&descriptor](const auto& value) {
                descriptor.BackgroundColor = ReadColor(value, descriptor.BackgroundColor);
            });
            IfPresent(entry, "TextColor", [&descriptor](const auto& value) {
                descriptor.TextColor = ReadColor(value, descriptor.TextColor);
            });
            IfPresent(entry, "DefaultLifetime", [&descriptor](const auto& value) {
                descriptor.DefaultLifetime = static_cast<float>(value.template get<double>());
            });
            config.looksDescriptors.push_back(std::move(descriptor));
            // Pushed even when empty, so that each path keeps the index of its look.
            config.BackgroundPaths.push_back(std::move(background));
        }
    });
}

}  // namespace Game::Hud
