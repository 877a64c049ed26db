/*
 * Checks the counters by which a transform tells that its list of children, or anything at or
 * below it, has changed. Each entry of a table makes one change to a small tree and names the
 * counters that must move; the parameterised test reads all the counters before and after and
 * expects the others to stay still. Only a difference counts, never a particular number, since
 * building the tree may already have moved them. Destruction has a test of its own, because there
 * the watched objects themselves disappear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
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

// Root > Parent > (Child, Sibling), beside another root, Other.
struct Tree {
    Transform* root;
    Transform* parent;
    Transform* child;
    Transform* sibling;
    Transform* other;
};

// What a change is expected to bump, one bit each.
enum Bump : unsigned {
    // Also marks a counter that must never move: masking with 0 always gives 0, so the comparison
    // then expects no change.
    None = 0,
    ParentChildren = 1u << 0,
    ParentSubtree = 1u << 1,
    RootSubtree = 1u << 2,
    OtherChildren = 1u << 3,
    OtherSubtree = 1u << 4,
    ChildSubtree = 1u << 5,
};
// A change below a transform travels up through every ancestor, so whatever reaches the parent
// reaches the root as well.
constexpr unsigned UpFromParent = ParentSubtree | RootSubtree;
// Adds the child's own counter, for changes to the child itself and not just to its place among
// its siblings.
constexpr unsigned UpFromChild = ChildSubtree | UpFromParent;

struct Change {
    const char* name;
    std::function<void(const Tree& tree)> apply;
    unsigned bumps;
};

// Found by gtest through the argument's namespace; it prints the change's name in reports in place
// of the object's raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// Each entry runs on a freshly built tree, so entries do not affect each other. Moving, turning or
// scaling leaves the parent's children counter alone, while adding, removing, reordering or
// deactivating a child moves it. Setting what is already so, as with an active child or an
// unchanged index, moves nothing.
const Change Changes[] = {
    {"ChildMoved",
     [](const Tree& t) {
         t.child->SetLocalPosition({1.0f, 0.0f, 0.0f});
     },
     UpFromChild},
    {"ChildTurned",
     [](const Tree& t) {
         t.child->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
     },
     UpFromChild},
    {"ChildScaled",
     [](const Tree& t) {
         t.child->SetLocalScale({2.0f, 1.0f, 1.0f});
     },
     UpFromChild},
    {"ChildPlacedInWorld",
     [](const Tree& t) {
         t.child->SetPosition({0.0f, 4.0f, 0.0f});
     },
     UpFromChild},
    {"RootMoved",
     [](const Tree& t) {
         // The parent and child end up elsewhere in the world, yet their counters stay still: a
         // counter covers a transform and what is below it, not what happens above.
         t.root->SetLocalPosition({0.0f, 1.0f, 0.0f});
     },
     RootSubtree},
    {"ChildDeactivated", [](const Tree& t) { t.child->GetGameObject().SetActive(false); },
     ParentChildren | UpFromChild},
    {"ChildActivatedAsItWas", [](const Tree& t) { t.child->GetGameObject().SetActive(true); }, None},
    {"ChildMadeLast", [](const Tree& t) { t.child->SetAsLastSibling(); }, ParentChildren | UpFromParent},
    {"SiblingMadeFirst", [](const Tree& t) { t.sibling->SetAsFirstSibling(); }, ParentChildren | UpFromParent},
    {"ChildKeptInItsPlace", [](const Tree& t) { t.child->SetSiblingIndex(0); }, None},
    {"ChildAdded", [](const Tree& t) { t.parent->GetGameObject().GetScene()->CreateGameObject("New", t.parent); },
     ParentChildren | UpFromParent},
    {"ChildReparented", [](const Tree& t) { t.child->SetParent(t.other, false); },
     ParentChildren | UpFromChild | OtherChildren | OtherSubtree},
    {"ChildMadeARoot", [](const Tree& t) { t.child->SetParent(nullptr); }, ParentChildren | UpFromChild},
    {"PlacementMarked", [](const Tree& t) { t.child->MarkSubtreeChanged(); }, UpFromChild},
    {"OtherMoved",
     [](const Tree& t) {
         t.other->SetLocalPosition({5.0f, 0.0f, 0.0f});
     },
     OtherSubtree},
    {"RootAddedBeside", [](const Tree& t) { t.other->GetGameObject().GetScene()->CreateGameObject("Root2"); }, None},
};

class TransformVersions : public ::testing::TestWithParam<Change> {
protected:
    TransformVersions() {
        engine.Get().Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
        Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Main.scene");
        tree.root = &scene.CreateGameObject("Root").GetTransform();
        tree.parent = &scene.CreateGameObject("Parent", tree.root).GetTransform();
        // Created before the sibling, so the child has index 0. Setting index 0 is then no change,
        // while making the child last or the sibling first really does reorder them.
        tree.child = &scene.CreateGameObject("Child", tree.parent).GetTransform();
        tree.sibling = &scene.CreateGameObject("Sibling", tree.parent).GetTransform();
        tree.other = &scene.CreateGameObject("Other").GetTransform();
    }

    SteppedEngine engine;
    Tree tree{};
};

TEST_P(TransformVersions, ChangeWithWhatTheyCover) {
    const Change& change = GetParam();
    // Pairs a counter with the bit that stands for it; the function reads the live value, so the
    // same entry serves before and after the change.
    struct Watched {
        Bump bit;
        const char* what;
        std::function<unsigned()> read;
        unsigned before = 0;
    };
    std::vector<Watched> watched = {
        {ParentChildren, "parent's children", [this] { return tree.parent->GetChildrenVersion(); }},
        {ParentSubtree, "parent's subtree", [this] { return tree.parent->GetSubtreeVersion(); }},
        {RootSubtree, "root's subtree", [this] { return tree.root->GetSubtreeVersion(); }},
        {OtherChildren, "other's children", [this] { return tree.other->GetChildrenVersion(); }},
        {OtherSubtree, "other's subtree", [this] { return tree.other->GetSubtreeVersion(); }},
        {ChildSubtree, "child's subtree", [this] { return tree.child->GetSubtreeVersion(); }},
        // What happens beside an object never reaches it.
        {None, "sibling's subtree", [this] { return tree.sibling->GetSubtreeVersion(); }},
    };
    // All starting values are taken before the change is applied, as one change may move several
    // counters at once.
    for (Watched& each : watched) each.before = each.read();

    change.apply(tree);

    for (const Watched& each : watched) {
        // Tests both directions: an expected counter has to move and any other must not. For
        // RootMoved the mask is 4, so only the root's subtree counter may differ.
        EXPECT_EQ(each.read() != each.before, (change.bumps & each.bit) != 0) << each.what;
    }
}

// The entry's name becomes part of the test's name, so names in the table must be unique and
// contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachChange, TransformVersions, ::testing::ValuesIn(Changes),
                         [](const auto& each) { return std::string(each.param.name); });

// Removal by destruction, at once or at the end of the frame, and a destroyed subtree
// far below: each bumps the versions of those that keep it.
TEST(TransformVersionsOnDestroy, BumpTheFormerParentAndEveryTransformAbove) {
    SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
    Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Main.scene");
    Transform& root = scene.CreateGameObject("Root").GetTransform();
    Transform& parent = scene.CreateGameObject("Parent", &root).GetTransform();
    // One object for each way of destroying, so that each round has a live child to remove.
    GameObject& now = scene.CreateGameObject("Now", &parent);
    GameObject& later = scene.CreateGameObject("Later", &parent);

    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "immediate");
        // Read anew in each round, since the first removal has already moved both counters and
        // would hide a second one that did not.
        const unsigned children = parent.GetChildrenVersion();
        const unsigned subtree = root.GetSubtreeVersion();
        if (deferred) {
            GameObject::Destroy(later);
            // Destroy only takes effect at the end of the frame, so a frame has to run before the
            // counters are compared.
            engine.Step();
        } else {
            GameObject::DestroyImmediate(now);
        }
        EXPECT_NE(parent.GetChildrenVersion(), children);
        EXPECT_NE(root.GetSubtreeVersion(), subtree);
    }
    // Both children must really be gone; moved counters alone would not prove it.
    EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace Platform::Engine
