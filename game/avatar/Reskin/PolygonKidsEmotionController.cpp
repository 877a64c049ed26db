/*
 * Shows emotions on a model's face by changing the texture of a material of its own and by small
 * moves and turns of the eyebrows and eyes. SetupAvatar has to come first: it finds the parts by
 * name and makes the material, and without them the poses and texture changes have nothing to act
 * on. SetEmotion and ChangeEyebrow return kid faces to the stored defaults before posing, because
 * the brow methods move a part from wherever it stands. Textures for emotions are picked from the
 * configuration by SetFaceByNamePart and applied through SetFaceTexture.
 */
#include "game/avatar/Reskin/PolygonKidsEmotionController.h"

#include <functional>
#include <vector>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::Avatar {

using Platform::Engine::Quaternion;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// May be called again for another head. The handles and the adult flag are cleared first, so a
// part the new head lacks reads as null instead of pointing at the previous one.
void PolygonKidsEmotionController::SetupAvatar(Transform* head,
                                               std::shared_ptr<const AvatarCustomizationConfig> config) {
    _config = std::move(config);
    _faceRenderer = nullptr;
    _leftEyebrow = nullptr;
    _rightEyebrow = nullptr;
    _leftEye = nullptr;
    _rightEye = nullptr;
    _adultFace = false;
    if (head) {
        // Every switched-on transform under the head, the head included; a switched-off
        // object hides its subtree.
        const std::function<void(Transform&)> walk = [&](Transform& at) {
            if (!at.GetGameObject().IsActiveSelf()) return;
            const std::string& name = at.GetGameObject().GetName();
            // The walk does not stop at a match, so the last face object in depth-first order sets
            // both the renderer and the adult flag.
            if (name.starts_with("SM_Chr") && name.find("Face") != std::string::npos) {
                _faceRenderer = at.GetGameObject().GetComponent<Platform::Engine::MeshRenderer>();
                _adultFace = name.find("Adult") != std::string::npos;
            }
            if (name == "Eyebrow_Left") _leftEyebrow = &at;
            if (name == "Eyebrow_Right") _rightEyebrow = &at;
            if (name == "Eyes_Left") _leftEye = &at;
            if (name == "Eyes_Right") _rightEye = &at;
            for (int child = 0; child < at.ChildCount(); ++child) walk(*at.GetChild(child));
        };
        walk(*head);
    }
    // Taken on the first call only. A later setup may find the parts in a pose, say an eyebrow
    // lowered by 0.01, and storing that would make the pose the new default.
    if (!_defaultsTaken) {
        _defaultsTaken = true;
        if (_leftEyebrow) _leftEyebrowDefault = _leftEyebrow.Get()->GetLocalPosition();
        if (_rightEyebrow) _rightEyebrowDefault = _rightEyebrow.Get()->GetLocalPosition();
        if (_leftEye) _leftEyeDefault = _leftEye.Get()->GetLocalPosition();
        if (_rightEye) _rightEyeDefault = _rightEye.Get()->GetLocalPosition();
    }
    _faceMaterial.reset();
    if (Platform::Engine::MeshRenderer* face = _faceRenderer.Get()) {
        // The shared material is copied so that a new face texture does not show on other
        // renderers using the same material. A renderer without one gets a blank material, which
        // keeps the texture calls working.
        const auto& shared = face->GetSharedMaterial();
        _faceMaterial = shared ? std::make_shared<Platform::Engine::Material>(*shared)
                               : std::make_shared<Platform::Engine::Material>();
        _faceMaterial->name = FaceMaterialName;
        face->SetSharedMaterial(_faceMaterial);
    }
}

void PolygonKidsEmotionController::SetFaceTexture(std::shared_ptr<const Platform::Engine::Texture> texture) {
    if (!_faceMaterial) return;
    _faceMaterial->mainTexture = std::move(texture);
    // The renderer's observers compare materials by object, so the change is given again.
    if (Platform::Engine::MeshRenderer* face = _faceRenderer.Get()) face->SetSharedMaterial(_faceMaterial);
}

// Only positions are remembered; rotation goes back to identity. Scale is restored for the eyes
// alone, since Brow_Wink is the one pose that changes a scale and it does so on an eye.
void PolygonKidsEmotionController::ResetToDefaultPositions() {
    const auto reset = [](Transform* transform, Vector3 position, bool eye) {
        if (!transform) return;
        transform->SetLocalPosition(position);
        transform->SetLocalRotation(Quaternion::Identity());
        if (eye) transform->SetLocalScale(Vector3::One());
    };
    reset(_leftEyebrow.Get(), _leftEyebrowDefault, false);
    reset(_rightEyebrow.Get(), _rightEyebrowDefault, false);
    reset(_leftEye.Get(), _leftEyeDefault, true);
    reset(_rightEye.Get(), _rightEyeDefault, true);
}

void PolygonKidsEmotionController::ChangeEyebrow(EyebrowType type) {
    if (_adultFace) return;
    ResetToDefaultPositions();
    switch (type) {
        case EyebrowType::Default:
            break;
        case EyebrowType::SmirkLeftBrow:
            Brow_SmirkLeft();
            break;
        case EyebrowType::SmirkBrow:
            Brow_SmirkRight();
            break;
        case EyebrowType::SadBrow:
            Brow_Sad();
            break;
        case EyebrowType::SurprisedBrow:
            Brow_Surprise();
            break;
        case EyebrowType::CryBrow:
            Brow_Cry();
            break;
        case EyebrowType::DisgustBrow:
            Brow_Disgust();
            break;
        case EyebrowType::AngerBrow:
            Brow_Anger();
            break;
        case EyebrowType::Wink:
            Brow_Wink();
            break;
        default:
            Platform::Log::Debug::LogError(fmt::format("Unsupported Eyebrow {0}", static_cast<int>(type)));
    }
}

// Relative, so calls add up: two moves of -0.01 lower the part by 0.02. This is why a pose needs
// ResetToDefaultPositions before it.
void PolygonKidsEmotionController::Move(Transform* transform, float up) {
    if (transform) transform->Translate({0.0f, up, 0.0f});
}

// Absolute in z, unlike Move: repeating a turn of 15 degrees leaves it at 15. The x and y angles
// are kept.
void PolygonKidsEmotionController::Turn(Transform* transform, float degrees) {
    if (!transform) return;
    const Vector3 angles = transform->GetLocalEulerAngles();
    transform->SetLocalEulerAngles({angles.x, angles.y, degrees});
}

void PolygonKidsEmotionController::Brow_SmirkLeft() { Move(_leftEyebrow.Get(), -0.01f); }

void PolygonKidsEmotionController::Brow_SmirkRight() { Move(_rightEyebrow.Get(), -0.01f); }

void PolygonKidsEmotionController::Brow_Sad() {
    Move(_leftEyebrow.Get(), -0.015f);
    Move(_rightEyebrow.Get(), -0.015f);
}

void PolygonKidsEmotionController::Brow_Surprise() {
    Move(_leftEyebrow.Get(), 0.01f);
    Move(_rightEyebrow.Get(), 0.01f);
}

// The moves come before the turns because Move follows the part's own y axis, which a turn tilts:
// after a turn of 15 degrees, a drop of 0.01 would also shift the eyebrow about 0.0026 sideways.
void PolygonKidsEmotionController::Brow_Cry() {
    Move(_leftEyebrow.Get(), -0.01f);
    Move(_rightEyebrow.Get(), -0.01f);
    Turn(_rightEyebrow.Get(), -15.0f);
    Turn(_leftEyebrow.Get(), 15.0f);
}

void PolygonKidsEmotionController::Brow_Disgust() {
    Turn(_rightEyebrow.Get(), -20.0f);
    Turn(_leftEyebrow.Get(), 20.0f);
}

// Same drop as Brow_Cry with the turns mirrored, so the eyebrows slant the opposite way.
void PolygonKidsEmotionController::Brow_Anger() {
    Move(_leftEyebrow.Get(), -0.01f);
    Move(_rightEyebrow.Get(), -0.01f);
    Turn(_rightEyebrow.Get(), 15.0f);
    Turn(_leftEyebrow.Get(), -15.0f);
}

// The eye is flattened to a tenth of its height and lowered with its eyebrow. It stays that way
// until ResetToDefaultPositions runs, as nothing else here restores the scale.
void PolygonKidsEmotionController::Brow_Wink() {
    Move(_rightEyebrow.Get(), -0.01f);
    if (Transform* eye = _rightEye.Get()) {
        eye->SetLocalScale({1.0f, 0.1f, 1.0f});
        Move(eye, -0.01f);
    }
}

void PolygonKidsEmotionController::SetEmotion(Emotions emotion, std::optional<bool> toothMissing) {
    // Stored before the early return below, so the flag is kept even when an adult face refuses to
    // wink. Leaving the argument out keeps the earlier value.
    if (toothMissing) _toothMissing = *toothMissing;
    if (emotion == Emotions::Winking && _adultFace) {
        Platform::Log::Debug::Log("Adults can't wink yet");
        return;
    }
    const bool kid = !_adultFace;
    // Done for each emotion, including those without a pose such as Smiling; otherwise the flat
    // eye of an earlier wink would remain.
    if (kid) ResetToDefaultPositions();
    // Skips only the eyebrows on an adult face; the texture in the same case is still changed.
    const auto pose = [this, kid](void (PolygonKidsEmotionController::*brow)()) {
        if (kid) (this->*brow)();
    };
    switch (emotion) {
        case Emotions::Smirking:
            pose(&PolygonKidsEmotionController::Brow_SmirkRight);
            SetFaceByNamePart("Smirk");
            break;
        case Emotions::Smiling:
            SetFaceByNamePart("Smile");
            break;
        case Emotions::Surprised:
            pose(&PolygonKidsEmotionController::Brow_Surprise);
            SetFaceByNamePart("Suprised");
            break;
        case Emotions::Disgusted:
            pose(&PolygonKidsEmotionController::Brow_Disgust);
            SetFaceByNamePart("Disgust");
            break;
        case Emotions::Frowning:
            pose(&PolygonKidsEmotionController::Brow_Sad);
            // The flag chooses the name part here as well as the list searched first: with a
            // missing tooth, "Frown2" is looked for among the toothless faces and then among the
            // normal ones.
            SetFaceByNamePart(_toothMissing ? "Frown2" : "Frown_02");
            break;
        case Emotions::Crying:
            pose(&PolygonKidsEmotionController::Brow_Cry);
            SetFaceByNamePart("Crying");
            break;
        case Emotions::Angry:
            pose(&PolygonKidsEmotionController::Brow_Anger);
            SetFaceByNamePart(_toothMissing ? "Frown_MissingTooth_01" : "Frown_01");
            break;
        case Emotions::Winking:
            pose(&PolygonKidsEmotionController::Brow_Wink);
            SetFaceByNamePart("Smirk");
            break;
        // Other values get the "Normal" face with the eyebrows at their defaults, and unlike in
        // ChangeEyebrow they are not logged as unsupported.
        default:
            SetFaceByNamePart("Normal");
    }
}

// The match is a case-sensitive substring test and the first hit wins, so list order matters when
// several names contain the part. Null entries are skipped.
void PolygonKidsEmotionController::SetFaceByNamePart(std::string_view part) {
    if (!_faceMaterial) return;
    const auto find = [part](const std::vector<std::shared_ptr<const Platform::Engine::Texture>>& faces)
        -> std::shared_ptr<const Platform::Engine::Texture> {
        for (const auto& face : faces) {
            if (face && face->GetName().find(part) != std::string::npos) return face;
        }
        return nullptr;
    };
    std::shared_ptr<const Platform::Engine::Texture> texture;
    if (_config && _toothMissing) texture = find(_config->AvatarToothlessFaces);
    // Reached with a texture only when the toothless list had a match; otherwise the normal faces
    // serve, so a toothless set need not cover each emotion.
    if (_config && !texture) texture = find(_config->AvatarNormalFaces);
    // The previous texture stays on the face, though SetEmotion has already posed the eyebrows by
    // now.
    if (!texture) {
        Platform::Log::Debug::LogError(fmt::format("Emotion {0} not present in Faces!", part));
        return;
    }
    SetFaceTexture(std::move(texture));
}

}  // namespace Game::Avatar
