/*
 * Plays a character model's variant from public fields that a test fills before handing it to the
 * code under test. The shape factors are plain stored values, the renderers and animator come back
 * through handles, and the name questions are answered from lists. As it is also an engine
 * component, its transform and object come from the object it sits on. Nothing here touches a mesh
 * or material.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "game/avatar/api/ICustomizableAvatarVariant.h"

namespace Game::Avatar::Testing {

// A model's variant set up by the test: the renderers and animator it is given, the feet
// bones listed, and name rules as plain lists (a listed name passes; a mesh is replaced
// when its name contains one of the keywords, the first one listed that does).
class FakeCustomizableAvatarVariant final : public Platform::Engine::Component, public ICustomizableAvatarVariant {
public:
    float BodySizeFactor() const override { return BodySize; }
    void SetBodySizeFactor(float value) override { BodySize = value; }
    float HeadRoundnessFactor() const override { return HeadRoundness; }
    void SetHeadRoundnessFactor(float value) override { HeadRoundness = value; }
    float FemininityFactor() const override { return Femininity; }
    void SetFemininityFactor(float value) override { Femininity = value; }

    Platform::Engine::Transform& GetRootBone() override { return GetTransform(); }
    // Null while the test has set no renderer, and again once the renderer is destroyed; nothing
    // is logged in either case. The eyes and the animator behave the same way.
    Platform::Engine::SkinnedMeshRenderer* GetBodySkinnedMeshRenderer() override { return Body.Get(); }
    Platform::Engine::SkinnedMeshRenderer* GetEyesSkinnedMeshRenderer() override { return Eyes.Get(); }
    Platform::Engine::Animator* GetAnimator() override { return ModelAnimator.Get(); }

    bool IsBodyMeshRendererName(std::string_view objName) const override { return Listed(BodyMeshNames, objName); }
    bool AllowChangeOfMaterial(std::string_view objName) const override { return Listed(RecolourableNames, objName); }
    bool IsFeetBone(const Platform::Engine::Transform& bone) const override {
        // Bones are matched by identity, not by name, so two bones with the same name are told
        // apart.
        return std::any_of(FeetBones.begin(), FeetBones.end(),
                           [&bone](const auto& foot) { return foot.Refers(&bone); });
    }
    bool IsDeletableAttachment(const Platform::Engine::Transform& child) const override {
        return Listed(DeletableAttachmentNames, child.GetGameObject().GetName());
    }
    bool ShouldReplaceMeshOnObject(const Platform::Engine::Transform& child, std::string& foundKeyword) const override {
        const std::string name = child.GetGameObject().GetName();
        // List order decides, not the length of the match: with "Hair" listed before "HairLong",
        // an object named "HairLong_01" reports "Hair". An empty keyword is found in every name,
        // so it would match all objects that reach it.
        for (const std::string& keyword : ReplaceMeshKeywords) {
            if (name.find(keyword) == std::string::npos) continue;
            foundKeyword = keyword;
            return true;
        }
        // foundKeyword keeps whatever the caller had in it, so it means something only after a
        // true result.
        return false;
    }
    bool CanDeleteSpineAttachment(const Platform::Engine::Transform& child) const override {
        return Listed(SpineAttachmentNames, child.GetGameObject().GetName());
    }

    float BodySize = 1.0f;
    float HeadRoundness = 1.0f;
    float Femininity = 0.0f;
    Platform::Engine::ObjectHandle<Platform::Engine::SkinnedMeshRenderer> Body;
    Platform::Engine::ObjectHandle<Platform::Engine::SkinnedMeshRenderer> Eyes;
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> ModelAnimator;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::Transform>> FeetBones;
    std::vector<std::string> BodyMeshNames;
    std::vector<std::string> RecolourableNames;
    std::vector<std::string> DeletableAttachmentNames;
    std::vector<std::string> ReplaceMeshKeywords;
    std::vector<std::string> SpineAttachmentNames;

private:
    static bool Listed(const std::vector<std::string>& names, std::string_view name) {
        // Compares whole names, case included: with "Body" listed, neither "body" nor "Body_01"
        // passes. An empty list passes nothing, so a fresh variant refuses all names until the
        // test fills its lists.
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

}  // namespace Game::Avatar::Testing
