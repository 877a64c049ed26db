#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "base/math/Random.h"
#include "game/shop/api/SceneObjectTemplate.h"

namespace Game::Questions {

// The coins an opened chest pays: a whole number from MinAmount to MaxAmount.
struct CoinsReward {
    int MinAmount = 0;
    int MaxAmount = 0;
};

KORVO_JSON_MEMBERS(CoinsReward, Platform::Json::Member("MinAmount", &CoinsReward::MinAmount),
                   Platform::Json::Member("MaxAmount", &CoinsReward::MaxAmount))

// One kind of treasure chest.
struct ChestData {
    // Builds the chest object under the parent; the object must carry a
    // TreasureChestMcqTrigger. Filled from TemplateName when the asset is loaded; empty for
    // a name no chest template has.
    Game::Shop::SceneObjectTemplate Template;
    // The name of the chest template in the asset ("Template").
    std::string TemplateName;
    // Size step: the chest's scale grows by TierSizeMultiplier per tier.
    int Tier = 1;
    Game::Questions::CoinsReward CoinsReward;
    // Correct answers in a row that open the chest.
    int RequiredAnswers = 1;
    // Relative weight of the kind when a new chest object is made.
    float SpawnProbability = 0.25f;

    // A random whole number from MinAmount to MaxAmount, both included (a reversed range
    // counts the same way).
    int GetCoins(Base::Math::Random& random) const;
};

KORVO_JSON_MEMBERS(ChestData, Platform::Json::Member("Template", &ChestData::TemplateName),
                   Platform::Json::Member("Tier", &ChestData::Tier),
                   Platform::Json::Member("CoinsReward", &ChestData::CoinsReward),
                   Platform::Json::Member("RequiredAnswers", &ChestData::RequiredAnswers),
                   Platform::Json::Member("SpawnProbability", &ChestData::SpawnProbability))

// The treasure chests' settings (content/config/TreasureChestMcqConfig.json); a member
// missing from the asset keeps the default here.
struct TreasureChestMcqConfig {
    // The name that errors about the asset give it.
    static constexpr const char* AssetName = "TreasureChestMcqConfig";

    // The chest kinds, in weight order.
    std::vector<ChestData> Chests;
    // Boolean parameter of the chest's animator that shows it open.
    std::string AnimatorBoolParameterName = "IsOpen";
    // Milliseconds from opening a chest to its coin reward.
    int CoinsVFXDelay = 400;
    // Milliseconds from the reward (or the spoiling answer) to the chest's removal.
    int RemoveChestDelay = 1000;
    // Scale added per tier.
    float TierSizeMultiplier = 0.1f;
    // Physics layer masks: what a chest is set down on, and the colliders it must not stand
    // in. Set in the asset.
    int GroundLayers = 0;
    int ExclusionLayerMask = 0;
    // Time limit of one position search.
    float SpawnSearchTimeoutInSeconds = 5.0f;
    // Pause after a failed placement, so that a world without room is not searched every frame.
    int SpawnFailCooldownInSeconds = 3;
    float RandomPositionSearchRadius = 50.0f;
    // Height above the ground layer.
    float ChestsGroundOffset = 0.0f;
    // Chests the spawner keeps in the world: enough to come across while roaming, few
    // enough that the world does not fill with them.
    int MaxActiveSpawnedChests = 10;

    // Chests[tier] with the index clamped into the kinds' range; none without kinds.
    const ChestData* GetChest(int tier) const;
};

KORVO_JSON_MEMBERS(
    TreasureChestMcqConfig, Platform::Json::Member("Chests", &TreasureChestMcqConfig::Chests),
    Platform::Json::Member("AnimatorBoolParameterName", &TreasureChestMcqConfig::AnimatorBoolParameterName),
    Platform::Json::Member("CoinsVFXDelay", &TreasureChestMcqConfig::CoinsVFXDelay),
    Platform::Json::Member("RemoveChestDelay", &TreasureChestMcqConfig::RemoveChestDelay),
    Platform::Json::Member("TierSizeMultiplier", &TreasureChestMcqConfig::TierSizeMultiplier),
    Platform::Json::Member("GroundLayers", &TreasureChestMcqConfig::GroundLayers),
    Platform::Json::Member("ExclusionLayerMask", &TreasureChestMcqConfig::ExclusionLayerMask),
    Platform::Json::Member("SpawnSearchTimeoutInSeconds", &TreasureChestMcqConfig::SpawnSearchTimeoutInSeconds),
    Platform::Json::Member("SpawnFailCooldownInSeconds", &TreasureChestMcqConfig::SpawnFailCooldownInSeconds),
    Platform::Json::Member("RandomPositionSearchRadius", &TreasureChestMcqConfig::RandomPositionSearchRadius),
    Platform::Json::Member("ChestsGroundOffset", &TreasureChestMcqConfig::ChestsGroundOffset),
    Platform::Json::Member("MaxActiveSpawnedChests", &TreasureChestMcqConfig::MaxActiveSpawnedChests))

}  // namespace Game::Questions
