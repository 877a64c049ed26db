#pragma once

#include <memory>
#include <string>

#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/ui/api/IFloatingTextVFXService.h"

namespace Game::UI {

// Floating texts from a pool, for the whole run.
//   inputs: FloatText calls (main thread); the frame loop's game time;
//   state:  the container object "FloatingTextService" in the scene active when the
//           service was made, and a pool of texts made from
//           UIComponentDirectory.FloatingUITextTemplate under it (injected as made);
//   output: each call shows one text of its own at once, which goes back to the pool
//           (switched off) once its clip's length of game time has passed.
// A text needs no caller to stay: the wait holds the lease and ends it. A container gone
// with its scene is made again in the active scene, and the old texts are dropped as they
// come back. Content errors (no template, no FloatingUIText in it) are logged by the call
// that meets them; FloatText never throws.
class FloatingTextService final : public IFloatingTextVFXService,
                                  public Platform::Di::IStartable,
                                  public Platform::Di::IDisposable {
public:
    static constexpr const char* ContainerObjectName = "FloatingTextService";

    explicit FloatingTextService(Platform::Di::IObjectResolver& resolver);
    ~FloatingTextService() override;
    FloatingTextService(const FloatingTextService&) = delete;
    FloatingTextService& operator=(const FloatingTextService&) = delete;

    // Makes the pool.
    void Start() override;
    // Ends the waits: the texts on screen go back to the pool at once.
    void Dispose() override;

    void FloatText(Platform::Engine::Vector3 position, const std::string& text, Platform::Engine::Color color,
                   int fontSize) override;

    // Texts on screen, and every text made and not destroyed.
    int ActiveTextCount() const;
    int TextCount() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Game::UI
