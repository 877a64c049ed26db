#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Recorder.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;
using Platform::Testing::SteppedEngine;

struct IMarked {
    virtual ~IMarked() = default;
    virtual char Mark() const = 0;
};

class Marker : public Component, public IMarked {
public:
    explicit Marker(char mark) : _mark(mark) {}
    char Mark() const override { return _mark; }

private:
    char _mark;
};

template <class T>
std::string Marks(const std::vector<T*>& found) {
    std::string marks;
    for (const T* item : found) marks += item->Mark();
    return marks;
}

class Hierarchy : public ::testing::Test {
protected:
    Scene& Load(const std::string& path) {
        _engine.Get().Scenes().RegisterScene(path, [](Scene&) {});
        return _engine.Get().Scenes().LoadScene(path);
    }
    SceneManager& Scenes() { return _engine.Get().Scenes(); }

    Testing::Trace _trace;  // before the engine: its teardown still writes here
    SteppedEngine _engine;
};

TEST_F(Hierarchy, SearchesGoDepthFirstInOrderAndSkipInactiveSubtreesButNotDisabledComponents) {
    // first:  a ─┬─ b (inactive) ── c
    //            └─ d (disabled component)
    //         e (second root)
    // second: f
    Scene& first = Load("Scenes/First.scene");
    GameObject& a = first.CreateGameObject("a");
    a.AddComponent<Marker>('a');
    GameObject& b = first.CreateGameObject("b", &a.GetTransform());
    b.AddComponent<Marker>('b');
    b.SetActive(false);
    GameObject& c = first.CreateGameObject("c", &b.GetTransform());
    c.AddComponent<Marker>('c');
    first.CreateGameObject("d", &a.GetTransform()).AddComponent<Marker>('d')->SetEnabled(false);
    first.CreateGameObject("e").AddComponent<Marker>('e');
    Load("Scenes/Second.scene").CreateGameObject("f").AddComponent<Marker>('f');

    EXPECT_EQ(Marks(Scenes().FindObjectsOfType<Marker>(false)), "adef");
    EXPECT_EQ(Marks(Scenes().FindObjectsOfType<Marker>(true)), "abcdef");
    EXPECT_EQ(Marks(Scenes().FindObjectsOfType<IMarked>(true)), "abcdef") << "interfaces are found too";
    EXPECT_EQ(Scenes().FindObjectOfType<Marker>(false)->Mark(), 'a');

    EXPECT_EQ(Marks(a.GetComponentsInChildren<Marker>()), "ad");
    EXPECT_EQ(Marks(a.GetComponentsInChildren<IMarked>(true)), "abcd");
    EXPECT_EQ(b.GetComponentInChildren<Marker>(false), nullptr) << "an inactive self finds nothing";
    EXPECT_EQ(b.GetComponentInChildren<Marker>(true)->Mark(), 'b');
    EXPECT_EQ(c.GetComponentInParent<Marker>(true)->Mark(), 'c');
    EXPECT_EQ(c.GetComponentInParent<Marker>(false)->Mark(), 'a') << "inactive objects up the chain are passed over";
}

TEST_F(Hierarchy, WorldValuesFollowTheParentAndSetParentKeepsWorldOrLocalValues) {
    Scene& scene = Load("Scenes/Main.scene");
    Transform& parent = scene.CreateGameObject("parent").GetTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});

    Transform& child = scene.CreateGameObject("child", &parent).GetTransform();
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(child.GetPosition(), Vector3(12.0f, 0.0f, 0.0f)) << "forward of a parent turned right, doubled";
    EXPECT_EQ(child.GetForward(), Vector3::Right());
    child.SetPosition({10.0f, 4.0f, 0.0f});
    EXPECT_EQ(child.GetLocalPosition(), Vector3(0.0f, 2.0f, 0.0f));

    Transform& other = scene.CreateGameObject("other").GetTransform();
    other.SetPosition({1.0f, 2.0f, 3.0f});
    other.SetParent(&parent, true);
    EXPECT_EQ(other.GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(other.GetLossyScale(), Vector3::One());
    EXPECT_EQ(other.GetSiblingIndex(), 1);
    other.SetParent(nullptr, false);
    EXPECT_EQ(other.GetLocalPosition(), other.GetPosition()) << "local values kept, now relative to the world";
    EXPECT_EQ(other.GetSiblingIndex(), 1) << "the last root again";
}

TEST_F(Hierarchy, FindWalksNamesAndSetParentRefusesACycle) {
    ScopedRecordingLogHandler log;
    Scene& scene = Load("Scenes/Main.scene");
    Transform& root = scene.CreateGameObject("root").GetTransform();
    Transform& panel = scene.CreateGameObject("Panel", &root).GetTransform();
    Transform& button = scene.CreateGameObject("Button", &panel).GetTransform();

    EXPECT_EQ(root.Find("Panel/Button"), &button);
    EXPECT_EQ(root.Find("Button"), nullptr) << "direct children only";
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root.Find(""), &root);

    root.SetParent(&button);
    EXPECT_EQ(root.GetParent(), nullptr);
    EXPECT_EQ(log.Count(Log::LogType::Error), 1u);
    EXPECT_EQ(button.GetRoot().GetGameObject().GetName(), "root");
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveObjectDisablesAndMovingToAnotherSceneMovesTheSubtree) {
    Scene& first = Load("Scenes/First.scene");
    Scene& second = Load("Scenes/Second.scene");
    GameObject& hidden = second.CreateGameObject("hidden");
    hidden.SetActive(false);
    GameObject& mover = first.CreateGameObject("mover");
    GameObject& child = first.CreateGameObject("child", &mover.GetTransform());
    mover.AddComponent<Testing::Recorder>(_trace, "m", false);

    mover.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(_trace, (Testing::Trace{"m:Awake", "m:OnEnable", "m:OnDisable"}));
    EXPECT_EQ(mover.GetScene(), &second);
    EXPECT_EQ(child.GetScene(), &second);
    EXPECT_EQ(first.RootCount(), 0);
}

}  // namespace
}  // namespace Platform::Engine
