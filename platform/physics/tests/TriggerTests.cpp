/*
 * Checks when trigger contacts begin and end, and who hears of it in which order. Listeners on a
 * trigger box and on a solid ball write into one shared event list; a test moves or changes an
 * object, runs a frame, then takes the list and compares it whole. Contacts are found at fixed
 * steps, but a collider that leaves the world ends its contacts straight away. The later tests let
 * a callback destroy, throw or call back into the simulation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/ITriggerReceiver.h"

namespace Platform::Physics {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Events = std::vector<std::string>;

// Writes "<own object> enter|exit <other collider's object>" and runs the hook, if any.
class Listener : public Engine::Component, public ITriggerReceiver {
public:
    // Keeps a reference, so both sides of a contact write into the same list and their relative
    // order can be compared.
    explicit Listener(Events& events) : _events(events) {}
    void OnTriggerEnter(Collider& other) override {
        _events.push_back(GetName() + " enter " + other.GetName());
        // Runs after the event is written, so a hook that throws or destroys something still
        // leaves its own line in the list.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { _events.push_back(GetName() + " exit " + other.GetName()); }

    std::function<void(Collider&)> onEnter;

private:
    Events& _events;
};

class Triggers : public Testing::PhysicsFixture {
protected:
    explicit Triggers(PhysicsWorldOptions options = {}) : PhysicsFixture(options) {}

    // A trigger box of side 2 at the origin, and a solid ball of radius 0.5 away from it.
    void MakeZoneAndWalker() {
        zone = &Make("zone");
        zone->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        zoneListener = zone->AddComponent<Listener>(events);
        walker = &Make("walker", {5, 0, 0});
        walker->AddComponent<SphereCollider>();
        walkerListener = walker->AddComponent<Listener>(events);
    }
    // Only moves the transform; the contact changes at the next step. The box reaches to x = 1 and
    // the ball has radius 0.5, so on the positive side they overlap below x = 1.5: 1.2 touches, 5
    // does not.
    void MoveWalker(float x) { walker->GetTransform().SetPosition({x, 0, 0}); }
    // Empties the list as it hands it over, so each check sees just the events since the previous
    // Take.
    Events Take() {
        Events taken;
        taken.swap(events);
        return taken;
    }

    Events events;
    // Null until MakeZoneAndWalker runs, so a test calls that before anything else.
    GameObject* zone = nullptr;
    GameObject* walker = nullptr;
    Listener* zoneListener = nullptr;
    Listener* walkerListener = nullptr;
};

// A trigger turned solid ends its contacts at the next step; turned back, it hears again.
TEST_F(Triggers, ATriggerTurnedSolidEndsItsContactsAndTurnedBackHearsAgain) {
    MakeZoneAndWalker();
    MoveWalker(0.5f);
    NextFrame();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(false);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone exit walker", "walker exit zone"}));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));
}

TEST_F(Triggers, EnterOnceWhileTouchingAndExitOnceApartAtFixedSteps) {
    MakeZoneAndWalker();
    NextFrame();
    EXPECT_EQ(Take(), Events{});

    MoveWalker(1.2f);
    EXPECT_EQ(Take(), Events{}) << "nothing until a step";
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));
    MoveWalker(0.5f);
    _engine.Steps(3);
    EXPECT_EQ(Take(), Events{}) << "still inside";

    MoveWalker(5);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone exit walker", "walker exit zone"}));
}

TEST_F(Triggers, OnlyPairsWithATriggerAreReportedAndTwoTriggersAreOne) {
    MakeZoneAndWalker();
    GameObject& rock = Make("rock", {0.6f, 0, 0});
    rock.AddComponent<SphereCollider>();
    rock.AddComponent<Listener>(events);
    // The centres are 0.4 apart and the radii add up to 1, so the balls overlap.
    MoveWalker(0.2f);  // touching the rock too: two solids say nothing to each other
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone", "zone enter rock", "rock enter zone"}));

    // The rock still overlaps the zone, so its pair must give neither an exit nor a second enter.
    // The walker leaves before the step, so it never meets the rock as a trigger.
    rock.GetComponent<SphereCollider>()->SetIsTrigger(true);
    MoveWalker(5);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone exit walker", "walker exit zone"})) << "a trigger pair stays one pair";
}

TEST_F(Triggers, NoStepNoContactsWhileTimeStandsStill) {
    MakeZoneAndWalker();
    Engine::Time::SetTimeScale(0);
    MoveWalker(0);
    // Frames go by, but at time scale 0 no fixed step comes due, so the overlap goes unnoticed
    // until the scale is back at 1.
    _engine.Steps(5);
    EXPECT_EQ(Take(), Events{});
    Engine::Time::SetTimeScale(1);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));
}

TEST_F(Triggers, LeavingTheWorldWhileTouchingEndsTheContactAtOnce) {
    MakeZoneAndWalker();
    MoveWalker(0);
    NextFrame();
    Take();

    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    // No frame has run since the collider was disabled: the exit is sent from within SetEnabled,
    // and the disabled side hears it as well.
    EXPECT_EQ(Take(), (Events{"zone exit walker", "walker exit zone"}));
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));

    GameObject::Destroy(*walker);
    NextFrame();  // goes at the end of this frame
    EXPECT_EQ(Take(), (Events{"zone exit walker", "walker exit zone"}));
    // The destroyed walker must not be reported a second time.
    NextFrame();
    EXPECT_EQ(Take(), Events{});
}

class QuietTriggers : public Triggers {
protected:
    // Static, because it is called to make the base class's argument, before any part of the
    // object is constructed.
    static PhysicsWorldOptions Quiet() {
        PhysicsWorldOptions options;
        options.TriggerExitOnDisable = false;
        return options;
    }
    QuietTriggers() : Triggers(Quiet()) {}
};

TEST_F(QuietTriggers, WithoutExitOnDisableALeavingColliderEndsItsContactsSilently) {
    MakeZoneAndWalker();
    MoveWalker(0);
    NextFrame();
    Take();
    walker->SetActive(false);
    NextFrame();
    EXPECT_EQ(Take(), Events{});
    // Had the contact been kept while the walker was inactive, this return would count as still
    // touching and give no enter.
    walker->SetActive(true);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"})) << "the old contact did not linger";
}

TEST_F(Triggers, ACallbackMayDestroyTheOtherSideAtOnce) {
    MakeZoneAndWalker();
    GameObject& second = Make("second", {0.3f, 0, 0});
    second.AddComponent<SphereCollider>();
    // The second ball has no listener, so its contact adds one line, not two. The hook checks the
    // name so that this ball survives; it and the zone are the two colliders counted at the end.
    zoneListener->onEnter = [](Collider& other) {
        if (other.GetName() == "walker") GameObject::DestroyImmediate(other.GetGameObject());
    };
    MoveWalker(0);
    NextFrame();
    // The walker heard its exit while it was being disabled, never its enter; the contact
    // with the other ball went on as usual.
    EXPECT_EQ(Take(), (Events{"zone enter walker", "zone exit walker", "walker exit zone", "zone enter second"}));
    EXPECT_EQ(World().ColliderCount(), 2);
}

TEST_F(Triggers, AThrowingReceiverIsLoggedAndTheOthersStillHear) {
    MakeZoneAndWalker();
    zoneListener->onEnter = [](Collider&) { throw std::runtime_error("receiver failed"); };
    MoveWalker(0);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));
    EXPECT_EQ(_log.ExceptionMessages(), Events{"receiver failed"});
}

TEST_F(Triggers, SimulateFromACallbackIsRefused) {
    MakeZoneAndWalker();
    // The nested call must change nothing: each side hears one enter, and the log holds the one
    // message.
    zoneListener->onEnter = [this](Collider&) { World().Simulate(); };
    MoveWalker(0);
    NextFrame();
    EXPECT_EQ(Take(), (Events{"zone enter walker", "walker enter zone"}));
    EXPECT_EQ(_log.Messages(), Events{"PhysicsWorld.Simulate was called from a trigger callback; the call is ignored"});
}

}  // namespace
}  // namespace Platform::Physics
