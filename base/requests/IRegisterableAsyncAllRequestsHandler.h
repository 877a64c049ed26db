#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "base/requests/AsyncResponseStream.h"

namespace Base::Requests {

// A request handler that asks every handler that joined it. A service that joins from
// its own constructor, before anyone holds it by shared pointer, may hand a non-owning
// pointer (std::shared_ptr<Handler>(std::shared_ptr<void>(), this)); handlers are
// told apart by the object they point at, so an owning pointer to the same object later
// counts as the same handler.
template <typename TRequest, typename TResponse>
class IRegisterableAsyncAllRequestsHandler : public Platform::Bus::IAsyncRequestAllHandler<TRequest, TResponse> {
public:
    using Handler = Platform::Bus::IAsyncRequestHandler<TRequest, TResponse>;

    virtual void RegisterHandler(std::shared_ptr<Handler> handler) = 0;
    virtual void UnregisterHandler(std::shared_ptr<Handler> handler) = 0;
    // The answers one by one, as the consumer pulls them.
    virtual AsyncResponseStream<TResponse> InvokeAllLazyAsync(TRequest request,
                                                              Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Base::Requests
