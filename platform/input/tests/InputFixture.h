#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Input/Devices.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputSystem.h"

namespace Platform::Input {

// An input system updated by hand, one device of each kind, and a log of action phases.
class InputFixture : public ::testing::Test {
protected:
    static InputSettings ByHand() {
        InputSettings settings;
        settings.UpdateEachFrame = false;
        return settings;
    }

    // An asset from JSON text; the test fails when it does not load.
    std::unique_ptr<InputActionAsset> Load(const std::string& json) {
        std::string error;
        auto asset = InputActionAsset::FromJson(json, error);
        EXPECT_TRUE(asset) << error;
        return asset;
    }

    // One map "Map" holding the actions and bindings given as JSON array contents.
    std::unique_ptr<InputActionAsset> LoadMap(const std::string& actions, const std::string& bindings) {
        return Load(R"({"name":"Test","maps":[{"name":"Map","id":"m","actions":[)" + actions + R"(],"bindings":[)" +
                    bindings + "]}]}");
    }

    // Records "Name:started", "Name:performed", "Name:canceled" (with the value's x and,
    // for 2-D values, y) for each action of the asset.
    void Record(InputActionAsset& asset, bool withValues = true) {
        for (InputAction* action : asset.Actions()) {
            for (int phase = 0; phase < 3; ++phase) {
                InputActionEvent& event =
                    phase == 0 ? action->Started() : (phase == 1 ? action->Performed() : action->Canceled());
                const char* name = phase == 0 ? "started" : (phase == 1 ? "performed" : "canceled");
                connections.push_back(event.Subscribe([this, withValues, name](const CallbackContext& context) {
                    std::string entry = context.Action().Name() + ":" + name;
                    if (withValues) entry += "(" + Number(context.Value()) + ")";
                    phases.push_back(entry);
                }));
            }
        }
    }

    static std::string Number(InputValue value) {
        char text[64];
        if (value.type == InputValueType::Vector2) {
            std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(value.x), static_cast<double>(value.y));
        } else {
            std::snprintf(text, sizeof text, "%g", static_cast<double>(value.x));
        }
        return text;
    }

    std::vector<std::string> TakePhases() {
        std::vector<std::string> taken = std::move(phases);
        phases.clear();
        return taken;
    }

    void Press(InputControl& control) {
        input.QueuePress(control);
        input.Update();
    }
    void Release(InputControl& control) {
        input.QueueRelease(control);
        input.Update();
    }
    void Set(InputControl& control, float value) {
        input.QueueValue(control, value);
        input.Update();
    }
    void Set(InputControl& control, Engine::Vector2 value) {
        input.QueueValue(control, value);
        input.Update();
    }

    InputSystem input{ByHand()};
    Keyboard& keyboard = input.AddDevice<Keyboard>();
    Mouse& mouse = input.AddDevice<Mouse>();
    Gamepad& gamepad = input.AddDevice<Gamepad>();
    std::vector<Engine::EventConnection> connections;
    std::vector<std::string> phases;
};

using Phases = std::vector<std::string>;

}  // namespace Platform::Input
