#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/platformdata/api/LearningAppMessage.h"

namespace Game::PlatformData {

// The kinds of platform message that this game met without knowing them (the platform
// adds kinds over time). A message of such a kind is skipped: the first of each kind with
// one warning that names it, every later one without a word, for as long as this lives
// (its owner lives as long as the program). Main thread only.
class UnknownMessageKinds {
public:
    // `source` says where the messages come from in the warning ("pushed", "listed").
    explicit UnknownMessageKinds(std::string source) : _source(std::move(source)) {}

    // True when the message is of a kind this game does not know and is to be skipped.
    bool Skip(const LearningAppMessage& message);
    // Removes such messages from the list, keeping the order of the others.
    void SkipIn(std::optional<std::vector<LearningAppMessage>>& messages);

private:
    std::string _source;
    std::set<std::string> _warned;
};

}  // namespace Game::PlatformData
