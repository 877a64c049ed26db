#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "game/tower/api/IBlockLearningRow.h"

namespace Game::Tower::Testing {

// A learning row on its own scene object that shows the standard the test points it at
// (none by default) and has the buttons the test gives it.
class FakeBlockLearningRow final : public Platform::Engine::Component, public IBlockLearningRow {
public:
    const Game::PlatformData::LumenspireStackStandard* standard = nullptr;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> buttons;

    const Game::PlatformData::LumenspireStackStandard* BlockStandard() const override { return standard; }
    std::vector<Platform::Ui::Button*> TriggerButtons() const override {
        std::vector<Platform::Ui::Button*> present;
        for (const auto& button : buttons) {
            if (Platform::Ui::Button* live = button.Get()) present.push_back(live);
        }
        return present;
    }
};

}  // namespace Game::Tower::Testing
