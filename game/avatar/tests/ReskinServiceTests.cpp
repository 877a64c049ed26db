#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/avatar/Reskin/PolygonKidsEmotionController.h"
#include "game/avatar/tests/ReskinFixture.h"

namespace Game::Avatar {
namespace {

using Game::Profile::AvatarCustomizationData;
using Platform::Engine::HumanBodyBones;
using Platform::Engine::Vector3;
using ::testing::ElementsAre;
using Testing::ReskinWorld;
using ::testing::UnorderedElementsAre;

std::shared_ptr<AvatarCustomizationData> Record(const std::string& baseAvatar) {
    auto data = std::make_shared<AvatarCustomizationData>();
    data->BaseAvatarName = baseAvatar;
    return data;
}

std::shared_ptr<AvatarCustomizationData> FullRecord() {
    auto data = Record("Kid_Blue");
    data->Hair = "SM_Chr_Hair_Long";
    data->AvatarGlasses = "SM_Chr_Glasses_Round";
    data->HatOrHelmet = "SM_Chr_Hat_Cap";
    data->MaskName = "SM_Chr_Mask_Fox";
    data->Backpack = "Backpack_School";
    return data;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

const std::vector<std::string> HeadKeywordParts{"SM_Chr_Kid_Face_01", "Eyebrow_Left", "Eyebrow_Right", "Eyes_Left",
                                                "Eyes_Right"};

std::vector<std::string> WithKeywordParts(std::vector<std::string> attachments) {
    std::vector<std::string> all = HeadKeywordParts;
    all.insert(all.end(), attachments.begin(), attachments.end());
    return all;
}

// Applying a look twice, with the old attachments destroyed at the frame's end or at once,
// leaves one of each: the base avatar's own hair and backpack copied on and removed again,
// the previous look's attachments gone, each chosen one hung once where it belongs.
TEST(AvatarAttachmentsReskinService, ReApplyingALookLeavesOneCopyOfEachAttachment) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the frame's end");
        ReskinWorld world;
        auto& service = world.Service();
        const auto ada = world.Character();
        const auto data = FullRecord();
        for (int round = 0; round < 2; ++round) {
            if (immediate) {
                service.SetupAvatarAttachments(&ReskinWorld::Model(*ada), data, true);
            } else {
                service.ReskinGameAvatar(ada, data);
            }
            world.Engine.Step();
        }
        const auto& head = ReskinWorld::Bone(*ada, HumanBodyBones::Head);
        EXPECT_THAT(
            ReskinWorld::Children(head),
            UnorderedElementsAre("SM_Chr_Kid_Face_01", "Eyebrow_Left", "Eyebrow_Right", "Eyes_Left", "Eyes_Right",
                                 "SM_Chr_Hair_Long", "SM_Chr_Glasses_Round", "SM_Chr_Hat_Cap", "SM_Chr_Mask_Fox"));
        EXPECT_EQ(head.ChildCount(), 9);
        const auto& chest = ReskinWorld::Bone(*ada, HumanBodyBones::Chest);
        EXPECT_THAT(ReskinWorld::Children(chest),
                    UnorderedElementsAre("Neck", "Clavicle_L", "Clavicle_R", "Backpack_School"));

        // Hair, glasses and masks sit at the head's origin; the hat keeps its template's
        // placement; the backpack sits at the spine's origin, turned on its own axes.
        const auto* hair = head.Find("SM_Chr_Hair_Long");
        ASSERT_NE(hair, nullptr);
        ExpectNear(hair->GetLocalPosition(), Vector3::Zero());
        ExpectNear(hair->GetLocalScale(), Vector3::One());
        const auto* hat = head.Find("SM_Chr_Hat_Cap");
        ASSERT_NE(hat, nullptr);
        ExpectNear(hat->GetLocalPosition(), {0.0f, 0.3f, 0.02f});
        ExpectNear(hat->GetLocalScale(), {1.2f, 1.2f, 1.2f});
        const auto* backpack = chest.Find("Backpack_School");
        ASSERT_NE(backpack, nullptr);
        ExpectNear(backpack->GetLocalPosition(), Vector3::Zero());
        const auto expected = Platform::Engine::Quaternion::Euler(90.0f, -90.0f, 0.0f);
        EXPECT_NEAR(std::abs(Platform::Engine::Quaternion::Dot(backpack->GetLocalRotation(), expected)), 1.0f, 1e-4f);
    }
}

// A later look without an attachment takes the earlier one off; a hat and a mask in one
// record are both worn.
TEST(AvatarAttachmentsReskinService, ALookWithoutAnAttachmentTakesTheEarlierOneOff) {
    ReskinWorld world;
    auto& service = world.Service();
    const auto ada = world.Character();
    service.ReskinGameAvatar(ada, FullRecord());
    world.Engine.Step();
    auto bare = Record("Kid_Blue");
    bare->HatOrHelmet = "SM_Chr_Hat_Cap";
    bare->MaskName = "SM_Chr_Mask_Fox";
    bare->Backpack = "Backpack_Unknown";
    service.ReskinGameAvatar(ada, bare);
    world.Engine.Step();
    EXPECT_THAT(ReskinWorld::Children(ReskinWorld::Bone(*ada, HumanBodyBones::Head)),
                ::testing::UnorderedElementsAreArray(WithKeywordParts({"SM_Chr_Hat_Cap", "SM_Chr_Mask_Fox"})));
    EXPECT_THAT(ReskinWorld::Children(ReskinWorld::Bone(*ada, HumanBodyBones::Chest)),
                UnorderedElementsAre("Neck", "Clavicle_L", "Clavicle_R"));
}

// Below femininity one half the male eye mesh, from one half the female one.
TEST(AvatarAttachmentsReskinService, FemininityChoosesTheEyeMesh) {
    struct Case {
        float femininity;
        const char* eyes;
    };
    for (const Case& c :
         {Case{0.0f, "MaleEyes"}, Case{0.49f, "MaleEyes"}, Case{0.5f, "FemaleEyes"}, Case{1.0f, "FemaleEyes"}}) {
        SCOPED_TRACE(c.femininity);
        ReskinWorld world;
        const auto ada = world.Character();
        auto data = Record("Kid_Blue");
        data->Femininity = c.femininity;
        world.Service().ReskinGameAvatar(ada, data);
        const auto* eyes = ReskinWorld::Model(*ada).GetTransform().Find("SM_Chr_Eyes_01");
        ASSERT_NE(eyes, nullptr);
        EXPECT_EQ(eyes->GetGameObject().GetComponent<Platform::Engine::SkinnedMeshRenderer>()->GetSharedMesh()->name,
                  c.eyes);
    }
}

// A record without a base avatar (blank, or naming none) gets one at random: the record
// then names it and holds its body values, colour style and head and back attachments,
// which the model wears.
TEST(AvatarAttachmentsReskinService, ARecordWithoutABaseAvatarGetsARandomOneAndItsLook) {
    for (const char* name : {"", "Kid_Gone"}) {
        SCOPED_TRACE(name);
        ReskinWorld world;
        Platform::Testing::ScopedRecordingLogHandler log;
        const auto ada = world.Character();
        auto data = Record(name);
        data->Hair = "SM_Chr_Hair_Long";
        world.Service().ReskinGameAvatar(ada, data);
        world.Engine.Step();
        ASSERT_TRUE(data->BaseAvatarName == "Kid_Blue" || data->BaseAvatarName == "Kid_Red");
        EXPECT_THAT(log.Messages(),
                    ::testing::Contains("New profile - selected random base avatar " + *data->BaseAvatarName));
        const auto& head = ReskinWorld::Bone(*ada, HumanBodyBones::Head);
        if (data->BaseAvatarName == "Kid_Blue") {
            EXPECT_FLOAT_EQ(data->BodySizeFactor, 1.1f);
            EXPECT_FLOAT_EQ(data->HeadRoundnessFactor, 0.8f);
            EXPECT_FLOAT_EQ(data->Femininity, 0.2f);
            EXPECT_EQ(data->ColorStyle, "Style_Blue");
            EXPECT_EQ(data->Hair, "SM_Chr_Hair_Short");
            EXPECT_EQ(data->Backpack, "Backpack_School");
            EXPECT_EQ(data->AvatarGlasses, std::nullopt);
        } else {
            EXPECT_FLOAT_EQ(data->BodySizeFactor, 0.95f);
            EXPECT_FLOAT_EQ(data->Femininity, 0.7f);
            EXPECT_EQ(data->ColorStyle, "Style_Red");
            EXPECT_EQ(data->AvatarGlasses, "SM_Chr_Glasses_Round");
            EXPECT_EQ(data->Hair, std::nullopt);
            EXPECT_EQ(data->Backpack, std::nullopt);
        }
        const bool blue = data->BaseAvatarName == "Kid_Blue";
        EXPECT_THAT(ReskinWorld::Children(head), ::testing::UnorderedElementsAreArray(WithKeywordParts(
                                                     {blue ? "SM_Chr_Hair_Short" : "SM_Chr_Glasses_Round"})));
        EXPECT_EQ(ReskinWorld::Bone(*ada, HumanBodyBones::Chest).Find("Backpack_School") != nullptr, blue);
    }
}

// With no base avatars configured there is nothing to dress a model from: no look is
// applied, and the log says why.
TEST(AvatarAttachmentsReskinService, NoBaseAvatarsGiveNoLookAndALogLine) {
    ReskinWorld world;
    world.Config->BaseAvatars.clear();
    Platform::Testing::ScopedRecordingLogHandler log;
    const auto ada = world.Character();
    auto data = FullRecord();
    data->BaseAvatarName = "";
    world.Service().ReskinGameAvatar(ada, data);
    world.Service().SetupAvatarAttachments(&ReskinWorld::Model(*ada), data, true);
    EXPECT_THAT(log.Messages(), ::testing::Contains("No base avatars are configured: AdaModel gets no look"));
    EXPECT_EQ(data->BaseAvatarName, "");
    EXPECT_TRUE(world.Modifier->Modifications.empty());
    EXPECT_TRUE(world.Equipment->equipped.empty());
    EXPECT_THAT(ReskinWorld::Children(ReskinWorld::Bone(*ada, HumanBodyBones::Head)),
                ::testing::UnorderedElementsAreArray(HeadKeywordParts));
}

// Missing pieces end the application with their log line; nothing is thrown.
TEST(AvatarAttachmentsReskinService, MissingPiecesAreLoggedAndEndTheApplication) {
    ReskinWorld world;
    auto& service = world.Service();
    Platform::Testing::ScopedRecordingLogHandler log;
    service.ReskinGameAvatar(nullptr, FullRecord());
    service.SetupAvatarAttachments(nullptr, FullRecord(), true);
    service.SetupConfigurationFromAvatarObject(nullptr, FullRecord());
    auto& plain = world.Scene->CreateGameObject("Plain");
    auto avatar = std::make_shared<WorldAvatar>();
    avatar->AvatarObject = &plain;
    service.ReskinGameAvatar(avatar, FullRecord());
    // A model manager whose model is not of the shared skeleton.
    auto& odd = world.Scene->CreateGameObject("Odd");
    odd.AddComponent<Platform::Character::ModelManager>()->AddModel(world.Scene->CreateGameObject("Badge"));
    avatar->AvatarObject = &odd;
    service.ReskinGameAvatar(avatar, FullRecord());
    // A base avatar without a variant.
    world.Config->BaseAvatars.push_back(
        {"Kid_Bare", [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
             return parent.GetGameObject().GetScene()->CreateGameObject("Kid_Bare", &parent);
         }});
    const auto ada = world.Character();
    service.ReskinGameAvatar(ada, Record("Kid_Bare"));
    EXPECT_THAT(log.Messages(),
                ElementsAre("Avatar is null!", "Avatar is null!", "Base Avatar is null!",
                            "The ModelManager is missing on Plain",
                            "Target Avatar Badge does not have an ICustomizableAvatarVariant component!",
                            "Base Avatar Kid_Bare does not have an ICustomizableAvatarVariant component!"));
    EXPECT_TRUE(world.Modifier->Modifications.empty());
    EXPECT_TRUE(world.Equipment->equipped.empty());
}

// The body is reshaped from the base avatar by the record's values and the femininity's
// point on each range.
TEST(AvatarAttachmentsReskinService, TheBodyIsReshapedByTheRecordAndTheFemininityRanges) {
    ReskinWorld world;
    const auto ada = world.Character();
    auto data = Record("Kid_Red");
    data->BodySizeFactor = 1.2f;
    data->HeadRoundnessFactor = 0.7f;
    data->Femininity = 1.0f;
    world.Service().ReskinGameAvatar(ada, data);
    ASSERT_EQ(world.Modifier->Modifications.size(), 1u);
    const auto& call = world.Modifier->Modifications[0];
    EXPECT_EQ(call.TargetAvatar, ReskinWorld::Model(*ada).GetComponent<ICustomizableAvatarVariant>());
    EXPECT_EQ(call.BaseAvatar, world.Service()
                                   .GetBaseAvatarObject("Kid_Red", ReskinWorld::Model(*ada))
                                   ->GetComponent<ICustomizableAvatarVariant>());
    EXPECT_FLOAT_EQ(call.Factors.BodySize, 1.2f);
    EXPECT_FLOAT_EQ(call.Factors.HeadRoundness, 0.7f);
    EXPECT_FLOAT_EQ(call.Factors.FaceNarrowness, 0.9f);
    EXPECT_FLOAT_EQ(call.Factors.NeckShoulderAndUpperArms, 0.9f);
    EXPECT_FLOAT_EQ(call.Factors.HipsSize, 1.07f);
    EXPECT_FLOAT_EQ(call.Factors.LegsFactor, 0.95f);
}

// Where a peer decides what a character carries, a priced item the student does not own
// falls back like an unknown id (the default right hand, no left-hand item), logged; free
// items, the default and owned items are carried. Elsewhere the record is carried as named.
TEST(AvatarAttachmentsReskinService, HandItemsAreCarriedOnlyWhenFreeDefaultOrOwnedWhereOwnershipIsDecided) {
    struct Case {
        const char* name;
        bool decides;
        std::vector<std::string> owned;
        const char* weapon;
        const char* shield;
        const char* expectedRight;
        const char* expectedLeft;
    };
    const Case cases[] = {
        {"priced, not owned", true, {}, "gold-sword", "gold-shield", "wooden-sword", nullptr},
        {"priced and owned",
         true,
         {"gold-sword", "gold-shield"},
         "gold-sword",
         "gold-shield",
         "gold-sword",
         "gold-shield"},
        {"free", true, {}, "free-stick", "", "free-stick", nullptr},
        {"the default", true, {}, "wooden-sword", "", "wooden-sword", nullptr},
        {"unknown ids", true, {}, "laser", "tin-lid", "wooden-sword", nullptr},
        {"not the deciding peer", false, {}, "gold-sword", "gold-shield", "gold-sword", "gold-shield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReskinWorld world;
        world.Ownership->Decides = c.decides;
        const auto ada = world.Character();
        for (const auto& id : c.owned) world.Ownership->Owned.insert({ada->AvatarObject.Get(), id});
        Platform::Testing::ScopedRecordingLogHandler log;
        auto data = Record("Kid_Blue");
        data->SelectedWeapon = c.weapon;
        data->SelectedShield = c.shield;
        world.Service().ReskinGameAvatar(ada, data);
        ASSERT_EQ(world.Equipment->equipped.size(), 1u);
        const auto& [character, items] = world.Equipment->equipped[0];
        EXPECT_EQ(character, ada->AvatarObject.Get());
        ASSERT_EQ(items.size(), 2u);
        ASSERT_NE(items[0], nullptr);
        EXPECT_EQ(items[0]->Id, c.expectedRight);
        if (c.expectedLeft) {
            ASSERT_NE(items[1], nullptr);
            EXPECT_EQ(items[1]->Id, c.expectedLeft);
        } else {
            EXPECT_EQ(items[1], nullptr);
        }
        if (!c.decides) {
            EXPECT_TRUE(world.Ownership->Asked.empty());
        }
        const bool refused = std::string(c.name) == "priced, not owned";
        EXPECT_EQ(log.Messages().size(), refused ? 2u : 0u);
    }
}

// The colour style recolours every switched-on renderer of the model but those named with
// "Face" or "Glass"; a style the configuration lacks leaves the materials as they are.
TEST(AvatarAttachmentsReskinService, TheColourStyleSkipsFacesAndGlasses) {
    ReskinWorld world;
    const auto ada = world.Character();
    auto data = Record("Kid_Blue");
    data->AvatarGlasses = "SM_Chr_Glasses_Round";
    data->Hair = "SM_Chr_Hair_Long";
    data->ColorStyle = "Style_Red";
    world.Service().ReskinGameAvatar(ada, data);
    auto& model = ReskinWorld::Model(*ada);
    const auto& head = ReskinWorld::Bone(*ada, HumanBodyBones::Head);
    const auto material = [&](const char* name) {
        return head.Find(name)
            ->GetGameObject()
            .GetComponent<Platform::Engine::MeshRenderer>()
            ->GetSharedMaterial()
            ->name;
    };
    EXPECT_EQ(material("SM_Chr_Hair_Long"), "Style_Red");
    EXPECT_EQ(material("Eyebrow_Left"), "Style_Red");
    EXPECT_EQ(material("SM_Chr_Glasses_Round"), "Part");
    EXPECT_EQ(material("SM_Chr_Kid_Face_01"), PolygonKidsEmotionController::FaceMaterialName);
    const auto* body = model.GetTransform().Find("SM_Chr_Kid_Body_01");
    EXPECT_EQ(body->GetGameObject().GetComponent<Platform::Engine::SkinnedMeshRenderer>()->GetSharedMaterial()->name,
              "Style_Red");

    data->ColorStyle = "Style_Gone";
    world.Service().ReskinGameAvatar(ada, data);
    EXPECT_EQ(body->GetGameObject().GetComponent<Platform::Engine::SkinnedMeshRenderer>()->GetSharedMaterial()->name,
              "Style_Red");
}

// Kid proportions and short arms: with "kidify" the head, neck, eyes and eyebrow width take
// the configured scales, without it scale 1; the eyebrow height follows the head roundness
// either way. Short arms shrink the shoulders and hands.
TEST(AvatarAttachmentsReskinService, KidProportionsAndShortArmsScaleTheirBones) {
    struct Case {
        bool kidify;
        bool shortHands;
        float headRoundness;
        float head, eyes, browWidth, browHeight, shoulders, hands;
    };
    // Thickness: EyebrowsThickness (0.5 to 1) at JawScale (0.5 to 1.2)'s place of the roundness.
    const Case cases[] = {
        {true, false, 1.2f, 1.02f, 1.15f, 0.9f, 0.9f * 1.0f, 1.0f, 1.0f},
        {false, true, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.95f, 0.95f},
        {false, false, 0.85f, 1.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kidify << c.shortHands << c.headRoundness);
        ReskinWorld world;
        const auto ada = world.Character();
        auto data = Record("Kid_Blue");
        data->Kidify = c.kidify;
        data->ShortHands = c.shortHands;
        data->HeadRoundnessFactor = c.headRoundness;
        world.Service().ReskinGameAvatar(ada, data);
        const auto scale = [&](HumanBodyBones bone) { return ReskinWorld::Bone(*ada, bone).GetLocalScale(); };
        ExpectNear(scale(HumanBodyBones::Head), {c.head, c.head, c.head});
        ExpectNear(scale(HumanBodyBones::Neck), {c.head, c.head, c.head});
        ExpectNear(scale(HumanBodyBones::LeftShoulder), {c.shoulders, c.shoulders, c.shoulders});
        ExpectNear(scale(HumanBodyBones::RightHand), {c.hands, c.hands, c.hands});
        const auto& head = ReskinWorld::Bone(*ada, HumanBodyBones::Head);
        ExpectNear(head.Find("Eyes_Right")->GetLocalScale(), {c.eyes, c.eyes, c.eyes});
        ExpectNear(head.Find("Eyebrow_Left")->GetLocalScale(), {c.browWidth, c.browHeight, c.browWidth});
    }
}

// The copy step: the model's keyword parts take the base avatar's meshes and materials,
// a keyword part the base avatar lacks is switched off, and the base avatar's attachments
// off the head and spine (here on the hips) are copied onto the model and kept.
TEST(AvatarAttachmentsReskinService, TheBaseAvatarsPartsAreCopiedOntoTheModel) {
    ReskinWorld world;
    Testing::KidModelLook adultSpec("Kid_Adult");
    adultSpec.Face = "SM_Chr_Adult_Face_01";
    world.Config->BaseAvatars.push_back(Testing::BaseAvatar(adultSpec));
    const auto ada = world.Character();
    auto& hips = ReskinWorld::Bone(*ada, HumanBodyBones::Hips);
    world.Service().ReskinGameAvatar(ada, Record("Kid_Blue"));
    auto* base = world.Service().GetBaseAvatarObject("Kid_Blue", ReskinWorld::Model(*ada));
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->GetTransform().GetParent()->GetGameObject().IsActiveSelf());
    const auto& head = ReskinWorld::Bone(*ada, HumanBodyBones::Head);
    const auto* face = head.Find("SM_Chr_Kid_Face_01");
    EXPECT_EQ(face->GetGameObject().GetComponent<Platform::Engine::MeshFilter>()->GetSharedMesh()->name,
              "SM_Chr_Kid_Face_01Mesh");
    EXPECT_TRUE(face->GetGameObject().IsActiveSelf());

    // A belt the base avatar wears on its hips is copied on; the adult base avatar's face
    // replaces the model's, being the one with "_Face" in its name.
    auto& baseHips = *base->GetComponent<Platform::Engine::Animator>()->GetBoneTransform(HumanBodyBones::Hips);
    Testing::MeshPart(baseHips, "SM_Chr_Belt_01", "Belt");
    world.Service().ReskinGameAvatar(ada, Record("Kid_Blue"));
    world.Engine.Step();
    ASSERT_NE(hips.Find("SM_Chr_Belt_01"), nullptr);
    EXPECT_EQ(hips.Find("SM_Chr_Belt_01")
                  ->GetGameObject()
                  .GetComponent<Platform::Engine::MeshRenderer>()
                  ->GetSharedMaterial()
                  ->name,
              "Belt");
    world.Service().ReskinGameAvatar(ada, Record("Kid_Blue"));
    world.Engine.Step();
    const auto hipsChildren = ReskinWorld::Children(hips);
    EXPECT_EQ(std::count(hipsChildren.begin(), hipsChildren.end(), "SM_Chr_Belt_01"), 1);

    world.Service().ReskinGameAvatar(ada, Record("Kid_Adult"));
    EXPECT_EQ(face->GetGameObject().GetComponent<Platform::Engine::MeshFilter>()->GetSharedMesh()->name,
              "SM_Chr_Adult_Face_01Mesh");
    // Without a source of its keyword the part is switched off.
    auto* adult = world.Service().GetBaseAvatarObject("Kid_Adult", ReskinWorld::Model(*ada));
    auto& adultHead = *adult->GetComponent<Platform::Engine::Animator>()->GetBoneTransform(HumanBodyBones::Head);
    Platform::Engine::GameObject::DestroyImmediate(adultHead.Find("Eyebrow_Left")->GetGameObject());
    Platform::Engine::GameObject::DestroyImmediate(adultHead.Find("Eyebrow_Right")->GetGameObject());
    world.Service().ReskinGameAvatar(ada, Record("Kid_Adult"));
    EXPECT_FALSE(head.Find("Eyebrow_Left")->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace Game::Avatar
