/*
 * Checks how the layout manager turns the lengths of question and answers into a column split, a
 * font size, a size prefix and width limits, and how the formula text reads that prefix back.
 * Layout tests hand filler texts straight to the layout manager, then compare the results with the
 * popup's actual root size. The parser is checked on its own, without a popup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "game/questions/Popup/FormulaText.h"
#include "game/questions/Popup/McqQuestionImage.h"
#include "game/questions/Popup/McqQuestionPopupLayoutManager.h"
#include "game/questions/tests/McqQuestionPopupWorld.h"
#include "game/ui/api/Positioners/HorizontalSplitViewport.h"

namespace Game::Questions::Testing {
namespace {

// The count is of units, not bytes: 99 times a two-byte letter gives 198 bytes.
std::string Repeat(const std::string& unit, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

// Answers of the given lengths.
std::vector<McqOption> AnswersOf(const std::vector<int>& lengths) {
    std::vector<McqOption> options;
    // options.empty() is read before the push, so the flag is true for the first answer alone.
    for (const int length : lengths) options.push_back({"", Repeat("x", length), options.empty(), "", false});
    return options;
}

class McqQuestionPopupLayoutTest : public McqQuestionPopupTest {
protected:
    McqQuestionPopupLayoutTest() { Settle(); }

    // Works on a hand-made body, so no question has to be fetched to try a combination of lengths.
    void Layout(const std::string& question, const std::vector<int>& answers, bool picture = false) {
        McqMathContent body;
        body.QuestionText = question;
        body.AnswerOptions = AnswersOf(answers);
        if (picture) body.Image = StimulusImage{"http://pictures/q.png"};
        popup->layoutManager->Layout(body, *popup->questionText);
    }
    float Split() const { return popup->layoutManager->questionAnswersSplitViewport->splitPercent; }
    Platform::Engine::Vector2 RootSize() const {
        return popup->layoutManager->questionAnswersSplitViewport->RectTransform()->GetSize();
    }
    // The question column's width for the text, less its insets.
    float QuestionWidth() const { return Split() * RootSize().x - 40.0f; }
};

TEST_F(McqQuestionPopupLayoutTest, TheQuestionsLengthChoosesItsSizePrefixAndWidth) {
    // The trailing space belongs to the prefix: the expected text is the prefix directly followed
    // by the question.
    const std::string xLarge = "\\Large\\setlength{\\baselineskip}{0.2em} ";
    const std::string large = "\\large\\setlength{\\baselineskip}{0.1em} ";
    struct Case {
        std::string question;
        float size;
        std::string prefix;
        float widthFactor;
    };
    // The size falls from 36 to 28 as the question grows from 50 to 450 letters. The two cases at
    // 36 without accents differ in their prefix, and the longest question gives up the 0.7 width
    // factor.
    const std::vector<Case> cases = {
        {Repeat("a", 50), 36.0f, xLarge, 0.7f},
        {Repeat("a", 150), 36.0f, large, 0.7f},
        {Repeat("a", 350), 32.0f, "", 0.7f},
        {Repeat("a", 450), 28.0f, "", 1.0f},
        // Counted in UTF-16 units, not bytes: 99 letters of two bytes each are still short.
        {Repeat("\xC3\xA9", 99), 36.0f, xLarge, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.size());
        // Short answers leave the question 70 % of the width whatever its length.
        Layout(c.question, {2, 2, 3});
        EXPECT_FLOAT_EQ(Split(), 0.7f);
        // FontSize is the size that was set, before the prefix scales it.
        EXPECT_FLOAT_EQ(popup->questionText->FontSize(), c.size);
        // Text keeps the prefix, while ShownText and the label have it taken off.
        EXPECT_EQ(popup->questionText->Text(), c.prefix + c.question);
        EXPECT_EQ(popup->questionText->ShownText(), c.question);
        EXPECT_EQ(popup->questionText->label->GetText(), c.question);
        // In a root 1000 wide, a split of 0.7 leaves 700 - 40 = 660 for the question. The factor
        // 0.7 then gives 462 - 40 = 422, and the factor 1 gives 620.
        EXPECT_NEAR(popup->questionText->MaxWidth(), QuestionWidth() * c.widthFactor - 40.0f, 0.01f);
    }
}

TEST_F(McqQuestionPopupLayoutTest, TheSplitFollowsTheLengthsOfQuestionAndAnswers) {
    struct Case {
        int question;
        std::vector<int> answers;
        bool picture;
        float split;
    };
    // Answers totalling 79 letters still count as short and leave the question 0.7. From 80 on,
    // the split is the root of the question's length over the sum of both roots: 100 against 400
    // gives 10 / 30. The result is held between 0.3 and 0.7: 900 against 100 would be 0.75, and 4
    // against 400 about 0.09.
    const std::vector<Case> cases = {
        {16, {40, 39}, false, 0.7f},
        {16, {40, 40}, false, 4.0f / (4.0f + std::sqrt(80.0f))},
        {100, {100, 100, 100, 100}, false, 10.0f / 30.0f},
        // With a picture the question keeps at least half.
        {100, {100, 100, 100, 100}, true, 0.5f},
        {900, {50, 50}, false, 0.7f},
        {4, {200, 200}, false, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        Layout(Repeat("q", c.question), c.answers, c.picture);
        EXPECT_NEAR(Split(), c.split, 1e-6f);
    }
}

TEST_F(McqQuestionPopupLayoutTest, WithAPictureTheTextKeepsItsFullWidthAndThePictureIsBounded) {
    struct Case {
        int question;
        float size;
        // Of the column's height: the most for the shortest questions.
        float heightShare;
    };
    const std::vector<Case> cases = {{20, 36.0f, 0.75f}, {400, 28.0f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const std::string question = Repeat("q", c.question);
        Layout(question, {2, 2}, true);
        // Beside a picture no size prefix is added, even to 20 letters.
        EXPECT_EQ(popup->questionText->Text(), question);
        EXPECT_FLOAT_EQ(popup->questionText->FontSize(), c.size);
        // The 0.7 width factor is dropped too. For a question width of 660 the text may take 620
        // and the picture 660 * 0.95 = 627.
        EXPECT_NEAR(popup->questionText->MaxWidth(), QuestionWidth() - 40.0f, 0.01f);
        ASSERT_TRUE(popup->questionImage->MaxSize());
        EXPECT_NEAR(popup->questionImage->MaxSize()->x, QuestionWidth() * 0.95f, 0.01f);
        EXPECT_NEAR(popup->questionImage->MaxSize()->y, RootSize().y * c.heightShare, 0.01f);
    }
}

TEST(FormulaTextTest, TheOpeningSizeCommandsScaleTheTextAndAreTakenOff) {
    struct Case {
        std::string text;
        std::string shown;
        float scale;
    };
    // A size command counts only as a whole word at the start, after optional blanks, and a
    // line-spacing command behind it goes with it. Anything else, the empty text included, stays
    // as it is at scale 1.
    const std::vector<Case> cases = {
        {"\\Large\\setlength{\\baselineskip}{0.2em} x = 2", "x = 2", FormulaText::XLargeScale},
        {"\\large\\setlength{\\baselineskip}{0.1em} a < b", "a < b", FormulaText::LargeScale},
        {"  \\large y", "y", FormulaText::LargeScale},
        {"\\largest is not a size", "\\largest is not a size", 1.0f},
        {"\\frac{1}{2} of 6", "\\frac{1}{2} of 6", 1.0f},
        {"2 \\Large 3", "2 \\Large 3", 1.0f},
        {"", "", 1.0f},
    };
    for (const Case& c : cases) {
        const FormulaText::Parsed parsed = FormulaText::Parse(c.text);
        EXPECT_EQ(parsed.Text, c.shown) << c.text;
        EXPECT_FLOAT_EQ(parsed.Scale, c.scale) << c.text;
    }
    // One unit for the a, one for the accented letter and two for the emoji, out of seven bytes.
    EXPECT_EQ(McqQuestionPopupLayoutManager::Utf16Length("a\xC3\xA9\xF0\x9F\x98\x80"), 4);
}

TEST_F(McqQuestionPopupLayoutTest, AFormulaTextIsDrawnPlainAtItsScaledSize) {
    FormulaText& text = *popup->questionText;
    text.SetFontSize(30.0f);
    text.SetText("\\Large <b>x</b>");
    // With rich text off, a comparison such as a < b can't be taken for the start of a tag.
    EXPECT_FALSE(text.label->GetRichText());
    EXPECT_EQ(text.label->GetText(), "<b>x</b>");
    EXPECT_FLOAT_EQ(text.label->GetFontSize(), 30.0f * FormulaText::XLargeScale);
    EXPECT_FLOAT_EQ(text.ShownFontSize(), 30.0f * FormulaText::XLargeScale);
}

}  // namespace
}  // namespace Game::Questions::Testing
