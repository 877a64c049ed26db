/*
 * Adds the attribute components to the local character when the player preparation request reaches
 * it, staying registered with the fan-out from construction until disposal.
 */
#include "game/character/Attributes/LocalCharacterAttributesPreparer.h"

#include <stdexcept>

#include "Platform/Log/Debug.h"

namespace Game::Character {

LocalCharacterAttributesPreparer::LocalCharacterAttributesPreparer(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver),
      _config(resolver.Resolve<CharacterAttributeSetConfig>()),
      _fanOut(resolver.Resolve<FanOut>()) {
    // The aliasing pointer carries this address but owns nothing, so the registration does not
    // keep the object alive and Dispose has to remove it.
    _fanOut->RegisterHandler(std::shared_ptr<FanOut::Handler>(std::shared_ptr<void>(), this));
}

LocalCharacterAttributesPreparer::~LocalCharacterAttributesPreparer() { Dispose(); }

void LocalCharacterAttributesPreparer::Dispose() {
    if (!_fanOut) return;
    _fanOut->UnregisterHandler(std::shared_ptr<FanOut::Handler>(std::shared_ptr<void>(), this));
    // Clearing the pointer makes a second Dispose, such as the destructor's, do nothing.
    _fanOut.reset();
}

Platform::Async::Task<LocalCharacterAttributesPreparer::Output> LocalCharacterAttributesPreparer::InvokeAsync(
    Input request, Platform::Async::CancellationToken) {
    // A missing character is reported through the output's exception rather than thrown.
    if (!request.Character()) {
        Platform::Log::Debug::LogWarning("There is no local character to give attributes to.");
        return Platform::Async::FromResult(
            Output(true, std::make_exception_ptr(std::runtime_error("There is no local character."))));
    }
    CharacterAttributesContent::AddTo(*request.Character(), *_config, *_resolver);
    return Platform::Async::FromResult(Output());
}

}  // namespace Game::Character
