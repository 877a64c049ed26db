#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"

namespace Game::Tower {

// Lends tower-owner plates of one kind from a pool built with the drawer: made from the
// template under the items' container with injection, active while lent, inactive when
// given back, destroyed with the drawer.
template <typename TComponent>
class TowerOwnerInfoDrawer : public Game::Startup::SubscriberComponentWithSettings {
public:
    // Builds one fresh plate tree under the parent; the drawer injects it.
    using ItemTemplate = std::function<TComponent*(Platform::Engine::Transform& parent)>;
    using Pool = Base::Pools::ExtendedObjectPool<TComponent*>;

    // Content.
    ItemTemplate itemTemplate;
    Platform::Ui::RectTransform* itemsContainer = nullptr;

    Pool& TowerOwnerInfoComponentsPool() { return *_pool; }
    // No plates before the drawer is constructed (a scene unloaded before it ever ran).
    const std::vector<TComponent*>& ActivePlates() const { return _pool ? _pool->GetActiveItems() : _noPlates; }
    void ReleaseAllPlates() {
        if (_pool) _pool->ReleaseAll();
    }

protected:
    void OnConstruct() override {
        SubscriberComponentWithSettings::OnConstruct();
        auto create = [this]() -> TComponent* {
            if (!itemTemplate) return nullptr;
            TComponent* plate = itemTemplate(itemsContainer ? itemsContainer->GetTransform() : this->GetTransform());
            if (plate) this->Resolver().InjectGameObject(plate->GetGameObject());
            return plate;
        };
        auto take = [](TComponent* const& plate) {
            if (plate) plate->GetGameObject().SetActive(true);
        };
        auto release = [](TComponent* const& plate) {
            if (plate) plate->GetGameObject().SetActive(false);
        };
        auto destroy = [](TComponent* const& plate) {
            if (plate) Platform::Engine::GameObject::Destroy(plate->GetGameObject());
        };
        _pool = std::make_unique<Pool>(create, take, release, destroy);
    }
    void OnDestroy() override {
        if (_pool) {
            _pool->ReleaseAll();
            _pool->DestroyAll();
        }
        SubscriberComponentWithSettings::OnDestroy();
    }

private:
    std::unique_ptr<Pool> _pool;
    inline static const std::vector<TComponent*> _noPlates{};
};

}  // namespace Game::Tower
