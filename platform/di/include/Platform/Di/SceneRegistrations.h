#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Di {

// A singleton that is not made but found: the first T among the objects of the loaded
// scenes (inactive ones too when includeInactive), looked up when it is first resolved.
// It is injected (when it takes injection) and handed out without ownership: the scene
// owns it, so the container never disposes or deletes it. None found is a
// ResolveException "<type> not found in the loaded scenes".
template <typename T>
TypedRegistrationBuilder<T> RegisterComponentInHierarchy(ContainerBuilder& builder, bool includeInactive) {
    Registration registration;
    registration.ImplementationType = typeid(T);
    registration.Lifetime = Lifetime::Singleton;
    registration.Create = [includeInactive](IObjectResolver& resolver) -> std::shared_ptr<void> {
        std::vector<T*> found = Engine::Engine::Current().Scenes().template FindObjectsOfType<T>(includeInactive);
        if (found.empty() || !found.front()) {
            throw ResolveException(Log::Demangle(typeid(T).name()) + " not found in the loaded scenes");
        }
        T* component = found.front();
        if constexpr (std::is_base_of_v<IInjectable, T>) {
            static_cast<IInjectable*>(component)->Construct(resolver);
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* injectable = dynamic_cast<IInjectable*>(component)) injectable->Construct(resolver);
        }
        // Aliasing an empty owner: a non-null pointer that nothing ever deletes.
        return std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(component));
    };
    return TypedRegistrationBuilder<T>(builder.AddRegistration(std::move(registration)));
}

}  // namespace Platform::Di
