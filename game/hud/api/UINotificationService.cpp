/*
 * Turns messages into pooled toasts and limits how many show at once. Notify leads through
 * Enqueue, which fills in the lifetime and merges repeats, to a queue from which
 * ProcessNextMessage takes one message at a time. A dismissed toast goes back to the pool and
 * triggers the next message. The item map pairs each toast's pointer with a handle, which is how
 * the service learns that one was destroyed elsewhere. The last game state picks the container.
 */
#include "game/hud/api/UINotificationService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Hud {

using Game::UI::NotificationFlags;
using Game::UI::NotificationMessage;
using Game::UI::NotificationType;

UINotificationService::UINotificationService() : _pool(MakePool()) {}

UINotificationService::~UINotificationService() = default;

void UINotificationService::OnConstruct() {
    _config = Resolver().Resolve<UINotificationsConfig>();
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
}

std::vector<Platform::Bus::Subscription> UINotificationService::SubscribeToEvents() {
    using Message = Game::Startup::GameLoadStateChangeEventArgs;
    auto subscriber = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Message>>();
    std::vector<Platform::Bus::Subscription> subscriptions;
    // Only recorded: toasts already shown stay in the container they were put in.
    subscriptions.push_back(SubscribeAsync<Message>(
        *subscriber, [this](std::shared_ptr<const Message> message, Platform::Async::CancellationToken) {
            if (message) _lastGameState = message->GameState();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void UINotificationService::OnDestroy() {
    // Set first, so that Enqueue and ProcessNextMessage do nothing from here on, even if stopping
    // a toast leads back into the service.
    _tearingDown = true;
    // Toasts may outlive the service (in a container of another scene): none may call
    // back into it once it is gone.
    for (const auto& [item, handle] : _items) {
        if (UINotificationItemTemplate* alive = handle.Get()) {
            alive->StopLifetime();
            alive->OnDismissed.RemoveAllListeners();
        }
    }
    CompositeSubscriberComponent::OnDestroy();
}

Base::Ids::Guid UINotificationService::Info(std::string message, NotificationFlags flags,
                                            std::optional<float> lifetime) {
    return Raise(NotificationType::Info, std::move(message), flags, lifetime);
}
Base::Ids::Guid UINotificationService::Warning(std::string message, NotificationFlags flags,
                                               std::optional<float> lifetime) {
    return Raise(NotificationType::Warning, std::move(message), flags, lifetime);
}
Base::Ids::Guid UINotificationService::Error(std::string message, NotificationFlags flags,
                                             std::optional<float> lifetime) {
    return Raise(NotificationType::Error, std::move(message), flags, lifetime);
}
Base::Ids::Guid UINotificationService::Success(std::string message, NotificationFlags flags,
                                               std::optional<float> lifetime) {
    return Raise(NotificationType::Success, std::move(message), flags, lifetime);
}

// Also false until OnConstruct has resolved the settings.
bool UINotificationService::ShouldNotifyTowerStateChanges() const { return _settings && _settings->TestingMode(); }

Base::Ids::Guid UINotificationService::Raise(NotificationType type, std::string message, NotificationFlags flags,
                                             std::optional<float> lifetime) {
    NotificationMessage notification;
    notification.Type = type;
    notification.Text = std::move(message);
    notification.Flags = flags;
    notification.Lifetime = lifetime;
    // Copied before the message is moved away. The caller gets this id even when the message is
    // merged into a shown toast or fails to show.
    const Base::Ids::Guid id = notification.Id;
    Notify(std::move(notification));
    return id;
}

void UINotificationService::Notify(NotificationMessage message) {
    // Callers raise toasts from error paths of their own: a toast that cannot be shown is
    // logged here and never becomes a second failure in the caller.
    try {
        Enqueue(std::move(message));
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception(), this);
    }
}

// Settles the lifetime, then either extends the current toast or queues the message. Exceptions
// from here end in Notify's log.
void UINotificationService::Enqueue(NotificationMessage message) {
    if (_tearingDown) return;
    // Every toast gets a lifetime, from its type's look or the neutral one, so an
    // auto-dismissing toast always closes; a lifetime that is no number counts as none.
    if (message.Lifetime && !std::isfinite(*message.Lifetime)) message.Lifetime.reset();
    if (!message.Lifetime) {
        message.Lifetime = _config ? _config->GetLookOrNeutral(message.Type).DefaultLifetime
                                   : NotificationTypeDescriptor::Neutral().DefaultLifetime;
    }
    // A lifetime of -3 becomes 0: the toast still fades in, then closes at once if it dismisses
    // itself.
    if (*message.Lifetime < 0.0f) message.Lifetime = 0.0f;

    UINotificationItemTemplate* current = _currentItem.Get();
    // A repeat of the newest toast, by type and text, restarts its countdown instead of stacking a
    // copy. The toast keeps its first message, including that one's lifetime. The active check
    // matters because a released toast still holds its old message.
    if (current && current->GetGameObject().IsActiveSelf() && current->DataContext().Type == message.Type &&
        current->DataContext().Text == message.Text) {
        current->ExtendLifetime();
        return;
    }
    _queue.push_back(std::move(message));
    ProcessNextMessage();
}

// Shows at most one message per call. It runs after each queued message and after each dismissal,
// which is what drains the queue.
void UINotificationService::ProcessNextMessage() {
    if (_queue.empty() || _tearingDown) return;
    // Has to come before the pool is used, as the code below follows its raw pointers.
    DropDestroyedItems();
    if (newMessagesOverrideExisting) {
        // Released toasts are stopped without raising OnDismissed, so this does not call back into
        // ProcessNextMessage.
        _pool->ReleaseAll();
    } else {
        const auto& active = _pool->GetActiveItems();
        // Toasts that wait for a click do not count towards the limit, or a few of them could
        // block the queue. With a limit of 3, two self-closing and five lasting toasts still leave
        // room for one more.
        const auto autoDismissing = std::count_if(active.begin(), active.end(), [](UINotificationItemTemplate* item) {
            return HasFlag(item->DataContext().Flags, NotificationFlags::AutoDismiss);
        });
        // The message stays queued until a dismissal calls this method again.
        if (static_cast<unsigned long>(autoDismissing) >= maxVisibleNotificationsCount) return;
    }
    // Getting the toast comes before taking the message: if creating one throws, the message is
    // still in the queue. TakeOut has also activated the toast by the time Repaint starts its
    // lifetime.
    UINotificationItemTemplate* item = _pool->Get();
    _currentItem = item;
    NotificationMessage message = std::move(_queue.front());
    _queue.pop_front();
    item->Repaint(std::move(message));
    // Runs after painting, so the layout is computed with the new text.
    RebuildLayouts();
}

std::unique_ptr<UINotificationService::Pool> UINotificationService::MakePool() {
    Base::Pools::ObjectPoolSettings settings;
    settings.CollectionCheck = true;
    settings.DefaultCapacity = 10;
    settings.MaxSize = 10000;
    // The pool is made in the constructor, when the template and containers are not set yet, so no
    // toast may be created up front.
    settings.FillToCapacity = false;
    return std::make_unique<Pool>([this] { return CreateItem(); },
                                  [this](UINotificationItemTemplate* const& item) { TakeOut(item); },
                                  [this](UINotificationItemTemplate* const& item) { PutBack(item); },
                                  [this](UINotificationItemTemplate* const& item) { DestroyItem(item); }, settings);
}

// Called by the pool when it has no spare toast. A missing template, container or item throws
// instead of putting a null into the pool.
UINotificationItemTemplate* UINotificationService::CreateItem() {
    if (!notificationItemTemplate) throw std::logic_error("UINotificationService: no notification item template");
    Platform::Ui::RectTransform* parent = CurrentContainer();
    if (!parent) throw std::logic_error("UINotificationService: no container for the notifications");
    UINotificationItemTemplate* item = notificationItemTemplate(*parent);
    if (!item) throw std::logic_error("UINotificationService: the item template made no item");
    item->GetGameObject().SetActive(false);
    // Before the service is initialised there is no resolver to inject from; such a toast has no
    // configuration and shows the neutral look.
    if (Initialized()) Resolver().InjectGameObject(item->GetGameObject());
    item->OnDismissed.AddListener([this](UINotificationItemTemplate& dismissed) { HandleDismissed(dismissed); });
    // The handle goes empty when the toast is destroyed, whereas the raw pointer used as the key
    // would not show it.
    _items.emplace(item, Platform::Engine::ObjectHandle<UINotificationItemTemplate>(item));
    return item;
}

void UINotificationService::TakeOut(UINotificationItemTemplate* item) {
    Platform::Ui::RectTransform* container = CurrentContainer();
    Platform::Engine::Transform& transform = item->GetTransform();
    // The game state may have changed since this toast was last shown. Passing false keeps its
    // local placement instead of its world position. With no container it stays where it is.
    if (container && transform.GetParent() != &container->GetTransform()) {
        transform.SetParent(&container->GetTransform(), false);
    }
    // Reused toasts keep their old place among the siblings, so the order is set each time one is
    // taken out.
    if (newestMessageOnTop) {
        transform.SetAsFirstSibling();
    } else {
        transform.SetAsLastSibling();
    }
    item->GetGameObject().SetActive(true);
}

void UINotificationService::PutBack(UINotificationItemTemplate* item) {
    // The pool can still hold a toast destroyed from outside, which must not be touched.
    if (!IsAlive(item)) return;
    // Stops the countdown as well as hiding the toast, since an inactive toast would otherwise go
    // on and raise OnDismissed while in the pool.
    item->StopLifetime();
    item->GetGameObject().SetActive(false);
}

void UINotificationService::DestroyItem(UINotificationItemTemplate* item) {
    if (IsAlive(item)) Platform::Engine::GameObject::Destroy(item->GetGameObject());
    // Erased whether or not the toast was alive, so a new one at the same address does not meet a
    // stale entry.
    _items.erase(item);
}

void UINotificationService::HandleDismissed(UINotificationItemTemplate& item) {
    // Released first to free its slot for the next message, which may reuse this very toast.
    _pool->Release(&item);
    ProcessNextMessage();
}

// Uses the pointer as a key without following it, so a dangling one is fine here. Unknown and
// destroyed toasts both give false.
bool UINotificationService::IsAlive(UINotificationItemTemplate* item) const {
    const auto found = _items.find(item);
    return found != _items.end() && found->second.Get() != nullptr;
}

void UINotificationService::DropDestroyedItems() {
    const bool anyDead =
        std::any_of(_items.begin(), _items.end(), [](const auto& entry) { return entry.second.Get() == nullptr; });
    if (!anyDead) return;
    Platform::Log::Debug::LogWarning(
        "UINotificationService: a notification was destroyed from outside; the pool starts again", this);
    // Toasts are transient: the living ones go with the old pool rather than carry its
    // stale entries over.
    for (const auto& [item, handle] : _items) {
        if (handle.Get()) Platform::Engine::GameObject::Destroy(item->GetGameObject());
    }
    // Emptied before the pool is replaced: if the old pool passes its entries to DestroyItem,
    // IsAlive finds none of them and the pointers are not followed.
    _items.clear();
    // The current toast went with the rest, so the next message must not be merged into it.
    _currentItem.Reset();
    _pool = MakePool();
}

Platform::Ui::RectTransform* UINotificationService::CurrentContainer() const {
    Platform::Ui::RectTransform* container =
        _lastGameState == Game::Startup::GameState::GameReady ? inGameContainer.Get() : preGameContainer.Get();
    // Falls back to the service's own rectangle when the chosen container is unset or gone. The
    // result can still be null, which CreateItem turns into an exception.
    return container ? container : GetComponent<Platform::Ui::RectTransform>();
}

// Forces the layout now, so the new toast does not appear for a frame in its old place. Containers
// that are gone are skipped.
void UINotificationService::RebuildLayouts() const {
    for (const auto& layout : rebuildableLayouts) {
        if (Platform::Ui::RectTransform* rect = layout.Get())
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

std::vector<UINotificationItemTemplate*> UINotificationService::VisibleItems() const {
    std::vector<UINotificationItemTemplate*> visible;
    for (UINotificationItemTemplate* item : _pool->GetActiveItems()) {
        // The pool may list toasts destroyed from outside until the next message clears them, so
        // they are filtered out here.
        if (IsAlive(item)) visible.push_back(item);
    }
    return visible;
}

}  // namespace Game::Hud
