#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Json/Members.h"
#include "base/math/FloatRange.h"
#include "game/profile/api/AvatarCustomizationData.h"

namespace Game::Avatar {

// A part a look can wear (a base avatar, hair, a hat, a backpack), found by its name.
// Build makes a fresh copy of the part's object tree under the parent and returns its
// root, placed as the part sits on its parent.
struct AvatarPartTemplate {
    std::string Name;
    std::function<Platform::Engine::GameObject&(Platform::Engine::Transform& parent)> Build;
};

// The options and limits of avatar customisation, as content sets them. The templates,
// meshes, materials and textures a look names are made by code with the models.
struct AvatarCustomizationConfig {
    // Equipment categories offered for each hand.
    std::string LeftHandCategory = "Shield";
    std::string RightHandCategory = "Weapon";
    // The slider ranges; a range whose min lies above its max runs downwards.
    Base::Math::FloatRange BodyScale{0.9f, 1.25f};
    Base::Math::FloatRange JawScale{0.5f, 1.2f};
    Base::Math::FloatRange EyebrowsThickness{0.5f, 1.0f};
    Base::Math::FloatRange FemininityRange{0.0f, 1.0f};
    // Shapes by femininity.
    Base::Math::FloatRange FaceNarrowness{1.0f, 0.9f};
    Base::Math::FloatRange NeckShoulderAndUpperArmsScale{1.2f, 0.9f};
    Base::Math::FloatRange HipsScale{0.95f, 1.07f};
    Base::Math::FloatRange LegsScale{1.03f, 0.95f};
    float KidifyHeadScale = 1.02f;
    float KidifyEyesScale = 1.15f;
    float KidifyEyebrowsScale = 0.9f;
    float ShortArmsScale = 0.95f;
    float ShortHandsScale = 0.95f;
    // The record a student gets while none is saved.
    Game::Profile::AvatarCustomizationData DefaultCustomizationData;
    // The equipment shop item id carried in the right hand when a record names none
    // that exists.
    std::string DefaultRightHand;
    // The names of the colour styles, idle animations and face pictures offered, in the
    // order the customisation window offers them; the looks themselves are found by name.
    // The most JSON a received look may inflate to. A whole record with every name at
    // a hundred characters is under 1.5 KiB; the sent form is at most 500 bytes of
    // deflate, which could otherwise unpack to half a megabyte.
    int MaxAvatarJsonBytes = 4096;

    // The art a look is made of, filled by the avatar content at start-up (not read from
    // the file): none until then.
    std::shared_ptr<const Platform::Engine::Mesh> MaleEyes;
    std::shared_ptr<const Platform::Engine::Mesh> FemaleEyes;
    std::vector<AvatarPartTemplate> BaseAvatars;
    std::vector<AvatarPartTemplate> Hairs;
    std::vector<AvatarPartTemplate> Glasses;
    std::vector<AvatarPartTemplate> HatsAndHelmets;
    std::vector<AvatarPartTemplate> FaceMasks;
    std::vector<AvatarPartTemplate> Backpacks;
    std::vector<std::shared_ptr<const Platform::Engine::Material>> ColorStyles;
    std::vector<std::shared_ptr<const Platform::Engine::Texture>> AvatarNormalFaces;
    std::vector<std::shared_ptr<const Platform::Engine::Texture>> AvatarToothlessFaces;
    // Idle animations by name; a look records its choice and applies none.
    std::vector<std::string> IdleAnimationControllers;
};

KORVO_JSON_MEMBERS(
    AvatarCustomizationConfig, Platform::Json::Member("LeftHandCategory", &AvatarCustomizationConfig::LeftHandCategory),
    Platform::Json::Member("RightHandCategory", &AvatarCustomizationConfig::RightHandCategory),
    Platform::Json::Member("BodyScale", &AvatarCustomizationConfig::BodyScale),
    Platform::Json::Member("JawScale", &AvatarCustomizationConfig::JawScale),
    Platform::Json::Member("EyebrowsThickness", &AvatarCustomizationConfig::EyebrowsThickness),
    Platform::Json::Member("FemininityRange", &AvatarCustomizationConfig::FemininityRange),
    Platform::Json::Member("FaceNarrowness", &AvatarCustomizationConfig::FaceNarrowness),
    Platform::Json::Member("NeckShoulderAndUpperArmsScale", &AvatarCustomizationConfig::NeckShoulderAndUpperArmsScale),
    Platform::Json::Member("HipsScale", &AvatarCustomizationConfig::HipsScale),
    Platform::Json::Member("LegsScale", &AvatarCustomizationConfig::LegsScale),
    Platform::Json::Member("KidifyHeadScale", &AvatarCustomizationConfig::KidifyHeadScale),
    Platform::Json::Member("KidifyEyesScale", &AvatarCustomizationConfig::KidifyEyesScale),
    Platform::Json::Member("KidifyEyebrowsScale", &AvatarCustomizationConfig::KidifyEyebrowsScale),
    Platform::Json::Member("ShortArmsScale", &AvatarCustomizationConfig::ShortArmsScale),
    Platform::Json::Member("ShortHandsScale", &AvatarCustomizationConfig::ShortHandsScale),
    Platform::Json::Member("DefaultCustomizationData", &AvatarCustomizationConfig::DefaultCustomizationData),
    Platform::Json::Member("DefaultRightHand", &AvatarCustomizationConfig::DefaultRightHand),
    Platform::Json::Member("MaxAvatarJsonBytes", &AvatarCustomizationConfig::MaxAvatarJsonBytes))

}  // namespace Game::Avatar
