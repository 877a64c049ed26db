#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// A pool of UI elements made from one template: made under the items' container with
// injection, active while lent, inactive when given back, destroyed with the pool. It
// listens to nothing.
template <typename TTemplate>
requires std::derived_from<TTemplate, Platform::Engine::Component>
class UIElementsPool : public Game::World::CompositeSubscriberComponent {
public:
    // Builds one fresh element tree under the parent; the pool injects it.
    using Template = std::function<TTemplate*(Platform::Engine::Transform& parent)>;
    using Items = Base::Pools::ExtendedObjectPool<TTemplate*>;

    // Content.
    Template itemTemplate;
    Platform::Ui::RectTransform* itemsContainer = nullptr;

    // An element parented to parent (at the sibling index when one is given), with the
    // template's scale when asked, and 0 as the z of its anchored position.
    virtual TTemplate* GetItem(Platform::Engine::Transform& parent, bool resetScaleAfterParenting,
                               std::optional<int> siblingIndex = std::nullopt) {
        TTemplate* item = _pool->Get();
        if (!item) return nullptr;
        Platform::Engine::Transform& transform = item->GetTransform();
        transform.SetParent(&parent, false);
        if (siblingIndex) transform.SetSiblingIndex(*siblingIndex);
        if (resetScaleAfterParenting) transform.SetLocalScale(_templateScale);
        if (auto* rect = item->GetGameObject().template GetComponent<Platform::Ui::RectTransform>()) {
            Platform::Engine::Vector3 anchored = rect->GetAnchoredPosition3D();
            anchored.z = 0.0f;
            rect->SetAnchoredPosition3D(anchored);
        }
        return item;
    }
    virtual void ReleaseAll() { _pool->ReleaseAll(); }

    Items& Pool() { return *_pool; }

protected:
    void OnConstruct() override {
        auto create = [this]() -> TTemplate* {
            if (!itemTemplate) return nullptr;
            TTemplate* item = itemTemplate(itemsContainer ? itemsContainer->GetTransform() : this->GetTransform());
            if (!item) return nullptr;
            _templateScale = item->GetTransform().GetLocalScale();
            this->Resolver().InjectGameObject(item->GetGameObject());
            return item;
        };
        auto take = [](TTemplate* const& item) {
            if (item) item->GetGameObject().SetActive(true);
        };
        auto release = [](TTemplate* const& item) {
            if (item) item->GetGameObject().SetActive(false);
        };
        auto destroy = [](TTemplate* const& item) {
            if (item) Platform::Engine::GameObject::Destroy(item->GetGameObject());
        };
        _pool = std::make_unique<Items>(create, take, release, destroy);
    }
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override {
        if (_pool) {
            _pool->ReleaseAll();
            _pool->DestroyAll();
        }
        CompositeSubscriberComponent::OnDestroy();
    }

private:
    std::unique_ptr<Items> _pool;
    // The scale a freshly made element has, which the template gives it.
    Platform::Engine::Vector3 _templateScale = Platform::Engine::Vector3::One();
};

}  // namespace Game::Tower
