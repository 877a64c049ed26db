#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "game/questions/api/GeneratedContent.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {
class AlwaysFitInsideViewport;
class HorizontalSplitViewport;
}  // namespace Game::UI

namespace Game::Questions {

class FormulaText;
class McqQuestionImage;

// Shares the popup's width between the question and its answers by their lengths, sizes
// the question text, and bounds the question's picture. Lengths count UTF-16 code units.
// The answers are fitted into their column again after every answer.
class McqQuestionPopupLayoutManager : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    Game::UI::HorizontalSplitViewport* questionAnswersSplitViewport = nullptr;
    Game::UI::AlwaysFitInsideViewport* answersViewport = nullptr;
    McqQuestionImage* questionImage = nullptr;
    Platform::Engine::Vector2 minMaxSplitPercent{0.3f, 0.7f};
    float maxImageWidthPercent = 0.95f;
    Platform::Engine::Vector2 maxImageHeightPercent{0.4f, 0.75f};

    // Lays the question out and puts its text (with its size prefix) into questionText.
    void Layout(const IMcqContent& content, FormulaText& questionText);

    // The length of a UTF-8 text in UTF-16 code units.
    static int Utf16Length(std::string_view text);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    std::shared_ptr<const MCQConfig> _config;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<McqChoiceSelectEventArgs>> _choiceSubscriber;
};

}  // namespace Game::Questions
