/*
 * Pairs localisation keys with built-in English wordings for the customisation window and the
 * HUD's customise button, and lists the same fields by name for JSON.
 * AvatarCustomizationPopupContent reads the wordings with GetValue() while it builds the controls,
 * so a caption is fixed at that moment. A new text needs a field here and an entry in the member
 * list at the end.
 */
#pragma once

#include "Platform/Json/Members.h"
#include "game/ui/api/Localization/LocalizedText.h"

namespace Game::Avatar {

// The texts of the customisation window and the HUD's customise button
// (content/localization/AvatarCustomizationLocalizationDatabase.json holds the same).
struct AvatarCustomizationLocalizationDatabase {
    using Text = Game::UI::LocalizedText;

    // The first string is the key, the second the wording that goes with it: Title holds "Your
    // look" under "avatar.title".
    Text Title{"avatar.title", "Your look"};
    Text BaseAvatar{"avatar.base_avatar", "Character"};
    Text ColorStyle{"avatar.color_style", "Colours"};
    Text Face{"avatar.face", "Face"};
    Text Hair{"avatar.hair", "Hair"};
    Text Glasses{"avatar.glasses", "Glasses"};
    Text HatOrHelmet{"avatar.hat_or_helmet", "Hat or helmet"};
    Text Mask{"avatar.mask", "Mask"};
    Text Backpack{"avatar.backpack", "Backpack"};
    Text IdleAnimation{"avatar.idle_animation", "Idle pose"};
    Text LeftHand{"avatar.left_hand", "Left hand"};
    Text RightHand{"avatar.right_hand", "Right hand"};
    Text BodySize{"avatar.body_size", "Body size"};
    Text HeadRoundness{"avatar.head_roundness", "Head shape"};
    // The caption of a slider that runs against its field: the popup shows 1 − femininity, so
    // moving it up lowers the stored value.
    Text Femininity{"avatar.femininity", "Build"};
    Text Kidify{"avatar.kidify", "Kid proportions"};
    Text MissingTooth{"avatar.missing_tooth", "Missing tooth"};
    Text ShortArms{"avatar.short_arms", "Short arms"};
    // One text for two buttons, those beside the body size and head shape sliders.
    Text Reset{"avatar.reset", "Reset"};
    Text Ok{"avatar.ok", "Save"};
    Text Cancel{"avatar.cancel", "Cancel"};
    // Not part of the window: AttachStartButton writes it on the "Caption" child of the HUD
    // button.
    Text CustomizeButton{"avatar.customize_button", "Customise"};

    // Defaulted, so a new field joins the comparison by itself, unlike the JSON list below, which
    // has to be extended by hand.
    bool operator==(const AvatarCustomizationLocalizationDatabase&) const = default;
};

// The quoted names are the JSON names and are separate from the keys inside the texts:
// "HatOrHelmet" names the field, "avatar.hat_or_helmet" is the key it holds. Renaming a C++ field
// need not touch its quoted name, while changing a quoted name breaks the match with JSON written
// under the old one.
KORVO_JSON_MEMBERS(AvatarCustomizationLocalizationDatabase,
                   Platform::Json::Member("Title", &AvatarCustomizationLocalizationDatabase::Title),
                   Platform::Json::Member("BaseAvatar", &AvatarCustomizationLocalizationDatabase::BaseAvatar),
                   Platform::Json::Member("ColorStyle", &AvatarCustomizationLocalizationDatabase::ColorStyle),
                   Platform::Json::Member("Face", &AvatarCustomizationLocalizationDatabase::Face),
                   Platform::Json::Member("Hair", &AvatarCustomizationLocalizationDatabase::Hair),
                   Platform::Json::Member("Glasses", &AvatarCustomizationLocalizationDatabase::Glasses),
                   Platform::Json::Member("HatOrHelmet", &AvatarCustomizationLocalizationDatabase::HatOrHelmet),
                   Platform::Json::Member("Mask", &AvatarCustomizationLocalizationDatabase::Mask),
                   Platform::Json::Member("Backpack", &AvatarCustomizationLocalizationDatabase::Backpack),
                   Platform::Json::Member("IdleAnimation", &AvatarCustomizationLocalizationDatabase::IdleAnimation),
                   Platform::Json::Member("LeftHand", &AvatarCustomizationLocalizationDatabase::LeftHand),
                   Platform::Json::Member("RightHand", &AvatarCustomizationLocalizationDatabase::RightHand),
                   Platform::Json::Member("BodySize", &AvatarCustomizationLocalizationDatabase::BodySize),
                   Platform::Json::Member("HeadRoundness", &AvatarCustomizationLocalizationDatabase::HeadRoundness),
                   Platform::Json::Member("Femininity", &AvatarCustomizationLocalizationDatabase::Femininity),
                   Platform::Json::Member("Kidify", &AvatarCustomizationLocalizationDatabase::Kidify),
                   Platform::Json::Member("MissingTooth", &AvatarCustomizationLocalizationDatabase::MissingTooth),
                   Platform::Json::Member("ShortArms", &AvatarCustomizationLocalizationDatabase::ShortArms),
                   Platform::Json::Member("Reset", &AvatarCustomizationLocalizationDatabase::Reset),
                   Platform::Json::Member("Ok", &AvatarCustomizationLocalizationDatabase::Ok),
                   Platform::Json::Member("Cancel", &AvatarCustomizationLocalizationDatabase::Cancel),
                   Platform::Json::Member("CustomizeButton", &AvatarCustomizationLocalizationDatabase::CustomizeButton))

}  // namespace Game::Avatar
