#pragma once

#include <string>

namespace Platform::Bus::Testing {

// The messages the broker tests publish: a base type and a type derived from it, so a
// test sees that a subscriber of the base receives a derived message as it was sent.
struct Note {
    virtual ~Note() = default;
    std::string Text;
};

struct Alarm final : Note {
    int Level = 0;
};

}  // namespace Platform::Bus::Testing
