/*
 * Dresses a character's model in the look that a customization record describes. A base avatar is
 * built once as a switched-off template, its parts are cloned onto the target bone by bone, and
 * the hair, glasses, hat, mask and backpack named by the record are then hung on the head and
 * spine. CreateAvatarInfo comes first, since the later steps read the bones and variants it
 * gathers, and it may also write a randomly chosen look into the record. After the attachments
 * come body mesh, hand items, face, scales and colour; the face step must precede the scales, and
 * colour goes last so that it reaches the parts just added.
 */
#include "game/avatar/Reskin/AvatarAttachmentsReskinService.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "Platform/Character/ModelManager.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "base/math/MathUtils.h"
#include "game/avatar/Reskin/PolygonKidsEmotionController.h"

namespace Game::Avatar {

using Game::Profile::AvatarCustomizationData;
using Platform::Engine::GameObject;
using Platform::Engine::HumanBodyBones;
using Platform::Engine::Quaternion;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;
using Platform::Log::Debug;

namespace {

// The first entry named exactly so; a record's null name matches none.
const AvatarPartTemplate* GetObject(const std::vector<AvatarPartTemplate>& list,
                                    const std::optional<std::string>& name) {
    if (!name) return nullptr;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&name](const AvatarPartTemplate& entry) { return entry.Name == *name; });
    // The result points into the configuration's own vector, so it holds only as long as that list
    // is not changed.
    return found != list.end() ? &*found : nullptr;
}

// Looks up a shared resource by its exact name. Null entries in the list are skipped, and the
// caller gets its own share of the resource, or null when nothing matches.
template <typename T>
std::shared_ptr<const T> GetNamed(const std::vector<std::shared_ptr<const T>>& list,
                                  const std::optional<std::string>& name) {
    if (!name) return nullptr;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&name](const auto& entry) { return entry && entry->GetName() == *name; });
    return found != list.end() ? *found : nullptr;
}

// Does the same as GetNamed for materials, whose name is a plain field and not a GetName() call.
std::shared_ptr<const Platform::Engine::Material> GetMaterial(
    const std::vector<std::shared_ptr<const Platform::Engine::Material>>& list,
    const std::optional<std::string>& name) {
    if (!name) return nullptr;
    const auto found =
        std::find_if(list.begin(), list.end(), [&name](const auto& entry) { return entry && entry->name == *name; });
    return found != list.end() ? *found : nullptr;
}

// Whether the name begins with the name of one of the templates.
bool BeginsWithEntry(const std::string& name, const std::vector<AvatarPartTemplate>& list) {
    return std::any_of(list.begin(), list.end(), [&name](const AvatarPartTemplate& entry) {
        // An empty entry name has to be excluded, because each string begins with the empty string
        // and such an entry would match whatever it is given.
        return !entry.Name.empty() && name.starts_with(entry.Name);
    });
}

// Passes null through, so callers can hand over a lookup result unchecked and test only the
// variant.
ICustomizableAvatarVariant* VariantOf(GameObject* object) {
    return object ? object->GetComponent<ICustomizableAvatarVariant>() : nullptr;
}

void DestroyObject(GameObject* object, bool immediate) {
    if (!object) return;
    if (immediate) {
        GameObject::DestroyImmediate(*object);
    } else {
        GameObject::Destroy(*object);
    }
}

// The bone of that name under the model's root, for a copied skinned part to follow; the
// source's own bone when the model has none of that name.
Transform* MatchingBone(Transform& root, Transform* sourceBone) {
    if (!sourceBone) return nullptr;
    const std::string& name = sourceBone->GetGameObject().GetName();
    // The root itself can be the bone looked for, and the child loop below would not find it.
    if (root.GetGameObject().GetName() == name) return &root;
    for (int child = 0; child < root.ChildCount(); ++child) {
        Transform* at = root.GetChild(child);
        if (!at) continue;
        // Failure is reported by handing back sourceBone, not null. A branch that returns it has
        // therefore found nothing, and the search goes on with the next child.
        if (Transform* found = MatchingBone(*at, sourceBone); found && found != sourceBone) return found;
    }
    return sourceBone;
}

// A copy of an attachment's object tree under the parent: names, switches, layers, local
// placement and the meshes, materials and skinned bones of its renderers (a skinned part
// follows the bones of the same names on the model it is copied to).
GameObject& CopyObjectTree(const GameObject& source, Transform& parent, Transform& modelRoot) {
    // The copy is created in the scene of its new parent, which need not be the scene the source
    // lives in.
    GameObject& copy = parent.GetGameObject().GetScene()->CreateGameObject(source.GetName(), &parent);
    // Copies the object's own switch and not its effective state: templates sit under a
    // switched-off holder, so the effective state would make each copied part invisible.
    copy.SetActive(source.IsActiveSelf());
    copy.SetLayer(source.GetLayer());
    copy.SetTag(source.GetTag());
    const Transform& from = source.GetTransform();
    Transform& to = copy.GetTransform();
    // Placement is taken relative to the parent, so the part sits on the target's bone as it sat
    // on the template's, wherever the two models stand.
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
    to.SetLocalScale(from.GetLocalScale());
    if (const auto* filter = source.GetComponent<Platform::Engine::MeshFilter>())
        copy.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(filter->GetSharedMesh());
    if (const auto* renderer = source.GetComponent<Platform::Engine::MeshRenderer>())
        copy.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(renderer->GetSharedMaterial());
    if (const auto* skin = source.GetComponent<Platform::Engine::SkinnedMeshRenderer>()) {
        auto* copied = copy.AddComponent<Platform::Engine::SkinnedMeshRenderer>();
        std::vector<Transform*> bones;
        // Bones are translated one for one in their order, with a null kept as null, because a
        // skinned mesh's weights refer to bones by index. Dropping an entry would shift those
        // after it and bend the mesh by the wrong bones.
        for (Transform* bone : skin->GetBones()) bones.push_back(MatchingBone(modelRoot, bone));
        copied->SetBones(bones);
        copied->SetSharedMesh(skin->GetSharedMesh());
        copied->SetSharedMaterials(skin->GetSharedMaterials());
    }
    for (int child = 0; child < from.ChildCount(); ++child) {
        // The parent moves down with the recursion while modelRoot stays the same, so bones are
        // looked up in the whole model at each depth.
        if (const Transform* at = from.GetChild(child)) CopyObjectTree(at->GetGameObject(), to, modelRoot);
    }
    return copy;
}

// Accepts null, so that callers can pass a bone lookup straight in and a skeleton lacking that
// bone is simply left unscaled.
void SetUniformScale(Transform* transform, float scale) {
    if (transform) transform->SetLocalScale({scale, scale, scale});
}

}  // namespace

// The customization configuration is required and is used without null checks. The shop, equipment
// and ownership services are optional, so code using them must test for null first.
AvatarAttachmentsReskinService::AvatarAttachmentsReskinService(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver),
      _config(resolver.Resolve<AvatarCustomizationConfig>()),
      _shops(resolver.TryResolve<Game::Shop::InGameShopsConfig>()),
      _equipment(resolver.TryResolve<Game::Character::IEquipmentController>()),
      _ownership(resolver.TryResolve<IAvatarHandItemOwnership>()),
      _random(resolver.TryResolve<Base::Math::Random>()) {
    // Guarantees a generator, since CreateAvatarInfo dereferences it when it has to choose a base
    // avatar.
    if (!_random) _random = std::make_shared<Base::Math::Random>();
}

// Returns the template for a base avatar, building it on first use and reusing it for later
// characters. The result is null when the name is not configured, the entry has no builder, or
// there is no scene for the holder. The object passed as near serves only to find that scene.
GameObject* AvatarAttachmentsReskinService::GetBaseAvatarObject(const std::string& name, GameObject& near) {
    const AvatarPartTemplate* part = GetObject(_config->BaseAvatars, name);
    if (!part || !part->Build) return nullptr;
    // A remembered entry that tests empty does not count as known; the template is then built
    // again and the entry overwritten below.
    if (auto known = _baseAvatars.find(name); known != _baseAvatars.end() && known->second) return known->second.Get();
    if (!_templates) {
        Platform::Engine::Scene* scene = near.GetScene();
        if (!scene) return nullptr;
        GameObject& holder = scene->CreateGameObject("AvatarTemplates");
        // Switched off, so the templates are read and never drawn or updated.
        holder.SetActive(false);
        _templates = &holder;
    }
    // Built directly under the switched-off holder, so the template hangs beneath an inactive
    // object.
    GameObject& built = part->Build(_templates.Get()->GetTransform());
    built.SetName(part->Name);
    _baseAvatars[name] = &built;
    return &built;
}

// Gathers what the later steps need: the template, both variants, the animator and the head and
// neck bones. It returns nothing when the target or either variant is missing, so a returned info
// has both variant pointers set. The record is an in-out argument: an unknown base avatar name is
// replaced and the look filled in.
std::optional<AvatarReskinInfo> AvatarAttachmentsReskinService::CreateAvatarInfo(GameObject* targetAvatar,
                                                                                 AvatarCustomizationData& data) {
    if (!targetAvatar) {
        Debug::LogError("Avatar is null!");
        return std::nullopt;
    }
    AvatarReskinInfo info;
    info.TargetAvatar = targetAvatar;
    // A null name and a name no longer in the configuration are treated alike: both lead to a
    // random choice.
    const bool named = GetObject(_config->BaseAvatars, data.BaseAvatarName) != nullptr;
    if (!named) {
        if (_config->BaseAvatars.empty()) {
            Debug::LogError(fmt::format("No base avatars are configured: {0} gets no look", targetAvatar->GetName()));
            return std::nullopt;
        }
        const AvatarPartTemplate& chosen = Base::Math::MathUtils::Random(_config->BaseAvatars, *_random);
        data.BaseAvatarName = chosen.Name;
        Debug::Log("New profile - selected random base avatar " + chosen.Name);
        info.BaseAvatar = GetBaseAvatarObject(chosen.Name, *targetAvatar);
        // This pointer shares ownership with nothing, so releasing it does not delete the caller's
        // record. It fits the call below only because that function does not keep it; storing it
        // would leave a pointer that may outlive the record.
        auto shared = std::shared_ptr<AvatarCustomizationData>(std::shared_ptr<void>(), &data);
        SetupConfigurationFromAvatarObject(info.BaseAvatar, shared);
    } else {
        // The name can be dereferenced here because a null one is never found in the list and
        // takes the other branch.
        info.BaseAvatar = GetBaseAvatarObject(*data.BaseAvatarName, *targetAvatar);
    }
    info.BaseVariantInfo = VariantOf(info.BaseAvatar);
    if (!info.BaseVariantInfo) {
        Debug::LogError(fmt::format("Base Avatar {0} does not have an ICustomizableAvatarVariant component!",
                                    info.BaseAvatar ? info.BaseAvatar->GetName() : data.BaseAvatarName.value_or("")));
        return std::nullopt;
    }
    info.TargetVariantInfo = VariantOf(targetAvatar);
    if (!info.TargetVariantInfo) {
        Debug::LogError(fmt::format("Target Avatar {0} does not have an ICustomizableAvatarVariant component!",
                                    targetAvatar->GetName()));
        return std::nullopt;
    }
    info.Animator = info.TargetVariantInfo->GetAnimator();
    // Without an animator, Head and Neck are not looked up. The attachment and scaling steps test
    // for missing bones and skip what depends on them.
    if (info.Animator) {
        info.Head = info.Animator->GetBoneTransform(HumanBodyBones::Head);
        info.Neck = info.Animator->GetBoneTransform(HumanBodyBones::Neck);
    }
    return info;
}

// Reads a look off a template and writes it into the record; the base avatar's name is left to the
// caller. Factors and colour are written before the bones are checked, so a template without an
// animator or head still sets those while the record's attachments stay as they were.
void AvatarAttachmentsReskinService::SetupConfigurationFromAvatarObject(
    GameObject* avatarTemplate, std::shared_ptr<AvatarCustomizationData> customizationData) {
    if (!avatarTemplate) {
        Debug::LogError("Base Avatar is null!");
        return;
    }
    if (!customizationData) return;
    AvatarCustomizationData& data = *customizationData;
    const std::string name = avatarTemplate->GetName();
    ICustomizableAvatarVariant* variant = VariantOf(avatarTemplate);
    if (!variant) {
        Debug::LogError(fmt::format("Base Avatar {0} does not have an ICustomizableAvatarVariant component!", name));
        return;
    }
    data.BodySizeFactor = variant->BodySizeFactor();
    data.HeadRoundnessFactor = variant->HeadRoundnessFactor();
    data.Femininity = variant->FemininityFactor();
    if (auto* body = variant->GetBodySkinnedMeshRenderer()) {
        const auto material = body->GetSharedMaterial();
        // The colour style is stored as the name of the body's material, which SetupColorStyle
        // later looks up in the configured styles. A body without a material clears it.
        data.ColorStyle = material ? std::optional<std::string>(material->name) : std::nullopt;
    }
    const auto* animator = avatarTemplate->GetComponent<Platform::Engine::Animator>();
    if (!animator) {
        Debug::LogError(fmt::format("Base Avatar {0} does not have an Animator component!", name));
        return;
    }
    Transform* head = animator->GetBoneTransform(HumanBodyBones::Head);
    if (!head) {
        Debug::LogError(fmt::format("Base Avatar {0} does not have a Head bone!", name));
        return;
    }
    // Cleared only once the head is known, so a part the template lacks is recorded as none and
    // does not linger from an earlier look. The backpack is cleared here too, and so ends up empty
    // even if the neck turns out to be missing.
    data.AvatarGlasses.reset();
    data.HatOrHelmet.reset();
    data.Hair.reset();
    data.MaskName.reset();
    data.Backpack.reset();
    for (int index = 0; index < head->ChildCount(); ++index) {
        const Transform* child = head->GetChild(index);
        if (!child) continue;
        const std::string& childName = child->GetGameObject().GetName();
        // The four tests are independent and run for each child of the head. If two children match
        // the same category, the later one overwrites the earlier.
        if (BeginsWithEntry(childName, _config->Hairs)) data.Hair = childName;
        if (BeginsWithEntry(childName, _config->Glasses)) data.AvatarGlasses = childName;
        if (BeginsWithEntry(childName, _config->HatsAndHelmets)) data.HatOrHelmet = childName;
        if (BeginsWithEntry(childName, _config->FaceMasks)) data.MaskName = childName;
    }
    Transform* neck = animator->GetBoneTransform(HumanBodyBones::Neck);
    if (!neck) {
        Debug::LogError(fmt::format("Base Avatar {0} does not have a Neck bone!", name));
        return;
    }
    // The neck's parent is taken as the spine bone that carries backpacks, so a backpack is found
    // among the neck's siblings.
    Transform* spine = neck->GetParent();
    if (!spine) return;
    for (int index = 0; index < spine->ChildCount(); ++index) {
        const Transform* child = spine->GetChild(index);
        if (!child || child == neck) continue;
        const std::string& childName = child->GetGameObject().GetName();
        if (BeginsWithEntry(childName, _config->Backpacks)) data.Backpack = childName;
    }
}

// Applies the complete look to a character in the world. It stops before changing the model if the
// avatar, the record, the active model or the reskin info cannot be had, logging the reason in
// each case. The record may come back altered, because CreateAvatarInfo fills in a base avatar
// when none is valid.
void AvatarAttachmentsReskinService::ReskinGameAvatar(std::shared_ptr<WorldAvatar> avatar,
                                                      std::shared_ptr<AvatarCustomizationData> customizationData) {
    if (!avatar) {
        Debug::LogError("Avatar is null!");
        return;
    }
    GameObject* character = avatar->AvatarObject.Get();
    if (!character) {
        Debug::LogError("Avatar is null!");
        return;
    }
    if (!customizationData) {
        Debug::LogError(fmt::format("Avatar {0} has no customization data to apply", character->GetName()));
        return;
    }
    AvatarCustomizationData& data = *customizationData;
    GameObject* target = nullptr;
    if (auto* models = character->GetComponent<Platform::Character::ModelManager>()) {
        target = models->GetActiveModel();
        if (!target) {
            Debug::LogError(fmt::format("The ModelManager of {0} has no active model", character->GetName()));
            return;
        }
        // A model that is only a part of the skeleton (a badge on the chest) is worn by the
        // skeleton's model above it.
        if (!VariantOf(target)) {
            if (auto* above = target->GetComponentInParent<ICustomizableAvatarVariant>(true)) {
                // The variant interface is not itself a component type, so the cast crosses over
                // to the component side of the same object to reach its game object. The reference
                // form throws if the object is no component.
                target = &dynamic_cast<Platform::Engine::Component&>(*above).GetGameObject();
            }
        }
    } else if (VariantOf(character)) {
        target = character;
    } else {
        Debug::LogError(fmt::format("The ModelManager is missing on {0}", character->GetName()));
        return;
    }
    const std::optional<AvatarReskinInfo> built = CreateAvatarInfo(target, data);
    if (!built) return;
    const AvatarReskinInfo& info = *built;
    SetupAvatarAttachments(target, data, info, false);

    // The modifier is optional; without it the model keeps its present body shape and the other
    // steps still run. The two body factors go in directly, while face, neck, hips and legs are
    // each read from a configured range at the record's femininity.
    if (avatar->AvatarBodyMeshModifier) {
        const float femininity = data.Femininity;
        const AvatarMeshAdjustmentFactors factors(
            data.BodySizeFactor, data.HeadRoundnessFactor, _config->FaceNarrowness.Lerp(femininity),
            _config->NeckShoulderAndUpperArmsScale.Lerp(femininity), _config->HipsScale.Lerp(femininity),
            _config->LegsScale.Lerp(femininity));
        avatar->AvatarBodyMeshModifier->ModifyAvatarMesh(*info.BaseVariantInfo, *info.TargetVariantInfo, factors);
    }
    SetupHandItems(*character, data);
    // Must run before SetupKidify, which takes the eyes and eyebrows from the emotion controller
    // that this call adds when it is missing.
    SetupEmotionAndFace(info, data);
    SetupKidify(info, data);
    SetupShortArms(info, data);
    // Cloning overwrites materials with the base avatar's, and the attachments bring their own, so
    // a colour applied before those steps would be lost or incomplete.
    SetupColorStyle(info, data);
}

// Sets only the attachments, for callers that have a model but no world avatar. It gathers its own
// info, so it too may fill in the record, and it lets the caller choose immediate destruction,
// which ReskinGameAvatar does not use.
void AvatarAttachmentsReskinService::SetupAvatarAttachments(GameObject* characterModel,
                                                            std::shared_ptr<AvatarCustomizationData> customizationData,
                                                            bool destroyImmediate) {
    if (!customizationData) return;
    const std::optional<AvatarReskinInfo> info = CreateAvatarInfo(characterModel, *customizationData);
    if (!info) return;
    SetupAvatarAttachments(characterModel, *customizationData, *info, destroyImmediate);
}

// Works in a fixed order: clone the base avatar's parts, set the eyes, clear head and spine, then
// add the record's own choices. Adding before clearing would remove the new parts again.
void AvatarAttachmentsReskinService::SetupAvatarAttachments(GameObject* targetAvatar,
                                                            const AvatarCustomizationData& data,
                                                            const AvatarReskinInfo& info, bool immediateDestroy) {
    if (!targetAvatar) {
        Debug::LogError("The active model is missing: no attachments are set");
        return;
    }
    CloneAvatarAttachments(info.TargetVariantInfo->GetRootBone(), info.BaseVariantInfo->GetRootBone(),
                           *info.TargetVariantInfo, *info.BaseVariantInfo, immediateDestroy);

    if (auto* eyes = info.TargetVariantInfo->GetEyesSkinnedMeshRenderer()) {
        // Below one half the male eyes, from one half the female ones.
        const auto& mesh = data.Femininity < 0.5f ? _config->MaleEyes : _config->FemaleEyes;
        // With no mesh configured for this side, the eyes keep the mesh they have.
        if (mesh) eyes->SetSharedMesh(mesh);
    }

    if (Transform* head = info.Head) {
        std::string keyword;
        // Runs from the last child to the first, so that removing one does not shift the indices
        // still to be visited. Children that match a replaceable keyword stay, since their meshes
        // were exchanged during cloning; the others go, including attachments just copied from the
        // template, because the record decides what the head wears.
        for (int index = head->ChildCount() - 1; index >= 0; --index) {
            Transform* child = head->GetChild(index);
            if (child && !info.TargetVariantInfo->ShouldReplaceMeshOnObject(*child, keyword))
                DestroyObject(&child->GetGameObject(), immediateDestroy);
        }
    }
    Transform* spine = info.Neck ? info.Neck->GetParent() : nullptr;
    if (spine) {
        for (int index = spine->ChildCount() - 1; index >= 0; --index) {
            Transform* child = spine->GetChild(index);
            // The neck is itself a child of the spine and is skipped explicitly, as deleting it
            // would take everything below it along.
            if (child && child != info.Neck && info.TargetVariantInfo->CanDeleteSpineAttachment(*child))
                DestroyObject(&child->GetGameObject(), immediateDestroy);
        }
    }

    if (Transform* head = info.Head) {
        AddAttachment(GetObject(_config->Hairs, data.Hair), *head, false);
        AddAttachment(GetObject(_config->Glasses, data.AvatarGlasses), *head, false);
        // The hat is the one attachment that keeps the placement its builder gave it; the others
        // are reset to the bone's origin.
        AddAttachment(GetObject(_config->HatsAndHelmets, data.HatOrHelmet), *head, true);
        AddAttachment(GetObject(_config->FaceMasks, data.MaskName), *head, false);
    }
    if (spine) {
        if (GameObject* backpack = AddAttachment(GetObject(_config->Backpacks, data.Backpack), *spine, false)) {
            // The turn has to follow AddAttachment, which sets the rotation to identity; made
            // earlier, it would be wiped out.
            backpack->GetTransform().Rotate({90.0f, -90.0f, 0.0f});
        }
    }
}

// Builds a configured part on a bone and returns it. A null part, which is what GetObject gives
// for an unset or unknown name, yields null and leaves that place empty.
GameObject* AvatarAttachmentsReskinService::AddAttachment(const AvatarPartTemplate* part, Transform& parent,
                                                          bool keepPlacement) {
    if (!part || !part->Build) return nullptr;
    GameObject& copy = part->Build(parent);
    // A builder may leave its object under another parent, so the attachment is moved to the bone
    // before its local placement is reset.
    if (copy.GetTransform().GetParent() != &parent) copy.GetTransform().SetParent(&parent, false);
    copy.SetName(part->Name);
    if (!keepPlacement) {
        copy.GetTransform().SetLocalPosition(Vector3::Zero());
        copy.GetTransform().SetLocalRotation(Quaternion::Identity());
        copy.GetTransform().SetLocalScale(Vector3::One());
    }
    _resolver.InjectGameObject(copy);
    return &copy;
}

// Inputs: a bone of the model and the base avatar's bone of the same place. Output: the
// model's keyword parts take the base avatar's meshes, its own attachments go and the base
// avatar's are copied on; then the same for every child both have by name.
void AvatarAttachmentsReskinService::CloneAvatarAttachments(Transform& targetBone, Transform& sourceBone,
                                                            ICustomizableAvatarVariant& targetVariant,
                                                            ICustomizableAvatarVariant& sourceVariant,
                                                            bool immediateDestroy) {
    // Used only in the error messages, to tell which model a failing part belongs to.
    const std::string rootName = targetVariant.GetRootBone().GetGameObject().GetName();
    for (int index = 0; index < targetBone.ChildCount(); ++index) {
        Transform* child = targetBone.GetChild(index);
        if (!child) continue;
        GameObject& childObject = child->GetGameObject();
        const std::string childName = childObject.GetName();
        if (targetVariant.IsBodyMeshRendererName(childName)) continue;
        std::string keyword;
        if (targetVariant.ShouldReplaceMeshOnObject(*child, keyword)) {
            auto* childSkin = childObject.GetComponent<Platform::Engine::SkinnedMeshRenderer>();
            auto* childMesh = childObject.GetComponent<Platform::Engine::MeshRenderer>();
            // A matching object without a renderer has nothing to exchange and is left as it is;
            // the last loop can still descend into it.
            if (!childSkin && !childMesh && !childObject.GetComponent<Platform::Engine::SpriteRenderer>()) continue;
            GameObject* source = nullptr;
            // The counterpart is the first source child whose name contains the keyword, so the
            // names need not be equal: the keyword "Face" would be found in "SM_Chr_Kid_Face_01".
            for (int at = 0; at < sourceBone.ChildCount() && !source; ++at) {
                Transform* candidate = sourceBone.GetChild(at);
                if (candidate && candidate->GetGameObject().GetName().find(keyword) != std::string::npos)
                    source = &candidate->GetGameObject();
            }
            const auto* sourceSkin = source ? source->GetComponent<Platform::Engine::SkinnedMeshRenderer>() : nullptr;
            const auto* sourceMesh = source ? source->GetComponent<Platform::Engine::MeshRenderer>() : nullptr;
            const auto* sourceSprite = source ? source->GetComponent<Platform::Engine::SpriteRenderer>() : nullptr;
            if (sourceSkin) {
                if (childSkin) {
                    // Only mesh and materials change while the target keeps its own bones, so the
                    // base avatar's mesh has to expect the same bones in the same order.
                    childSkin->SetSharedMesh(sourceSkin->GetSharedMesh());
                    childSkin->SetSharedMaterials(sourceSkin->GetSharedMaterials());
                } else {
                    Debug::LogError("No SkinnedMeshRenderer found on " + childName + " in avatar " + rootName + "!");
                }
                // An earlier reskin may have switched this part off because its base avatar had
                // none, so it must be switched on again here.
                childObject.SetActive(true);
            } else if (sourceMesh) {
                auto* childFilter = childObject.GetComponent<Platform::Engine::MeshFilter>();
                const auto* sourceFilter = source->GetComponent<Platform::Engine::MeshFilter>();
                if (childMesh && childFilter && sourceFilter) {
                    childFilter->SetSharedMesh(sourceFilter->GetSharedMesh());
                    childMesh->SetSharedMaterial(sourceMesh->GetSharedMaterial());
                } else {
                    Debug::LogError("No MeshRenderer/MeshFilter found on " + childName + " in avatar " + rootName +
                                    "!");
                }
                childObject.SetActive(true);
            } else if (sourceSprite) {
                Debug::LogError(fmt::format("Unsupported Renderer type '{0}' on {1} in avatar {2}!", "SpriteRenderer",
                                            childName, rootName));
                childObject.SetActive(true);
            } else {
                // The base avatar has no such part, so the target's is hidden and not destroyed. A
                // later base avatar that has one can then fill the same object again.
                childObject.SetActive(false);
            }
            continue;
        }
        if (targetVariant.IsDeletableAttachment(*child)) DestroyObject(&childObject, immediateDestroy);
    }

    // Read before copying: the copies join the target's children, not the source's.
    for (int index = 0; index < sourceBone.ChildCount(); ++index) {
        Transform* child = sourceBone.GetChild(index);
        if (!child) continue;
        const GameObject& childObject = child->GetGameObject();
        std::string keyword;
        // Copies only true attachments: body meshes stay with their model, keyword parts were
        // dealt with by exchanging meshes above, and whatever is not deletable, such as a bone, is
        // expected on the target already.
        if (sourceVariant.IsBodyMeshRendererName(childObject.GetName()) ||
            targetVariant.ShouldReplaceMeshOnObject(*child, keyword) || !sourceVariant.IsDeletableAttachment(*child)) {
            continue;
        }
        // The target's root bone is passed along so that a copied skinned part can be tied to this
        // model's skeleton and not to the template's.
        GameObject& copy = CopyObjectTree(childObject, targetBone, targetVariant.GetRootBone());
        _resolver.InjectGameObject(copy);
    }

    // The count is read again each round, so the copies just added are walked too.
    for (int index = 0; index < targetBone.ChildCount(); ++index) {
        Transform* child = targetBone.GetChild(index);
        if (!child) continue;
        const std::string& name = child->GetGameObject().GetName();
        for (int at = 0; at < sourceBone.ChildCount(); ++at) {
            Transform* match = sourceBone.GetChild(at);
            if (match && match->GetGameObject().GetName() == name) {
                // Descends only where both sides have a child of the same name, so bones found on
                // just one model are not walked. The break that follows pairs each child with the
                // first match, even if the source repeats a name.
                CloneAvatarAttachments(*child, *match, targetVariant, sourceVariant, immediateDestroy);
                break;
            }
        }
    }
}

// Finds a shop item by exact id. A missing shop, an unset id and an unknown id all give null,
// which the caller reads as an empty hand.
std::shared_ptr<const Game::Shop::EquipmentShopItem> AvatarAttachmentsReskinService::FindHandItem(
    const std::optional<std::string>& id) const {
    if (!_shops || !id) return nullptr;
    for (const auto& item : _shops->EquipmentShopItems) {
        if (item && item->Id == *id) return item;
    }
    return nullptr;
}

// Decides whether a character may hold an item, asking the ownership service only when the answer
// depends on it.
bool AvatarAttachmentsReskinService::MayCarry(const GameObject& character,
                                              const Game::Shop::EquipmentShopItem& item) const {
    // With no ownership service, or one that leaves hand items undecided, each item is allowed.
    if (!_ownership || !_ownership->DecidesHandItems()) return true;
    // Free items and the default right-hand item need no ownership: a price of 0 passes at once,
    // while an item priced 50 that is not the default goes on to the ownership query.
    if (item.Price <= 0 || item.Id == _config->DefaultRightHand) return true;
    if (_ownership->IsHandItemOwned(character, item.Id)) return true;
    Debug::LogWarning(fmt::format("Avatar {0} names the hand item {1} that its student does not own: not carried",
                                  character.GetName(), item.Id));
    return false;
}

void AvatarAttachmentsReskinService::SetupHandItems(GameObject& character, const AvatarCustomizationData& data) {
    auto right = FindHandItem(data.SelectedWeapon);
    if (right && !MayCarry(character, *right)) right.reset();
    // Only the right hand has a fallback: an unset, unknown or refused weapon becomes the default
    // item, while a refused shield leaves the left hand empty.
    if (!right) right = FindHandItem(_config->DefaultRightHand);
    auto left = FindHandItem(data.SelectedShield);
    if (left && !MayCarry(character, *left)) left.reset();
    if (!_equipment) {
        Debug::LogWarning(fmt::format("No equipment controller: {0} carries no hand items", character.GetName()));
        return;
    }
    // The order is right, then left, and either entry may be null when there is nothing to hold.
    _equipment->EquipAvatarItems(character, {right, left});
}

void AvatarAttachmentsReskinService::SetupEmotionAndFace(const AvatarReskinInfo& info,
                                                         const AvatarCustomizationData& data) {
    auto* face = info.TargetAvatar->GetComponent<PolygonKidsEmotionController>();
    // The controller is added once and found again on later reskins, so repeated calls do not pile
    // up controllers on the model.
    if (!face) face = info.TargetAvatar->AddComponent<PolygonKidsEmotionController>();
    face->SetupAvatar(info.Head, _config);
    const auto& faces = data.ToothMissing ? _config->AvatarToothlessFaces : _config->AvatarNormalFaces;
    auto texture = GetNamed(faces, data.FaceTexture);
    // An unset or unknown picture falls back to the first in the chosen list. The name is looked
    // up only in the list that fits the tooth setting, so a name present just in the other list
    // also ends here. An empty list gives a null texture.
    if (!texture && !faces.empty()) texture = faces.front();
    face->SetFaceTexture(std::move(texture));
    face->ChangeEyebrow(static_cast<EyebrowType>(data.AvatarEyebrowType));
}

// Writes the scales in both cases, using 1 when kidify is off, so that switching it off undoes an
// earlier reskin.
void AvatarAttachmentsReskinService::SetupKidify(const AvatarReskinInfo& info, const AvatarCustomizationData& data) {
    const float head = data.Kidify ? _config->KidifyHeadScale : 1.0f;
    SetUniformScale(info.Head, head);
    // Neck and head get the same factor. Where the head hangs below the neck the two multiply: a
    // configured 1.2 makes the head 1.44 times its size.
    SetUniformScale(info.Neck, head);
    const auto* face = info.TargetAvatar->GetComponent<PolygonKidsEmotionController>();
    if (!face) return;
    const float eyes = data.Kidify ? _config->KidifyEyesScale : 1.0f;
    SetUniformScale(face->LeftEye(), eyes);
    SetUniformScale(face->RightEye(), eyes);
    const float brows = data.Kidify ? _config->KidifyEyebrowsScale : 1.0f;
    // The head roundness is first turned into a position within the jaw range, which then picks
    // the eyebrow thickness. With a jaw range of 0.8 to 1.2, a roundness of 1.0 lies at 0.5, and a
    // thickness range of 1 to 2 gives 1.5.
    const float thickness = _config->EyebrowsThickness.Lerp(_config->JawScale.InverseLerp(data.HeadRoundnessFactor));
    for (Transform* brow : {face->LeftEyebrow(), face->RightEyebrow()}) {
        // Thickness affects only the local Y axis, on top of the uniform factor: thickness 1.5
        // with brows at 1.2 gives a scale of 1.2, 1.8, 1.2.
        if (brow) brow->SetLocalScale({brows, thickness * brows, brows});
    }
}

void AvatarAttachmentsReskinService::SetupShortArms(const AvatarReskinInfo& info, const AvatarCustomizationData& data) {
    if (!info.Animator) return;
    // As with kidify, a factor of 1 is written when the option is off, to restore arms shortened
    // earlier.
    const float arms = data.ShortHands ? _config->ShortArmsScale : 1.0f;
    const float hands = data.ShortHands ? _config->ShortHandsScale : 1.0f;
    SetUniformScale(info.Animator->GetBoneTransform(HumanBodyBones::LeftShoulder), arms);
    SetUniformScale(info.Animator->GetBoneTransform(HumanBodyBones::RightShoulder), arms);
    // Hands hang below the shoulders and inherit their scale, so the hand factor works on top of
    // the arm factor: arms at 0.8 with hands at 1.25 leave the hands at full size.
    SetUniformScale(info.Animator->GetBoneTransform(HumanBodyBones::LeftHand), hands);
    SetUniformScale(info.Animator->GetBoneTransform(HumanBodyBones::RightHand), hands);
}

void AvatarAttachmentsReskinService::SetupColorStyle(const AvatarReskinInfo& info,
                                                     const AvatarCustomizationData& data) {
    const auto style = GetMaterial(_config->ColorStyles, data.ColorStyle);
    // An unset or unknown style leaves the materials from cloning and from the attachments in
    // place.
    if (!style) return;
    auto* variant = dynamic_cast<Platform::Engine::Component*>(info.TargetVariantInfo);
    // Tells whether an object is switched on as seen from the model. It climbs the parents and
    // stops at the variant's object, so a character hidden higher up can still be coloured, while
    // a part under a switched-off object inside the model is passed over.
    const auto activeWithin = [&](const GameObject& object) {
        for (const Transform* at = &object.GetTransform(); at; at = at->GetParent()) {
            if (!at->GetGameObject().IsActiveSelf()) return false;
            if (variant && at == &variant->GetTransform()) return true;
        }
        // The climb reached the top without meeting the variant. That counts as active only when
        // there was no variant component to look for.
        return variant == nullptr;
    };
    // Inactive objects are requested as well and then filtered by activeWithin, so that being
    // hidden above the model does not exclude its renderers. The variant has the final say by
    // object name, which lets it keep certain parts in their own material.
    for (auto* renderer : info.TargetAvatar->GetComponentsInChildren<Platform::Engine::MeshRenderer>(true)) {
        if (activeWithin(renderer->GetGameObject()) &&
            info.TargetVariantInfo->AllowChangeOfMaterial(renderer->GetGameObject().GetName()))
            renderer->SetSharedMaterial(style);
    }
    for (auto* renderer : info.TargetAvatar->GetComponentsInChildren<Platform::Engine::SkinnedMeshRenderer>(true)) {
        if (activeWithin(renderer->GetGameObject()) &&
            info.TargetVariantInfo->AllowChangeOfMaterial(renderer->GetGameObject().GetName()))
            renderer->SetSharedMaterial(style);
    }
}

}  // namespace Game::Avatar
