/*
 * Builds the question popup's whole object tree in code and wires it into the components that run
 * it. BuildQuestionPopup makes the window, then the header, the content, loading and error views
 * and the enlarged question, storing a pointer to each part in McqQuestionPopup as it goes.
 * BuildChoice is not called during that build: it is handed over as the popup's choice template
 * and makes one answer row per call. The helpers place parts by offsets from the parent's top left
 * corner or by anchors, and parts created later lie over earlier siblings, so the order of
 * creation matters.
 */
#include "game/questions/Popup/QuestionPopupContent.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"
#include "Platform/Ui/UIObjects.h"
#include "game/questions/Popup/FormulaText.h"
#include "game/questions/Popup/McqChoiceComponent.h"
#include "game/questions/Popup/McqFullscreenQuestion.h"
#include "game/questions/Popup/McqQuestionImage.h"
#include "game/questions/Popup/McqQuestionPopup.h"
#include "game/questions/Popup/McqQuestionPopupLayoutManager.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/Positioners/AlwaysFitInsideViewport.h"
#include "game/ui/api/Positioners/HorizontalSplitViewport.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/UIPopupCloser.h"

namespace Game::Questions {

namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

// The window, in canvas units of the 1920 x 1080 canvas.
constexpr Vector2 ViewSize{1440.0f, 860.0f};
constexpr float Inset = 24.0f;
// 1440 less an inset on both sides: 1392. The content, loading and error views all take this
// width.
constexpr float ContentWidth = ViewSize.x - 2.0f * Inset;
// The mastery row ends at 76 + 36 = 112, which leaves 12 units above the views. They end at 124 +
// 640 = 764 of the window's 860.
constexpr float ContentTop = 124.0f;
constexpr float ContentHeight = 640.0f;
constexpr float FooterHeight = 56.0f;
// 640 - 56 - 16 = 568: the columns stop 16 units above the footer buttons, which start at 584.
constexpr float SplitHeight = ContentHeight - FooterHeight - 16.0f;
constexpr float AnswerHeight = 72.0f;
constexpr float ExplanationHeight = 56.0f;
constexpr float AnswerTextSize = 28.0f;
constexpr Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color AnswerTextColor{0.1f, 0.12f, 0.18f, 1.0f};
constexpr Color ButtonColor{0.13f, 0.59f, 0.95f, 1.0f};
constexpr Color PanelColor{0.18f, 0.21f, 0.3f, 1.0f};

// A plain picture of one colour: the answer's plate in each of its states.
std::shared_ptr<Platform::Ui::Sprite> SolidSprite(const char* name, Color color) {
    constexpr int Side = 4;
    // Adding 0.5 rounds to the nearest byte: 0.1 gives 25.5 + 0.5 = 26, and 1.0 gives 255. The
    // channels must stay within 0 to 1, since a larger value would not fit the byte.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255.0f + 0.5f); };
    std::vector<std::uint8_t> pixels;
    pixels.reserve(Side * Side * 4);
    for (int i = 0; i < Side * Side; ++i) {
        pixels.push_back(channel(color.r));
        pixels.push_back(channel(color.g));
        pixels.push_back(channel(color.b));
        pixels.push_back(channel(color.a));
    }
    auto sprite =
        Platform::Ui::Sprite::Create(std::make_shared<Platform::Ui::Texture2D>(name, Side, Side, std::move(pixels)));
    sprite->SetName(name);
    return sprite;
}

Platform::Ui::Label* Text(RectTransform& parent, const char* name, Vector2 at, Vector2 size, float fontSize,
                          Color color = TextColor) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    // Labels lie over buttons and plates, so they are kept from taking the pointer themselves.
    label->SetRaycastTarget(false);
    return label;
}

// The formula sits on the same object as the label it writes to, and callers reach that label
// through the formula, as BuildChoice does to align the answer's text.
FormulaText* Formula(RectTransform& parent, const char* name, Vector2 at, Vector2 size, float fontSize,
                     Color color = TextColor) {
    Platform::Ui::Label* label = Text(parent, name, at, size, fontSize, color);
    auto* formula = label->GetGameObject().AddComponent<FormulaText>();
    formula->label = label;
    formula->SetFontSize(fontSize);
    return formula;
}

// The plate, the button and its click area share one object; the caption is a child of the same
// size, so centring it centres it on the button.
Platform::Ui::Button* TextButton(RectTransform& parent, const char* name, const char* caption, Vector2 at,
                                 Vector2 size) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    rect.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(ButtonColor);
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    Platform::Ui::Label* label = Text(rect, "Caption", {0.0f, 0.0f}, size, 24.0f);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label->SetText(caption);
    return button;
}

// A picture fitted into a box: the box (hidden until a picture is set), its plate and
// the picture, centred.
McqQuestionImage& Picture(RectTransform& holder, RectTransform& box) {
    // Created before the picture so that it lies behind it.
    RectTransform& plate = UIObjects::Create("Background", box);
    plate.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    RectTransform& picture = UIObjects::Create("Picture", box);
    auto* raw = picture.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    // The component goes on the holder, not on the box: the box is switched off below, and a
    // component on it would be switched off along with it. The holder must therefore be an object
    // that stays active on its own.
    auto* image = holder.GetGameObject().AddComponent<McqQuestionImage>();
    image->containerRect = &box;
    image->selfRect = &picture;
    image->backgroundRect = &plate;
    image->imageComponent = raw;
    box.GetGameObject().SetActive(false);
    return *image;
}

// A column of the split: anchored on its side, as tall as the split.
RectTransform& Column(RectTransform& split, const char* name, float anchorX) {
    RectTransform& column = UIObjects::Create(name, split);
    column.SetAnchorMin({anchorX, 0.0f});
    column.SetAnchorMax({anchorX, 1.0f});
    // The pivot lies on the anchored edge, so a change of width moves only the inner edge: the
    // left column grows to the right and the right column to the left.
    column.SetPivot({anchorX, 0.5f});
    // Both columns start at half the split, 696 of 1392. The zero height adds nothing to the
    // anchors' full stretch.
    column.SetSizeDelta({split.GetSizeDelta().x * 0.5f, 0.0f});
    column.SetAnchoredPosition({0.0f, 0.0f});
    return column;
}

// Positions are reckoned on the 1920 x 1080 canvas: the text and the picture area leave 120 units
// on each side (120 + 1680 + 120), the text ends at 440, and the picture area runs from 460 to
// 1020.
McqFullscreenQuestion& BuildFullscreenQuestion(RectTransform& root) {
    RectTransform& view = UIObjects::Create("FullscreenQuestion", root);
    UIObjects::Stretch(view);
    view.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.05f, 0.06f, 0.1f, 0.96f});
    auto* group = view.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto* fullscreen = view.GetGameObject().AddComponent<McqFullscreenQuestion>();
    fullscreen->canvasGroup = group;
    fullscreen->questionText = Formula(view, "QuestionText", {120.0f, 80.0f}, {1680.0f, 360.0f}, 36.0f);
    RectTransform& area = UIObjects::CreateFromTopLeft("PictureArea", view, {120.0f, 460.0f}, {1680.0f, 560.0f});
    RectTransform& box = UIObjects::Create("PictureContainer", area);
    box.SetSizeDelta({1680.0f, 560.0f});
    fullscreen->questionImage = &Picture(area, box);
    Platform::Ui::Button* close = TextButton(view, "CloseButton", "X", {1820.0f, 24.0f}, {64.0f, 64.0f});
    // The captured pointer is to a component on the button's own parent, so the button does not
    // outlive it while the tree stays whole.
    close->GetOnClick().AddListener([fullscreen] { fullscreen->Hide(false); });
    return *fullscreen;
}

}  // namespace

// Returns the row inactive, with its fields filled; whoever takes it has to activate it. The row's
// height comes from its children: 72 for the answer alone, 128 once the explanation of 56 is
// shown.
McqChoiceComponent& QuestionPopupContent::BuildChoice(RectTransform& parent) {
    RectTransform& root = UIObjects::Create("McqChoice", parent);
    GameObject& object = root.GetGameObject();
    object.SetActive(false);
    root.SetSizeDelta({600.0f, AnswerHeight});
    auto* layout = object.AddComponent<Platform::Ui::VerticalLayoutGroup>();
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandHeight(false);
    // One image serves as both the button's plate and the result indicator, so swapping its sprite
    // recolours the whole row, explanation included.
    auto* indicator = object.AddComponent<Platform::Ui::Image>();
    auto* button = object.AddComponent<Platform::Ui::Button>();
    auto* choice = object.AddComponent<McqChoiceComponent>();
    choice->button = button;
    choice->resultIndicator = indicator;
    // Plain plates of a few pixels each: the pool makes ten buttons or so.
    choice->noResultSprite = SolidSprite("McqChoiceNoResult", {0.93f, 0.94f, 0.96f, 1.0f});
    choice->correctSprite = SolidSprite("McqChoiceCorrect", {0.55f, 0.86f, 0.56f, 1.0f});
    choice->wrongSprite = SolidSprite("McqChoiceWrong", {0.95f, 0.52f, 0.5f, 1.0f});
    indicator->SetSprite(choice->noResultSprite);

    RectTransform& answer = UIObjects::Create("Answer", root);
    answer.GetGameObject().AddComponent<Platform::Ui::LayoutElement>()->SetPreferredHeight(AnswerHeight);
    // The text spans 20 to 500 across and the icons 520 to 560, so a long answer does not run
    // under them. Eight units stay free above and below the text.
    choice->choiceText =
        Formula(answer, "ChoiceText", {20.0f, 8.0f}, {480.0f, AnswerHeight - 16.0f}, AnswerTextSize, AnswerTextColor);
    choice->choiceText->label->SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    RectTransform& icons = UIObjects::CreateFromTopLeft("Icons", answer, {520.0f, 16.0f}, {40.0f, 40.0f});
    choice->iconsContainer = &icons.GetGameObject();
    // Both icons fill the same square, and the wrong one, created later, covers the correct one.
    // Only their container is switched off below, so showing it also calls for switching the icons
    // one by one.
    RectTransform& correct = UIObjects::Create("CorrectIcon", icons);
    UIObjects::Stretch(correct);
    correct.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.18f, 0.62f, 0.2f, 1.0f});
    choice->correctIcon = &correct.GetGameObject();
    RectTransform& wrong = UIObjects::Create("WrongIcon", icons);
    UIObjects::Stretch(wrong);
    wrong.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.8f, 0.2f, 0.18f, 1.0f});
    choice->wrongIcon = &wrong.GetGameObject();
    icons.GetGameObject().SetActive(false);

    RectTransform& explanation = UIObjects::Create("Explanation", root);
    explanation.GetGameObject().AddComponent<Platform::Ui::LayoutElement>()->SetPreferredHeight(ExplanationHeight);
    choice->explanationContainer = &explanation.GetGameObject();
    choice->explanationText =
        Formula(explanation, "ExplanationText", {20.0f, 0.0f}, {540.0f, ExplanationHeight}, 22.0f, AnswerTextColor);
    // An inactive child takes no room in the layout group, so the row stays at the answer's height
    // until the explanation is activated.
    explanation.GetGameObject().SetActive(false);
    return *choice;
}

// Expects the canvas the window is to live under and returns the popup component placed on the
// window's root object. The parts refer to one another by plain pointers, so they have to be kept
// or destroyed together.
McqQuestionPopup& QuestionPopupContent::BuildQuestionPopup(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    Game::UI::UIPopup& window =
        Game::UI::PopupContent::BuildPopup(canvas, "McqQuestionPopup", std::move(animation), ViewSize);
    RectTransform& view = Game::UI::PopupContent::View(window);
    GameObject& root = window.GetGameObject();
    auto* popup = root.AddComponent<McqQuestionPopup>();
    popup->popup = &window;

    // The title ends at 24 + 1312 = 1336 and the close button starts at 1368, which leaves 32
    // units between them.
    popup->titleText = Text(view, "Title", {Inset, 20.0f}, {ContentWidth - 80.0f, 48.0f}, 32.0f);
    Platform::Ui::Button* close =
        TextButton(view, "CloseButton", "X", {ViewSize.x - Inset - 48.0f, 20.0f}, {48.0f, 48.0f});
    // On the dimmer, which takes the pointer only while the window shows: the close
    // button, a click around the window and the close key put it away.
    auto* closer = window.background.Get()->GetGameObject().AddComponent<Game::UI::UIPopupCloser>();
    closer->popup = &window;
    closer->closeButtons = {close};

    popup->masteryText = Text(view, "MasteryLabel", {Inset, 76.0f}, {760.0f, 36.0f}, 26.0f);
    // The bar and its percentage share this parent, so they can be shown or hidden together while
    // the mastery label stays. The bar takes 0 to 360 and the text 380 to 560.
    RectTransform& mastery = UIObjects::CreateFromTopLeft("MasteryPercent", view, {820.0f, 76.0f}, {560.0f, 36.0f});
    popup->masteryPercentParent = &mastery.GetGameObject();
    popup->masteryPercentSlider =
        Game::UI::PopupContent::ValueBar(mastery, "MasteryBar", {0.0f, 12.0f}, {360.0f, 12.0f},
                                         {0.25f, 0.28f, 0.35f, 1.0f}, {0.30f, 0.69f, 0.31f, 1.0f});
    popup->masteryPercentText = Text(mastery, "MasteryPercentText", {380.0f, 0.0f}, {180.0f, 36.0f}, 26.0f);

    // The content view: the question and its answers side by side, and the buttons below.
    RectTransform& content =
        UIObjects::CreateFromTopLeft("ContentView", view, {Inset, ContentTop}, {ContentWidth, ContentHeight});
    popup->contentView = &content.GetGameObject();
    RectTransform& split =
        UIObjects::CreateFromTopLeft("QuestionAnswers", content, {0.0f, 0.0f}, {ContentWidth, SplitHeight});
    // The order of the anchors matters: 0 pins this column to the left edge and 1 pins the next to
    // the right, matching leftWindow and rightWindow below.
    RectTransform& questionColumn = Column(split, "QuestionColumn", 0.0f);
    RectTransform& answersColumn = Column(split, "AnswersColumn", 1.0f);
    auto* splitter = split.GetGameObject().AddComponent<Game::UI::HorizontalSplitViewport>();
    splitter->leftWindow = &questionColumn;
    splitter->rightWindow = &answersColumn;
    splitter->parentTransform = &split;

    popup->questionText = Formula(questionColumn, "QuestionText", {20.0f, 16.0f}, {640.0f, 240.0f}, 36.0f);
    // The text above ends at 256 and this box spans 270 to 550, inside the column's 568. These are
    // starting sizes; the layout manager bounds the picture for each question that has one.
    RectTransform& pictureBox =
        UIObjects::CreateFromTopLeft("QuestionImageContainer", questionColumn, {20.0f, 270.0f}, {640.0f, 280.0f});
    popup->questionImage = &Picture(questionColumn, pictureBox);
    popup->questionImage->resizeContainer = true;
    popup->questionImageContainer = &pictureBox.GetGameObject();
    // Created after the text and the picture box, so it lies over them in the column's corner,
    // where it overlaps the start of the text's area.
    popup->showFullscreenQuestionButton =
        TextButton(questionColumn, "ShowFullscreenQuestionButton", "+", {0.0f, 0.0f}, {40.0f, 40.0f});

    // The height starts at zero and follows the rows through the size fitter. Four closed answers
    // need 4 * 72 + 3 * 12 = 324 units; with every explanation open they need 4 * 128 + 36 = 548.
    RectTransform& choices = UIObjects::CreateFromTopLeft("Answers", answersColumn, {0.0f, 0.0f}, {640.0f, 0.0f});
    auto* column = choices.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    column->SetSpacing(12.0f);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    choices.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>()->SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    auto* fit = choices.GetGameObject().AddComponent<Game::UI::AlwaysFitInsideViewport>();
    // The fit is measured against the whole column, so the answers' room changes with the split.
    fit->viewport = &answersColumn;
    popup->choiceContainer = &choices;
    // The lambda captures nothing, so it can be called long after this function has returned; the
    // parent comes with each call.
    popup->choiceTemplate = [](RectTransform& parent) -> McqChoiceComponent& { return BuildChoice(parent); };

    // These pointers are copied, so the splitter, the fit and the picture must exist by now.
    // Layout checks each for null and would skip its step without a word. It takes the split's own
    // rectangle as its root, which is why the component order on that object does not matter to
    // it.
    auto* layout = split.GetGameObject().AddComponent<McqQuestionPopupLayoutManager>();
    layout->questionAnswersSplitViewport = splitter;
    layout->answersViewport = fit;
    layout->questionImage = popup->questionImage;
    popup->layoutManager = layout;

    popup->reportButton =
        TextButton(content, "ReportButton", "Report", {0.0f, ContentHeight - FooterHeight}, {180.0f, FooterHeight});
    // Spans 1152 to 1392, flush with the right edge. Only the placeholder is switched off; the
    // button inside stays active, so activating the placeholder is enough to show it.
    RectTransform& placeholder =
        UIObjects::CreateFromTopLeft("NextQuestionPlaceholder", content,
                                     {ContentWidth - 240.0f, ContentHeight - FooterHeight}, {240.0f, FooterHeight});
    popup->nextQuestionPlaceholder = &placeholder.GetGameObject();
    popup->nextQuestionButton =
        TextButton(placeholder, "NextQuestionButton", "Next", {0.0f, 0.0f}, {240.0f, FooterHeight});
    placeholder.GetGameObject().SetActive(false);

    // Over the content while an answer is handled.
    RectTransform& busy = UIObjects::Create("LoadingContainer", content);
    UIObjects::Stretch(busy);
    busy.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    // Half the width less half of 120, and half the height less half of 48, put the indicator's
    // box in the middle.
    Text(busy, "Indicator", {ContentWidth * 0.5f - 60.0f, ContentHeight * 0.5f - 24.0f}, {120.0f, 48.0f}, 32.0f)
        ->SetText("...");
    popup->loadingContainer = &busy.GetGameObject();
    busy.GetGameObject().SetActive(false);

    // Takes the same rectangle as the content and error views, so switching between them does not
    // move the window's other parts.
    RectTransform& loading =
        UIObjects::CreateFromTopLeft("LoadingView", view, {Inset, ContentTop}, {ContentWidth, ContentHeight});
    Platform::Ui::Label* loadingText =
        Text(loading, "Text", {0.0f, ContentHeight * 0.5f - 30.0f}, {ContentWidth, 60.0f}, 32.0f);
    loadingText->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    loadingText->SetText("Loading...");
    popup->loadingView = &loading.GetGameObject();

    RectTransform& error =
        UIObjects::CreateFromTopLeft("ErrorView", view, {Inset, ContentTop}, {ContentWidth, ContentHeight});
    error.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(PanelColor);
    popup->errorText = Text(error, "ErrorText", {40.0f, 200.0f}, {ContentWidth - 80.0f, 120.0f}, 28.0f);
    popup->errorText->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // The text ends at 320 and the button starts at 360; 696 - 120 = 576 centres its 240 units.
    popup->retryButton =
        TextButton(error, "RetryButton", "Retry", {ContentWidth * 0.5f - 120.0f, 360.0f}, {240.0f, FooterHeight});
    popup->errorView = &error.GetGameObject();
    // With these two off, the loading view alone is left showing, which agrees with the popup's
    // initial view type, Loading.
    content.GetGameObject().SetActive(false);
    error.GetGameObject().SetActive(false);

    // Over the window and the dimmer.
    popup->fullscreenQuestion = &BuildFullscreenQuestion(*root.GetComponent<RectTransform>());
    // Comes after all the wiring, so a component that starts on activation finds its fields
    // already filled.
    root.SetActive(true);
    return *popup;
}

}  // namespace Game::Questions
