#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/api/NotificationsContent.h"
#include "game/hud/api/UINotificationService.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {

using Game::UI::NotificationFlags;
using Game::UI::NotificationType;

// Fades of 0.3 s and a default lifetime of 2 s for Info, Success and Warning; Error has
// no look of its own, so it shows the neutral one.
inline std::shared_ptr<UINotificationsConfig> TestNotificationsConfig() {
    auto config = std::make_shared<UINotificationsConfig>();
    for (NotificationType type : {NotificationType::Success, NotificationType::Warning, NotificationType::Info}) {
        NotificationTypeDescriptor look;
        look.Type = type;
        look.BackgroundColor = {0.1f, 0.5f, 0.1f, 1.0f};
        look.TextColor = {1.0f, 1.0f, 0.0f, 1.0f};
        look.DefaultLifetime = 2.0f;
        config->looksDescriptors.push_back(look);
    }
    return config;
}

// The notifications of the UI scene on the program's canvas, injected from a scope that
// adds the configuration to the program's container; frames of 0.05 s.
class NotificationTest : public ::testing::Test {
protected:
    static constexpr double Frame = 0.05;

    explicit NotificationTest(Game::UI::Testing::ProgramOptions options = {}) : program(std::move(options)) {
        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(std::shared_ptr<UINotificationsConfig>(config));
        });
        service = &NotificationsContent::BuildNotifications(*program.canvasRect);
        scope->InjectGameObject(service->GetGameObject());
    }
    ~NotificationTest() override {
        if (scope) scope->Dispose();
    }

    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds / Frame + 0.5);
        program.engine.Steps(frames, Frame);
    }
    // The texts of the toasts out of the pool, in lending order.
    std::vector<std::string> Visible() const {
        std::vector<std::string> texts;
        for (UINotificationItemTemplate* item : service->VisibleItems()) texts.push_back(item->DataContext().Text);
        return texts;
    }
    static std::string Painted(const UINotificationItemTemplate& item) { return item.text.Get()->GetText(); }
    static float Alpha(const UINotificationItemTemplate& item) { return item.canvasGroup.Get()->GetAlpha(); }
    Platform::Engine::Transform& PreGame() const { return service->preGameContainer.Get()->GetTransform(); }
    Platform::Engine::Transform& InGame() const { return service->inGameContainer.Get()->GetTransform(); }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<UINotificationsConfig> config = TestNotificationsConfig();
    std::shared_ptr<Platform::Di::Container> scope;
    UINotificationService* service = nullptr;
};

}  // namespace Game::Hud::Testing
