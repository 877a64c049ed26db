#include "game/world/Interactions/InteractionsContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/world/Interactions/InteractableElementCursorFeedbackProvider.h"
#include "game/world/Interactions/InteractionOutlineFeedbackProvider.h"
#include "game/world/Interactions/InteractionUITextFeedbackProvider.h"
#include "game/world/Interactions/WorldElementsInteractionsModuleLifetimeScope.h"

namespace Game::World {

namespace {

// Wide enough for a short hint ("Open shop") at the label's size.
constexpr float TextWidth = 240.0f;
constexpr float TextHeight = 40.0f;
constexpr float TextSize = 24.0f;

}  // namespace

std::vector<Platform::Engine::GameObject*> InteractionsContent::Build(Platform::Engine::Scene& scene) {
    scene.CreateGameObject(ModuleObjectName).AddComponent<WorldElementsInteractionsModuleLifetimeScope>();

    // An overlay canvas without a scaler: a point of its rectangles is a screen pixel, which
    // is where a text stands when the interface has no camera of its own.
    Platform::Ui::RectTransform& texts = Platform::Ui::UIObjects::Create(scene, TextsContainerName);
    texts.GetGameObject().AddComponent<Platform::Ui::Canvas>();

    Platform::Engine::GameObject& providers = scene.CreateGameObject(ProvidersObjectName);
    providers.AddComponent<InteractableElementCursorFeedbackProvider>();
    providers.AddComponent<InteractionOutlineFeedbackProvider>();
    auto* textProvider = providers.AddComponent<InteractionUITextFeedbackProvider>();
    textProvider->feedbackTextPrefab = &CreateFeedbackText;
    textProvider->feedbackTextsContainer = &texts.GetTransform();
    return {&providers};
}

FeedbackText* InteractionsContent::CreateFeedbackText(Platform::Engine::Transform& container) {
    Platform::Engine::Scene* scene = container.GetGameObject().GetScene();
    if (!scene) return nullptr;
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(*scene, "FeedbackText", &container);
    rect.SetSizeDelta({TextWidth, TextHeight});
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(TextSize);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    auto* text = rect.GetGameObject().AddComponent<FeedbackText>();
    text->textComponent = label;
    return text;
}

}  // namespace Game::World
