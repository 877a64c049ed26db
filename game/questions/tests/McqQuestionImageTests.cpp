/*
 * Takes the popup's question picture from request to display, with a picture source that the tests
 * answer by hand. The fixture queues a question with a picture and one without and starts a run,
 * so every test begins on q1 with its picture still pending. A test then answers with a texture or
 * a failure, or moves on to q2 first, and reads back sizes, textures and visibility. Fades and
 * growth are sampled by stepping the engine in small fixed slices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "base/math/ImageUtils.h"
#include "game/questions/Popup/McqFullscreenQuestion.h"
#include "game/questions/Popup/McqQuestionImage.h"
#include "game/questions/tests/McqQuestionPopupWorld.h"

namespace Game::Questions::Testing {
namespace {

using Base::Files::Testing::TestPicture;
using Platform::Engine::Vector2;

constexpr const char* PictureUrl = "http://pictures/sum.png";

class McqQuestionImageTest : public McqQuestionPopupTest {
protected:
    McqQuestionImageTest() {
        // At 10 by 10 and under its own name, the placeholder can't be mistaken for a loaded
        // picture.
        uiConfig->NoQuestionPictureImage.Texture = TestPicture("no-picture", 10, 10);
        // q2 has no picture, so a texture seen while it is on screen could only be q1's.
        content->Questions = {McqQuestion("q1", "std-a", SumOptions(), "What is 2 + 2?", PictureUrl),
                              McqQuestion("q2", "std-a")};
        Start(*StartArgs(nullptr));
    }
    McqQuestionImage& Image() { return *popup->questionImage; }
    bool ContainerShown() const { return Shown(popup->questionImageContainer); }
    static void ExpectSize(const Platform::Ui::RectTransform* rect, Vector2 size) {
        // A missing rect ends this helper before the dereference, but not the test that called it.
        ASSERT_NE(rect, nullptr);
        EXPECT_NEAR(rect->GetSize().x, size.x, 0.01f);
        EXPECT_NEAR(rect->GetSize().y, size.y, 0.01f);
    }
};

TEST_F(McqQuestionImageTest, APictureShowsOnceLoadedFittedIntoItsBoxAndGrowsItsContainer) {
    // Starting the run has asked for the picture once; until the answer comes, container and image
    // stay hidden.
    EXPECT_EQ(pictures->requested, std::vector<std::string>{PictureUrl});
    EXPECT_FALSE(ContainerShown());
    EXPECT_FALSE(Image().imageComponent->IsEnabled());

    const auto texture = TestPicture("sum", 400, 200);
    ASSERT_TRUE(pictures->Answer(PictureUrl, texture));
    EXPECT_TRUE(ContainerShown());
    EXPECT_TRUE(Image().imageComponent->IsEnabled());
    EXPECT_EQ(Image().imageComponent->GetTexture(), texture);
    ASSERT_TRUE(Image().MaxSize());
    // The padding comes off the box before fitting and goes back on for the plate, which keeps the
    // plate inside MaxSize. With a box of 300 by 300 and a padding of 20 by 20, 400 by 200 would
    // fit as 280 by 140 on a plate of 300 by 160.
    const Vector2 fitted =
        Base::Math::ImageUtils::ScaleToFit({400.0f, 200.0f}, *Image().MaxSize() - Image().backgroundPadding);
    const Vector2 background = fitted + Image().backgroundPadding;
    ExpectSize(Image().selfRect, fitted);
    ExpectSize(Image().backgroundRect, background);
    EXPECT_FLOAT_EQ(fitted.x, 2.0f * fitted.y);

    // The container grows from nothing with an overshoot, then rests at the plate's size.
    Platform::Ui::RectTransform& container = *Image().containerRect;
    EXPECT_FLOAT_EQ(container.GetTransform().GetLocalScale().x, 0.0f);
    bool overshot = false;
    // Eight steps make 0.4 seconds. The scale is read after each one because the overshoot is gone
    // by the end.
    for (int frame = 0; frame < 8; ++frame) {
        program.engine.Step(0.05);
        overshot = overshot || container.GetTransform().GetLocalScale().x > 1.0f;
    }
    EXPECT_TRUE(overshot);
    EXPECT_FLOAT_EQ(container.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_NEAR(container.GetSizeDelta().x, background.x, 0.01f);
    EXPECT_NEAR(container.GetSizeDelta().y, background.y, 0.01f);
}

TEST_F(McqQuestionImageTest, AFailedPictureShowsTheDefaultOne) {
    ASSERT_TRUE(pictures->Answer(PictureUrl, nullptr, false));
    EXPECT_TRUE(ContainerShown());
    EXPECT_EQ(Image().Texture(), uiConfig->NoQuestionPictureImage.Texture);
}

TEST_F(McqQuestionImageTest, APictureStillLoadingNeverShowsWithTheNextQuestion) {
    popup->FetchNextQuestion();
    Frames();
    ASSERT_EQ(QuestionId(), "q2");
    // The result of Answer is left unchecked: whether or not the request still waits, the picture
    // must not reach q2.
    pictures->Answer(PictureUrl, TestPicture("late", 40, 40));
    EXPECT_FALSE(ContainerShown());
    EXPECT_EQ(Image().Texture(), nullptr);
}

TEST_F(McqQuestionImageTest, TheEnlargedQuestionFadesInTakingThePointerOnlyWhenShownAndFadesOutReleasingIt) {
    const auto texture = TestPicture("sum", 400, 200);
    ASSERT_TRUE(pictures->Answer(PictureUrl, texture));
    McqFullscreenQuestion& fullscreen = *popup->fullscreenQuestion;
    Platform::Ui::CanvasGroup& group = *fullscreen.canvasGroup;
    EXPECT_FALSE(fullscreen.GetGameObject().IsActiveSelf());

    Press(popup->showFullscreenQuestionButton);
    EXPECT_TRUE(fullscreen.GetGameObject().IsActiveSelf());
    EXPECT_EQ(fullscreen.questionImage->Texture(), texture);
    // 0.15 seconds in, the fade is under way, and the group takes no input until it is complete.
    program.engine.Step(0.1);
    program.engine.Step(0.05);
    EXPECT_GT(group.GetAlpha(), 0.0f);
    EXPECT_LT(group.GetAlpha(), 1.0f);
    EXPECT_FALSE(group.GetInteractable());
    EXPECT_FALSE(group.GetBlocksRaycasts());
    program.engine.Steps(5, 0.05);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(group.GetInteractable());
    EXPECT_TRUE(group.GetBlocksRaycasts());

    // Input is released at once, while the object stays active until the fade has run.
    fullscreen.Hide(false);
    EXPECT_FALSE(group.GetInteractable());
    EXPECT_FALSE(group.GetBlocksRaycasts());
    EXPECT_TRUE(fullscreen.GetGameObject().IsActiveSelf());
    program.engine.Steps(6, 0.05);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_FALSE(fullscreen.GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace Game::Questions::Testing
