#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/questions/Popup/McqPopupEnums.h"
#include "game/questions/api/GeneratedContent.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Questions {

class FormulaText;

// One answer button of the question popup. Repaint puts an option on it; a click (once per
// question) marks it right or wrong and publishes McqChoiceSelectEventArgs, waiting for
// every handler of the answer. Every button of the question then stops taking clicks,
// the correct options show as correct, and explanations open: after the skip answer on
// every correct option that has one, else on the chosen option when it was wrong.
class McqChoiceComponent : public Game::World::CompositeSubscriberComponent {
public:
    // The skip answer's tint: 255, 194, 194.
    static constexpr Platform::Engine::Color IDontKnowColor{1.0f, 0.7608f, 0.7608f, 1.0f};

    // Content.
    FormulaText* choiceText = nullptr;
    Platform::Ui::Button* button = nullptr;
    Platform::Ui::Image* resultIndicator = nullptr;
    std::shared_ptr<Platform::Ui::Sprite> noResultSprite;
    std::shared_ptr<Platform::Ui::Sprite> correctSprite;
    std::shared_ptr<Platform::Ui::Sprite> wrongSprite;
    Platform::Engine::GameObject* explanationContainer = nullptr;
    FormulaText* explanationText = nullptr;
    Platform::Engine::GameObject* iconsContainer = nullptr;
    Platform::Engine::GameObject* correctIcon = nullptr;
    Platform::Engine::GameObject* wrongIcon = nullptr;

    // Starts showing the option: its answer at once, its clean state one frame later.
    void Repaint(McqOption option, std::shared_ptr<const GeneratedContent> question, std::string questionText,
                 std::string triggerId);
    // The click: ignored unless the option is still unanswered.
    void OnClick();

    McqChoiceResult Result() const { return _result; }
    const McqOption& Option() const { return _option; }
    const std::shared_ptr<const GeneratedContent>& Question() const { return _question; }
    bool Interactable() const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDisable() override;

private:
    Platform::Async::Task<void> RepaintAsync(Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<void> PublishChoiceAsync(std::shared_ptr<const McqChoiceSelectEventArgs> choice);
    void OnChoiceSelected(const McqChoiceSelectEventArgs& choice);
    void SetResult(McqChoiceResult result);
    void CancelRepaint();

    std::shared_ptr<Platform::Bus::IAsyncPublisher<McqChoiceSelectEventArgs>> _choicePublisher;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<McqChoiceSelectEventArgs>> _choiceSubscriber;
    McqChoiceResult _result = McqChoiceResult::None;
    McqOption _option;
    std::shared_ptr<const GeneratedContent> _question;
    std::string _questionText;
    std::string _triggerId;
    std::optional<Platform::Async::CancellationTokenSource> _repaintCts;
};

}  // namespace Game::Questions
