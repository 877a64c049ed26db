#include "ConstructionStack.h"

#include <algorithm>
#include <string>

#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Di {

ConstructionStack::Scope ConstructionStack::Enter(const Registration& registration) {
    auto first = std::find(_entries.begin(), _entries.end(), &registration);
    if (first != _entries.end()) {
        std::string cycle;
        for (auto it = first; it != _entries.end(); ++it) {
            cycle += Log::Demangle((*it)->ImplementationType.name());
            cycle += " -> ";
        }
        cycle += Log::Demangle(registration.ImplementationType.name());
        throw ResolveException("Circular dependency detected while constructing " +
                               Log::Demangle(registration.ImplementationType.name()) + ": " + cycle);
    }
    _entries.push_back(&registration);
    return Scope(*this);
}

}  // namespace Platform::Di
