/*
 * Checks when a TransformWatcher is called as its transform's world values change. The fixture
 * loads a scene with a parent, a child under it and an unrelated root, then attaches a
 * call-counting watcher to the child. A table of moves runs through one parameterised test, each
 * on a fresh fixture, while a second test follows the counts through a sequence of changes and
 * reads. Both rely on a world value having been read before the change that should be told.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/TransformWatcher.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

class CountingWatcher final : public TransformWatcher {
public:
    int told = 0;

protected:
    void OnTransformChanged() override { ++told; }
};

// A watched object under a parent, beside another root object.
class TransformWatcherTest : public ::testing::Test {
protected:
    TransformWatcherTest() {
        engine.Get().Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Main.scene");
        parent = &scene->CreateGameObject("Parent").GetTransform();
        other = &scene->CreateGameObject("Other").GetTransform();
        watched = &scene->CreateGameObject("Watched").GetTransform();
        watched->SetParent(parent);
        // Watching starts after the reparenting above, and the matrix read that follows makes the
        // next change count as a new one.
        watcher.Watch(*watched);
        (void)watched->GetLocalToWorldMatrix();
    }

    SteppedEngine engine;
    Scene* scene = nullptr;
    Transform* parent = nullptr;
    Transform* other = nullptr;
    Transform* watched = nullptr;
    // Declared after engine, so it is destroyed first, while the engine still exists.
    CountingWatcher watcher;
};

struct Move {
    const char* name;
    std::function<void(Transform& watched, Transform& parent, Transform& other)> apply;
    bool told;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Move's namespace.
void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

const Move Moves[] = {
    {"OwnPosition",
     [](auto& w, auto&, auto&) {
         w.SetLocalPosition({1.0f, 0.0f, 0.0f});
     },
     true},
    {"OwnRotation",
     [](auto& w, auto&, auto&) {
         w.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
     },
     true},
    {"OwnScale",
     [](auto& w, auto&, auto&) {
         w.SetLocalScale({2.0f, 2.0f, 2.0f});
     },
     true},
    {"ParentMoved",
     [](auto&, auto& p, auto&) {
         p.SetPosition({0.0f, 3.0f, 0.0f});
     },
     true},
    {"Reparented", [](auto& w, auto&, auto& o) { w.SetParent(&o, false); }, true},
    {"AnotherObjectMoved",
     [](auto&, auto&, auto& o) {
         o.SetPosition({0.0f, 3.0f, 0.0f});
     },
     false},
};

class TransformWatcherMoves : public TransformWatcherTest, public ::testing::WithParamInterface<Move> {};

TEST_P(TransformWatcherMoves, TellWhatMovesTheWatchedTransform) {
    GetParam().apply(*watched, *parent, *other);
    // Checks only whether a call came, not how many.
    EXPECT_EQ(watcher.told > 0, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(EachMove, TransformWatcherMoves, ::testing::ValuesIn(Moves),
                         [](const auto& each) { return std::string(each.param.name); });

// Told once until the world values are read again; then told again. A watcher of a
// destroyed transform watches nothing, and unwatching stops the calls.
TEST_F(TransformWatcherTest, IsToldOnceUntilTheWorldValuesAreReadAgain) {
    watched->SetLocalPosition({1.0f, 0.0f, 0.0f});
    parent->SetLocalPosition({0.0f, 1.0f, 0.0f});
    watched->SetLocalPosition({2.0f, 0.0f, 0.0f});
    // Three changes, one of them the parent's, with no read between them: one call.
    EXPECT_EQ(watcher.told, 1);
    // This read is also a step: without it the parent's next move would not raise the count to 2.
    EXPECT_FLOAT_EQ(watched->GetPosition().x, 2.0f);
    parent->SetLocalPosition({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(watcher.told, 2);

    CountingWatcher second;
    // Both watchers share one transform, so after the next read a single change takes them to 3
    // and 1.
    second.Watch(*watched);
    (void)watched->GetPosition();
    watched->SetLocalPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(watcher.told, 3);
    EXPECT_EQ(second.told, 1);

    watcher.Unwatch();
    (void)watched->GetPosition();
    watched->SetLocalPosition({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(watcher.told, 3);
    EXPECT_EQ(second.told, 2);

    // The second watcher is still attached here, so the destruction itself must clear its target.
    GameObject::DestroyImmediate(watched->GetGameObject());
    EXPECT_EQ(second.Watched(), nullptr);
}

}  // namespace
}  // namespace Platform::Engine
