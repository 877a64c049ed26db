/*
 * Builds the synthetic scene, models and configuration that let the reskin service run without
 * real art. Small factories make named meshes, materials and textures; BuildKidModel assembles
 * them into a skeleton, and the template factories wrap such builders in closures that build a new
 * object on each call. ReskinWorld owns the engine, the configuration and the fakes, and shares
 * them with the service through a container built on the first Service() call. A test usually
 * adjusts those shared objects, makes a character, runs the service on it, and then reads the
 * result back through Model, Bone and Children or from what the fakes recorded.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Character/ModelManager.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/math/Random.h"
#include "game/avatar/Reskin/AvatarAttachmentsReskinService.h"
#include "game/avatar/Reskin/PolygonKidsAvatarVariant.h"
#include "game/avatar/api/testing/FakeAvatarBodyMeshModifier.h"
#include "game/avatar/api/testing/FakeAvatarHandItemOwnership.h"
#include "game/character/api/testing/FakeEquipmentController.h"
#include "game/shop/api/InGameShopsConfig.h"

namespace Game::Avatar::Testing {

using Platform::Engine::GameObject;
using Platform::Engine::HumanBodyBones;
using Platform::Engine::Transform;

// Each call makes a separate object, so two materials of one name are told to be the same style by
// their name, not by their address.
inline std::shared_ptr<const Platform::Engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<Platform::Engine::Material>();
    material->name = name;
    return material;
}

inline std::shared_ptr<const Platform::Engine::Mesh> NamedMesh(const std::string& name) {
    // The cube is copied into a mesh of its own, because the name set below must not land on a
    // mesh that others could share.
    auto mesh = std::make_shared<Platform::Engine::Mesh>(
        *Platform::Engine::Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Cube));
    mesh->name = name;
    return mesh;
}

inline std::shared_ptr<const Platform::Engine::Texture> NamedTexture(const std::string& name) {
    // One pixel of four channels, so the byte list has to hold 1 x 1 x 4 = 4 values.
    return std::make_shared<Platform::Engine::Texture>(name, 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
}

// An object with a plain mesh of its own, under the parent.
inline GameObject& MeshPart(Transform& parent, const std::string& name, const std::string& material = "Part") {
    GameObject& part = parent.GetGameObject().GetScene()->CreateGameObject(name, &parent);
    // The mesh takes its name from the part, so a test can tell whose mesh a renderer ended up
    // with: "SM_Chr_Adult_Face_01" gives "SM_Chr_Adult_Face_01Mesh".
    part.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(NamedMesh(name + "Mesh"));
    part.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(NamedMaterial(material));
    return part;
}

// What a synthetic kids' model is made of: its shape values, its body's colour style, the
// name of its face and what hangs on its head and spine.
struct KidModelLook {
    // Only the shape values and colour style are parameters; a different face or any hanging parts
    // are set on the object afterwards, before it is handed to BaseAvatar, which keeps a copy.
    KidModelLook(std::string name = "Kid", float bodySize = 1.0f, float headRoundness = 1.0f, float femininity = 0.4f,
                 std::string colorStyle = "Style_Blue")
        : Name(std::move(name)),
          BodySize(bodySize),
          HeadRoundness(headRoundness),
          Femininity(femininity),
          ColorStyle(std::move(colorStyle)) {}

    std::string Name;
    float BodySize;
    float HeadRoundness;
    float Femininity;
    // Becomes the name of the body's material, which is where a model's colour style can be read
    // back from.
    std::string ColorStyle;
    std::string Face = "SM_Chr_Kid_Face_01";
    std::vector<std::string> HeadParts;
    // These hang on the Chest bone, not on the one registered as Spine, so tests look for
    // backpacks among the chest's children.
    std::vector<std::string> SpineParts;
};

// A model of the shared skeleton: Hips > Spine > Chest > Neck > Head with the shoulders and
// hands, the body's and the eyes' skinned renderers at the root, and the face, eyebrows and
// eyes under the head, as the kids' art names them.
inline GameObject& BuildKidModel(Platform::Engine::Scene& scene, Transform* parent, const KidModelLook& look) {
    GameObject& root = scene.CreateGameObject(look.Name, parent);
    auto* animator = root.AddComponent<Platform::Engine::Animator>();
    auto* variant = root.AddComponent<PolygonKidsAvatarVariant>();
    variant->SetBodySizeFactor(look.BodySize);
    variant->SetHeadRoundnessFactor(look.HeadRoundness);
    variant->SetFemininityFactor(look.Femininity);
    // Creates one joint, places it relative to its parent and registers it with the animator,
    // without which GetBoneTransform could not find it. The returned transform is the parent for
    // the next joint, so the calls below must run from the hips outwards.
    const auto bone = [&](HumanBodyBones which, Transform& under, const char* name, float y) -> Transform& {
        Transform& transform = scene.CreateGameObject(name, &under).GetTransform();
        transform.SetLocalPosition({0.0f, y, 0.0f});
        animator->SetBoneTransform(which, &transform);
        return transform;
    };
    // The heights are local and add up along the chain: the head stands at 0.9 + 0.1 + 0.25 + 0.25
    // + 0.1 = 1.6 above the root, and the hands at 1.25 + 0.2 - 0.5 = 0.95.
    Transform& hips = bone(HumanBodyBones::Hips, root.GetTransform(), "Hips", 0.9f);
    Transform& spine = bone(HumanBodyBones::Spine, hips, "Spine", 0.1f);
    Transform& chest = bone(HumanBodyBones::Chest, spine, "Chest", 0.25f);
    Transform& neck = bone(HumanBodyBones::Neck, chest, "Neck", 0.25f);
    Transform& head = bone(HumanBodyBones::Head, neck, "Head", 0.1f);
    Transform& leftShoulder = bone(HumanBodyBones::LeftShoulder, chest, "Clavicle_L", 0.2f);
    Transform& rightShoulder = bone(HumanBodyBones::RightShoulder, chest, "Clavicle_R", 0.2f);
    bone(HumanBodyBones::LeftHand, leftShoulder, "Hand_L", -0.5f);
    bone(HumanBodyBones::RightHand, rightShoulder, "Hand_R", -0.5f);

    GameObject& body = scene.CreateGameObject("SM_Chr_Kid_Body_01", &root.GetTransform());
    auto* bodySkin = body.AddComponent<Platform::Engine::SkinnedMeshRenderer>();
    // The model's name goes into the mesh name, so the bodies of two base avatars stay
    // distinguishable, as in "Kid_BlueBody" and "Kid_RedBody".
    bodySkin->SetSharedMesh(NamedMesh(look.Name + "Body"));
    bodySkin->SetSharedMaterial(NamedMaterial(look.ColorStyle));
    GameObject& eyes = scene.CreateGameObject("SM_Chr_Eyes_01", &root.GetTransform());
    auto* eyesSkin = eyes.AddComponent<Platform::Engine::SkinnedMeshRenderer>();
    eyesSkin->SetSharedMesh(NamedMesh(look.Name + "Eyes"));
    eyesSkin->SetSharedMaterial(NamedMaterial("Eyes"));

    MeshPart(head, look.Face, look.Name + "Face");
    // Eyebrows carry a mesh and a renderer, so they can be recoloured, while the eyes below are
    // bare transforms that can only be moved and scaled. With the face they make the five head
    // children that are present before any attachment.
    for (const char* name : {"Eyebrow_Left", "Eyebrow_Right"}) {
        MeshPart(head, name, "Brows").GetTransform().SetLocalPosition({0.0f, 0.2f, 0.1f});
    }
    for (const char* name : {"Eyes_Left", "Eyes_Right"}) {
        scene.CreateGameObject(name, &head).GetTransform().SetLocalPosition({0.0f, 0.15f, 0.1f});
    }
    for (const std::string& name : look.HeadParts) MeshPart(head, name);
    for (const std::string& name : look.SpineParts) MeshPart(chest, name);
    return root;
}

// An attachment template: a plain mesh placed as given on its parent.
inline AvatarPartTemplate Attachment(const std::string& name, Platform::Engine::Vector3 position = {},
                                     Platform::Engine::Vector3 scale = Platform::Engine::Vector3::One()) {
    // The closure captures by value because the template is stored in the configuration and called
    // long after these parameters are gone.
    return {name, [name, position, scale](Transform& parent) -> GameObject& {
                // The suffix imitates the name the engine gives an instantiated prefab. Tests look
                // attachments up by the plain name, so they fail if the suffix is still there
                // after a reskin.
                GameObject& part = MeshPart(parent, name + "(Clone)");
                part.GetTransform().SetLocalPosition(position);
                part.GetTransform().SetLocalScale(scale);
                return part;
            }};
}

inline AvatarPartTemplate BaseAvatar(KidModelLook look) {
    // The template's name and the root object's name both come from the look, so a record's
    // BaseAvatarName matches either. Changing the caller's look afterwards has no effect on the
    // template.
    return {look.Name, [look](Transform& parent) -> GameObject& {
                return BuildKidModel(*parent.GetGameObject().GetScene(), &parent, look);
            }};
}

inline std::shared_ptr<Game::Shop::EquipmentShopItem> HandItem(const std::string& id, const std::string& category,
                                                               int price) {
    auto item = std::make_shared<Game::Shop::EquipmentShopItem>();
    item->Id = id;
    item->Name = id;
    item->Category = category;
    item->Price = price;
    return item;
}

// The reskin service over a configuration of two base avatars, one attachment of each kind,
// eye meshes, colour styles and faces, with the catalogue's hand items, fake equipment,
// ownership and reshaper; the character is a model manager's root wearing one kid model.
struct ReskinWorld {
    // Without the synthetic art the configuration and catalogue start empty.
    explicit ReskinWorld(bool syntheticArt = true) {
        // The scene must be registered under its name before it can be loaded; its builder is
        // empty because tests create their own objects.
        Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        Scene = &Engine.Get().Scenes().LoadScene("World");
        if (syntheticArt) FillSyntheticArt();
    }
    void FillSyntheticArt() {
        Config->MaleEyes = NamedMesh("MaleEyes");
        Config->FemaleEyes = NamedMesh("FemaleEyes");
        // The two looks differ in every shape value and lie on either side of femininity 0.5, so a
        // record filled from one cannot pass for the other. Blue brings hair and a backpack, red
        // only glasses.
        KidModelLook blue{"Kid_Blue", 1.1f, 0.8f, 0.2f, "Style_Blue"};
        blue.HeadParts = {"SM_Chr_Hair_Short"};
        blue.SpineParts = {"Backpack_School"};
        KidModelLook red{"Kid_Red", 0.95f, 1.1f, 0.7f, "Style_Red"};
        red.HeadParts = {"SM_Chr_Glasses_Round"};
        // The head and spine parts have to be set by now, since BaseAvatar copies the look.
        Config->BaseAvatars = {BaseAvatar(blue), BaseAvatar(red)};
        Config->Hairs = {Attachment("SM_Chr_Hair_Short"), Attachment("SM_Chr_Hair_Long")};
        Config->Glasses = {Attachment("SM_Chr_Glasses_Round")};
        // The offset and scale differ from the defaults so that a test can see the hat keep its
        // template's placement.
        Config->HatsAndHelmets = {Attachment("SM_Chr_Hat_Cap", {0.0f, 0.3f, 0.02f}, {1.2f, 1.2f, 1.2f})};
        Config->FaceMasks = {Attachment("SM_Chr_Mask_Fox")};
        // The offset is there to be discarded: the backpack is expected at the chest's origin,
        // which a template already at zero could not show.
        Config->Backpacks = {Attachment("Backpack_School", {0.5f, 0.5f, 0.5f})};
        Config->ColorStyles = {NamedMaterial("Style_Blue"), NamedMaterial("Style_Red")};
        Config->AvatarNormalFaces = {NamedTexture("Face_Normal_01"), NamedTexture("Face_Smile_01")};
        Config->AvatarToothlessFaces = {NamedTexture("Face_Normal_MissingTooth_01")};
        Config->DefaultRightHand = "wooden-sword";
        // The default right-hand item has a price, so carrying it unowned proves the rule for the
        // default and not the one for free items. The gold items cover the priced case for each
        // hand.
        Shops->EquipmentShopItems = {HandItem("wooden-sword", "Weapon", 50), HandItem("free-stick", "Weapon", 0),
                                     HandItem("gold-sword", "Weapon", 900), HandItem("gold-shield", "Shield", 700)};
    }
    ~ReskinWorld() {
        // Disposing here, in the destructor's body, ends the container while the engine, the scene
        // and the fakes still exist. The container is null if Service() was never called.
        if (Container) Container->Dispose();
    }

    AvatarAttachmentsReskinService& Service() {
        // Built once, on first use. Replacing one of the shared pointers after that would not
        // reach the service, whereas editing the object behind it, such as adding to
        // Config->BaseAvatars, still works.
        if (!Container) {
            Platform::Di::ContainerBuilder builder;
            builder.RegisterInstance(Config);
            builder.RegisterInstance(Shops);
            builder.RegisterInstance(Equipment).As<Game::Character::IEquipmentController>();
            builder.RegisterInstance(Ownership).As<IAvatarHandItemOwnership>();
            // The fixed seed makes the random choice of a base avatar repeatable from run to run.
            builder.RegisterInstance(std::make_shared<Base::Math::Random>(7u));
            builder.Register<AvatarAttachmentsReskinService>(Platform::Di::Lifetime::Singleton).AsSelf();
            Container = builder.Build();
            _service = Container->Resolve<AvatarAttachmentsReskinService>();
        }
        return *_service;
    }

    // A character (model manager on its root) wearing a kid model as its active model.
    std::shared_ptr<WorldAvatar> Character(const std::string& name = "Ada") {
        GameObject& character = Scene->CreateGameObject(name);
        auto* models = character.AddComponent<Platform::Character::ModelManager>();
        // The model is named after the character, so "Ada" wears "AdaModel", the name that log
        // lines about the model show.
        GameObject& model = BuildKidModel(*Scene, &character.GetTransform(), KidModelLook{name + "Model"});
        models->AddModel(model);
        auto avatar = std::make_shared<WorldAvatar>();
        avatar->AvatarObject = &character;
        // All characters of one world share this fake, so its Modifications list gathers the
        // reshaping calls for every one of them.
        avatar->AvatarBodyMeshModifier = Modifier;
        return avatar;
    }
    static GameObject& Model(const WorldAvatar& avatar) {
        // Nothing is checked on the way, so the avatar must have a model manager with an active
        // model; an avatar made from a plain object cannot be passed here.
        return *avatar.AvatarObject.Get()->GetComponent<Platform::Character::ModelManager>()->GetActiveModel();
    }
    static Transform& Bone(const WorldAvatar& avatar, HumanBodyBones bone) {
        // Works only for the nine bones that BuildKidModel registers, and only on a model that has
        // an animator.
        return *Model(avatar).GetComponent<Platform::Engine::Animator>()->GetBoneTransform(bone);
    }
    // The names of the bone's children still standing (not waiting to be destroyed).
    static std::vector<std::string> Children(const Transform& bone) {
        std::vector<std::string> names;
        // ChildCount includes children that are waiting to be destroyed, so the list can be
        // shorter than the count until the engine has stepped.
        for (int index = 0; index < bone.ChildCount(); ++index) {
            const GameObject& child = bone.GetChild(index)->GetGameObject();
            if (!child.IsPendingDestroy()) names.push_back(child.GetName());
        }
        return names;
    }

    // Declared first so that it is destroyed last, after the members below that may still refer to
    // its objects.
    Platform::Testing::SteppedEngine Engine;
    Platform::Engine::Scene* Scene = nullptr;
    std::shared_ptr<AvatarCustomizationConfig> Config = std::make_shared<AvatarCustomizationConfig>();
    std::shared_ptr<Game::Shop::InGameShopsConfig> Shops = std::make_shared<Game::Shop::InGameShopsConfig>();
    std::shared_ptr<Game::Character::Testing::FakeEquipmentController> Equipment =
        std::make_shared<Game::Character::Testing::FakeEquipmentController>();
    std::shared_ptr<FakeAvatarHandItemOwnership> Ownership = std::make_shared<FakeAvatarHandItemOwnership>();
    std::shared_ptr<FakeAvatarBodyMeshModifier> Modifier = std::make_shared<FakeAvatarBodyMeshModifier>();
    std::shared_ptr<Platform::Di::Container> Container;

private:
    std::shared_ptr<AvatarAttachmentsReskinService> _service;
};

}  // namespace Game::Avatar::Testing
