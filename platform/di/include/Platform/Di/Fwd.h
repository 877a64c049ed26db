#pragma once

namespace Platform::Di {

class Container;
class ContainerBuilder;
class IAsyncStartable;
class IDisposable;
class IInitializable;
class IInjectable;
class IObjectResolver;
class IStartable;
class ITickable;
struct Registration;
class RegistrationBuilder;
class ResolveException;
template <typename T>
class TypedRegistrationBuilder;

}  // namespace Platform::Di
