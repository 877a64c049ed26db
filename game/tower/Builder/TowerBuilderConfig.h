#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Json/EnumNames.h"
#include "Platform/Json/Members.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/TowerEnums.h"
// Vectors of the assets are read {"x", "y", "z"}; that reading is declared once, there.
#include "game/ui/api/Config/UIConfig.h"

namespace Game::Tower {

class KorvoTower;

KORVO_JSON_ENUM(BlockObjectKind, {BlockObjectKind::Normal, "Normal"})

// Builds a fresh object tree under the parent and answers its component; the pools
// inject what it made.
template <class T>
using TowerObjectTemplate = std::function<T&(Platform::Engine::Transform& parent)>;

// One block template for a block kind, with its pool's start.
struct BlockObjectDescriptor {
    BlockObjectKind Kind = BlockObjectKind::Normal;
    // Code, not content: filled by the game's content when the asset is read.
    TowerObjectTemplate<TowerBlock> Template;
    bool FillPoolCapacityOnStartup = false;
    int InitialPoolCapacity = 10;
};

KORVO_JSON_MEMBERS(BlockObjectDescriptor, Platform::Json::Member("Kind", &BlockObjectDescriptor::Kind),
                   Platform::Json::Member("FillPoolCapacityOnStartup",
                                          &BlockObjectDescriptor::FillPoolCapacityOnStartup),
                   Platform::Json::Member("InitialPoolCapacity", &BlockObjectDescriptor::InitialPoolCapacity))

// The block templates of one standard state, by kind.
struct BlockTemplateDescriptor {
    Game::PlatformData::LumenspireStackStandardState State = Game::PlatformData::LumenspireStackStandardState::Unknown;
    std::vector<BlockObjectDescriptor> TemplateDescriptors;
};

KORVO_JSON_MEMBERS(BlockTemplateDescriptor, Platform::Json::Member("State", &BlockTemplateDescriptor::State),
                   Platform::Json::Member("TemplateDescriptors", &BlockTemplateDescriptor::TemplateDescriptors))

// The sizes, templates and pool starts of the tower builder. The numbers and the block
// descriptors are content; the templates are code.
struct TowerBuilderConfig {
    Platform::Engine::Vector3 TowerScale{0.45f, 0.3f, 0.45f};
    // A block's scale in its row: width, height, length.
    Platform::Engine::Vector3 BlockSize{2.0f, 1.0f, 6.0f};
    float RowSpacing = 0.0f;
    float BlockSpacing = 0.2f;
    float RowHeight = 1.0f;
    // The physics layers a tower stands on; none finds no ground.
    int TowerSnapLayerMask = 0;
    TowerObjectTemplate<KorvoTower> TowerTemplate;
    TowerObjectTemplate<KorvoTower> StandaloneTowerTemplate;
    TowerObjectTemplate<TowerBlockGroup> BlockGroupTemplate;
    TowerObjectTemplate<TowerRow> BlockRowTemplate;
    std::vector<BlockTemplateDescriptor> BlockTemplateDescriptors;
    bool FillBlockGroupPoolsOnStartup = true;
    int DefaultBlockGroupsCapacity = 6;
    bool FillRowsPoolsOnStartup = true;
    int DefaultRowsCapacity = 6;
    bool FillTowersPoolsOnStartup = true;
    int DefaultTowersCapacity = 6;
};

KORVO_JSON_MEMBERS(TowerBuilderConfig, Platform::Json::Member("TowerScale", &TowerBuilderConfig::TowerScale),
                   Platform::Json::Member("BlockSize", &TowerBuilderConfig::BlockSize),
                   Platform::Json::Member("RowSpacing", &TowerBuilderConfig::RowSpacing),
                   Platform::Json::Member("BlockSpacing", &TowerBuilderConfig::BlockSpacing),
                   Platform::Json::Member("RowHeight", &TowerBuilderConfig::RowHeight),
                   Platform::Json::Member("TowerSnapLayerMask", &TowerBuilderConfig::TowerSnapLayerMask),
                   Platform::Json::Member("BlockTemplateDescriptors", &TowerBuilderConfig::BlockTemplateDescriptors),
                   Platform::Json::Member("FillBlockGroupPoolsOnStartup",
                                          &TowerBuilderConfig::FillBlockGroupPoolsOnStartup),
                   Platform::Json::Member("DefaultBlockGroupsCapacity",
                                          &TowerBuilderConfig::DefaultBlockGroupsCapacity),
                   Platform::Json::Member("FillRowsPoolsOnStartup", &TowerBuilderConfig::FillRowsPoolsOnStartup),
                   Platform::Json::Member("DefaultRowsCapacity", &TowerBuilderConfig::DefaultRowsCapacity),
                   Platform::Json::Member("FillTowersPoolsOnStartup", &TowerBuilderConfig::FillTowersPoolsOnStartup),
                   Platform::Json::Member("DefaultTowersCapacity", &TowerBuilderConfig::DefaultTowersCapacity))

}  // namespace Game::Tower
