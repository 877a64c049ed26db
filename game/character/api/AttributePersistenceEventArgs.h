#pragma once

namespace Game::Character {

// The saved attribute values of the local character were restored for this load (or the
// restore found nothing to restore and ended); from now on changes are saved. Whatever
// must land on top of the saved values (the offline gain, the streak) is applied on it.
// Published synchronously, once per load, as the restore's last step.
class LocalCharacterAttributesRestoredEventArgs {
public:
    explicit LocalCharacterAttributesRestoredEventArgs(bool restored) : _restored(restored) {}

    // False when nothing was restored (no saved record could be read); changes are then
    // not saved in this load.
    bool Restored() const { return _restored; }

private:
    bool _restored;
};

}  // namespace Game::Character
