/*
 * Lends pooled text objects to FloatText calls and takes them back by timer. FloatText gets a live
 * text through TakeText, shows it, then moves the lease into ReturnAfterAsync, which waits out the
 * clip and gives the text back. The container, the pool and the cancellation source sit in one
 * State, and the pool calls into it to make a text. Dispose cancels the source that the waits
 * share, and later FloatText calls do nothing.
 */
#include "game/ui/FloatingText/FloatingTextService.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/Debug.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/ui/FloatingText/FloatingUIText.h"
#include "game/ui/api/Config/UIComponentDirectory.h"

namespace Game::UI {

namespace {

using Platform::Engine::GameObject;

// A pooled text: the pointer is its identity in the pool, the handle tells whether its
// object still exists.
struct PooledText {
    // Not cleared when the object is destroyed, so check the handle before following it.
    FloatingUIText* text = nullptr;
    Platform::Engine::ObjectHandle<FloatingUIText> handle;
    bool operator==(const PooledText& other) const { return text == other.text; }
};

using TextPool = Base::Pools::ExtendedObjectPool<PooledText>;
using TextLease = Base::Pools::ExtendedPooledObject<PooledText>;

void SetActive(const PooledText& item, bool active) {
    if (FloatingUIText* text = item.handle.Get()) text->GetGameObject().SetActive(active);
}

}  // namespace

struct FloatingTextService::State {
    Platform::Di::IObjectResolver* resolver = nullptr;
    UIObjectTemplate floatingUITextTemplate;
    Platform::Engine::ObjectHandle<GameObject> floatingTextContainer;
    std::shared_ptr<TextPool> floatingTextPool;
    Platform::Async::CancellationTokenSource lifetime;
    bool disposed = false;

    // The container object, made again when its scene has gone; null without a scene.
    GameObject* Container() {
        // An object already marked for destruction counts as gone, or new texts would be made
        // under a parent about to vanish.
        if (GameObject* container = floatingTextContainer.Get(); container && !container->IsPendingDestroy()) {
            return container;
        }
        auto* engine = Platform::Engine::Engine::TryCurrent();
        Platform::Engine::Scene* scene = engine ? engine->Scenes().GetActiveScene() : nullptr;
        if (!scene) return nullptr;
        GameObject& made = scene->CreateGameObject(ContainerObjectName);
        floatingTextContainer = &made;
        return &made;
    }

    PooledText CreateText() {
        if (!floatingUITextTemplate) {
            throw std::runtime_error("FloatingTextService: UIComponentDirectory.FloatingUITextTemplate is not set");
        }
        GameObject* container = Container();
        if (!container) throw std::runtime_error("FloatingTextService: no scene is loaded to hold the floating texts");
        GameObject& root = floatingUITextTemplate(container->GetTransform());
        auto* text = root.GetComponent<FloatingUIText>();
        if (!text) {
            // Without this, each failed call would leave one more useless root in the scene.
            GameObject::Destroy(root);
            throw std::runtime_error(
                "FloatingTextService: the floating text template has no FloatingUIText at its root");
        }
        resolver->InjectGameObject(root);
        return {text, Platform::Engine::ObjectHandle<FloatingUIText>(text)};
    }

    // Makes the pool once, so Start and TakeText may come in either order. Only the making
    // callback uses the State; the others go through the item's handle and skip a text that has
    // gone.
    void EnsurePool() {
        if (floatingTextPool) return;
        floatingTextPool = std::make_shared<TextPool>([this] { return CreateText(); },
                                                      [](const PooledText& item) { SetActive(item, true); },
                                                      [](const PooledText& item) { SetActive(item, false); },
                                                      [](const PooledText& item) {
                                                          if (FloatingUIText* text = item.handle.Get())
                                                              GameObject::Destroy(text->GetGameObject());
                                                      },
                                                      Base::Pools::ObjectPoolSettings{});
    }

    // A live text, lent. Texts whose objects went (their scene unloaded, or something
    // destroyed one) are dropped with every free one, so none of them is lent again.
    std::optional<TextLease> TakeText() {
        EnsurePool();
        if (!floatingTextContainer.Get() && floatingTextPool->CountAll() > 0) floatingTextPool->DestroyAll();
        // If the first lease holds a dead text, the free ones are dropped and the second try can
        // make a new one. If that is dead as well, the result is empty and FloatText shows
        // nothing.
        for (int attempt = 0; attempt < 2; ++attempt) {
            TextLease lease = floatingTextPool->GetPooled();
            if (lease.Item().handle.Get()) return lease;
            Platform::Log::Debug::LogWarning(
                "FloatingTextService: a pooled floating text was destroyed; the pool starts afresh");
            floatingTextPool->DestroyAll();
            lease.Dispose();
        }
        return std::nullopt;
    }
};

namespace {

// Inputs: the lease of a text on screen and how long it lives. Output: the text back in
// its pool after that much game time, or at once when the service goes.
Platform::Async::Task<void> ReturnAfterAsync(TextLease lease, double seconds,
                                             Platform::Async::CancellationToken token) {
    // The lease is a by-value parameter, so the coroutine owns it after FloatText has returned.
    // Cancellation is swallowed so that an ended wait still reaches the lease's Dispose.
    try {
        co_await Platform::Async::Delay(seconds, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, token);
    } catch (const Platform::Async::OperationCanceledException&) {}
    lease.Dispose();
}

}  // namespace

// The resolver is kept by address and used for each text made, so it must outlive that use. A
// missing directory or scene does not fail here: CreateText looks for the container again and
// throws if the template is empty.
FloatingTextService::FloatingTextService(Platform::Di::IObjectResolver& resolver) : _state(std::make_shared<State>()) {
    _state->resolver = &resolver;
    if (auto directory = resolver.TryResolve<UIComponentDirectory>()) {
        _state->floatingUITextTemplate = directory->FloatingUITextTemplate;
    }
    if (!_state->Container()) {
        Platform::Log::Debug::LogWarning("FloatingTextService: no scene is loaded yet to hold the floating texts");
    }
}

FloatingTextService::~FloatingTextService() { Dispose(); }

void FloatingTextService::Start() { _state->EnsurePool(); }

void FloatingTextService::Dispose() {
    // The flag is set before the cancel, so a FloatText call made while the waits unwind is
    // already refused. A second Dispose, such as the destructor's, returns here.
    if (std::exchange(_state->disposed, true)) return;
    _state->lifetime.Cancel();
}

void FloatingTextService::FloatText(Platform::Engine::Vector3 position, const std::string& text,
                                    Platform::Engine::Color color, int fontSize) {
    if (_state->disposed) return;
    try {
        std::optional<TextLease> lease = _state->TakeText();
        if (!lease) return;
        // TakeText has just checked the handle, so the raw pointer can be followed, and the pool
        // has switched the object on, which Play needs. With a one-second clip the text goes back
        // after one second of game time; without a clip the wait is 0 seconds.
        const float lifetime = lease->Item().text->Show(position, text, color, fontSize);
        ReturnAfterAsync(std::move(*lease), lifetime, _state->lifetime.Token()).Forget();
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

// Reads 0 until the pool exists.
int FloatingTextService::ActiveTextCount() const {
    return _state->floatingTextPool ? _state->floatingTextPool->CountActive() : 0;
}

int FloatingTextService::TextCount() const {
    return _state->floatingTextPool ? _state->floatingTextPool->CountAll() : 0;
}

}  // namespace Game::UI
