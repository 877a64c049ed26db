#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Character {

// Events of the character controller known by name rather than by member, so that parts
// that never see each other's types (an item, a networked copy, a screen) can raise and
// hear them. A name is declared with one list of argument types, by its first
// registration or an explicit Declare; a handler or a raise of other types is refused with
// a log line and reaches no one, so a bool can never be handed to handlers of a vector.
class CharacterEventHub {
public:
    // Declares the name with these argument types; false (logged) when it has others.
    template <class... A>
    bool Declare(std::string_view name) {
        return Find<A...>(name, true) != nullptr;
    }
    template <class... A>
    bool IsDeclaredWith(std::string_view name) const {
        const auto found = _events.find(name);
        return found != _events.end() && found->second.signature == Signature<A...>();
    }
    bool IsDeclared(std::string_view name) const { return _events.find(name) != _events.end(); }

    // Handlers run in registration order while their connection lives. An empty
    // connection for a name declared with other types.
    template <class... A>
    [[nodiscard]] Engine::EventConnection Register(std::string_view name, std::function<void(A...)> handler) {
        auto* event = Find<A...>(name, true);
        if (!event) return {};
        return event->Connect(std::move(handler));
    }
    // Raises the name with exactly these argument types (give them explicitly where a
    // deduced type would differ: Execute<bool>("OnShowUI", true)). Nothing for a name no
    // one declared; refused (logged) for one declared with other types.
    template <class... A>
    void Execute(std::string_view name, A... args) const {
        if (const auto* event = Find<A...>(name)) event->Raise(std::forward<A>(args)...);
    }

private:
    struct Entry {
        std::type_index signature;
        std::shared_ptr<void> event;
    };
    template <class... A>
    static std::type_index Signature() {
        return std::type_index(typeid(void (*)(A...)));
    }
    static void LogMismatch(std::string_view name, const std::type_index& declared, const std::type_index& used);

    template <class... A>
    CharacterEvent<A...>* Find(std::string_view name, bool declare) {
        auto found = _events.find(name);
        if (found == _events.end()) {
            if (!declare) return nullptr;
            found =
                _events.emplace(std::string(name), Entry{Signature<A...>(), std::make_shared<CharacterEvent<A...>>()})
                    .first;
        }
        if (found->second.signature != Signature<A...>()) {
            LogMismatch(name, found->second.signature, Signature<A...>());
            return nullptr;
        }
        return static_cast<CharacterEvent<A...>*>(found->second.event.get());
    }
    template <class... A>
    const CharacterEvent<A...>* Find(std::string_view name) const {
        const auto found = _events.find(name);
        if (found == _events.end()) return nullptr;
        if (found->second.signature != Signature<A...>()) {
            LogMismatch(name, found->second.signature, Signature<A...>());
            return nullptr;
        }
        return static_cast<const CharacterEvent<A...>*>(found->second.event.get());
    }

    std::map<std::string, Entry, std::less<>> _events;
};

// The named events of one character, on its root object.
class CharacterEventHandler final : public Engine::Component {
public:
    CharacterEventHub& Events() { return _events; }

private:
    CharacterEventHub _events;
};

// Where the named events live: the global ones belong to the running engine (so every
// scene of it hears them); a character's own to a CharacterEventHandler on its object,
// added on first use.
class CharacterEvents {
public:
    // Throws std::logic_error when no engine runs.
    static CharacterEventHub& Global();
    static CharacterEventHub& Of(Engine::GameObject& character);
};

}  // namespace Platform::Character
