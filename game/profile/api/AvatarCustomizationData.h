#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"
#include "game/profile/api/IUserProfileData.h"

namespace Game::Profile {

// The look a student chose for the character: a base avatar, attachments, the items in
// both hands, a colour style, a face and the body-shape values. The same record is saved
// in the profile and sent to the other players. Its JSON has these members in this order
// and no "SaveKey"; a string that holds no value is written as null:
//   {"baseAvatarName": "", "hair": "", "selectedShield": "", "selectedWeapon": "",
//    "avatarGlasses": "", "hatOrHelmet": "", "maskName": "", "backpack": "",
//    "faceTexture": "", "colorStyle": "", "idleAnimation": "", "bodySizeFactor": 1,
//    "headRoundnessFactor": 1, "femininity": 0.4, "kidify": true, "shortHands": false,
//    "toothMissing": false, "avatarEyebrowType": 0, "IsFirstTimeUser": true}
// Reading ignores members it does not know and keeps the values of members that are
// missing, so a stored record holding the flag alone reads as a new record with that flag.
class AvatarCustomizationData final : public IUserProfileData {
public:
    // A string member that may hold no value (JSON null).
    using Name = std::optional<std::string>;

    static constexpr const char* TypeName = "AvatarCustomizationData";
    static constexpr const char* Key = "AvatarCustomizationData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    // Blank or naming no base avatar: one is picked at random when the look is applied.
    Name BaseAvatarName = std::string();
    Name Hair = std::string();
    // The equipment shop item ids carried in the left and the right hand.
    Name SelectedShield = std::string();
    Name SelectedWeapon = std::string();
    Name AvatarGlasses = std::string();
    Name HatOrHelmet = std::string();
    Name MaskName = std::string();
    Name Backpack = std::string();
    Name FaceTexture = std::string();
    Name ColorStyle = std::string();
    Name IdleAnimation = std::string();
    float BodySizeFactor = 1.0f;
    float HeadRoundnessFactor = 1.0f;
    // 0 to 1; from 0.5 the female eyes are worn.
    float Femininity = 0.4f;
    bool Kidify = true;
    bool ShortHands = false;
    bool ToothMissing = false;
    int AvatarEyebrowType = 0;
    // The student has not yet saved a look.
    bool FirstTimeUser = true;
};

KORVO_JSON_MEMBERS(AvatarCustomizationData,
                   Platform::Json::Member("baseAvatarName", &AvatarCustomizationData::BaseAvatarName),
                   Platform::Json::Member("hair", &AvatarCustomizationData::Hair),
                   Platform::Json::Member("selectedShield", &AvatarCustomizationData::SelectedShield),
                   Platform::Json::Member("selectedWeapon", &AvatarCustomizationData::SelectedWeapon),
                   Platform::Json::Member("avatarGlasses", &AvatarCustomizationData::AvatarGlasses),
                   Platform::Json::Member("hatOrHelmet", &AvatarCustomizationData::HatOrHelmet),
                   Platform::Json::Member("maskName", &AvatarCustomizationData::MaskName),
                   Platform::Json::Member("backpack", &AvatarCustomizationData::Backpack),
                   Platform::Json::Member("faceTexture", &AvatarCustomizationData::FaceTexture),
                   Platform::Json::Member("colorStyle", &AvatarCustomizationData::ColorStyle),
                   Platform::Json::Member("idleAnimation", &AvatarCustomizationData::IdleAnimation),
                   Platform::Json::Member("bodySizeFactor", &AvatarCustomizationData::BodySizeFactor),
                   Platform::Json::Member("headRoundnessFactor", &AvatarCustomizationData::HeadRoundnessFactor),
                   Platform::Json::Member("femininity", &AvatarCustomizationData::Femininity),
                   Platform::Json::Member("kidify", &AvatarCustomizationData::Kidify),
                   Platform::Json::Member("shortHands", &AvatarCustomizationData::ShortHands),
                   Platform::Json::Member("toothMissing", &AvatarCustomizationData::ToothMissing),
                   Platform::Json::Member("avatarEyebrowType", &AvatarCustomizationData::AvatarEyebrowType),
                   Platform::Json::Member("IsFirstTimeUser", &AvatarCustomizationData::FirstTimeUser))

}  // namespace Game::Profile
