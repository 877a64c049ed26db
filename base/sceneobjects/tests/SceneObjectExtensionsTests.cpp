/*
 * Tests the search for a component around an object, on a five-level chain with the searched
 * object in the middle. Each test places components on chosen levels and varies the depth or the
 * active flags, so the result tells which level was reached first. Two forms are covered: one
 * returns the component, the other fills a pointer the caller keeps and can log a miss.
 */
#include "base/sceneobjects/SceneObjectExtensions.h"
#include "base/sceneobjects/tests/SceneFixture.h"

namespace Base::SceneObjects::Testing {
namespace {

using Base::SceneObjects::SceneObjectExtensions;

// Grandparent > Parent > Self > Child > Grandchild, each level with its own component kind
// as a test needs.
class ComponentSearchTest : public SceneFixture {
protected:
    // Member order matters: each initializer passes the object before it as parent, and the base
    // fixture has loaded the scene by then.
    Platform::Engine::GameObject& grandparent = Create("Grandparent");
    Platform::Engine::GameObject& parent = Create("Parent", &grandparent);
    Platform::Engine::GameObject& self = Create("Self", &parent);
    Platform::Engine::GameObject& child = Create("Child", &self);
    Platform::Engine::GameObject& grandchild = Create("Grandchild", &child);
};

TEST_F(ComponentSearchTest, DepthZeroLooksAtTheObjectOnly) {
    child.AddComponent<Marker>();
    parent.AddComponent<Marker>();
    // The neighbours on both sides carry a Marker, so null shows that neither was looked at.
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, 0, false), nullptr);
    auto& own = *self.AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, 0, false), &own);
}

TEST_F(ComponentSearchTest, DescendantsComeBeforeAncestorsAndInactiveOnesCountWhenAsked) {
    auto& below = *grandchild.AddComponent<Marker>();
    parent.AddComponent<Marker>();
    child.SetActive(false);
    // Parent has a Marker too, so getting the grandchild's, even below an inactive child, shows
    // the order.
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, -1, false), &below);

    Marker* found = nullptr;
    SceneObjectExtensions::TryToFindComponent(self, found, -1, false, false);
    EXPECT_EQ(found, nullptr);  // neither the inactive subtree nor, without includeInactive, any ancestor
}

TEST_F(ComponentSearchTest, AncestorsWithinTheDepthWhoseOwnFlagIsOn) {
    auto& top = *grandparent.AddComponent<Marker>();
    // Depth counts levels: 1 ends at Parent, 2 reaches Grandparent, and -1 reaches it as well.
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, 1, false), nullptr);
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, 2, false), &top);
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, -1, false), &top);

    auto& near = *parent.AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, -1, false), &near);
    parent.SetActive(false);  // skipped, the walk goes on
    EXPECT_EQ(SceneObjectExtensions::TryToFindComponent<Marker>(self, -1, false), &top);
}

TEST_F(ComponentSearchTest, TheStoredFormSearchesOnlyWhileUnsetAndNotifiesOnAMiss) {
    auto& own = *self.AddComponent<Marker>();
    auto& other = *grandchild.AddComponent<Marker>();
    Marker* component = &other;
    SceneObjectExtensions::TryToFindComponent(self, component, -1, true, true);
    // A search would have found self's own Marker first, so the kept pointer shows that none ran.
    EXPECT_EQ(component, &other);
    component = nullptr;
    SceneObjectExtensions::TryToFindComponent(self, component, -1, true, true);
    EXPECT_EQ(component, &own);
    EXPECT_TRUE(_log.Lines().empty());

    Other* missing = nullptr;
    SceneObjectExtensions::TryToFindComponent(self, missing, -1, true, true);
    EXPECT_EQ(missing, nullptr);
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].Type, Platform::Log::LogType::Log);
    EXPECT_EQ(_log.Lines()[0].Message, "Component of type Base::SceneObjects::Testing::Other not found in Self.");
    // The returning form, called with false, misses as well but adds no line.
    SceneObjectExtensions::TryToFindComponent<Other>(self, -1, false);
    EXPECT_EQ(_log.Lines().size(), 1u);
}

}  // namespace
}  // namespace Base::SceneObjects::Testing
