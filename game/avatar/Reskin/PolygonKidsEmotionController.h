#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/avatar/api/AvatarFaceEnums.h"

namespace Game::Avatar {

// The face of one kids' model: its face texture, its eyebrow poses and its emotions. Set
// up from the head bone: the face object ("SM_Chr..." containing "Face"; an adult face
// when it contains "Adult") gets a material of its own named "AvatarFace", and the
// eyebrows and eyes ("Eyebrow_Left", "Eyebrow_Right", "Eyes_Left", "Eyes_Right") keep
// the places they had at the first setup as their defaults. Poses move a part along its
// own y axis in world units and set its local z rotation. Adult faces keep their
// eyebrows and only change texture.
class PolygonKidsEmotionController final : public Platform::Engine::Component {
public:
    static constexpr const char* FaceMaterialName = "AvatarFace";

    void SetupAvatar(Platform::Engine::Transform* head, std::shared_ptr<const AvatarCustomizationConfig> config);
    // Nothing without a face material.
    void SetFaceTexture(std::shared_ptr<const Platform::Engine::Texture> texture);
    // Nothing for an adult face; otherwise the defaults come back and the type's pose is
    // taken. A value outside the type is logged after the reset.
    void ChangeEyebrow(EyebrowType type);
    // A given tooth flag is kept first; then the emotion's eyebrows (kid faces) and its
    // face texture, found by a name part of the texture names.
    void SetEmotion(Emotions emotion, std::optional<bool> toothMissing = std::nullopt);
    void ResetToDefaultPositions();

    void Brow_SmirkLeft();
    void Brow_SmirkRight();
    void Brow_Sad();
    void Brow_Surprise();
    void Brow_Cry();
    void Brow_Disgust();
    void Brow_Anger();
    void Brow_Wink();

    bool IsAdultFace() const { return _adultFace; }
    bool IsToothMissing() const { return _toothMissing; }
    const std::shared_ptr<Platform::Engine::Material>& FaceMaterial() const { return _faceMaterial; }
    Platform::Engine::Transform* LeftEyebrow() const { return _leftEyebrow.Get(); }
    Platform::Engine::Transform* RightEyebrow() const { return _rightEyebrow.Get(); }
    Platform::Engine::Transform* LeftEye() const { return _leftEye.Get(); }
    Platform::Engine::Transform* RightEye() const { return _rightEye.Get(); }

private:
    void SetFaceByNamePart(std::string_view part);
    static void Move(Platform::Engine::Transform* transform, float up);
    static void Turn(Platform::Engine::Transform* transform, float degrees);

    std::shared_ptr<const AvatarCustomizationConfig> _config;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _leftEyebrow;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _rightEyebrow;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _leftEye;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _rightEye;
    Platform::Engine::Vector3 _leftEyebrowDefault;
    Platform::Engine::Vector3 _rightEyebrowDefault;
    Platform::Engine::Vector3 _leftEyeDefault;
    Platform::Engine::Vector3 _rightEyeDefault;
    bool _defaultsTaken = false;
    bool _adultFace = false;
    bool _toothMissing = false;
    Platform::Engine::ObjectHandle<Platform::Engine::MeshRenderer> _faceRenderer;
    std::shared_ptr<Platform::Engine::Material> _faceMaterial;
};

}  // namespace Game::Avatar
