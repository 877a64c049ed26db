/*
 * Checks which objects a container disposes, in which order and how often. The test parts write a
 * line to a shared Journal when created and when disposed, so one list shows both orders. The
 * journal is registered as an instance and also held by the test, which lets the test read it
 * after the container is gone. The last test covers the other end of life: a service that outlives
 * its container and still calls its resolver.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Journal.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Di {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Journal;

// Each instantiation is its own registered type; Dependency names one it resolves
// while it is being constructed (so that it is created after it).
template <char Name, typename Dependency = void>
struct Part : IDisposable {
    // The dependency is resolved before the line is written, so for A, which depends on B, the
    // journal reads "B created", then "A created".
    explicit Part(IObjectResolver& resolver) : Log(resolver.Resolve<Journal>()) {
        if constexpr (!std::is_void_v<Dependency>) resolver.Resolve<Dependency>();
        Log->Add(std::string(1, Name) + " created");
    }
    void Dispose() override { Log->Add(std::string(1, Name) + " disposed"); }
    // Shared ownership, so that Dispose can still write whatever the container has let go of by
    // then.
    std::shared_ptr<Journal> Log;
};

// An entry point among the parts. Nothing resolves it by hand, so its "E created" line comes from
// the build itself.
struct EntryPart : IStartable, IDisposable {
    explicit EntryPart(IObjectResolver& resolver) : Log(resolver.Resolve<Journal>()) { Log->Add("E created"); }
    void Start() override {}
    void Dispose() override { Log->Add("E disposed"); }
    std::shared_ptr<Journal> Log;
};

// Writes nothing to a journal; its only trace is the exception.
struct FailingDispose : IDisposable {
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

using B = Part<'B'>;
using A = Part<'A', B>;
using S = Part<'S'>;
using T = Part<'T'>;

// One part per lifetime plus an entry point. The second Dispose checks that a repeated call does
// nothing.
TEST(ContainerDispose, DisposesOwnedObjectsInReverseCreationOrderOnce) {
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<A>(Lifetime::Singleton);
    builder.Register<B>(Lifetime::Singleton);
    builder.Register<S>(Lifetime::Scoped);
    builder.Register<T>(Lifetime::Transient);
    builder.RegisterEntryPoint<EntryPart>();
    auto container = builder.Build();  // no frame loop: E starts at once
    container->Resolve<S>();
    container->Resolve<A>();  // makes B first
    container->Resolve<T>();
    // B comes before A although A was the one asked for, because A's constructor resolves B.
    // Registration order (A, B, S, T, E) plays no part here.
    EXPECT_THAT(journal->Lines, ElementsAre("E created", "S created", "B created", "A created", "T created"));
    journal->Lines.clear();

    container->Dispose();
    // The creation order E, S, B, A read backwards, so A goes while the B it depends on is not yet
    // disposed. T was created too, but leaves no line.
    EXPECT_THAT(journal->Lines, ElementsAre("A disposed", "B disposed", "S disposed", "E disposed"))
        << "transient T is not owned";
    container->Dispose();
    EXPECT_EQ(journal->Lines.size(), 4u);
}

// Records disposal in a flag rather than in the journal, so it needs no resolver and can be made
// outside the container.
struct External : IDisposable {
    void Dispose() override { Disposed = true; }
    bool Disposed = false;
};

// No Dispose call here: leaving the inner block destroys the container, and that alone must
// dispose B. The caller's own instance must stay untouched, even though it is IDisposable and has
// been resolved.
TEST(ContainerDispose, InstancesAreNeverDisposedAndDestructionDisposesFactoryObjects) {
    auto journal = std::make_shared<Journal>();
    auto instance = std::make_shared<External>();
    {
        ContainerBuilder builder;
        builder.RegisterInstance(journal);
        builder.RegisterInstance(instance);
        builder.RegisterFactory<B>([](IObjectResolver& resolver) { return std::make_shared<B>(resolver); });
        auto container = builder.Build();
        container->Resolve<External>();
        container->Resolve<B>();
    }
    EXPECT_FALSE(instance->Disposed);
    EXPECT_THAT(journal->Lines, ElementsAre("B created", "B disposed"));
}

TEST(ContainerDispose, AFailingDisposeIsLoggedAndTheRestAreStillDisposed) {
    ScopedRecordingLogHandler log;
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<B>(Lifetime::Singleton);
    builder.Register<FailingDispose>(Lifetime::Singleton);
    auto container = builder.Build();
    container->Resolve<B>();
    // Created after B and therefore disposed before it. If its exception ended the teardown, "B
    // disposed" would be missing below.
    container->Resolve<FailingDispose>();
    container->Dispose();
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("dispose failed"));
    EXPECT_THAT(journal->Lines, ElementsAre("B created", "B disposed"));
}

// B is a root singleton resolved through a child, and S is made once in each child. Disposing one
// child must therefore leave B alone, and disposing the root must take the remaining child with
// it.
TEST(ContainerDispose, ChildScopesAreDisposedBeforeTheirParentAndNeverDisposeItsObjects) {
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<B>(Lifetime::Singleton);
    builder.Register<S>(Lifetime::Scoped);
    auto root = builder.Build();
    auto child = root->CreateScope(nullptr);
    auto other = root->CreateScope(nullptr);
    child->Resolve<B>();
    child->Resolve<S>();
    other->Resolve<S>();
    journal->Lines.clear();

    other->Dispose();
    EXPECT_THAT(journal->Lines, ElementsAre("S disposed")) << "its own scoped object only";
    root->Dispose();
    // The first line is from `other`; root's Dispose then adds the S of `child`, followed by its
    // own B.
    EXPECT_THAT(journal->Lines, ElementsAre("S disposed", "S disposed", "B disposed"));
    EXPECT_THROW(child->Resolve<S>(), ResolveException);
}

// A service that keeps its resolver and is still held after the container is gone.
struct KeepsResolver {
    // Keeps a reference, not a shared pointer, so the resolver object must live at least as long
    // as the service.
    explicit KeepsResolver(IObjectResolver& resolver) : Resolver(resolver) {}
    IObjectResolver& Resolver;
};

TEST(ContainerRelease, AServiceThatKeptItsResolverGetsAClearErrorAfterTheContainerIsReleased) {
    // Declared outside the block so that the service survives the builder and the container, which
    // both end with it.
    std::shared_ptr<KeepsResolver> service;
    {
        ContainerBuilder builder;
        builder.Register<Journal>(Lifetime::Singleton);
        builder.Register<KeepsResolver>(Lifetime::Singleton);
        std::shared_ptr<Container> container = builder.Build();
        service = container->Resolve<KeepsResolver>();
        EXPECT_NE(service->Resolver.Resolve<Journal>(), nullptr);
    }
    try {
        service->Resolver.Resolve<Journal>();
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL() << "resolved from a released container";
    } catch (const ResolveException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("the container has been released"));
    }
}

}  // namespace
}  // namespace Platform::Di
