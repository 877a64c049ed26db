/*
 * Keeps a character's models and shows one of them at a time. ChangeModels turns an index into a
 * model, and SwitchCharacterModel does the switch, then tells listeners and, for a local switch,
 * the network component. Indexes count only models that still exist, in the order they were added,
 * so they shift when an earlier one goes away.
 */
#include "Platform/Character/ModelManager.h"

#include <algorithm>
#include <string>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/INetworkCharacter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

void ModelManager::AddModel(Engine::GameObject& model) {
    std::erase_if(_models, [](const auto& handle) { return !handle; });
    if (std::any_of(_models.begin(), _models.end(), [&model](const auto& handle) { return handle.Get() == &model; }))
        return;
    _models.emplace_back(&model);
    // The first model becomes the active one without SetActive being called on it. A model added
    // after the active one has gone takes its place the same way.
    if (!_active) _active = &model;
}

std::vector<Engine::GameObject*> ModelManager::GetModels() const {
    std::vector<Engine::GameObject*> models;
    for (const auto& handle : _models) {
        if (Engine::GameObject* model = handle.Get()) models.push_back(model);
    }
    return models;
}

void ModelManager::SwitchCharacterModel(Engine::GameObject& model, bool fromServer) {
    // Choosing the current model again raises no events and sends nothing to the network.
    if (_active.Get() == &model) return;
    AddModel(model);
    for (Engine::GameObject* other : GetModels()) {
        if (other != &model) other->SetActive(false);
    }
    model.SetActive(true);
    // Updated before the events, so listeners and the ActiveModelIndex call below see the new
    // model.
    _active = &model;
    _switched.Raise(model, fromServer);
    CharacterEvents::Of(GetGameObject()).Execute<Engine::GameObject*>("OnCharacterSwitchModels", &model);
    // A switch of this peer's own tells the session; one the network made came from it.
    if (fromServer) return;
    if (auto* network = GetGameObject().GetComponent<INetworkCharacter>()) network->ChangeModels(ActiveModelIndex());
}

int ModelManager::ActiveModelIndex() const {
    const auto models = GetModels();
    // The list holds no null entries, so a lost active model is not found and gives -1.
    const auto found = std::find(models.begin(), models.end(), _active.Get());
    return found == models.end() ? -1 : static_cast<int>(found - models.begin());
}

bool ModelManager::ChangeModels(int index, bool fromNetwork) {
    const auto models = GetModels();
    if (index < 0 || index >= static_cast<int>(models.size())) {
        Log::Debug::LogWarning("The character has no model " + std::to_string(index) + " (it has " +
                               std::to_string(models.size()) + "); its model stays");
        return false;
    }
    SwitchCharacterModel(*models[static_cast<std::size_t>(index)], fromNetwork);
    return true;
}

}  // namespace Platform::Character
