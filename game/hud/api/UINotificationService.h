#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/hud/api/UINotificationItemTemplate.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/startup/api/GameLoad/GameState.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/ui/api/INotificationService.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// The one notification service: a first-in first-out queue of messages shown in pooled
// toasts, under the pre-game container until the game is ready and under the in-game
// container after. With newMessagesOverrideExisting a new toast replaces the shown one
// at once; without it up to maxVisibleNotificationsCount auto-dismissing toasts stand
// together and later ones wait in the queue until one closes.
//   inputs: Notify and its four shortcuts (main thread), OnDismissed of the toasts, the
//           game-state announcements;
//   state:  the queue, the pool, the toast shown last and the last game state seen;
//   output: toasts out of the pool, painted, in their container.
class UINotificationService : public Game::World::CompositeSubscriberComponent, public Game::UI::INotificationService {
public:
    // Builds one fresh toast tree, inactive, under the given rectangle; the service
    // injects it and subscribes to it.
    using ItemTemplate = std::function<UINotificationItemTemplate*(Platform::Ui::RectTransform& parent)>;

    // Content.
    unsigned maxVisibleNotificationsCount = 3;
    bool newestMessageOnTop = true;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> preGameContainer;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> inGameContainer;
    ItemTemplate notificationItemTemplate;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::RectTransform>> rebuildableLayouts;
    bool newMessagesOverrideExisting = true;

    UINotificationService();
    ~UINotificationService() override;

    void Notify(Game::UI::NotificationMessage message) override;
    Base::Ids::Guid Info(std::string message, Game::UI::NotificationFlags flags,
                         std::optional<float> lifetime) override;
    Base::Ids::Guid Warning(std::string message, Game::UI::NotificationFlags flags,
                            std::optional<float> lifetime) override;
    Base::Ids::Guid Error(std::string message, Game::UI::NotificationFlags flags,
                          std::optional<float> lifetime) override;
    Base::Ids::Guid Success(std::string message, Game::UI::NotificationFlags flags,
                            std::optional<float> lifetime) override;
    bool ShouldNotifyTowerStateChanges() const override;

    // What tests and the HUD read: the toasts out of the pool, in lending order, and the
    // messages still waiting.
    std::vector<UINotificationItemTemplate*> VisibleItems() const;
    std::size_t QueuedCount() const { return _queue.size(); }
    Game::Startup::GameState LastGameState() const { return _lastGameState; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    using Pool = Base::Pools::ExtendedObjectPool<UINotificationItemTemplate*>;

    Base::Ids::Guid Raise(Game::UI::NotificationType type, std::string message, Game::UI::NotificationFlags flags,
                          std::optional<float> lifetime);
    void Enqueue(Game::UI::NotificationMessage message);
    void ProcessNextMessage();
    std::unique_ptr<Pool> MakePool();
    UINotificationItemTemplate* CreateItem();
    void TakeOut(UINotificationItemTemplate* item);
    void PutBack(UINotificationItemTemplate* item);
    void DestroyItem(UINotificationItemTemplate* item);
    void HandleDismissed(UINotificationItemTemplate& item);
    bool IsAlive(UINotificationItemTemplate* item) const;
    // A toast destroyed from outside (its container went) leaves the pool with a dead
    // entry; the pool is then started again with the living toasts.
    void DropDestroyedItems();
    Platform::Ui::RectTransform* CurrentContainer() const;
    void RebuildLayouts() const;

    std::deque<Game::UI::NotificationMessage> _queue;
    std::unique_ptr<Pool> _pool;
    std::unordered_map<UINotificationItemTemplate*, Platform::Engine::ObjectHandle<UINotificationItemTemplate>> _items;
    Platform::Engine::ObjectHandle<UINotificationItemTemplate> _currentItem;
    std::shared_ptr<const UINotificationsConfig> _config;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    Game::Startup::GameState _lastGameState = Game::Startup::GameState::UpdateCheck;
    bool _tearingDown = false;
};

}  // namespace Game::Hud
