/*
 * Parses an InputConfig from JSON text and checks the values read, the defaults of omitted fields,
 * the lookup of action maps by view mode, and the rejection of a wrongly typed field.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/serialization/ConfigAssetLoader.h"
#include "game/input/api/InputConfig.h"

namespace Game::Input {
namespace {

using Base::Serialization::ConfigAssetLoader;
using Game::Startup::GameViewMode;

TEST(InputConfig, ReadsTheAssetWithViewModesAsNumbersAndKeepsDefaultsForWhatItLeavesOut) {
    const auto parsed = ConfigAssetLoader::Parse<InputConfig>(R"({
        "IdleActionMap": "LoadingScreenInput",
        "GameViewModeInputActionMapNames": [
            {"ViewMode": 0, "ActionMapName": "TowerModeInput"},
            {"ViewMode": 1, "ActionMapName": "RoamingModeInput"}
        ],
        "UIInputLayers": 32,
        "EnableTowerRotationInput": true
    })",
                                                              "InputConfig.json");
    ASSERT_TRUE(parsed) << parsed.Error();
    const InputConfig& config = parsed.Value();
    EXPECT_EQ(config.IdleActionMap, "LoadingScreenInput");
    ASSERT_NE(config.FindActionMapName(GameViewMode::Roaming), nullptr);
    EXPECT_EQ(*config.FindActionMapName(GameViewMode::Roaming), "RoamingModeInput");
    // The number is a bit mask: 32 is 1 shifted left by 5, so layer 5 is contained and layer 0 is
    // not.
    EXPECT_TRUE(config.UIInputLayerMask().Contains(5));
    EXPECT_FALSE(config.UIInputLayerMask().Contains(0));
    // From here to the move flag the JSON gives no value, so these are the defaults.
    EXPECT_EQ(config.ProductionDefaultViewMode, GameViewMode::Tower);
    EXPECT_EQ(config.ExperimentalDefaultViewMode, GameViewMode::Roaming);
    EXPECT_FALSE(config.EnableTowerMoveInput);
    EXPECT_TRUE(config.EnableTowerRotationInput);

    EXPECT_EQ(InputConfig().FindActionMapName(GameViewMode::Tower), nullptr) << "no map without content";
    // A layer name in place of the number makes the whole parse fail instead of falling back to a
    // default.
    EXPECT_FALSE(ConfigAssetLoader::Parse<InputConfig>(R"({"UIInputLayers": "UI"})", "InputConfig.json"));
}

}  // namespace
}  // namespace Game::Input
