#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/avatar/Reskin/PolygonKidsEmotionController.h"
#include "game/avatar/tests/ReskinFixture.h"

namespace Game::Avatar {
namespace {

using Platform::Engine::HumanBodyBones;
using Platform::Engine::Vector3;
using Testing::NamedTexture;

// A kid model (or an adult one) with its face set up over the faces of every emotion.
struct FaceWorld {
    explicit FaceWorld(const char* face = "SM_Chr_Kid_Face_01") {
        Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        auto& scene = Engine.Get().Scenes().LoadScene("World");
        for (const char* name : {"Face_Normal_01", "Face_Smirk_01", "Face_Smile_01", "Face_Suprised_01",
                                 "Face_Disgust_01", "Face_Frown_01", "Face_Frown_02", "Face_Crying_01"}) {
            Config->AvatarNormalFaces.push_back(NamedTexture(name));
        }
        for (const char* name :
             {"Face_Frown2_MissingTooth", "Face_Frown_MissingTooth_01", "Face_Normal_MissingTooth"}) {
            Config->AvatarToothlessFaces.push_back(NamedTexture(name));
        }
        Testing::KidModelLook look;
        look.Face = face;
        Model = &Testing::BuildKidModel(scene, nullptr, look);
        Head = Model->GetComponent<Platform::Engine::Animator>()->GetBoneTransform(HumanBodyBones::Head);
        Face = Model->AddComponent<PolygonKidsEmotionController>();
        Face->SetupAvatar(Head, Config);
    }

    std::string Texture() const {
        return Face->FaceMaterial() && Face->FaceMaterial()->mainTexture ? Face->FaceMaterial()->mainTexture->GetName()
                                                                         : "";
    }
    // How far the part stands above its default and its local z turn.
    static float Raised(const Platform::Engine::Transform* part, Vector3 start) {
        return part->GetLocalPosition().y - start.y;
    }
    static float Turn(const Platform::Engine::Transform* part) {
        float z = part->GetLocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    Platform::Testing::SteppedEngine Engine;
    std::shared_ptr<AvatarCustomizationConfig> Config = std::make_shared<AvatarCustomizationConfig>();
    Platform::Engine::GameObject* Model = nullptr;
    Platform::Engine::Transform* Head = nullptr;
    PolygonKidsEmotionController* Face = nullptr;
};

const Vector3 BrowStart{0.0f, 0.2f, 0.1f};
const Vector3 EyeStart{0.0f, 0.15f, 0.1f};

// Each emotion's face texture by its name part, with and without a missing tooth (a
// toothless list without the part falls back to the normal faces).
TEST(PolygonKidsEmotionController, EmotionsChooseTheirFaceTextureByNamePart) {
    struct Case {
        Emotions emotion;
        bool toothMissing;
        const char* texture;
    };
    const Case cases[] = {
        {Emotions::Default, false, "Face_Normal_01"},
        {Emotions::Default, true, "Face_Normal_MissingTooth"},
        {Emotions::Smirking, false, "Face_Smirk_01"},
        {Emotions::Smiling, false, "Face_Smile_01"},
        {Emotions::Smiling, true, "Face_Smile_01"},
        {Emotions::Surprised, false, "Face_Suprised_01"},
        {Emotions::Disgusted, false, "Face_Disgust_01"},
        {Emotions::Frowning, false, "Face_Frown_02"},
        {Emotions::Frowning, true, "Face_Frown2_MissingTooth"},
        {Emotions::Crying, false, "Face_Crying_01"},
        {Emotions::Angry, false, "Face_Frown_01"},
        {Emotions::Angry, true, "Face_Frown_MissingTooth_01"},
        {Emotions::Winking, false, "Face_Smirk_01"},
        {static_cast<Emotions>(42), false, "Face_Normal_01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.emotion) << " tooth " << c.toothMissing);
        FaceWorld world;
        world.Face->SetEmotion(c.emotion, c.toothMissing);
        EXPECT_EQ(world.Texture(), c.texture);
        EXPECT_EQ(world.Face->IsToothMissing(), c.toothMissing);
    }
}

// The emotions' eyebrow poses: moves along the eyebrows' own y axis, turns about z, and
// the wink's squashed right eye. Each pose starts from the defaults.
TEST(PolygonKidsEmotionController, EyebrowTypesPoseTheEyebrowsFromTheirDefaults) {
    struct Case {
        EyebrowType type;
        float leftUp, rightUp, leftTurn, rightTurn;
        bool wink;
    };
    const Case cases[] = {
        {EyebrowType::Default, 0, 0, 0, 0, false},
        {EyebrowType::SmirkLeftBrow, -0.01f, 0, 0, 0, false},
        {EyebrowType::SmirkBrow, 0, -0.01f, 0, 0, false},
        {EyebrowType::SadBrow, -0.015f, -0.015f, 0, 0, false},
        {EyebrowType::SurprisedBrow, 0.01f, 0.01f, 0, 0, false},
        {EyebrowType::CryBrow, -0.01f, -0.01f, 15, -15, false},
        {EyebrowType::DisgustBrow, 0, 0, 20, -20, false},
        {EyebrowType::AngerBrow, -0.01f, -0.01f, -15, 15, false},
        {EyebrowType::Wink, 0, -0.01f, 0, 0, true},
    };
    FaceWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A pose taken before shows the reset: nothing of it stays.
        world.Face->ChangeEyebrow(EyebrowType::Wink);
        world.Face->ChangeEyebrow(EyebrowType::CryBrow);
        world.Face->ChangeEyebrow(c.type);
        EXPECT_NEAR(FaceWorld::Raised(world.Face->LeftEyebrow(), BrowStart), c.leftUp, 1e-5f);
        EXPECT_NEAR(FaceWorld::Raised(world.Face->RightEyebrow(), BrowStart), c.rightUp, 1e-5f);
        EXPECT_NEAR(FaceWorld::Turn(world.Face->LeftEyebrow()), c.leftTurn, 1e-3f);
        EXPECT_NEAR(FaceWorld::Turn(world.Face->RightEyebrow()), c.rightTurn, 1e-3f);
        EXPECT_NEAR(world.Face->RightEye()->GetLocalScale().y, c.wink ? 0.1f : 1.0f, 1e-6f);
        EXPECT_NEAR(FaceWorld::Raised(world.Face->RightEye(), EyeStart), c.wink ? -0.01f : 0.0f, 1e-5f);
        EXPECT_NEAR(FaceWorld::Raised(world.Face->LeftEye(), EyeStart), 0.0f, 1e-6f);
    }
}

// A type outside the list resets the eyebrows and says which value it was.
TEST(PolygonKidsEmotionController, AnUnknownEyebrowTypeResetsAndIsLogged) {
    FaceWorld world;
    world.Face->ChangeEyebrow(EyebrowType::AngerBrow);
    Platform::Testing::ScopedRecordingLogHandler log;
    world.Face->ChangeEyebrow(static_cast<EyebrowType>(9));
    EXPECT_THAT(log.Messages(), testing::ElementsAre("Unsupported Eyebrow 9"));
    EXPECT_NEAR(FaceWorld::Raised(world.Face->LeftEyebrow(), BrowStart), 0.0f, 1e-6f);
    EXPECT_NEAR(FaceWorld::Turn(world.Face->RightEyebrow()), 0.0f, 1e-4f);
}

// An adult face keeps its eyebrows whatever the type or emotion, changes only its texture,
// and does not wink.
TEST(PolygonKidsEmotionController, AnAdultFaceKeepsItsEyebrowsAndDoesNotWink) {
    FaceWorld world("SM_Chr_Adult_Face_01");
    ASSERT_TRUE(world.Face->IsAdultFace());
    Platform::Testing::ScopedRecordingLogHandler log;
    world.Face->ChangeEyebrow(EyebrowType::SadBrow);
    world.Face->SetEmotion(Emotions::Crying);
    EXPECT_EQ(world.Texture(), "Face_Crying_01");
    world.Face->SetEmotion(Emotions::Winking);
    EXPECT_EQ(world.Texture(), "Face_Crying_01");
    EXPECT_THAT(log.Messages(), testing::ElementsAre("Adults can't wink yet"));
    EXPECT_NEAR(FaceWorld::Raised(world.Face->LeftEyebrow(), BrowStart), 0.0f, 1e-6f);
    EXPECT_NEAR(FaceWorld::Turn(world.Face->LeftEyebrow()), 0.0f, 1e-4f);
    EXPECT_NEAR(world.Face->RightEye()->GetLocalScale().y, 1.0f, 1e-6f);
}

// The face gets a material of its own ("AvatarFace", copied from its shared one) at each
// setup, while the defaults recorded at the first setup stay; without faces of a name
// part, or without a face, nothing changes.
TEST(PolygonKidsEmotionController, SetupGivesTheFaceItsOwnMaterialAndKeepsTheFirstDefaults) {
    FaceWorld world;
    auto* renderer =
        world.Head->Find("SM_Chr_Kid_Face_01")->GetGameObject().GetComponent<Platform::Engine::MeshRenderer>();
    const auto first = world.Face->FaceMaterial();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, PolygonKidsEmotionController::FaceMaterialName);
    EXPECT_EQ(renderer->GetSharedMaterial(), first);

    world.Face->LeftEyebrow()->SetLocalPosition({0.0f, 0.5f, 0.1f});
    world.Face->SetupAvatar(world.Head, world.Config);
    EXPECT_NE(world.Face->FaceMaterial(), first);
    world.Face->ResetToDefaultPositions();
    EXPECT_NEAR(FaceWorld::Raised(world.Face->LeftEyebrow(), BrowStart), 0.0f, 1e-6f);

    world.Config->AvatarNormalFaces.clear();
    Platform::Testing::ScopedRecordingLogHandler log;
    world.Face->SetEmotion(Emotions::Smiling);
    EXPECT_THAT(log.Messages(), testing::ElementsAre("Emotion Smile not present in Faces!"));

    world.Face->SetupAvatar(nullptr, world.Config);
    EXPECT_EQ(world.Face->FaceMaterial(), nullptr);
    world.Face->SetFaceTexture(NamedTexture("Face_Normal_01"));
    world.Face->SetEmotion(Emotions::Smiling);
    EXPECT_EQ(log.Messages().size(), 1u);
}

}  // namespace
}  // namespace Game::Avatar
