#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Character/IRoamingPlayer.h"
#include "contracts/Economy/ICurrencyMultiplierProvider.h"
#include "contracts/Presentation/INotificationService.h"

namespace Runtime::Economy::Testing {

// A name and value fixed at construction. The range of -100 to 100 is only reported, not enforced:
// an attribute built with 250 returns 250.
class FakeAttribute final : public Runtime::World::CharacterAttribute {
public:
    FakeAttribute(std::string name, float value) : _name(std::move(name)), _value(value) {}
    const std::string& Name() const override { return _name; }
    float MinValue() const override { return -100; }
    float MaxValue() const override { return 100; }
    float Value() const override { return _value; }

private:
    std::string _name;
    float _value;
};

// The local character with the attributes a test gives it (none: no character).
class FakeRoamingPlayer final : public Runtime::World::IRoamingPlayer, public Runtime::World::ICharacterAttributes {
public:
    // FakeAttribute has no default constructor, which operator[] would need. Setting a name again
    // replaces its value: "Energy" set to 5 and then 8 leaves one entry of 8. Map entries don't
    // move, so a pointer handed out earlier stays valid.
    void Set(const std::string& name, float value) { _attributes.insert_or_assign(name, FakeAttribute(name, value)); }
    // Affects TryGetAttributes only; the stored attributes remain and TryGetAttribute still finds
    // them.
    bool HasCharacter = true;

    Platform::Engine::GameObject* PlayerObject() const override { return nullptr; }
    // The out pointer is written on both paths, null when false is returned. It points at this
    // object, so it must not outlive the fake.
    bool TryGetAttributes(const Runtime::World::ICharacterAttributes*& attributes) const override {
        attributes = HasCharacter ? this : nullptr;
        return HasCharacter;
    }
    bool IsLocalPlayer(const Platform::Engine::GameObject*) const override { return false; }
    bool IsRoamingInputAllowed() const override { return false; }
    bool TryGetAttribute(std::string_view name, const Runtime::World::CharacterAttribute*& attribute) const override {
        // The map's default ordering can't look up a string_view, hence the temporary string.
        const auto found = _attributes.find(std::string(name));
        attribute = found == _attributes.end() ? nullptr : &found->second;
        return attribute != nullptr;
    }
    bool TryGetEnergyAttribute(const Runtime::World::CharacterAttribute*& attribute) const override {
        // Succeeds only if the test has set an attribute under exactly this name.
        return TryGetAttribute("Energy", attribute);
    }
    float EnergyFatigueThreshold() const override { return 0; }

private:
    std::map<std::string, FakeAttribute> _attributes;
};

class FakeMultiplierProvider final : public ICurrencyMultiplierProvider {
public:
    float GetMultiplier(GameCurrencyType currency) override {
        // With Value at 1.5, Coin gives 1.5 and every other currency 0.
        return currency == GameCurrencyType::Coin ? Value : 0.0f;
    }
    float Value = 0;
};

// Records every toast asked for.
class RecordingNotifications final : public Runtime::Presentation::INotificationService {
public:
    struct Toast {
        Runtime::Presentation::NotificationType Type;
        std::string Text;
        Runtime::Presentation::NotificationFlags Flags;
        std::optional<float> Lifetime;
    };
    // Messages sent this way are dropped and appear in neither Toasts nor Texts().
    void Notify(Runtime::Presentation::NotificationMessage) override {}
    Runtime::Ids::Guid Info(std::string text, Runtime::Presentation::NotificationFlags flags,
                            std::optional<float> lifetime) override {
        return Add(Runtime::Presentation::NotificationType::Info, std::move(text), flags, lifetime);
    }
    Runtime::Ids::Guid Warning(std::string text, Runtime::Presentation::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Add(Runtime::Presentation::NotificationType::Warning, std::move(text), flags, lifetime);
    }
    Runtime::Ids::Guid Error(std::string text, Runtime::Presentation::NotificationFlags flags,
                             std::optional<float> lifetime) override {
        return Add(Runtime::Presentation::NotificationType::Error, std::move(text), flags, lifetime);
    }
    Runtime::Ids::Guid Success(std::string text, Runtime::Presentation::NotificationFlags flags,
                               std::optional<float> lifetime) override {
        return Add(Runtime::Presentation::NotificationType::Success, std::move(text), flags, lifetime);
    }
    bool ShouldNotifyTowerStateChanges() const override { return false; }
    // Texts in the order of the calls, with the kinds mixed: Info("a") then Error("b") gives "a",
    // "b". Read Toasts to tell the kinds apart.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Toast& toast : Toasts) texts.push_back(toast.Text);
        return texts;
    }
    std::vector<Toast> Toasts;

private:
    Runtime::Ids::Guid Add(Runtime::Presentation::NotificationType type, std::string text,
                           Runtime::Presentation::NotificationFlags flags, std::optional<float> lifetime) {
        // The braces fill Toast by position, so this order must match its field order.
        Toasts.push_back({type, std::move(text), flags, lifetime});
        // Each call gets a new id, which isn't stored with the toast.
        return Runtime::Ids::Guid::NewGuid();
    }
};

}  // namespace Runtime::Economy::Testing
