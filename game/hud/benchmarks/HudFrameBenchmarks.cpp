/*
 * Measures what one engine step of 1/60 second costs, first with a bare test program and then with
 * a HUD built on its canvas, so the gap between the two results is the HUD's share. LiveHud builds
 * the widgets, wires their fields, injects the card from a child scope and then publishes an
 * energy change. RunFrames does that setup once, outside the timed loop. Inside the loop it
 * restarts idle counters and steps the engine. Both benchmarks go through the same code and differ
 * in one flag.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIObjects.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/hud/Display/FPSCounter.h"
#include "game/hud/Display/HUDUserInfo.h"
#include "game/hud/Display/LuckDisplay.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {
namespace {

using Game::Character::AttributeChangeEventArgs;

// Both benchmarks use these options, so the empty frame runs with the same container and message
// brokers as the full one and the baseline stays comparable.
Game::UI::Testing::ProgramOptions HudOptions() {
    Game::UI::Testing::ProgramOptions options;
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<AttributeChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Character::AbilityStartAttributeBlockedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Character::RequestCharacterAttributeRefillEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
    };
    return options;
}

// The HUD's per-frame elements, all live: the player card fatigued (its endless warning
// running four tweens), the bar and grade sliders, the frame counter, the luck counter
// and four currency counters each counting a large change.
class LiveHud {
public:
    explicit LiveHud(bool withHud) : program(HudOptions()) {
        // Without the HUD the constructor stops here: counters stays empty and scope stays null,
        // which KeepCounting and the destructor check for.
        if (!withHud) return;
        player->character = &program.scene->CreateGameObject("Me");
        energy = &player->attributes.Add("Energy", 0.0f, 100.0f, 10.0f);
        player->attributes.Add("Luck", 0.0f, 100.0f, 3.0f);
        auto& card = Platform::Ui::UIObjects::Create("Card", *program.canvasRect);
        auto& bar = Platform::Ui::UIObjects::Create("Bar", card);
        bar.GetGameObject().AddComponent<Platform::Ui::Image>();
        auto& fill = Platform::Ui::UIObjects::Create("Fill", bar);
        fill.GetGameObject().AddComponent<Platform::Ui::Image>();
        auto* slider = bar.GetGameObject().AddComponent<Platform::Ui::Slider>();
        slider->SetFillRect(&fill);
        auto& refill = Platform::Ui::UIObjects::Create("Refill", card);
        refill.GetGameObject().AddComponent<Platform::Ui::Image>();
        auto& arrow = Platform::Ui::UIObjects::Create("Arrow", card).GetGameObject();
        auto* info = card.GetGameObject().AddComponent<HUDUserInfo>();
        info->staminaSlider = slider;
        // Label adds a new child object on each call, so the texts under the card never share a
        // label.
        info->staminaText = Label(card);
        info->staminaRefillButton = refill.GetGameObject().AddComponent<Platform::Ui::Button>();
        info->lowStaminaArrow = &arrow;
        info->lowStaminaArrowImage = arrow.AddComponent<Platform::Ui::Image>();

        auto* fps = card.GetGameObject().AddComponent<FPSCounter>();
        fps->isAlwaysActive = true;
        fps->view = &card.GetGameObject();
        fps->fpsLabel = Label(card);
        luck = card.GetGameObject().AddComponent<LuckDisplay>();
        luck->luckDisplay = std::make_shared<CurrencyDisplay>();
        luck->luckDisplay->display = Label(card);
        for (int i = 0; i < 4; ++i) {
            auto display = std::make_shared<CurrencyDisplay>();
            display->display = Label(card);
            // Puts the counter at rest on 0, so the first KeepCounting call finds it idle and can
            // start it.
            display->Set(0, true);
            counters.push_back(display);
        }

        // The scope hands out the same player object that holds the attributes added above, so the
        // card reads the energy set in this constructor.
        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(std::make_shared<Game::Startup::Testing::FakeStateContainer>())
                .As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(std::make_shared<Game::Character::StaminaNotificationConfig>());
            builder.RegisterInstance(player).As<Game::Character::IRoamingPlayer>();
            builder.RegisterInstance(std::make_shared<FakeTower>()).As<Game::Tower::IPlayerTower>();
        });
        // Injection waits until the fields above are wired, and the energy change is published
        // after it, so a component that subscribes when injected does not miss the message.
        scope->InjectGameObject(card.GetGameObject());
        program.Publish(AttributeChangeEventArgs(player->character, energy, 0.0f,
                                                 Game::Character::CharacterAttributeModifyFlags::None));
    }
    ~LiveHud() {
        // Runs before the members are destroyed, so the scope is disposed while the program and
        // its scene still exist.
        if (scope) scope->Dispose();
    }

    // Keeps the counters moving so that every frame measures a counting tween.
    void KeepCounting(std::int64_t round) {
        if (counters.empty()) return;
        for (auto& counter : counters) {
            // A running counter is left alone. RunFrames passes 1 first, so the counters go from 0
            // to 1000; an idle counter on 1000 starts back to 0 at the next even round.
            if (!counter->IsAnimating()) counter->Set(round % 2 == 0 ? 0 : 1000, false);
        }
    }

    Platform::Ui::Label* Label(Platform::Ui::RectTransform& parent) {
        return Platform::Ui::UIObjects::Create("Text", parent).GetGameObject().AddComponent<Platform::Ui::Label>();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> player =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    Game::Character::Testing::FakeAttribute* energy = nullptr;
    LuckDisplay* luck = nullptr;
    std::vector<std::shared_ptr<CurrencyDisplay>> counters;
    std::shared_ptr<Platform::Di::Container> scope;
};

void RunFrames(benchmark::State& state, bool withHud) {
    LiveHud hud(withHud);
    std::int64_t round = 0;
    // The library times the body of this loop only, so building the HUD above does not count.
    for (auto _ : state) {
        hud.KeepCounting(++round);
        // A fixed step keeps the simulated time per iteration equal on fast and slow machines.
        hud.program.engine.Step(1.0 / 60.0);
    }
    // One item is one frame, so the reported items per second read as frames per second.
    state.SetItemsProcessed(state.iterations());
}

// The baseline to subtract from the result of the full HUD.
void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, false); }
void BM_HudFrameEveryElementLive(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_HudFrameEveryElementLive);

}  // namespace
}  // namespace Game::Hud::Testing
