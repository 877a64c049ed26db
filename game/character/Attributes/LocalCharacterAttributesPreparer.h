#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/character/Attributes/CharacterAttributesContent.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Game::Character {

// Gives the spawned local character its attributes when its template has none, before
// the other preparations read them; it joins the preparation first of the character's
// handlers for that reason.
class LocalCharacterAttributesPreparer final
    : public Platform::Bus::IAsyncRequestHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                 Game::Startup::PrepareLocalPlayerRequestOutput>,
      public Platform::Di::IDisposable {
public:
    using Input = Game::Startup::PrepareLocalPlayerRequestInput;
    using Output = Game::Startup::PrepareLocalPlayerRequestOutput;
    using FanOut = Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>;

    explicit LocalCharacterAttributesPreparer(Platform::Di::IObjectResolver& resolver);
    ~LocalCharacterAttributesPreparer() override;

    Platform::Async::Task<Output> InvokeAsync(Input request, Platform::Async::CancellationToken cancellation) override;
    void Dispose() override;

private:
    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<CharacterAttributeSetConfig> _config;
    std::shared_ptr<FanOut> _fanOut;
};

}  // namespace Game::Character
