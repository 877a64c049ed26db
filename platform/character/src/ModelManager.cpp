#include "Platform/Character/ModelManager.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"

namespace Platform::Character {

void ModelManager::AddModel(Engine::GameObject& model) {
    std::erase_if(_models, [](const auto& handle) { return !handle; });
    if (std::any_of(_models.begin(), _models.end(), [&model](const auto& handle) { return handle.Get() == &model; }))
        return;
    _models.emplace_back(&model);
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
    if (_active.Get() == &model) return;
    AddModel(model);
    for (Engine::GameObject* other : GetModels()) {
        if (other != &model) other->SetActive(false);
    }
    model.SetActive(true);
    _active = &model;
    _switched.Raise(model, fromServer);
}

}  // namespace Platform::Character
