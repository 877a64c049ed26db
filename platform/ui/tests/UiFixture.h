#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui::Testing {

// An engine on a stepped clock with one loaded scene and an 800 x 600 screen: an
// overlay canvas at scale 1 lies in screen pixels, so a child placed at (x, y) from its
// canvas's lower-left corner covers those pixels.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine.Get().Scenes().RegisterScene("Ui", [](Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Ui");
        UIRuntime::Current().SetScreenSize({800.0f, 600.0f});
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, Engine::Transform* parent = nullptr) {
        RectTransform& rect = UIObjects::Create(*scene, name, parent);
        auto* canvas = rect.GetGameObject().AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        rect.GetGameObject().AddComponent<GraphicRaycaster>();
        return *canvas;
    }

    // Lower-left corner at `position` in the parent's rectangle, of `size`.
    RectTransform& MakeRect(const std::string& name, RectTransform& parent, Engine::Vector2 position,
                            Engine::Vector2 size) {
        RectTransform& rect = UIObjects::Create(name, parent);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    Image& MakeImage(const std::string& name, RectTransform& parent, Engine::Vector2 position, Engine::Vector2 size) {
        return *MakeRect(name, parent, position, size).GetGameObject().AddComponent<Image>();
    }

    UIInputModule& MakeEventSystem() {
        Engine::GameObject& object = scene->CreateGameObject("EventSystem");
        object.AddComponent<EventSystem>();
        return *object.AddComponent<UIInputModule>();
    }

    // The names of the hit objects, best first.
    std::vector<std::string> HitsAt(Engine::Vector2 point) {
        std::vector<RaycastResult> results;
        EventSystem* eventSystem = EventSystem::GetCurrent();
        if (!eventSystem) {
            MakeEventSystem();
            eventSystem = EventSystem::GetCurrent();
        }
        eventSystem->RaycastAll(point, results);
        std::vector<std::string> names;
        for (const auto& result : results) names.push_back(result.GetGameObject()->GetName());
        return names;
    }

    Platform::Testing::SteppedEngine engine;
    Engine::Scene* scene = nullptr;
};

}  // namespace Platform::Ui::Testing
