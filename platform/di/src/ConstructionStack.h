#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/ContainerBuilder.h"

namespace Platform::Di {

// The registrations being constructed right now, outermost first, shared by a root and
// all of its child scopes (a child's object may be built from the parent's). A
// registration that is entered again while it is still on the stack is a circular
// dependency: reported as a ResolveException naming the whole cycle instead of
// recursing until the stack overflows.
class ConstructionStack {
public:
    class Scope {
    public:
        explicit Scope(ConstructionStack& stack) : _stack(&stack) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _stack->_entries.pop_back(); }

    private:
        ConstructionStack* _stack;
    };

    // Throws ResolveException when the registration is already being constructed.
    [[nodiscard]] Scope Enter(const Registration& registration);

private:
    std::vector<const Registration*> _entries;
};

}  // namespace Platform::Di
