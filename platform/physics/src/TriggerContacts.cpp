/*
 * Tracks which collider pairs with a trigger are touching and tells the receivers on both sides
 * when a pair begins or ends. Update tests each trigger, compares the result with _touching, and
 * delivers the exits before the enters. Leave ends a collider's pairs at once, outside that
 * comparison. Callbacks may change _touching or remove colliders, so the changes are listed before
 * any delivery and checked again before each call.
 */
#include "TriggerContacts.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <exception>

#include "ColliderBody.h"
#include "ContactCollector.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/ITriggerReceiver.h"
#include "Platform/Physics/Layers.h"

namespace Platform::Physics {

// Orders the ids so that a pair has one key whichever side is asked about first: 7 and 3 give {3,
// 7}, as do 3 and 7.
TriggerContacts::Key TriggerContacts::KeyOf(const Collider& a, const Collider& b) {
    const int first = a.GetInstanceID();
    const int second = b.GetInstanceID();
    return first < second ? Key{first, second} : Key{second, first};
}

void TriggerContacts::Update(btCollisionWorld& world, const std::vector<ColliderBody*>& triggers) {
    std::map<Key, Pair> now;
    for (ColliderBody* body : triggers) {
        if (!body->HasGeometry() || !body->Owner().IsTrigger()) continue;
        // Every layer and other triggers too: a trigger hears whatever touches it.
        ContactCollector collector(QueryFilter{static_cast<int>(~0u), true, &body->Object()});
        world.contactTest(&body->Object(), collector);
        for (ColliderBody* other : collector.Bodies()) {
            Collider& a = body->Owner();
            Collider& b = other->Owner();
            const Key key = KeyOf(a, b);
            // Two triggers that touch find each other in turn; emplace keeps the first entry, so
            // the pair counts once. The pointers follow the key's order, which Notify relies on to
            // pick a side.
            now.emplace(key, key.first == a.GetInstanceID() ? Pair{&a, &b} : Pair{&b, &a});
        }
    }

    std::vector<std::pair<Key, Pair>> ended;
    for (const auto& [key, pair] : _touching) {
        if (!now.contains(key)) ended.emplace_back(key, pair);
    }
    std::vector<std::pair<Key, Pair>> begun;
    for (const auto& [key, pair] : now) {
        if (!_touching.contains(key)) begun.emplace_back(key, pair);
    }

    for (const auto& [key, pair] : ended) {
        // An earlier callback may have ended it already (a collider left the world).
        if (_touching.erase(key) == 0) continue;
        Deliver(key, pair, false, NoLeaving);
    }
    for (const auto& [key, pair] : begun) {
        // An earlier callback may have taken either side out of the world.
        if (!_isAttached(key.first) || !_isAttached(key.second) || _touching.contains(key)) continue;
        // The pair must be recorded before delivery, since an enter is delivered only while
        // _touching holds its key.
        _touching.emplace(key, pair);
        Deliver(key, pair, true, NoLeaving);
    }
}

void TriggerContacts::Leave(const Collider& leaving, bool notify) {
    const int id = leaving.GetInstanceID();
    std::vector<std::pair<Key, Pair>> ended;
    for (auto it = _touching.begin(); it != _touching.end();) {
        if (it->first.first == id || it->first.second == id) {
            // The entry is copied before it is erased, and all are erased before the first
            // callback, so callbacks no longer see these pairs as touching.
            ended.emplace_back(*it);
            it = _touching.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    for (const auto& [key, pair] : ended) Deliver(key, pair, false, id);
}

void TriggerContacts::Deliver(const Key& key, const Pair& pair, bool enter, int leavingId) {
    Notify(key, true, pair, enter, leavingId);
    Notify(key, false, pair, enter, leavingId);
}

void TriggerContacts::Notify(const Key& key, bool firstSide, const Pair& pair, bool enter, int leavingId) {
    // A callback may take either collider out of the world, or destroy it: ask by id
    // before touching either again.
    const auto stillDeliverable = [&] {
        if (enter) return _touching.contains(key);
        // An ended pair is already gone from _touching, so an exit depends on both colliders still
        // being there.
        return IsThere(key.first, leavingId) && IsThere(key.second, leavingId);
    };
    if (!stillDeliverable()) return;
    Collider& side = firstSide ? *pair.first : *pair.second;
    Collider& other = firstSide ? *pair.second : *pair.first;
    // This list is fixed before the calls, so a receiver added by a callback does not hear this
    // event.
    const std::vector<ITriggerReceiver*> receivers = side.GetGameObject().GetComponents<ITriggerReceiver>();
    for (ITriggerReceiver* receiver : receivers) {
        if (!stillDeliverable()) return;
        // A receiver that an earlier one removed is not called.
        const std::vector<ITriggerReceiver*> current = side.GetGameObject().GetComponents<ITriggerReceiver>();
        if (std::find(current.begin(), current.end(), receiver) == current.end()) continue;
        // An exception is logged and the loop goes on, so one failing receiver does not silence
        // the others.
        try {
            if (enter) {
                receiver->OnTriggerEnter(other);
            } else {
                receiver->OnTriggerExit(other);
            }
        } catch (...) {
            Log::Debug::LogException(std::current_exception(), dynamic_cast<const Log::ILogContext*>(receiver));
        }
    }
}

}  // namespace Platform::Physics
