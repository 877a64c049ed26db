#pragma once

#include <functional>
#include <string>

#include "game/tower/api/ILumenspireStackDataProcessor.h"

namespace Game::Tower::Testing {

// Marks the stacks it processed (their default points become -1) and notes each call; a
// test may give it something to do meanwhile.
class RecordingStackProcessor final : public Game::Tower::ILumenspireStackDataProcessor {
public:
    explicit RecordingStackProcessor(std::function<void(std::string)> note) : _note(std::move(note)) {}

    void PostProcessStack(Game::PlatformData::LumenspireStack& stack) override {
        stack.DefaultPointsPerBlock = -1;
        _note("stack processed");
        if (Meanwhile) Meanwhile();
    }

    std::function<void()> Meanwhile;

private:
    std::function<void(std::string)> _note;
};

}  // namespace Game::Tower::Testing
