/*
 * Answers questions about a kids' model from the names of its objects: which renderer is the body
 * or the eyes, and which bones, meshes, materials and attachments may be treated in a given way.
 * The component getters search on the first call and keep what they find in a handle, searching
 * again only while that handle is empty. The name tests read the public name fields on each call,
 * so changing a field affects later tests but not a renderer already kept.
 */
#include "game/avatar/Reskin/PolygonKidsAvatarVariant.h"

#include <algorithm>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::Avatar {

using Platform::Engine::SkinnedMeshRenderer;
using Platform::Engine::Transform;

namespace {

bool StartsWithAny(std::string_view name, const std::vector<std::string>& starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [name](const std::string& start) { return name.starts_with(start); });
}

// An empty list gives false, while an empty string in the list matches every name.
bool ContainsAny(std::string_view name, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [name](const std::string& part) { return name.find(part) != std::string_view::npos; });
}

}  // namespace

// The switch test comes before the match, so this component's own object has to be on as well. An
// object outside this component's subtree runs out of parents and gives false.
bool PolygonKidsAvatarVariant::IsActiveWithin(const Platform::Engine::GameObject& object) const {
    for (const Transform* at = &object.GetTransform(); at; at = at->GetParent()) {
        if (!at->GetGameObject().IsActiveSelf()) return false;
        if (at == &GetTransform()) return true;
    }
    return false;
}

// The name test runs last, on enabled and switched-on renderers only. When several pass, the order
// of GetComponentsInChildren decides.
template <typename Accept>
SkinnedMeshRenderer* PolygonKidsAvatarVariant::FindRenderer(Accept accept) const {
    for (SkinnedMeshRenderer* renderer : GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        if (renderer->IsEnabled() && IsActiveWithin(renderer->GetGameObject()) &&
            accept(renderer->GetGameObject().GetName())) {
            return renderer;
        }
    }
    return nullptr;
}

// A miss is not remembered: each further call searches and logs again, and returns null.
SkinnedMeshRenderer* PolygonKidsAvatarVariant::GetBodySkinnedMeshRenderer() {
    if (!_body) {
        _body = FindRenderer([this](const std::string& name) { return IsBodyMeshRendererName(name); });
        if (!_body) Platform::Log::Debug::LogError("Avatar " + GetName() + " does not have a SkinnedMeshRenderer!");
    }
    return _body.Get();
}

SkinnedMeshRenderer* PolygonKidsAvatarVariant::GetEyesSkinnedMeshRenderer() {
    if (!_eyes) {
        _eyes = FindRenderer([this](const std::string& name) { return name.starts_with(EyesMeshRendererNameStart); });
        if (!_eyes) Platform::Log::Debug::LogError("Avatar " + GetName() + " does not have a SkinnedMeshRenderer!");
    }
    return _eyes.Get();
}

Platform::Engine::Animator* PolygonKidsAvatarVariant::GetAnimator() {
    if (!_animator) {
        _animator = GetComponent<Platform::Engine::Animator>();
        if (!_animator) Platform::Log::Debug::LogError("Avatar " + GetName() + " does not have an Animator!");
    }
    return _animator.Get();
}

// The face prefix begins with the body prefix, so the second test is needed: "SM_Chr_Kid_Face_01"
// passes the first and is refused by the second, while "SM_Chr_Kid_Boy_01" passes both.
bool PolygonKidsAvatarVariant::IsBodyMeshRendererName(std::string_view objName) const {
    return objName.starts_with(BodyMeshRendererNameStart) && !objName.starts_with(FaceMeshRendererNameStart);
}

bool PolygonKidsAvatarVariant::AllowChangeOfMaterial(std::string_view objName) const {
    return !ContainsAny(objName, SkipMaterialNames);
}

bool PolygonKidsAvatarVariant::IsFeetBone(const Transform& bone) const {
    return StartsWithAny(bone.GetGameObject().GetName(), FeetBoneNamesStart);
}

bool PolygonKidsAvatarVariant::IsDeletableAttachment(const Transform& child) const {
    return StartsWithAny(child.GetGameObject().GetName(), DeletableAttachmentStartNames);
}

// The order of the keyword list decides, not the position in the name: "Eyes_Eyebrow" reports
// "Eyebrow". A miss empties foundKeyword, so a caller reusing the string never reads an earlier
// match.
bool PolygonKidsAvatarVariant::ShouldReplaceMeshOnObject(const Transform& child, std::string& foundKeyword) const {
    const std::string name = child.GetGameObject().GetName();
    for (const std::string& keyword : ReplaceObjectMeshesNames) {
        if (name.find(keyword) != std::string::npos) {
            foundKeyword = keyword;
            return true;
        }
    }
    foundKeyword.clear();
    return false;
}

bool PolygonKidsAvatarVariant::CanDeleteSpineAttachment(const Transform& child) const {
    const std::string name = child.GetGameObject().GetName();
    // Tested first so that a clavicle stays even if its name also holds a removable part, as
    // "Clavicle_Bag_01" would.
    if (name.starts_with(ClavicleNameStart)) return false;
    return ContainsAny(name, RemovableSpineAttachmentNames);
}

}  // namespace Game::Avatar
