/*
 * Turns the text lengths of one question into a column split, a text width and size, and a bound
 * for the picture, in a single pass through Layout. The lengths are measured first and the split
 * is set next, because the widths of the text and the picture are both taken from the question's
 * share. The text itself goes in after its width and size, and a forced rebuild closes the pass.
 * Outside that pass, an arriving answer only resets the answers' viewport.
 */
#include "game/questions/Popup/McqQuestionPopupLayoutManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Utf8.h"
#include "base/utils/StringUtils.h"
#include "game/questions/Popup/FormulaText.h"
#include "game/questions/Popup/McqQuestionImage.h"
#include "game/ui/api/Positioners/AlwaysFitInsideViewport.h"
#include "game/ui/api/Positioners/HorizontalSplitViewport.h"

namespace Game::Questions {

using Platform::Engine::Mathf;
using Platform::Engine::Vector2;

namespace {

// The question column keeps this much of its width free on each side of the text.
constexpr float TextInset = 40.0f;
// Text sizes by the question's length.
constexpr float NormalTextSize = 36.0f;
constexpr float ShortenedTextSize = 32.0f;
constexpr float LongTextSize = 28.0f;

}  // namespace

// Code points above 0xFFFF count twice, like the surrogate pair they need in UTF-16: "a" followed
// by one such emoji gives 3, though it takes 5 bytes in UTF-8.
int McqQuestionPopupLayoutManager::Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t c : Platform::Ui::Utf8::Decode(text)) length += c > 0xFFFF ? 2 : 1;
    return length;
}

void McqQuestionPopupLayoutManager::OnConstruct() {
    _config = Resolver().Resolve<MCQConfig>();
    _choiceSubscriber = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<McqChoiceSelectEventArgs>>();
}

std::vector<Platform::Bus::Subscription> McqQuestionPopupLayoutManager::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // An answer opens explanations: the answers are fitted again from the scale they have.
    subscriptions.push_back(SubscribeAsync<McqChoiceSelectEventArgs>(
        *_choiceSubscriber,
        [this](std::shared_ptr<const McqChoiceSelectEventArgs>, Platform::Async::CancellationToken) {
            if (answersViewport) answersViewport->Reset(false);
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void McqQuestionPopupLayoutManager::Layout(const IMcqContent& content, FormulaText& questionText) {
    // Used when no config was resolved. It is a named local, so the reference below stays valid
    // until the call ends.
    const MCQConfig defaults;
    const MCQConfig& config = _config ? *_config : defaults;
    const std::string& question = content.Question();
    const bool hasImage =
        content.StimulusImage() && !Base::Utils::StringUtils::IsNullOrWhiteSpace(content.StimulusImage()->Url);

    int questionLength = Utf16Length(question);
    // A picture question counts as at least MinTextLength long, so even an empty text beside a
    // picture is weighed against the answers as a text of that length.
    if (hasImage) questionLength = std::max(questionLength, config.MinTextLength);
    int answersLength = 0;
    for (const McqOption& option : content.Options()) answersLength += Utf16Length(option.Answer);
    const float s = std::sqrt(static_cast<float>(questionLength));

    // The question's share of the width: the longer the question against its answers, the
    // more; short answers always leave the question its largest share.
    float split = minMaxSplitPercent.y;
    if (answersLength >= config.MinTextLength) {
        // Square roots soften the contrast: 100 units against 400 give 10 / (10 + 20) = 0.33,
        // where plain lengths would give 0.2. With a picture that is raised to 0.5; without one it
        // stays, being inside the default limits of 0.3 and 0.7.
        const float e = s / (s + std::sqrt(static_cast<float>(answersLength)));
        split = (e > 0.5f || !hasImage) ? e : 0.5f;
    }
    split = std::clamp(split, minMaxSplitPercent.x, minMaxSplitPercent.y);
    if (questionAnswersSplitViewport) questionAnswersSplitViewport->SetSplitPercent(split);

    Platform::Ui::RectTransform* root =
        questionAnswersSplitViewport ? questionAnswersSplitViewport->RectTransform() : nullptr;
    const Vector2 rootSize = root ? root->GetSize() : Vector2{};
    const Platform::Engine::Vector3 rootScale =
        root ? root->GetTransform().GetLossyScale() : Platform::Engine::Vector3::One();
    const Platform::Engine::Vector3 textScale = questionText.GetTransform().GetLossyScale();
    // Converts the root's width into the text's own units. At equal scales a root 1392 wide, split
    // at 0.5, gives 696 - 40 = 656, and the second inset below leaves the text 616. Epsilon keeps
    // a zero scale from becoming a zero divisor.
    const float questionWidth =
        split * std::max(rootScale.x, Mathf::Epsilon) * rootSize.x / std::max(textScale.x, Mathf::Epsilon) - TextInset;
    const float widthFactor = !hasImage && questionLength <= config.MaxTextLengthWithShortenWidth
                                  ? config.TextWithoutImageWidthPercent
                                  : 1.0f;
    questionText.SetMaxWidth(questionWidth * widthFactor - TextInset);

    float textSize = LongTextSize;
    if (questionLength < config.MaxTextLength) {
        textSize = NormalTextSize;
    } else if (questionLength < config.MaxTextLengthWithShortenWidth) {
        textSize = ShortenedTextSize;
    }
    questionText.SetFontSize(textSize);

    if (answersViewport) answersViewport->Reset(true);

    std::string text = question;
    if (!hasImage) {
        // The length was measured without a prefix. The XLarge limit is tested first, as a text
        // under it may be under the Large limit too.
        if (questionLength < config.XLargeTextLengthThreshold) {
            text = config.XLargeTextPrefix + question;
        } else if (questionLength < config.LargeTextLengthThreshold) {
            text = config.LargeTextPrefix + question;
        }
    } else {
        // The shorter the question, the more of the column's height the picture may take.
        const float minRoot = std::sqrt(static_cast<float>(config.MinTextLength));
        const float maxRoot = std::sqrt(static_cast<float>(config.MaxTextLength));
        const float t = maxRoot > minRoot ? std::clamp((s - minRoot) / (maxRoot - minRoot), 0.0f, 1.0f) : 1.0f;
        // With the default shares, t = 0 gives 0.75 of the height, t = 0.5 gives 0.575 and t = 1
        // gives 0.4.
        const float heightShare = maxImageHeightPercent.y + (maxImageHeightPercent.x - maxImageHeightPercent.y) * t;
        const float maxHeight =
            std::max(rootScale.y, Mathf::Epsilon) * rootSize.y / std::max(textScale.y, Mathf::Epsilon) * heightShare;
        if (questionImage) questionImage->SetMaxSize(Vector2{questionWidth * maxImageWidthPercent, maxHeight});
    }
    questionText.SetText(std::move(text));
    if (root) Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

}  // namespace Game::Questions
