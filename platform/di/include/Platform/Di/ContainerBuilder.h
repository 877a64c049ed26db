#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/Fwd.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Di/Lifetime.h"

namespace Platform::Di {

class ContainerBuilder;

// How one registration makes its object. The container calls Create at most once per
// scope for singletons (root) and scoped registrations, at every resolution for
// transient ones. Casts map the object to each type it is resolved as.
struct Registration {
    using Factory = std::function<std::shared_ptr<void>(IObjectResolver&)>;
    using Cast = std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>;

    std::type_index ImplementationType = typeid(void);
    Di::Lifetime Lifetime = Di::Lifetime::Singleton;
    Factory Create;
    std::vector<std::pair<std::type_index, Cast>> As;  // in the order given
    bool IsEntryPoint = false;
    // Calls IDisposable::Dispose of the object when the scope ends (set when the
    // implementation is IDisposable and the container owns it).
    std::function<void(const std::shared_ptr<void>&)> Dispose;
    // Entry-point dispatch: non-null for each start interface the type implements.
    std::function<IInitializable*(const std::shared_ptr<void>&)> AsInitializable;
    std::function<IStartable*(const std::shared_ptr<void>&)> AsStartable;
    std::function<IAsyncStartable*(const std::shared_ptr<void>&)> AsAsyncStartable;
    std::function<ITickable*(const std::shared_ptr<void>&)> AsTickable;
    // Decided at Build, against every registration of the builder: a registration whose
    // condition is false is left out, and one that holds keeps its place in the order.
    std::function<bool(const ContainerBuilder&)> Condition;
};

class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : _registration(&registration) {}

    // Resolvable as I (the implementation must derive from I).
    template <typename I, typename T>
    RegistrationBuilder& AsType() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "the implementation must derive from I");
        _registration->As.emplace_back(typeid(I), [](const std::shared_ptr<void>& object) -> std::shared_ptr<void> {
            auto typed = std::static_pointer_cast<T>(object);
            return std::static_pointer_cast<void>(std::static_pointer_cast<I>(typed));
        });
        return *this;
    }

    Registration& Get() { return *_registration; }

private:
    Registration* _registration;
};

// Typed view returned by the Register calls: .As<I>() chains, .AsSelf() adds T.
template <typename T>
class TypedRegistrationBuilder {
public:
    explicit TypedRegistrationBuilder(Registration& registration) : _builder(registration) {}
    template <typename I>
    TypedRegistrationBuilder& As() {
        _builder.AsType<I, T>();
        return *this;
    }
    TypedRegistrationBuilder& AsSelf() { return As<T>(); }
    // Kept only when the condition holds at Build (see Registration::Condition).
    TypedRegistrationBuilder& When(std::function<bool(const ContainerBuilder&)> condition) {
        _builder.Get().Condition = std::move(condition);
        return *this;
    }

private:
    RegistrationBuilder _builder;
};

// Collects registrations in order; Build makes the container. A type is built with
// its constructor that takes IObjectResolver&, or its default constructor.
class ContainerBuilder {
public:
    using BuildCallback = std::function<void(IObjectResolver&)>;
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    template <typename T>
    TypedRegistrationBuilder<T> Register(Lifetime lifetime) {
        Registration& registration = Add<T>(lifetime, MakeFactory<T>());
        return TypedRegistrationBuilder<T>(registration);
    }

    // Registered as a singleton resolvable as each start interface it implements; the
    // container creates it at build and calls those interfaces.
    template <typename T>
    TypedRegistrationBuilder<T> RegisterEntryPoint() {
        Registration& registration = Add<T>(Lifetime::Singleton, MakeFactory<T>());
        registration.IsEntryPoint = true;
        TypedRegistrationBuilder<T> typed(registration);
        if constexpr (std::is_base_of_v<IInitializable, T>) typed.template As<IInitializable>();
        if constexpr (std::is_base_of_v<IStartable, T>) typed.template As<IStartable>();
        if constexpr (std::is_base_of_v<IAsyncStartable, T>) typed.template As<IAsyncStartable>();
        if constexpr (std::is_base_of_v<ITickable, T>) typed.template As<ITickable>();
        return typed;
    }

    // An existing object; the container does not dispose it.
    template <typename T>
    TypedRegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        Registration& registration = Add<T>(
            Lifetime::Singleton, [instance](IObjectResolver&) { return std::static_pointer_cast<void>(instance); },
            /*owned=*/false);
        return TypedRegistrationBuilder<T>(registration).AsSelf();
    }

    // The factory runs once (singleton) or per resolution (transient).
    template <typename T>
    TypedRegistrationBuilder<T> RegisterFactory(std::function<std::shared_ptr<T>(IObjectResolver&)> factory,
                                                Lifetime lifetime = Lifetime::Singleton) {
        Registration& registration = Add<T>(lifetime, [factory = std::move(factory)](IObjectResolver& resolver) {
            return std::static_pointer_cast<void>(factory(resolver));
        });
        return TypedRegistrationBuilder<T>(registration).AsSelf();
    }

    // Adds a registration made elsewhere (scene-component and template registrations,
    // the message brokers); the reference stays valid while the builder lives.
    Registration& AddRegistration(Registration registration) {
        _registrations.push_back(std::move(registration));
        return _registrations.back();
    }

    void RegisterBuildCallback(BuildCallback callback) { _buildCallbacks.push_back(std::move(callback)); }
    // Receives every exception that escapes an entry point's start calls or tick.
    void RegisterEntryPointExceptionHandler(ExceptionHandler handler) { _exceptionHandler = std::move(handler); }

    // Whether any registration so far is resolvable as `type`: a module that brings a
    // default leaves one the program registered first in place.
    bool IsRegistered(std::type_index type) const {
        for (const auto& registration : Registrations()) {
            for (const auto& entry : registration.As) {
                if (entry.first == type) return true;
            }
        }
        return false;
    }
    const std::deque<Registration>& Registrations() const { return _registrations; }

    // Builds the root container; entry points are created at once and their start
    // calls run at the next Initialization point of the frame loop, after whatever
    // the caller does synchronously after Build (injecting the scene objects). With no
    // frame loop current they run within Build and nothing is ticked.
    std::shared_ptr<Container> Build();

    // Builds a child of `parent`: what it does not register resolves from the parent;
    // its scoped registrations get their own instances.
    std::shared_ptr<Container> BuildChild(std::shared_ptr<Container> parent);

    // The building blocks of the Register calls, for registration helpers of other
    // layers (scene components, message brokers).
    template <typename T>
    static Registration::Factory MakeFactory() {
        return [](IObjectResolver& resolver) -> std::shared_ptr<void> {
            if constexpr (std::is_constructible_v<T, IObjectResolver&>) {
                return std::make_shared<T>(resolver);
            } else {
                static_assert(std::is_default_constructible_v<T>,
                              "a registered type takes IObjectResolver& or nothing in its constructor");
                (void)resolver;
                return std::make_shared<T>();
            }
        };
    }

    template <typename T>
    Registration& Add(Lifetime lifetime, Registration::Factory factory, bool owned = true) {
        Registration registration;
        registration.ImplementationType = typeid(T);
        registration.Lifetime = lifetime;
        registration.Create = std::move(factory);
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            if (owned) {
                registration.Dispose = [](const std::shared_ptr<void>& object) {
                    static_cast<IDisposable*>(static_cast<T*>(object.get()))->Dispose();
                };
            }
        }
        if constexpr (std::is_base_of_v<IInitializable, T>)
            registration.AsInitializable = [](const std::shared_ptr<void>& o) -> IInitializable* {
                return static_cast<T*>(o.get());
            };
        if constexpr (std::is_base_of_v<IStartable, T>)
            registration.AsStartable = [](const std::shared_ptr<void>& o) -> IStartable* {
                return static_cast<T*>(o.get());
            };
        if constexpr (std::is_base_of_v<IAsyncStartable, T>)
            registration.AsAsyncStartable = [](const std::shared_ptr<void>& o) -> IAsyncStartable* {
                return static_cast<T*>(o.get());
            };
        if constexpr (std::is_base_of_v<ITickable, T>)
            registration.AsTickable = [](const std::shared_ptr<void>& o) -> ITickable* {
                return static_cast<T*>(o.get());
            };
        _registrations.push_back(std::move(registration));
        return _registrations.back();
    }

private:
    friend class Container;

    std::deque<Registration> _registrations;  // deque: references survive later additions
    std::vector<BuildCallback> _buildCallbacks;
    ExceptionHandler _exceptionHandler;
};

}  // namespace Platform::Di
