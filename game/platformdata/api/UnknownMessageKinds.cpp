#include "game/platformdata/api/UnknownMessageKinds.h"

#include <fmt/format.h>

#include "Platform/Log/Debug.h"

namespace Game::PlatformData {

bool UnknownMessageKinds::Skip(const LearningAppMessage& message) {
    if (!message.UnknownType) return false;
    if (_warned.insert(*message.UnknownType).second) {
        Platform::Log::Debug::LogWarning(
            fmt::format("Skipping {} platform message {} of the kind \"{}\", which this game does not know; later "
                        "messages of that kind are skipped without a warning",
                        _source, message.Id.value_or("(no id)"), *message.UnknownType));
    }
    return true;
}

void UnknownMessageKinds::SkipIn(std::optional<std::vector<LearningAppMessage>>& messages) {
    if (!messages) return;
    std::erase_if(*messages, [this](const LearningAppMessage& message) { return Skip(message); });
}

}  // namespace Game::PlatformData
