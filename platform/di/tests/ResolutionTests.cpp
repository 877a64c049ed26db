/*
 * Checks which object a resolve call returns: how lifetimes share instances between a root and its
 * child scopes, which registration wins, and which scope a singleton takes its dependencies from.
 * Most tests fill a ContainerBuilder, build a root, open child scopes from it and compare the
 * returned pointers. Names and counters are used where identity says too little. The failure cases
 * check that circular, unregistered and disposed lookups throw, and that the message names the
 * types involved. The last test covers registrations that depend on a condition.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"

namespace Platform::Di {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The virtual destructor matters beyond cleanup: it makes the type polymorphic.
struct IService {
    virtual ~IService() = default;
};
struct Service : IService {};

// For each lifetime three comparisons are made: twice in the root, root against child, twice in
// the child. Scoped is the row that tells the other two apart: it repeats within a scope but
// differs between scopes.
TEST(ContainerResolution, EachLifetimeSharesItsInstanceAcrossRootAndChildAsItPromises) {
    struct Case {
        // Qualified because the member takes the name of the type inside this struct.
        Di::Lifetime Lifetime;
        bool SameWithinRoot;
        bool ChildSharesRoot;
        bool SameWithinChild;
    };
    const Case cases[] = {
        {Lifetime::Singleton, true, true, true},
        {Lifetime::Scoped, true, false, true},
        {Lifetime::Transient, false, false, false},
    };
    for (const Case& c : cases) {
        // Adds the lifetime's numeric value to a failure message, so the failing row can be told.
        SCOPED_TRACE(static_cast<int>(c.Lifetime));
        ContainerBuilder builder;
        builder.Register<Service>(c.Lifetime).As<IService>();
        auto root = builder.Build();
        auto child = root->CreateScope(nullptr);

        // The pointer is held throughout the comparisons. Were it dropped, a new transient could
        // be placed at the same address and look like the same object.
        auto inRoot = root->Resolve<IService>();
        ASSERT_NE(inRoot, nullptr);
        EXPECT_EQ(inRoot == root->Resolve<IService>(), c.SameWithinRoot);
        auto inChild = child->Resolve<IService>();
        EXPECT_EQ(inChild == inRoot, c.ChildSharesRoot);
        EXPECT_EQ(inChild == child->Resolve<IService>(), c.SameWithinChild);
    }
}

// Both children run the same configuration, but each gets a singleton of its own. The grandchild
// registers nothing and finds the one in `first`; the lookup goes up and never down, so the root
// finds nothing.
TEST(ContainerResolution, SingletonRegisteredInAChildBelongsToThatChildAndItsDescendants) {
    auto root = ContainerBuilder().Build();
    auto configure = [](ContainerBuilder& builder) { builder.Register<Service>(Lifetime::Singleton).As<IService>(); };
    auto first = root->CreateScope(configure);
    auto second = root->CreateScope(configure);
    auto grandchild = first->CreateScope(nullptr);

    EXPECT_NE(first->Resolve<IService>(), second->Resolve<IService>());
    EXPECT_EQ(grandchild->Resolve<IService>(), first->Resolve<IService>());
    EXPECT_EQ(root->TryResolve<IService>(), nullptr);
}

// A singleton is built from its own scope: resolved first through a child, it must
// not capture that child's scoped objects.
struct Scoped {};
// Keeps what it resolved while being constructed, so the test can see later which scope it came
// from.
struct SingletonWithScopedDependency {
    explicit SingletonWithScopedDependency(IObjectResolver& resolver) : Dependency(resolver.Resolve<Scoped>()) {}
    std::shared_ptr<Scoped> Dependency;
};

TEST(ContainerResolution, SingletonResolvedThroughAChildTakesItsDependenciesFromItsOwnScope) {
    ContainerBuilder builder;
    builder.Register<Scoped>(Lifetime::Scoped);
    builder.Register<SingletonWithScopedDependency>(Lifetime::Singleton);
    auto root = builder.Build();
    auto child = root->CreateScope(nullptr);

    // The child asks first, before any Scoped object exists. Constructing the singleton is what
    // creates the root's Scoped, which the next line then finds again.
    auto singleton = child->Resolve<SingletonWithScopedDependency>();
    EXPECT_EQ(singleton->Dependency, root->Resolve<Scoped>());
    EXPECT_NE(singleton->Dependency, child->Resolve<Scoped>());
}

struct IReader {
    virtual ~IReader() = default;
    virtual int Read() = 0;
};
struct IWriter {
    virtual ~IWriter() = default;
    virtual void Write(int value) = 0;
};
// Two interfaces with one value behind them: what is written through IWriter can be read through
// IReader only if both are the same object.
struct Store : IReader, IWriter {
    int Read() override { return Value; }
    void Write(int value) override { Value = value; }
    int Value = 0;
};

TEST(ContainerResolution, OneSingletonResolvedByEachOfItsInterfacesIsTheSameObject) {
    ContainerBuilder builder;
    builder.Register<Store>(Lifetime::Singleton).As<IReader>().As<IWriter>().AsSelf();
    auto container = builder.Build();

    auto writer = container->Resolve<IWriter>();
    auto reader = container->Resolve<IReader>();
    writer->Write(42);
    EXPECT_EQ(reader->Read(), 42);
    // The two interfaces are separate bases of Store and so sit at different addresses. The casts
    // lead both pointers back to the Store object, where they can be compared.
    EXPECT_EQ(dynamic_cast<Store*>(reader.get()), container->Resolve<Store>().get());
    EXPECT_EQ(dynamic_cast<Store*>(writer.get()), container->Resolve<Store>().get());
}

struct ISignIn {
    virtual ~ISignIn() = default;
    virtual std::string Name() const = 0;
};
struct CoreSignIn : ISignIn {
    std::string Name() const override { return "core"; }
};
struct ModuleSignIn : ISignIn {
    std::string Name() const override { return "module"; }
};
struct ChildSignIn : ISignIn {
    std::string Name() const override { return "child"; }
};

// Turns the resolved objects into their names, in the same order, so a mismatch prints readable
// text.
std::vector<std::string> Names(const std::vector<std::shared_ptr<ISignIn>>& all) {
    std::vector<std::string> names;
    for (const auto& signIn : all) names.push_back(signIn->Name());
    return names;
}

// The root has core, then module; the child adds its own. A single resolve takes the last one,
// "module" in the root and "child" in the child, while ResolveAll lists the parent's entries ahead
// of the child's.
TEST(ContainerResolution, LastRegistrationWinsAndResolveAllKeepsRegistrationOrderParentFirst) {
    ContainerBuilder builder;
    builder.Register<CoreSignIn>(Lifetime::Singleton).As<ISignIn>();
    builder.Register<ModuleSignIn>(Lifetime::Singleton).As<ISignIn>();
    auto root = builder.Build();
    auto child =
        root->CreateScope([](ContainerBuilder& b) { b.Register<ChildSignIn>(Lifetime::Singleton).As<ISignIn>(); });

    EXPECT_EQ(root->Resolve<ISignIn>()->Name(), "module");
    EXPECT_THAT(Names(root->ResolveAll<ISignIn>()), ElementsAre("core", "module"));
    EXPECT_EQ(child->Resolve<ISignIn>()->Name(), "child");
    EXPECT_THAT(Names(child->ResolveAll<ISignIn>()), ElementsAre("core", "module", "child"));
    // The collection holds the same singletons as single resolution.
    EXPECT_EQ(root->ResolveAll<ISignIn>().back(), root->Resolve<ISignIn>());
    // With nothing registered, ResolveAll returns an empty list, whereas Resolve throws.
    EXPECT_TRUE(root->ResolveAll<IService>().empty());
}

// Declared ahead because CycleA's constructor and its shared pointer name CycleB before it is
// defined.
struct CycleB;
struct CycleA {
    explicit CycleA(IObjectResolver& resolver) : B(resolver.Resolve<CycleB>()) {}
    std::shared_ptr<CycleB> B;
};
struct CycleB {
    explicit CycleB(IObjectResolver& resolver) : A(resolver.Resolve<CycleA>()) {}
    std::shared_ptr<CycleA> A;
};

// Resolving CycleA constructs CycleB, which asks for CycleA again. The lifetimes differ on purpose
// of coverage: neither a transient nor a singleton link may hide the cycle and recurse without
// end.
TEST(ContainerResolution, CircularDependencyIsAResolveExceptionNamingTheCycle) {
    ContainerBuilder builder;
    builder.Register<CycleA>(Lifetime::Transient);
    builder.Register<CycleB>(Lifetime::Singleton);
    builder.Register<Service>(Lifetime::Singleton).As<IService>();
    auto container = builder.Build();

    try {
        container->Resolve<CycleA>();
        FAIL() << "expected a ResolveException";
    } catch (const ResolveException& e) {
        EXPECT_THAT(e.what(), HasSubstr("Circular dependency detected while constructing"));
        // The path closes on the type it started from: CycleA, CycleB, CycleA.
        EXPECT_THAT(e.what(), HasSubstr("CycleA -> Platform::Di::(anonymous namespace)::CycleB -> "
                                        "Platform::Di::(anonymous namespace)::CycleA"));
    }
    // The failed construction left nothing behind: the container still resolves.
    EXPECT_NE(container->Resolve<IService>(), nullptr);
    // Entering the cycle from the singleton fails as well, so the first attempt has not left a
    // half-built CycleB to be handed out.
    EXPECT_THROW(container->Resolve<CycleB>(), ResolveException);
}

struct IMissing {
    virtual ~IMissing() = default;
};

// Service is registered in the root and looked up through the child, so both the hits and the
// misses have passed through the parent scope. IService misses although Service implements it,
// because a base has to be named with As.
TEST(ContainerResolution, NothingRegisteredIsNullForTryResolveAndANamedErrorForResolve) {
    ContainerBuilder builder;
    builder.Register<Service>(Lifetime::Singleton);  // no As: resolvable as itself only
    auto root = builder.Build();
    auto child = root->CreateScope(nullptr);

    EXPECT_EQ(child->TryResolve<IMissing>(), nullptr);
    EXPECT_EQ(child->TryResolve<IService>(), nullptr);
    EXPECT_NE(child->TryResolve<Service>(), nullptr);
    try {
        child->Resolve<IMissing>();
        FAIL() << "expected a ResolveException";
    } catch (const ResolveException& e) {
        EXPECT_THAT(e.what(), HasSubstr("Platform::Di::(anonymous namespace)::IMissing"));
    }
}

TEST(ContainerResolution, FactoryRunsOncePerSingletonAndAtEveryTransientResolution) {
    // The factories capture both counters by reference, so they are declared before the container.
    int singletonRuns = 0;
    int transientRuns = 0;
    ContainerBuilder builder;
    builder
        .RegisterFactory<Service>([&](IObjectResolver&) {
            ++singletonRuns;
            return std::make_shared<Service>();
        })
        .As<IService>();
    builder.RegisterFactory<Store>(
        [&](IObjectResolver&) {
            ++transientRuns;
            return std::make_shared<Store>();
        },
        Lifetime::Transient);
    auto instance = std::make_shared<Scoped>();
    builder.RegisterInstance(instance);
    auto container = builder.Build();

    // Asks for the same registration by two types. The factory may run once for both, which the
    // count of 1 below confirms; the two Store resolutions each run theirs, giving 2.
    EXPECT_EQ(container->Resolve<IService>(), container->Resolve<Service>());
    container->Resolve<Store>();
    container->Resolve<Store>();
    EXPECT_EQ(singletonRuns, 1);
    EXPECT_EQ(transientRuns, 2);
    // An instance is handed back as the same object, not as a copy.
    EXPECT_EQ(container->Resolve<Scoped>(), instance);
}

// The container object is still alive here and only disposed, unlike one that has been released.
// Resolving reports a ResolveException, opening a scope a std::logic_error.
TEST(ContainerResolution, ResolvingFromADisposedContainerIsAnError) {
    ContainerBuilder builder;
    builder.Register<Service>(Lifetime::Singleton);
    auto container = builder.Build();
    container->Dispose();
    EXPECT_THROW(container->Resolve<Service>(), ResolveException);
    EXPECT_THROW(container->CreateScope(nullptr), std::logic_error);
}

struct Conditional {};
struct LaterDependency {};

// The condition looks for a type that is registered after it. If it were evaluated as soon as When
// is called, it would find nothing in either round, and the round with registerLater true would
// fail.
TEST(ConditionalRegistration, IsDecidedAgainstTheWholeTableAtBuild) {
    for (const bool registerLater : {true, false}) {
        ContainerBuilder builder;
        // Only stores the condition. It receives the whole builder and searches the registrations
        // by implementation type, so it does not matter under which interfaces they are exposed.
        builder.Register<Conditional>(Lifetime::Singleton).AsSelf().When([](const ContainerBuilder& all) {
            for (const auto& registration : all.Registrations())
                if (registration.ImplementationType == typeid(LaterDependency)) return true;
            return false;
        });
        if (registerLater) builder.Register<LaterDependency>(Lifetime::Singleton).AsSelf();
        auto container = builder.Build();
        // A rejected registration behaves as if it had not been made: TryResolve gives null rather
        // than an error.
        EXPECT_EQ(container->TryResolve<Conditional>() != nullptr, registerLater);
    }
}

}  // namespace
}  // namespace Platform::Di
