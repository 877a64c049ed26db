#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/EventConnection.h"
#include "Platform/Input/CallbackContext.h"
#include "Platform/Input/InputAction.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputActionMap.h"

namespace Game::Input {

// One map of the game's action asset as KorvoInput hands it out: the map, its actions
// found by name once (a missing one is an error at construction), and call-back
// instances whose one method per action hears the started, performed and cancelled
// phases of that action. TCallbacks is the map's call-back interface.
template <class TCallbacks>
class KorvoInputMapView {
public:
    using Callback = void (TCallbacks::*)(const Platform::Input::CallbackContext&);
    struct ActionEntry {
        std::string_view Name;
        Callback Method;
    };

    KorvoInputMapView(const KorvoInputMapView&) = delete;
    KorvoInputMapView& operator=(const KorvoInputMapView&) = delete;

    Platform::Input::InputActionMap& Get() const { return *_map; }
    operator Platform::Input::InputActionMap&() const { return *_map; }  // NOLINT: as the map, on purpose
    void Enable() const { _map->Enable(); }
    void Disable() const { _map->Disable(); }
    bool Enabled() const { return _map->Enabled(); }

    // A null instance, or one already listed, changes nothing.
    void AddCallbacks(TCallbacks* instance) {
        if (!instance || Find(instance) != _listed.end()) return;
        Listed listed{instance, {}};
        listed.Connections.reserve(_actions.size() * 3);
        for (std::size_t index = 0; index < _actions.size(); ++index) {
            const Callback method = _methods[index];
            const auto forward = [instance, method](const Platform::Input::CallbackContext& context) {
                (instance->*method)(context);
            };
            Platform::Input::InputAction& action = *_actions[index];
            listed.Connections.push_back(action.Started().Subscribe(forward));
            listed.Connections.push_back(action.Performed().Subscribe(forward));
            listed.Connections.push_back(action.Canceled().Subscribe(forward));
        }
        _listed.push_back(std::move(listed));
    }
    // Unsubscribes the instance from every phase when it was listed.
    void RemoveCallbacks(TCallbacks* instance) {
        const auto found = Find(instance);
        if (found != _listed.end()) _listed.erase(found);
    }
    // Drops every listed instance, then adds this one.
    void SetCallbacks(TCallbacks* instance) {
        _listed.clear();
        AddCallbacks(instance);
    }
    int CallbackCount() const { return static_cast<int>(_listed.size()); }

protected:
    // Throws std::runtime_error naming the map or the action the asset lacks.
    KorvoInputMapView(const Platform::Input::InputActionAsset& asset, std::string_view mapName,
                      std::span<const ActionEntry> actions)
        : _map(asset.FindActionMap(mapName)) {
        if (!_map) throw std::runtime_error("KorvoInput: the asset has no action map '" + std::string(mapName) + "'");
        _actions.reserve(actions.size());
        _methods.reserve(actions.size());
        for (const ActionEntry& entry : actions) {
            Platform::Input::InputAction* action = _map->FindAction(entry.Name);
            if (!action) {
                throw std::runtime_error("KorvoInput: the action map '" + std::string(mapName) + "' has no action '" +
                                         std::string(entry.Name) + "'");
            }
            _actions.push_back(action);
            _methods.push_back(entry.Method);
        }
    }
    ~KorvoInputMapView() = default;

    Platform::Input::InputAction& ActionAt(std::size_t index) const { return *_actions[index]; }

private:
    struct Listed {
        TCallbacks* Instance;
        // Three per action: started, performed, cancelled.
        std::vector<Platform::Engine::EventConnection> Connections;
    };

    typename std::vector<Listed>::iterator Find(const TCallbacks* instance) {
        return std::find_if(_listed.begin(), _listed.end(),
                            [instance](const Listed& listed) { return listed.Instance == instance; });
    }

    Platform::Input::InputActionMap* _map;
    std::vector<Platform::Input::InputAction*> _actions;
    std::vector<Callback> _methods;
    std::vector<Listed> _listed;
};

}  // namespace Game::Input
