#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "base/statemachines/EnumText.h"
#include "base/utils/CompositeFormat.h"
#include "game/world/api/StatusEventArgs.h"

namespace Game::World {

// The flags of a flags enumeration, each held by the requesters that switched it on.
//   inputs: enable and disable requests, each for one or several flags;
//   state:  the current flags and, per flag bit, how many requests hold it;
//   output: whether a request really changed the flags.
// A flag goes on with its first holder and off when its last holder lets go: a request
// for X|Y is one hold on X and one on Y, so it can be let go of flag by flag, and
// letting go of X|Y leaves a flag on that another request still holds. A disable for a
// flag nobody holds is ignored, so flags that were set from the start and never
// requested stay set.
template <typename TStatus>
requires std::is_enum_v<TStatus>
class StatusController {
public:
    explicit StatusController(TStatus initialStatus) : _status(initialStatus) {}

    TStatus Status() const { return _status; }
    // Sets the flags as they are; the holds stay as they were.
    void SetStatus(TStatus status) { _status = status; }

    // Every flag of `status` is set (no flags: true).
    bool HasStatus(TStatus status) const { return (Bits(_status) & Bits(status)) == Bits(status); }

    // Applies one request; true only when the flags changed.
    bool StatusChangeRequest(const StatusChangeRequestEventArgs<TStatus>& args) {
        const Word before = Bits(_status);
        Word after = before;
        for (Word rest = Bits(args.Status()); rest != 0; rest = static_cast<Word>(rest & (rest - 1u))) {
            const Word bit = static_cast<Word>(rest & ~static_cast<Word>(rest - 1u));
            if (args.Enable()) {
                if (++_statusReferenceCounts[bit] == 1) after = static_cast<Word>(after | bit);
                continue;
            }
            const auto held = _statusReferenceCounts.find(bit);
            if (held == _statusReferenceCounts.end()) continue;
            if (--held->second > 0) continue;
            _statusReferenceCounts.erase(held);
            after = static_cast<Word>(after & ~bit);
        }
        _status = static_cast<TStatus>(after);
        return after != before;
    }

    // "Status Reference Counts:", then "<flag>: <holds>" per held flag, lowest bit first,
    // each line ended by a line break.
    std::string ToString() const {
        std::string text = "Status Reference Counts:\n";
        for (const auto& [bit, count] : _statusReferenceCounts) {
            text += Base::Utils::CompositeFormat::Format(
                "{0}: {1}", Base::StateMachines::EnumText(static_cast<TStatus>(bit)), count);
            text += '\n';
        }
        return text;
    }

private:
    using Word = std::make_unsigned_t<std::underlying_type_t<TStatus>>;
    static Word Bits(TStatus status) { return static_cast<Word>(status); }

    TStatus _status;
    std::map<Word, std::int32_t> _statusReferenceCounts;
};

}  // namespace Game::World
