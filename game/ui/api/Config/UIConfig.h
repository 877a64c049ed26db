#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Engine/Vector3.h"
#include "Platform/Json/Members.h"
#include "Platform/Json/XyzVector.h"
#include "game/ui/api/Config/UIPicture.h"

// The block offsets are written {"x", "y", "z"} like every vector of the assets.
KORVO_JSON_XYZ(Platform::Engine::Vector3)

namespace Game::UI {

// The UI's tuning values (content/config/ui/UIConfig.json); a member the file leaves
// out keeps the default here. Several fields are read by nothing yet but are part of
// the shipped asset.
struct UIConfig {
    float GradeMarkersPadding = 0.0f;
    float GradePanelTextSizeMinWidth = 450.0f;
    float GradePanelTextSizeMaxWidth = 450.0f;
    float GradePanelTextSizeMaxWidthMultiplier = 1.0f;
    float GradePanelTextFontSize = 18.0f;
    float GradePanelTextFontSizeMultiplier = 1.0f;
    float RecommendationArrowsScaleMultiplier = 1.0f;
    UIPicture NoProfilePictureImage;
    UIPicture NoStoreItemPictureImage;
    UIPicture NoQuestionPictureImage;
    float StandaloneTowersUIOverlayOffset = 0.0f;
    float BlockScoresZOffset = -0.05f;
    Platform::Engine::Vector3 BlockScoreLabelOffset{0.0f, 0.0f, 0.0f};
    Platform::Engine::Vector3 BlockScoreIconOffset{0.0f, 0.0f, 0.0f};
    std::string VezResourceCompletedAtDateFormat = "MMM dd, yyyy";
    int MaxScoreDisplayLODLevel = 1;
    float ShopItemListNameFontSize = 25.0f;
    bool ShopItemIconsPreserveAspectRatio = false;

    // Decodes the three default pictures; the reasons of those that fail, one a line
    // (empty when all loaded). A failed one shows as an empty image.
    std::vector<std::string> LoadPictures(const std::filesystem::path& contentRoot);
};

KORVO_JSON_MEMBERS(
    UIConfig, Platform::Json::Member("GradeMarkersPadding", &UIConfig::GradeMarkersPadding),
    Platform::Json::Member("GradePanelTextSizeMinWidth", &UIConfig::GradePanelTextSizeMinWidth),
    Platform::Json::Member("GradePanelTextSizeMaxWidth", &UIConfig::GradePanelTextSizeMaxWidth),
    Platform::Json::Member("GradePanelTextSizeMaxWidthMultiplier", &UIConfig::GradePanelTextSizeMaxWidthMultiplier),
    Platform::Json::Member("GradePanelTextFontSize", &UIConfig::GradePanelTextFontSize),
    Platform::Json::Member("GradePanelTextFontSizeMultiplier", &UIConfig::GradePanelTextFontSizeMultiplier),
    Platform::Json::Member("RecommendationArrowsScaleMultiplier", &UIConfig::RecommendationArrowsScaleMultiplier),
    Platform::Json::Member("NoProfilePictureImage", &UIConfig::NoProfilePictureImage),
    Platform::Json::Member("NoStoreItemPictureImage", &UIConfig::NoStoreItemPictureImage),
    Platform::Json::Member("NoQuestionPictureImage", &UIConfig::NoQuestionPictureImage),
    Platform::Json::Member("StandaloneTowersUIOverlayOffset", &UIConfig::StandaloneTowersUIOverlayOffset),
    Platform::Json::Member("BlockScoresZOffset", &UIConfig::BlockScoresZOffset),
    Platform::Json::Member("BlockScoreLabelOffset", &UIConfig::BlockScoreLabelOffset),
    Platform::Json::Member("BlockScoreIconOffset", &UIConfig::BlockScoreIconOffset),
    Platform::Json::Member("VezResourceCompletedAtDateFormat", &UIConfig::VezResourceCompletedAtDateFormat),
    Platform::Json::Member("MaxScoreDisplayLODLevel", &UIConfig::MaxScoreDisplayLODLevel),
    Platform::Json::Member("ShopItemListNameFontSize", &UIConfig::ShopItemListNameFontSize),
    Platform::Json::Member("ShopItemIconsPreserveAspectRatio", &UIConfig::ShopItemIconsPreserveAspectRatio))

}  // namespace Game::UI
