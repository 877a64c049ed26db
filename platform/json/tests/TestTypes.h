/*
 * Declares an enum with text names and a three-float vector, both registered with the JSON macros
 * for use in tests.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"

namespace Platform::Json::Testing {

// Unnamed has a number but no text in the table below.
enum class StandardState { Learned = 0, LearnedConfirmed = 1, Learning = 2, Unknown = 3, Unnamed = 4 };
KORVO_JSON_ENUM(StandardState, {StandardState::Learned, "LEARNED"},
                {StandardState::LearnedConfirmed, "LEARNED_CONFIRMED"}, {StandardState::Learning, "LEARNING"},
                {StandardState::Unknown, "UNKNOWN"})

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

}  // namespace Platform::Json::Testing

KORVO_JSON_XYZ(Platform::Json::Testing::Vec3)
