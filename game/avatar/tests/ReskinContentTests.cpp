/*
 * Loads the avatar art and character items from the content folder into a reskin world and dresses
 * figures with them, so a failure can come from the data as well as from the code. Each test
 * builds its own ShippedArt and then works on the world's service, configuration or shops. Where
 * log output matters, a recorder is created after the art is loaded and must end up empty. Many
 * expected names are literals, so renaming an asset in the content means changing them here too.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Character/ItemCatalogue.h"
#include "Platform/Character/ItemPickup.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/avatar/Reskin/AvatarArtContent.h"
#include "game/avatar/Reskin/PolygonKidsEmotionController.h"
#include "game/avatar/tests/ReskinFixture.h"

namespace Game::Avatar {
namespace {

using Platform::Engine::HumanBodyBones;
using Testing::ReskinWorld;

// The shipped avatar art made into the configuration and the catalogue, with the shipped
// character items behind the hand items.
struct ShippedArt {
    // A catalogue that does not load or items that do not parse throw here, which ends the test
    // before its first expectation. The value is moved into Art only after both checks, and Fill
    // comes last because it works from Art.
    ShippedArt() {
        const auto root = Platform::Testing::SourceRoot() / "content";
        auto catalogue =
            Base::Serialization::ConfigAssetLoader::Load<AvatarArtCatalogue>(root / "avatar" / "AvatarArt.json");
        if (!catalogue) throw std::runtime_error(catalogue.Error());
        std::ifstream file(root / "config" / "CharacterItems.json");
        std::ostringstream text;
        text << file.rdbuf();
        auto items = Platform::Character::ItemCatalogue::Parse(text.str());
        if (!items.Succeeded()) throw std::runtime_error(items.Error);
        Art = std::move(catalogue).Value();
        World.Ownership->Decides = false;
        AvatarArtContent::Fill(Art, *World.Config, *World.Shops, items.Catalogue);
    }

    ReskinWorld World{false};
    AvatarArtCatalogue Art;
};

// Every shipped base avatar is a model of the shared skeleton that a look can be taken
// from: a variant, its body and eyes found by the art's names, head and neck bones, the
// colour style named in the catalogue and the attachments it wears read back as a record.
TEST(AvatarArtContent, EveryBaseAvatarFollowsTheNameRulesAndReadsBackAsARecord) {
    ShippedArt art;
    Platform::Testing::ScopedRecordingLogHandler log;
    auto& service = art.World.Service();
    ASSERT_EQ(art.World.Config->BaseAvatars.size(), art.Art.BaseAvatars.size());
    auto& anchor = art.World.Scene->CreateGameObject("Anchor");
    for (const auto& entry : art.Art.BaseAvatars) {
        SCOPED_TRACE(entry.Name);
        auto* base = service.GetBaseAvatarObject(entry.Name, anchor);
        // The pointers dereferenced further down are checked with ASSERT, which ends the whole
        // test and leaves the later entries unchecked; an EXPECT failure lets the loop go on.
        ASSERT_NE(base, nullptr);
        auto* variant = base->GetComponent<ICustomizableAvatarVariant>();
        ASSERT_NE(variant, nullptr);
        EXPECT_NE(variant->GetBodySkinnedMeshRenderer(), nullptr);
        EXPECT_NE(variant->GetEyesSkinnedMeshRenderer(), nullptr);
        ASSERT_NE(variant->GetAnimator(), nullptr);
        EXPECT_NE(variant->GetAnimator()->GetBoneTransform(HumanBodyBones::Head), nullptr);
        // A new record for each entry, so a value read from the previous avatar cannot make this
        // one pass.
        auto data = std::make_shared<Game::Profile::AvatarCustomizationData>();
        service.SetupConfigurationFromAvatarObject(base, data);
        EXPECT_EQ(data->ColorStyle, entry.ColorStyle);
        EXPECT_FLOAT_EQ(data->Femininity, entry.FemininityFactor);
        // These slots are optional in the record, and value_or gives the comparison a plain string
        // when one is unset, where dereferencing it would be undefined.
        EXPECT_EQ(data->Hair.value_or(""), entry.Hair);
        EXPECT_EQ(data->AvatarGlasses.value_or(""), entry.Glasses);
        EXPECT_EQ(data->Backpack.value_or(""), entry.Backpack);
    }
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
    EXPECT_EQ(art.World.Shops->Avatars.size(), art.Art.BaseAvatars.size());
    EXPECT_EQ(art.World.Shops->AvatarCustomizations.size(), art.Art.Attachments.size());
}

// The drawn faces carry every name part of the emotions, with and without a missing tooth.
TEST(AvatarArtContent, TheFacesHaveEveryEmotionsNamePart) {
    ShippedArt art;
    // A part matches anywhere in a face's name and is case-sensitive, so "Smirk" is found in
    // "Face_Smirk_01". An empty list gives false, so a configuration without faces fails for every
    // part.
    const auto has = [](const auto& faces, const std::string& part) {
        for (const auto& face : faces)
            if (face->GetName().find(part) != std::string::npos) return true;
        return false;
    };
    // Frown_01 and Frown_02 are listed separately because they belong to different emotions, angry
    // and frowning. The spelling "Suprised" has to match the texture names exactly.
    for (const char* part : {"Normal", "Smirk", "Smile", "Suprised", "Disgust", "Frown_02", "Crying", "Frown_01"}) {
        EXPECT_TRUE(has(art.World.Config->AvatarNormalFaces, part)) << part;
    }
    // Only three parts are needed here: frowning, angry and default have a toothless drawing,
    // while an emotion without one, such as smiling, falls back to the normal faces.
    for (const char* part : {"Frown2", "Frown_MissingTooth_01", "Normal"}) {
        EXPECT_TRUE(has(art.World.Config->AvatarToothlessFaces, part)) << part;
    }
}

// A figure made customisable wears the shipped looks: re-applied, each attachment hangs
// once, the eyes follow femininity, and every hand item gives a known character item.
TEST(AvatarArtContent, AFigureMadeCustomisableWearsTheShippedLooks) {
    ShippedArt art;
    auto& character = art.World.Scene->CreateGameObject("Ada");
    AvatarArtContent::MakeCustomizable(character);
    // Making the same character customisable again must return the variant it already has, so the
    // address is compared and not just the type.
    EXPECT_EQ(&AvatarArtContent::MakeCustomizable(character), character.GetComponent<PolygonKidsAvatarVariant>());
    auto avatar = std::make_shared<WorldAvatar>();
    avatar->AvatarObject = &character;
    auto data = std::make_shared<Game::Profile::AvatarCustomizationData>();
    data->BaseAvatarName = "Kid_Artist";
    data->Hair = "SM_Chr_Hair_Ponytail";
    data->HatOrHelmet = "SM_Chr_Hat_Cap";
    data->Backpack = "Backpack_Rocket";
    data->ColorStyle = "Style_Ocean";
    data->Femininity = 0.8f;
    data->SelectedWeapon = "knight-sword";
    data->SelectedShield = "round-shield";
    Platform::Testing::ScopedRecordingLogHandler log;
    // The second round dresses a figure that already wears everything, with an engine step after
    // each. The counts of 1 below then tell a missing attachment (0) from one that was stacked on
    // the first (2).
    for (int round = 0; round < 2; ++round) {
        art.World.Service().ReskinGameAvatar(avatar, data);
        art.World.Engine.Step();
    }
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
    auto* animator = character.GetComponent<Platform::Engine::Animator>();
    const auto head = ReskinWorld::Children(*animator->GetBoneTransform(HumanBodyBones::Head));
    EXPECT_EQ(std::count(head.begin(), head.end(), "SM_Chr_Hair_Ponytail"), 1);
    EXPECT_EQ(std::count(head.begin(), head.end(), "SM_Chr_Hat_Cap"), 1);
    EXPECT_EQ(std::count(head.begin(), head.end(), "SM_Chr_Hair_Bob"), 0);
    // The backpack's bone is reached as the neck's parent, so a bone inserted between the two in
    // the skeleton would make this look in the wrong place.
    const auto spine = ReskinWorld::Children(*animator->GetBoneTransform(HumanBodyBones::Neck)->GetParent());
    EXPECT_EQ(std::count(spine.begin(), spine.end(), "Backpack_Rocket"), 1);
    auto* eyes = character.GetTransform().Find(AvatarArtContent::EyesName);
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->GetGameObject().GetComponent<Platform::Engine::SkinnedMeshRenderer>()->GetSharedMesh()->name,
              "FemaleEyes");
    auto* face = character.GetComponent<PolygonKidsEmotionController>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->FaceMaterial(), nullptr);
    face->SetEmotion(Emotions::Crying);
    EXPECT_EQ(face->FaceMaterial()->mainTexture->GetName(), "Face_Crying_01");

    // Two rounds give two equip calls, and back() is the later one. Its items come weapon first,
    // then shield, and the size is asserted before they are indexed.
    ASSERT_EQ(art.World.Equipment->equipped.size(), 2u);
    const auto& items = art.World.Equipment->equipped.back().second;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Id, "knight-sword");
    EXPECT_EQ(items[1]->Id, "round-shield");
    for (const auto& item : art.World.Shops->EquipmentShopItems) {
        SCOPED_TRACE(item->Id);
        // Checked first because an unset Pickup cannot be called. A Definition that is not null
        // shows that the hand item was matched to a character item.
        ASSERT_TRUE(item->Pickup);
        auto& pickup = item->Pickup(character.GetTransform());
        const auto* component = pickup.GetComponent<Platform::Character::ItemPickup>();
        ASSERT_NE(component, nullptr);
        ASSERT_EQ(component->Items.size(), 1u);
        EXPECT_NE(component->Items[0].Definition, nullptr);
    }
}

// A player character whose model manager shows a badge on the chest is dressed on the
// figure the badge belongs to.
TEST(AvatarArtContent, AModelThatIsAPartOfTheSkeletonIsDressedOnTheFigure) {
    ShippedArt art;
    auto& character = art.World.Scene->CreateGameObject("Ben");
    AvatarArtContent::MakeCustomizable(character);
    auto* animator = character.GetComponent<Platform::Engine::Animator>();
    // The badge hangs under the chest bone and is then given to the model manager as the
    // character's model, so the model lies inside the skeleton and has no head of its own to
    // dress.
    auto& badge = Testing::MeshPart(*animator->GetBoneTransform(HumanBodyBones::Chest), "CharacterModel0");
    character.AddComponent<Platform::Character::ModelManager>()->AddModel(badge);
    auto avatar = std::make_shared<WorldAvatar>();
    avatar->AvatarObject = &character;
    auto data = std::make_shared<Game::Profile::AvatarCustomizationData>();
    data->BaseAvatarName = "Kid_Explorer";
    data->Hair = "SM_Chr_Hair_Bob";
    Platform::Testing::ScopedRecordingLogHandler log;
    art.World.Service().ReskinGameAvatar(avatar, data);
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
    // The hair must be on the figure's own head bone, and the face controller on the character and
    // not on the badge. No engine step is taken, so the result must be there as soon as the call
    // returns.
    EXPECT_NE(animator->GetBoneTransform(HumanBodyBones::Head)->Find("SM_Chr_Hair_Bob"), nullptr);
    EXPECT_NE(character.GetComponent<PolygonKidsEmotionController>(), nullptr);
    EXPECT_EQ(badge.GetComponent<PolygonKidsEmotionController>(), nullptr);
}

}  // namespace
}  // namespace Game::Avatar
