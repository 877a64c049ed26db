/*
 * Turns the art catalogue into generated meshes, palette materials and face pictures, and enters
 * them in the customisation config and the shops. Fill makes the colour styles first, then the
 * attachments, then the base avatars, because each step captures what the earlier ones made.
 * Avatars and attachments are stored as build functions, shared by the config and the shop item,
 * and their scene objects appear only when such a function runs. A base avatar's function builds
 * the figure, passes it through MakeCustomizable for its face, brows and eyes, and then dresses
 * it.
 */
#include "game/avatar/Reskin/AvatarArtContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Character/ItemCatalogue.h"
#include "Platform/Character/ItemPickup.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/avatar/Reskin/PolygonKidsAvatarVariant.h"

namespace Game::Avatar {

using Platform::Engine::GameObject;
using Platform::Engine::HumanBodyBones;
using Platform::Engine::Mesh;
using Platform::Engine::PrimitiveType;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

using Rgb = Vector3;

// Three numbers of the catalogue as a vector; missing ones read as 0.
Vector3 Triple(const std::vector<float>& values) {
    const auto at = [&values](std::size_t index) { return index < values.size() ? values[index] : 0.0f; };
    return {at(0), at(1), at(2)};
}

// Clamps before the cast, so a channel outside 0 to 1 cannot wrap round; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A palette of four colours, two texels wide and three high: the middle row holds the
// clothes (left) and the skin (right) where the figure's body mesh reads them; the outer
// rows the dark and accent colours of hair, brows, eyes and attachments.
struct Palette {
    // Both points are texel centres, away from the borders to other colours: across, (0 + 0.5) / 2
    // = 0.25 and (1 + 0.5) / 2 = 0.75; along the rows, (0 + 0.5) / 3 = 1/6.
    static constexpr Vector2 Dark{0.25f, 1.0f / 6.0f};
    static constexpr Vector2 Accent{0.75f, 1.0f / 6.0f};

    static std::shared_ptr<const Platform::Engine::Texture> Texture(const AvatarArtCatalogue::ColorStyleEntry& style) {
        std::vector<std::uint8_t> pixels;
        const auto put = [&pixels](Rgb colour) {
            pixels.insert(pixels.end(), {Byte(colour.x), Byte(colour.y), Byte(colour.z), 255});
        };
        // Rows 0 and 2 are alike, so v = 1/6 reads the same dark and accent colours from whichever
        // end v is counted.
        for (int row = 0; row < 3; ++row) {
            put(Triple(row == 1 ? style.Clothes : style.Dark));
            put(Triple(row == 1 ? style.Skin : style.Accent));
        }
        return std::make_shared<Platform::Engine::Texture>(style.Name + "Palette", 2, 3, std::move(pixels));
    }

    static std::shared_ptr<const Platform::Engine::Material> Material(
        const AvatarArtCatalogue::ColorStyleEntry& style) {
        auto material = std::make_shared<Platform::Engine::Material>();
        // Fill finds a style by comparing this name with the one a base avatar gives, so it must
        // remain the catalogue's name.
        material->name = style.Name;
        material->mainTexture = Texture(style);
        return material;
    }
};

// A built-in shape, every vertex reading one texel of the palette.
std::shared_ptr<Mesh> PaletteShape(PrimitiveType shape, Vector2 texel, const std::string& name) {
    // Works on a copy, so the mesh that CreatePrimitive returned keeps its own name and texture
    // coordinates.
    auto mesh = std::make_shared<Mesh>(*Mesh::CreatePrimitive(shape));
    mesh->name = name;
    std::fill(mesh->uv.begin(), mesh->uv.end(), texel);
    // Filling cannot add entries, so a shape with too few or too many coordinates gets a new list
    // with one per vertex.
    if (mesh->uv.size() != mesh->vertices.size()) mesh->uv.assign(mesh->vertices.size(), texel);
    return mesh;
}

// An unknown shape name becomes a cube without a message, whereas an unknown category makes Fill
// log and skip the entry.
PrimitiveType ShapeNamed(const std::string& shape) {
    if (shape == "Sphere") return PrimitiveType::Sphere;
    if (shape == "Capsule") return PrimitiveType::Capsule;
    if (shape == "Cylinder") return PrimitiveType::Cylinder;
    return PrimitiveType::Cube;
}

// The parent must already be in a scene, since the new object is created there. Position and scale
// are local to the parent.
GameObject& MeshObject(Transform& parent, const std::string& name, std::shared_ptr<const Mesh> mesh,
                       std::shared_ptr<const Platform::Engine::Material> material, Vector3 position, Vector3 scale) {
    GameObject& object = parent.GetGameObject().GetScene()->CreateGameObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// Two eyes, each following its own eye bone (bone 0 the left, 1 the right) and modelled
// about it; the female eyes carry lashes above them.
std::shared_ptr<const Mesh> EyeMesh(bool female) {
    Mesh mesh;
    mesh.name = female ? "FemaleEyes" : "MaleEyes";
    std::vector<Platform::Engine::BoneWeight> weights;
    // Appends one scaled and shifted shape to the mesh and ties all its vertices to a single bone,
    // keeping vertices, normals, coordinates and weights in step.
    const auto part = [&](int bone, PrimitiveType shape, Vector3 offset, Vector3 scale) {
        const auto primitive = Mesh::CreatePrimitive(shape);
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::size_t v = 0; v < primitive->vertices.size(); ++v) {
            const Vector3 p = primitive->vertices[v];
            mesh.vertices.push_back({p.x * scale.x + offset.x, p.y * scale.y + offset.y, p.z * scale.z + offset.z});
            mesh.normals.push_back(primitive->normals[v]);
            mesh.uv.push_back(Palette::Dark);
            Platform::Engine::BoneWeight weight;
            weight.boneIndices = {bone, 0, 0, 0};
            weights.push_back(weight);
        }
        // A shape's indices count from its own first vertex, so they are raised by the number of
        // vertices already there: after 100 vertices, index 3 becomes 103.
        for (const std::uint32_t index : primitive->triangles) mesh.triangles.push_back(base + index);
    };
    for (int bone = 0; bone < 2; ++bone) {
        part(bone, PrimitiveType::Sphere, {}, {0.045f, 0.055f, 0.02f});
        if (female) part(bone, PrimitiveType::Cube, {0.0f, 0.035f, 0.0f}, {0.06f, 0.008f, 0.02f});
    }
    // One bind pose per bone. Identity means the vertices are already in the bone's own space, so
    // both eyes lie over each other here and come apart only through the positions of their bones.
    mesh.bindposes = {Platform::Engine::Matrix4x4::Identity(), Platform::Engine::Matrix4x4::Identity()};
    // The weights go in once all vertices exist, one for each. A non-empty answer tells why they
    // were refused; it is logged and the mesh is still returned.
    if (const std::string problem = mesh.SetBoneWeights(std::move(weights)); !problem.empty())
        Platform::Log::Debug::LogError("The eye mesh is not skinned: " + problem);
    mesh.RecalculateBounds();
    return std::make_shared<Mesh>(std::move(mesh));
}

// Only the name is given, so the colours are the entry's member defaults. It colours the face
// pictures and the parts MakeCustomizable adds, and serves as the style when the catalogue has
// none.
const AvatarArtCatalogue::ColorStyleEntry DefaultStyle{"Style_Default"};

// A face picture: the skin, two eyes and a mouth of the emotion's shape, 16 texels square.
class FacePicture {
public:
    // Four bytes per texel make 16 * 16 * 4 = 1024. The skin covers the whole picture first, as
    // the eyes and later the mouth are painted over it.
    explicit FacePicture(std::string name) : _name(std::move(name)), _pixels(Size * Size * 4) {
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) Set(x, y, Triple(DefaultStyle.Skin));
        // Rows count down the face: the eyes take 5 and 6, the mouths lie in 9 to 12. Columns
        // mirror about 7.5, so 4 pairs with 11 and 5 with 10.
        for (const int x : {4, 5, 10, 11})
            for (const int y : {5, 6}) Set(x, y, Triple(DefaultStyle.Dark));
    }

    FacePicture& Line(int fromX, int toX, int y) {
        for (int x = fromX; x <= toX; ++x) Set(x, y, Lips);
        return *this;
    }
    FacePicture& Dot(int x, int y, Rgb colour = Lips) {
        Set(x, y, colour);
        return *this;
    }
    // Teeth along the mouth's top with one of them gone.
    FacePicture& Teeth(int y, bool missing) {
        // Columns 6, 7 and 9 turn white; column 8 is white too unless a tooth is missing, when it
        // takes the dark colour.
        for (int x = 6; x <= 9; ++x) Set(x, y, missing && x == 8 ? Triple(DefaultStyle.Dark) : Rgb{1.0f, 1.0f, 1.0f});
        return *this;
    }
    // Moves the pixels into the texture, so this must be the last call on a picture.
    std::shared_ptr<const Platform::Engine::Texture> Finish() {
        return std::make_shared<Platform::Engine::Texture>(_name, Size, Size, std::move(_pixels));
    }

private:
    static constexpr int Size = 16;
    static constexpr Rgb Lips{0.55f, 0.15f, 0.15f};

    // Nothing clips here, so x and y must stay within 0 to 15. Texel (4, 10) starts at byte (10 *
    // 16 + 4) * 4 = 656.
    void Set(int x, int y, Rgb colour) {
        const auto at = static_cast<std::size_t>((y * Size + x) * 4);
        _pixels[at] = Byte(colour.x);
        _pixels[at + 1] = Byte(colour.y);
        _pixels[at + 2] = Byte(colour.z);
        _pixels[at + 3] = 255;
    }

    std::string _name;
    std::vector<std::uint8_t> _pixels;
};

// The corners in row 10 stand above the line in row 11, which turns the mouth up. Teeth go into
// row 10, between the corners.
std::shared_ptr<const Platform::Engine::Texture> Smile(std::string name, bool toothMissing) {
    FacePicture face(std::move(name));
    face.Dot(4, 10).Dot(11, 10).Line(5, 10, 11);
    if (toothMissing) face.Teeth(10, true);
    return face.Finish();
}

// The reverse of Smile: the corners in row 11 hang below the line in row 10, and the teeth fill
// row 11 between them.
std::shared_ptr<const Platform::Engine::Texture> Frown(std::string name, bool toothMissing) {
    FacePicture face(std::move(name));
    face.Line(5, 10, 10).Dot(4, 11).Dot(11, 11);
    if (toothMissing) face.Teeth(11, true);
    return face.Finish();
}

}  // namespace

// Gives four faces with a tooth missing, else eight. The neutral face leads both lists, and
// MakeCustomizable relies on that when it takes the front one. Further on the lists differ: index
// 2 is a frown in the first and a smirk in the second, so an index cannot be carried from one to
// the other.
std::vector<std::shared_ptr<const Platform::Engine::Texture>> AvatarArtContent::DrawFaces(bool toothMissing) {
    if (toothMissing) {
        FacePicture normal("Face_Normal_MissingTooth_01");
        normal.Line(5, 10, 11).Teeth(10, true);
        return {normal.Finish(), Smile("Face_Smile_MissingTooth_01", true), Frown("Face_Frown2_MissingTooth_01", true),
                Frown("Face_Frown_MissingTooth_01", true)};
    }
    FacePicture normal("Face_Normal_01");
    normal.Line(5, 10, 11);
    FacePicture smirk("Face_Smirk_01");
    smirk.Line(5, 9, 11).Dot(10, 10).Dot(11, 9);
    FacePicture surprised("Face_Suprised_01");
    // An open mouth: a ring through columns 6 to 9 and rows 9 to 12, with the skin left showing
    // inside.
    surprised.Line(7, 8, 9).Line(7, 8, 12).Dot(6, 10).Dot(6, 11).Dot(9, 10).Dot(9, 11);
    FacePicture disgust("Face_Disgust_01");
    // The dots alternate between rows 11 and 10, which gives a wavy mouth.
    disgust.Dot(5, 11).Dot(6, 10).Dot(7, 11).Dot(8, 10).Dot(9, 11).Dot(10, 10);
    FacePicture frownHard("Face_Frown_02");
    // The same mouth as the plain frown, with two brows in row 3, above the eyes.
    frownHard.Line(5, 10, 10).Dot(4, 11).Dot(11, 11).Line(3, 6, 3).Line(9, 12, 3);
    FacePicture crying("Face_Crying_01");
    crying.Line(5, 10, 10).Dot(4, 11).Dot(11, 11);
    // Blue tears in the two rows right under the eyes, at their outer columns.
    for (const int y : {7, 8}) {
        crying.Dot(4, y, {0.3f, 0.6f, 1.0f}).Dot(11, y, {0.3f, 0.6f, 1.0f});
    }
    return {normal.Finish(),  Smile("Face_Smile_01", false), smirk.Finish(),     surprised.Finish(),
            disgust.Finish(), Frown("Face_Frown_01", false), frownHard.Finish(), crying.Finish()};
}

// A character that already has the variant gets it back unchanged, and `face` is then ignored.
// Otherwise the variant is added last, when the body has its name and the face parts exist.
PolygonKidsAvatarVariant& AvatarArtContent::MakeCustomizable(GameObject& character, const std::string& face) {
    if (auto* existing = character.GetComponent<PolygonKidsAvatarVariant>()) return *existing;
    auto& figure = Platform::Character::CharacterFigure::Build(character);
    // The build function in Fill looks the body up again by this name to give it the avatar's
    // colours.
    if (Transform* body = character.GetTransform().Find("Body")) body->GetGameObject().SetName(BodyName);
    Platform::Engine::Animator* animator = figure.GetAnimator();
    Transform* head = animator ? animator->GetBoneTransform(HumanBodyBones::Head) : nullptr;
    const auto palette = Palette::Material(DefaultStyle);
    // Without a head bone there is nothing to hang the face on, so the face, brows and eyes are
    // left out and the variant is still added.
    if (head) {
        const Transform* leftEyeBone = animator->GetBoneTransform(HumanBodyBones::LeftEye);
        const Transform* rightEyeBone = animator->GetBoneTransform(HumanBodyBones::RightEye);
        // The rig puts the eyes at 0.45 of the head's size in front of its centre.
        const Vector3 left = leftEyeBone ? leftEyeBone->GetLocalPosition() : Vector3{-0.056f, 0.154f, 0.126f};
        const Vector3 right = rightEyeBone ? rightEyeBone->GetLocalPosition() : Vector3{0.056f, 0.154f, 0.126f};
        // Reverses that ratio to get the head's size from the eye's depth: the fallback 0.126 /
        // 0.45 gives 0.28.
        const float headSize = left.z / 0.45f;
        auto faceMaterial = std::make_shared<Platform::Engine::Material>();
        faceMaterial->name = "KidFace";
        faceMaterial->mainTexture = DrawFaces(false).front();
        // `face` names the object only; its picture starts as the neutral one. For a head of 0.28
        // the plate is 0.168 wide and high, centred 0.14 up and 0.1232 forward. Brows and eyes are
        // placed 0.02 in front of the eye bones, at 0.146, and so stand before the plate.
        MeshObject(*head, face, Mesh::CreatePrimitive(PrimitiveType::Cube), std::move(faceMaterial),
                   {0.0f, headSize * 0.5f, headSize * 0.44f}, {headSize * 0.6f, headSize * 0.6f, 0.01f});
        const auto brow = PaletteShape(PrimitiveType::Cube, Palette::Dark, "Eyebrow");
        const Vector3 browScale{0.06f, 0.015f, 0.02f};
        MeshObject(*head, "Eyebrow_Left", brow, palette, {left.x, left.y + 0.05f, left.z + 0.02f}, browScale);
        MeshObject(*head, "Eyebrow_Right", brow, palette, {right.x, right.y + 0.05f, right.z + 0.02f}, browScale);
        Platform::Engine::Scene* scene = character.GetScene();
        Transform& leftEye = scene->CreateGameObject("Eyes_Left", head).GetTransform();
        leftEye.SetLocalPosition({left.x, left.y, left.z + 0.02f});
        Transform& rightEye = scene->CreateGameObject("Eyes_Right", head).GetTransform();
        rightEye.SetLocalPosition({right.x, right.y, right.z + 0.02f});
        // The renderer's object hangs under the character, while its two bones hang under the
        // head, so the eyes still follow the head's movement.
        GameObject& eyes = scene->CreateGameObject(EyesName, &character.GetTransform());
        auto* skin = eyes.AddComponent<Platform::Engine::SkinnedMeshRenderer>();
        // The order must match EyeMesh, which numbers the left eye's bone 0 and the right one's 1.
        Transform* const bones[] = {&leftEye, &rightEye};
        skin->SetBones(bones);
        skin->SetSharedMesh(EyeMesh(false));
        skin->SetSharedMaterial(palette);
    }
    return *character.AddComponent<PolygonKidsAvatarVariant>();
}

// Eyes, faces, idle animations and colour styles replace what the config held. Attachments, base
// avatars and hand items are added after the entries already in their lists.
void AvatarArtContent::Fill(const AvatarArtCatalogue& catalogue, AvatarCustomizationConfig& config,
                            Game::Shop::InGameShopsConfig& shops,
                            std::shared_ptr<const Platform::Character::ItemCatalogue> items) {
    config.MaleEyes = EyeMesh(false);
    config.FemaleEyes = EyeMesh(true);
    config.AvatarNormalFaces = DrawFaces(false);
    config.AvatarToothlessFaces = DrawFaces(true);
    config.IdleAnimationControllers = catalogue.IdleAnimations;
    config.ColorStyles.clear();
    for (const auto& style : catalogue.ColorStyles) config.ColorStyles.push_back(Palette::Material(style));
    // Gives the material of that name, else the first style, else a new default one, so the result
    // is never null. Avatars of one style share one material.
    const auto styleNamed = [&config](const std::string& name) {
        for (const auto& style : config.ColorStyles)
            if (style->name == name) return style;
        return config.ColorStyles.empty() ? Palette::Material(DefaultStyle) : config.ColorStyles.front();
    };
    // One material serves all attachments, whichever avatar wears them; an entry's Dark flag picks
    // the texel of its mesh, not another material.
    const auto attachmentMaterial = styleNamed("");

    using Category = Game::Shop::AvatarCustomizationCategory;
    // Maps a category name to the config list it fills and the shop's category for it; a null list
    // marks an unknown name.
    const auto listOf =
        [&config](const std::string& category) -> std::pair<std::vector<AvatarPartTemplate>*, Category> {
        if (category == "Hair") return {&config.Hairs, Category::Hair};
        if (category == "Glasses") return {&config.Glasses, Category::Glasses};
        if (category == "HatOrHelmet") return {&config.HatsAndHelmets, Category::HatOrHelmet};
        if (category == "Mask") return {&config.FaceMasks, Category::Mask};
        if (category == "Backpack") return {&config.Backpacks, Category::Backpack};
        return {nullptr, Category::None};
    };
    std::vector<AvatarPartTemplate> all;
    for (const auto& entry : catalogue.Attachments) {
        const auto [list, category] = listOf(entry.Category);
        if (!list) {
            Platform::Log::Debug::LogError("The attachment " + entry.Name + " has an unknown category " +
                                           entry.Category);
            // A skipped entry reaches neither the config nor the shop, and no base avatar can wear
            // it.
            continue;
        }
        const auto mesh =
            PaletteShape(ShapeNamed(entry.Shape), entry.Dark ? Palette::Dark : Palette::Accent, entry.Name);
        // Captures by value, because the function is kept after this loop step and perhaps after
        // the catalogue. The mesh is made once, outside, and shared by all objects built from it.
        AvatarPartTemplate part{entry.Name, [entry, mesh, attachmentMaterial](Transform& parent) -> GameObject& {
                                    return MeshObject(parent, entry.Name, mesh, attachmentMaterial,
                                                      Triple(entry.Position), Triple(entry.Scale));
                                }};
        list->push_back(part);
        all.push_back(part);
        auto item = std::make_shared<Game::Shop::AvatarCustomizationShopItem>();
        item->Id = entry.Name;
        item->Name = entry.Name;
        item->Price = entry.Price;
        item->Category = category;
        // The same function as in the config list, so the part looks alike from either side.
        item->Source = part.Build;
        shops.AvatarCustomizations.push_back(std::move(item));
    }
    // Must come after the loop above, as it copies the finished list. The copy is needed because
    // the avatars' build functions keep this lambda after Fill returns, and the pointer it gives
    // points into that copy. The first of two equal names wins.
    const auto attachment = [all](const std::string& name) -> const AvatarPartTemplate* {
        for (const auto& part : all)
            if (part.Name == name) return &part;
        return nullptr;
    };

    for (const auto& entry : catalogue.BaseAvatars) {
        const auto style = styleNamed(entry.ColorStyle);
        AvatarPartTemplate base{
            entry.Name, [entry, style, attachment](Transform& parent) -> GameObject& {
                GameObject& model = parent.GetGameObject().GetScene()->CreateGameObject(entry.Name, &parent);
                Platform::Character::HumanoidProportions proportions;
                // Limb and torso lengths scale with the height, while the head's size is set
                // outright. With a scale of 0.8 the legs lose a fifth of their length and a head
                // of 0.28 stays 0.28.
                const float h = entry.HeightScale;
                proportions.HipHeight *= h;
                proportions.UpperLegLength *= h;
                proportions.LowerLegLength *= h;
                proportions.SpineLength *= h;
                proportions.ChestLength *= h;
                proportions.UpperArmLength *= h;
                proportions.LowerArmLength *= h;
                proportions.HeadSize = entry.HeadSize;
                // The figure is built here first, because MakeCustomizable calls Build with the
                // model alone and knows nothing of these proportions.
                Platform::Character::CharacterFigure::Build(
                    model, Platform::Character::CharacterFigure::DefaultBodyColor,
                    Platform::Character::CharacterFigure::DefaultLimbColor, proportions);
                auto& variant = MakeCustomizable(model, entry.Face);
                variant.SetBodySizeFactor(entry.BodySizeFactor);
                variant.SetHeadRoundnessFactor(entry.HeadRoundnessFactor);
                variant.SetFemininityFactor(entry.FemininityFactor);
                // Only the body takes the avatar's style here; brows and eyes were given the
                // default palette by MakeCustomizable.
                if (Transform* body = model.GetTransform().Find(BodyName))
                    body->GetGameObject().GetComponent<Platform::Engine::SkinnedMeshRenderer>()->SetSharedMaterial(
                        style);
                auto* animator = model.GetComponent<Platform::Engine::Animator>();
                Transform* head = animator->GetBoneTransform(HumanBodyBones::Head);
                Transform* neck = animator->GetBoneTransform(HumanBodyBones::Neck);
                for (const std::string* name : {&entry.Hair, &entry.Glasses}) {
                    // A name that matches no attachment gives null, and that part is passed over
                    // without a message.
                    if (const auto* part = attachment(*name); part && head) part->Build(*head);
                }
                // The backpack goes on the bone the neck hangs from, so turning the neck or head
                // does not swing it.
                if (const auto* part = attachment(entry.Backpack); part && neck && neck->GetParent()) {
                    GameObject& backpack = part->Build(*neck->GetParent());
                    // Unlike hair and glasses, a worn backpack drops the position and scale of its
                    // catalogue entry and gets a fixed turn instead.
                    backpack.GetTransform().SetLocalPosition(Vector3::Zero());
                    backpack.GetTransform().SetLocalScale(Vector3::One());
                    backpack.GetTransform().SetLocalEulerAngles({90.0f, -90.0f, 0.0f});
                }
                return model;
            }};
        config.BaseAvatars.push_back(base);
        auto item = std::make_shared<Game::Shop::PlayerCharacterAvatar>();
        item->Id = entry.Name;
        item->Name = entry.Name;
        item->Price = entry.Price;
        item->Source = base.Build;
        // The first avatar becomes the default unless the shops already have one. This must
        // precede the move below, which empties `item`.
        if (!shops.DefaultAvatar) shops.DefaultAvatar = item;
        shops.Avatars.push_back(std::move(item));
    }

    for (const auto& entry : catalogue.HandItems) {
        auto item = std::make_shared<Game::Shop::EquipmentShopItem>();
        item->Id = entry.Id;
        item->Name = entry.Name;
        item->Category = entry.Category;
        item->Price = entry.Price;
        // Without an item catalogue no definition is found, so each hand item takes the logged
        // branch.
        auto definition = items ? items->Find(entry.Item) : nullptr;
        if (!definition) {
            // The item still joins the shop list below, with its Pickup left unset.
            Platform::Log::Debug::LogError("The hand item " + entry.Id + " gives no known character item " +
                                           entry.Item);
        } else {
            // Definition and id are copied in, since the function outlives this loop step. An id
            // of Sword would name the object SwordPickup.
            item->Pickup = [definition, name = entry.Id](Transform& parent) -> GameObject& {
                GameObject& pickup = parent.GetGameObject().GetScene()->CreateGameObject(name + "Pickup", &parent);
                pickup.AddComponent<Platform::Character::ItemPickup>()->Items.push_back({definition, 1});
                return pickup;
            };
        }
        shops.EquipmentShopItems.push_back(std::move(item));
    }
}

}  // namespace Game::Avatar
