#pragma once

#include <memory>

#include "game/questions/api/GeneratedContent.h"

namespace Game::Questions {

// The mastery of one standard as the answers of this run have moved it. Content is the
// question the record was made with; it is never replaced.
struct MasteryTrackRecord {
    std::shared_ptr<const GeneratedContent> Content;
    float Mastery = 0.0f;

    bool IsMastered() const { return Mastery >= 100.0f; }
};

}  // namespace Game::Questions
