#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Physics/Fwd.h"

class btCollisionWorld;

namespace Platform::Physics {

// The touching pairs in which at least one side is a trigger, and the calls that tell
// both sides when a pair begins or ends.
// inputs: the bodies' current geometry (Update), colliders leaving the world (Leave);
// state:  the pairs whose enter was delivered and whose exit was not, by instance ids;
// output: OnTriggerEnter and OnTriggerExit on the ITriggerReceivers of both sides.
class TriggerContacts {
public:
    using IsAttached = std::function<bool(int instanceId)>;

    explicit TriggerContacts(IsAttached isAttached) : _isAttached(std::move(isAttached)) {}

    // Finds the pairs touching now and delivers the exits, then the enters, since the
    // last Update. A callback may disable or destroy colliders: each call is made only
    // while its pair is still current.
    void Update(btCollisionWorld& world, const std::vector<ColliderBody*>& triggers);
    // The collider is leaving the world: its pairs end, told to both sides when notify.
    void Leave(const Collider& leaving, bool notify);
    void Clear() { _touching.clear(); }

private:
    // Instance ids start at 1: no collider has this one.
    static constexpr int NoLeaving = 0;
    using Key = std::pair<int, int>;  // instance ids, the lower first
    struct Pair {
        Collider* first;
        Collider* second;
    };

    static Key KeyOf(const Collider& a, const Collider& b);
    // Tells both sides' receivers. A side is told only while both sides are still there
    // (in the world, or the one leaving now: leavingId); an enter only while its pair is
    // still current.
    void Deliver(const Key& key, const Pair& pair, bool enter, int leavingId);
    void Notify(const Key& key, bool firstSide, const Pair& pair, bool enter, int leavingId);
    bool IsThere(int instanceId, int leavingId) const { return instanceId == leavingId || _isAttached(instanceId); }

    IsAttached _isAttached;
    std::map<Key, Pair> _touching;
};

}  // namespace Platform::Physics
