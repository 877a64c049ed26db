/*
 * Checks that the world values a transform keeps stay equal to ones computed afresh from local
 * values, whatever changes above it. The tests first read every value to fill the caches, then
 * change something, then compare the whole hierarchy with recursive reference functions that use
 * only local values and parents. A value that was not marked stale by the change would then differ
 * from its reference. The reading has to come before each change, since an empty cache would be
 * computed correctly in any case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

// The world values computed from scratch up the chain of parents, as a reference for
// the kept ones.
Vector3 ReferencePoint(const Transform& transform, Vector3 localPoint) {
    // Scale, then turn, then shift: another order gives a different point as soon as the scale is
    // uneven or the position is not zero. The result is in the parent's space, so the recursion
    // carries it up one level at a time until there is no parent.
    const Vector3 inParent = transform.GetLocalPosition() +
                             transform.GetLocalRotation() * Vector3::Scale(transform.GetLocalScale(), localPoint);
    return transform.GetParent() ? ReferencePoint(*transform.GetParent(), inParent) : inParent;
}

// The parent's rotation goes on the left, so the local one is applied first.
Quaternion ReferenceRotation(const Transform& transform) {
    const Transform* parent = transform.GetParent();
    return parent ? ReferenceRotation(*parent) * transform.GetLocalRotation() : transform.GetLocalRotation();
}

// Multiplies axis by axis and ignores rotations, which is why this scale alone cannot describe a
// turned child under an unevenly scaled parent; points are therefore checked separately.
Vector3 ReferenceScale(const Transform& transform) {
    const Transform* parent = transform.GetParent();
    return parent ? Vector3::Scale(ReferenceScale(*parent), transform.GetLocalScale()) : transform.GetLocalScale();
}

// Float chains of a few levels: relative to the size of the values.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    // An expected vector of length 9 allows an error of 0.001. The added 1 keeps the tolerance
    // from shrinking to nothing near the origin.
    const float tolerance = 1e-4f * (1.0f + expected.Magnitude());
    EXPECT_LE(Vector3::Distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// root -> arm -> hand -> finger, root -> other, and a second root: stand.
class TransformCache : public ::testing::Test {
protected:
    TransformCache() {
        _engine.Get().Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
        Scene& scene = _engine.Get().Scenes().LoadScene("Scenes/Main.scene");
        root = &Create(scene, "root", nullptr, {1.0f, 0.0f, 2.0f}, {0.0f, 30.0f, 0.0f});
        arm = &Create(scene, "arm", root, {0.0f, 1.0f, 0.0f}, {10.0f, 0.0f, 20.0f});
        hand = &Create(scene, "hand", arm, {0.5f, 0.0f, 1.5f}, {0.0f, -45.0f, 0.0f});
        finger = &Create(scene, "finger", hand, {0.0f, 0.25f, 0.5f}, {5.0f, 5.0f, 5.0f});
        other = &Create(scene, "other", root, {-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
        stand = &Create(scene, "stand", nullptr, {0.0f, 0.0f, -3.0f}, {0.0f, 180.0f, 0.0f});
        // An uneven scale above the finger, which is itself turned, so that mixing up the order of
        // scaling and turning shows in the finger's points.
        hand->SetLocalScale({1.0f, 2.0f, 0.5f});
    }

    // Both the warming and the comparison go through this list; a transform added to the fixture
    // but not here would go unchecked.
    std::vector<Transform*> All() const { return {root, arm, hand, finger, other, stand}; }

    // Reads every kept value, so that a later change must reach warm caches.
    void ReadAll() const {
        for (const Transform* transform : All()) {
            (void)transform->GetPosition();
            (void)transform->GetRotation();
            (void)transform->GetLossyScale();
            (void)transform->GetWorldToLocalMatrix();
        }
    }

    void ExpectAllMatchTheReference() const {
        // The components all differ in size and none is zero, so a swapped, dropped or negated
        // axis changes the result.
        const Vector3 probe{0.3f, -0.7f, 1.1f};
        for (const Transform* transform : All()) {
            const std::string name = transform->GetName();
            ExpectNear(transform->GetPosition(), ReferencePoint(*transform, Vector3::Zero()), name + " position");
            ExpectNear(transform->TransformPoint(probe), ReferencePoint(*transform, probe), name + " point");
            ExpectNear(transform->GetLocalToWorldMatrix().MultiplyPoint3x4(probe), ReferencePoint(*transform, probe),
                       name + " matrix");
            // Starts from the reference's world point, not from TransformPoint, so that matching
            // errors in the two directions cannot cancel out.
            ExpectNear(transform->InverseTransformPoint(ReferencePoint(*transform, probe)), probe,
                       name + " inverse point");
            EXPECT_EQ(transform->GetRotation(), ReferenceRotation(*transform)) << name << " rotation";
            ExpectNear(transform->GetLossyScale(), ReferenceScale(*transform), name + " scale");
        }
    }

public:
    // Public because the table of changes reaches them through a TransformCache reference, and a
    // class derived from the fixture, as TEST_F makes, may not use protected members through a
    // reference to its base.
    Transform* root = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
    Transform* finger = nullptr;
    Transform* other = nullptr;
    Transform* stand = nullptr;

private:
    // A null parent makes a root. Position and angles are local, so they are relative to the
    // parent given here.
    static Transform& Create(Scene& scene, const char* name, Transform* parent, Vector3 position, Vector3 euler) {
        Transform& transform = scene.CreateGameObject(name, parent).GetTransform();
        transform.SetLocalPosition(position);
        transform.SetLocalEulerAngles(euler);
        return transform;
    }

    SteppedEngine _engine;
};

TEST_F(TransformCache, KeptWorldValuesFollowEveryChangeAboveThemAndEveryReparenting) {
    struct Change {
        const char* name;
        std::function<void(TransformCache&)> apply;
    };
    // The changes build on each other and their order matters: other can carry the hand only after
    // the hand has moved under it, and the hand has left stand before stand goes below the root.
    const Change changes[] = {
        {"the root moves",
         [](TransformCache& t) {
             t.root->SetLocalPosition({4.0f, -1.0f, 0.5f});
         }},
        {"the arm turns", [](TransformCache& t) { t.arm->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 60.0f)); }},
        {"the root scales",
         [](TransformCache& t) {
             t.root->SetLocalScale({2.0f, 1.0f, 3.0f});
         }},
        {"the arm rotates about itself",
         [](TransformCache& t) {
             t.arm->Rotate({15.0f, 0.0f, 0.0f});
         }},
        {"the arm translates",
         [](TransformCache& t) {
             t.arm->Translate({0.0f, 0.0f, 2.0f});
         }},
        {"the hand moves under other, keeping its world place",
         [](TransformCache& t) { t.hand->SetParent(t.other, true); }},
        {"other moves with the hand now below it",
         [](TransformCache& t) {
             t.other->SetPosition({7.0f, 7.0f, 7.0f});
         }},
        {"the hand moves under stand, keeping its local values",
         [](TransformCache& t) { t.hand->SetParent(t.stand, false); }},
        {"stand turns", [](TransformCache& t) { t.stand->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f)); }},
        {"the hand becomes a root", [](TransformCache& t) { t.hand->SetParent(nullptr, true); }},
        {"the hand looks at the root", [](TransformCache& t) { t.hand->LookAt(t.root->GetPosition()); }},
        {"stand becomes the root's child", [](TransformCache& t) { t.stand->SetParent(t.root, true); }},
        {"the root moves again",
         [](TransformCache& t) {
             t.root->SetPositionAndRotation({-1.0f, 2.0f, -3.0f}, Quaternion::Euler(0.0f, 45.0f, 0.0f));
         }},
    };
    ReadAll();
    ExpectAllMatchTheReference();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Read before the change, as the place the hand must still have afterwards when a
        // reparenting keeps the world position.
        const Vector3 handBefore = hand->GetPosition();
        // The case's name switches this check on, so rewording that name would silently drop it.
        const bool keepsWorld = std::string(change.name).find("keeping its world place") != std::string::npos;
        ReadAll();
        change.apply(*this);
        ExpectAllMatchTheReference();
        if (keepsWorld) ExpectNear(hand->GetPosition(), handBefore, "the hand stayed in place");
    }
}

TEST_F(TransformCache, SettingAChildsWorldValuesLandsThereAndCarriesItsSubtree) {
    ReadAll();
    const Vector3 target{3.0f, -2.0f, 5.0f};
    const Quaternion turn = Quaternion::Euler(30.0f, 60.0f, 0.0f);
    const Vector3 fingerInHand = finger->GetLocalPosition();
    // The hand has turned parents, so the world position has to be converted into their space
    // before it is stored as a local one. Turning the hand afterwards does not move its own
    // origin, so the position still holds.
    hand->SetPosition(target);
    hand->SetRotation(turn);

    ExpectNear(hand->GetPosition(), target, "hand");
    EXPECT_EQ(hand->GetRotation(), turn);
    EXPECT_EQ(finger->GetLocalPosition(), fingerInHand) << "the finger's local values are untouched";
    ExpectAllMatchTheReference();

    // Now the parent moves: the child set in world space follows it.
    const Vector3 handLocal = hand->GetLocalPosition();
    // Only the arm's local value changes. The hand's local position must stay the same while its
    // world position follows, which shows that setting a world value does not pin the child in the
    // world.
    arm->SetLocalPosition(arm->GetLocalPosition() + Vector3{0.0f, 10.0f, 0.0f});
    EXPECT_EQ(hand->GetLocalPosition(), handLocal);
    ExpectAllMatchTheReference();
}

TEST_F(TransformCache, AZeroScaleCollapsesTheAxisAndReadsBackAsZero) {
    // Undoing this scale would divide by zero on y; the result has to be 0 there and not infinite
    // or NaN.
    root->SetLocalScale({1.0f, 0.0f, 1.0f});
    // The finger is turned relative to the root, so the flattened direction runs across its own
    // axes and no simple answer is expected, only finite numbers.
    const Vector3 local = finger->InverseTransformPoint(finger->TransformPoint({1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    // The root's own axes line up with its scale: y is lost and reads back as 0, while x and z
    // return as 1 and 3.
    ExpectNear(root->InverseTransformPoint(root->TransformPoint({1.0f, 2.0f, 3.0f})), {1.0f, 0.0f, 3.0f}, "root");
}

}  // namespace
}  // namespace Platform::Engine
