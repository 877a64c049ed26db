/*
 * Runs the signed-in player's save operations as jobs on the database worker. Each method first
 * takes the player id from RequireSession, which throws unless the services are initialized and a
 * session is live, then queues a lambda that calls CloudSaveStore, and awaits its answer. The jobs
 * hold copies and never reach back into _impl, and after the await only local values are used.
 */
#include "Platform/Services/EmbeddedGameServices.h"

#include "CloudSaveStore.h"
#include "EmbeddedServicesImplementation.h"

namespace Platform::Services {

using Async::CancellationToken;
using Async::Task;
using Detail::CloudSaveStore;
using Detail::DatabaseWorker;

Task<void> EmbeddedGameServices::SaveAsync(std::map<std::string, std::string> values, CancellationToken cancellation) {
    // Copied out, because RequireSession returns a reference into the current session, which a
    // sign-out or a new sign-in replaces while the job waits.
    const std::string playerId = _impl->RequireSession().PlayerId;
    // The options travel with the job by copy, so the store can apply its limits without reading
    // _impl from the worker.
    std::function<void(DatabaseWorker::DatabaseSlot&)> save =
        [limits = _impl->Options, playerId, values = std::move(values)](DatabaseWorker::DatabaseSlot& slot) {
            CloudSaveStore::Save(Implementation::Database(slot), limits, playerId, values);
        };
    Task<void> saving = _impl->Worker.RunAsync(std::move(save), cancellation);
    co_await saving;
}

Task<std::map<std::string, std::string>> EmbeddedGameServices::LoadAsync(std::set<std::string> keys,
                                                                         CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    // A set, so a key asked for twice reaches the store once. An empty set is passed on as it is.
    std::function<std::map<std::string, std::string>(DatabaseWorker::DatabaseSlot&)> load =
        [playerId, keys = std::move(keys)](DatabaseWorker::DatabaseSlot& slot) {
            return CloudSaveStore::Load(Implementation::Database(slot), playerId, keys);
        };
    Task<std::map<std::string, std::string>> loading = _impl->Worker.RunAsync(std::move(load), cancellation);
    std::map<std::string, std::string> values = co_await loading;
    co_return values;
}

Task<void> EmbeddedGameServices::DeleteAsync(std::string key, CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    // The job is bound to the player who was signed in at the call: a sign-in as somebody else
    // before it runs does not redirect the delete.
    std::function<void(DatabaseWorker::DatabaseSlot&)> remove = [playerId, key](DatabaseWorker::DatabaseSlot& slot) {
        CloudSaveStore::Delete(Implementation::Database(slot), playerId, key);
    };
    Task<void> deleting = _impl->Worker.RunAsync(std::move(remove), cancellation);
    co_await deleting;
}

Task<std::vector<std::string>> EmbeddedGameServices::ListAllKeysAsync(CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    std::function<std::vector<std::string>(DatabaseWorker::DatabaseSlot&)> list =
        [playerId](DatabaseWorker::DatabaseSlot& slot) {
            return CloudSaveStore::ListKeys(Implementation::Database(slot), playerId);
        };
    Task<std::vector<std::string>> listing = _impl->Worker.RunAsync(std::move(list), cancellation);
    std::vector<std::string> keys = co_await listing;
    co_return keys;
}

Task<void> EmbeddedGameServices::DeleteAllAsync(CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    // Takes no key: the player id alone sets the scope of what is deleted.
    std::function<void(DatabaseWorker::DatabaseSlot&)> remove = [playerId](DatabaseWorker::DatabaseSlot& slot) {
        CloudSaveStore::DeleteAll(Implementation::Database(slot), playerId);
    };
    Task<void> deleting = _impl->Worker.RunAsync(std::move(remove), cancellation);
    co_await deleting;
}

}  // namespace Platform::Services
