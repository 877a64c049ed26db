#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// The student's state on one standard of the learning stack (one tower block).
enum class LumenspireStackStandardState { Learned = 0, LearnedConfirmed = 1, Learning = 2, Unknown = 3 };

KORVO_JSON_ENUM(LumenspireStackStandardState,
                {LumenspireStackStandardState::Learned, "LEARNED"},
                {LumenspireStackStandardState::LearnedConfirmed, "LEARNED_CONFIRMED"},
                {LumenspireStackStandardState::Learning, "LEARNING"},
                {LumenspireStackStandardState::Unknown, "UNKNOWN"})

}  // namespace Game::PlatformData
