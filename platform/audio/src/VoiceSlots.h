#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Platform::Audio {

// The voices of one output by id. An id is the index of its slot and a freed slot goes
// to the next voice, so ids stay small integers however many sounds come and go. A slot
// is taken while its voice's `used` is set; a freed one holds a default voice.
template <typename Voice>
class VoiceSlots {
public:
    int Add(Voice voice) {
        voice.used = true;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i].used) {
                _slots[i] = std::move(voice);
                return static_cast<int>(i);
            }
        }
        _slots.push_back(std::move(voice));
        return static_cast<int>(_slots.size() - 1);
    }

    // Null for an id that is out of range or whose slot is free.
    Voice* Find(int id) {
        if (id < 0 || id >= static_cast<int>(_slots.size())) return nullptr;
        Voice& found = _slots[static_cast<std::size_t>(id)];
        return found.used ? &found : nullptr;
    }
    const Voice* Find(int id) const { return const_cast<VoiceSlots*>(this)->Find(id); }

    void Remove(int id) {
        if (Voice* found = Find(id)) *found = Voice{};
    }

    // Every slot, the free ones too.
    auto begin() { return _slots.begin(); }
    auto end() { return _slots.end(); }

private:
    std::vector<Voice> _slots;
};

}  // namespace Platform::Audio
